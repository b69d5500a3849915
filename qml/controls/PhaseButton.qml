import QtQuick 2.6
import DvControls 1.0

// The polarity button of the older input panel: the phase sign in an orange frame, filled
// while `buttonDown`. It only reports clicks; its user sets `buttonDown` from its model.
Rectangle {
    id: root

    property bool buttonDown: false
    property real imgWidth: 0.5 * height

    signal btnClicked()

    function drawPhase() {
        var ctx = img.getContext("2d")
        ctx.strokeStyle = "white"
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.moveTo(imgWidth, 0)
        ctx.lineTo(0, imgWidth)
        ctx.ellipse(2, 2, imgWidth - 4, imgWidth - 4)
        ctx.stroke()
        ctx.closePath()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: 5 * qResolution.visibleRatio
    border.color: QmlColors.orange
    border.width: 2 * qResolution.visibleRatio
    color: buttonDown ? QmlColors.halfOrange : "transparent"

    Canvas {
        id: img
        objectName: "img"
        width: root.imgWidth
        height: root.imgWidth
        anchors.centerIn: parent
        onPaint: root.drawPhase()
    }

    FingerMouseArea {
        objectName: "fingerArea"
        onClicked: {
            root.btnClicked()
            img.requestPaint()
        }
    }
}
