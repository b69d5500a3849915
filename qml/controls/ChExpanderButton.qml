import QtQuick 2.6
import DvControls 1.0

// The triangle of a parent channel that opens (points left) or closes (points right) its
// child channels. The open state is the channel model's `isExpanded`, read from the
// enclosing strip's `model` at every paint.
Item {
    id: root

    property var btnColor: QmlColors.cyan
    property real pointerWidth: 0.4 * height
    property color bgndColor: "transparent"

    signal btnClicked()

    function drawArrow() {
        if (!model || !root.visible)
            return
        var ctx = img.getContext("2d")
        ctx.fillStyle = root.bgndColor
        ctx.fillRect(0, 0, root.width, root.height)
        ctx.fillStyle = root.btnColor
        ctx.strokeStyle = root.btnColor
        ctx.beginPath()
        var pw = root.pointerWidth
        if (model.isExpanded) {
            ctx.moveTo(pw, 0)
            ctx.lineTo(pw, 1.414 * pw)
            ctx.lineTo(0, 0.707 * pw)
        } else {
            ctx.moveTo(0, 0)
            ctx.lineTo(pw, 0.707 * pw)
            ctx.lineTo(0, 1.414 * pw)
        }
        ctx.closePath()
        ctx.fill()
    }

    Canvas {
        id: img
        objectName: "img"
        width: root.pointerWidth
        height: 1.414 * root.pointerWidth
        anchors.centerIn: parent
        onPaint: root.drawArrow()
    }

    FingerMouseArea {
        objectName: "fingerArea"
        propagateComposedEvents: true
        onClicked: {
            if (!model)
                return
            model.setIsExpanded(!model.isExpanded)
            img.requestPaint()
            mixerModel.expand(model)
            mouse.accepted = false
            root.btnClicked()
        }
    }
}
