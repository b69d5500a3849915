import QtQuick 2.6
import DvControls 1.0

// The arrow of the older instrument strip: points left while `isExpanded`, right otherwise,
// as painted last.
Item {
    property bool isExpanded: false
    property real size: 20 * qResolution.visibleRatio
    property var color: QmlColors.cyan

    function drawLeftTriangle() {
        var s = size
        var ctx = arrow.getContext("2d")
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.beginPath()
        ctx.moveTo(0, 0.5 * s)
        ctx.lineTo(0.866 * s, 0)
        ctx.lineTo(0.866 * s, s)
        ctx.closePath()
        ctx.fill()
    }

    function drawRightTriangle() {
        var s = size
        var ctx = arrow.getContext("2d")
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(0.866 * s, 0.5 * s)
        ctx.lineTo(0, s)
        ctx.closePath()
        ctx.fill()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Canvas {
        id: arrow
        objectName: "arrow"
        width: parent.size
        height: parent.height
        anchors.centerIn: parent
        onPaint: {
            if (parent.isExpanded)
                parent.drawLeftTriangle()
            else
                parent.drawRightTriangle()
        }
    }
}
