import QtQuick 2.6

// A round badge with a cross for the top right corner of an item: anchor its top and right
// to the item's and it stands out over the corner by a fifth of its size. It only draws; its
// user places a mouse area inside it.
Rectangle {
    id: root

    property color backgroundColor: "white"
    property color foregroundColor: "white"

    function drawX() {
        var w = delBtnSize
        var h = delBtnSize
        var ctx = ximg.getContext("2d")
        ctx.strokeStyle = root.foregroundColor
        ctx.lineWidth = 3
        ctx.beginPath()
        ctx.moveTo(0.3 * w, 0.7 * h)
        ctx.lineTo(0.7 * h, 0.3 * w)
        ctx.stroke()
        ctx.moveTo(0.3 * w, 0.3 * w)
        ctx.lineTo(0.7 * h, 0.7 * h)
        ctx.stroke()
        ctx.closePath()
    }

    width: delBtnSize
    height: delBtnSize
    color: backgroundColor
    radius: width / 2
    border.width: 3 * qResolution.visibleRatio
    border.color: foregroundColor
    anchors.topMargin: -0.207 * height
    anchors.rightMargin: -0.207 * width

    Canvas {
        id: ximg
        objectName: "ximg"
        anchors.fill: parent
        onPaint: root.drawX()
    }
}
