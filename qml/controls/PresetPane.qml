import QtQuick 2.6
import DvControls 1.0

// The preset selector of the older strips: the model's preset name between an up arrow
// (previous preset) and a down arrow (next), and a handle at the top that shows or hides the
// strip's controls. The pane keeps no state; presses and clicks on it go no further.
Rectangle {
    id: root

    property var model
    property string presetName: model ? model.presetName : "PRESET"
    property color fillcolor: QmlColors.halfCyan
    property color labelColor: QmlColors.white
    property color borderColor: QmlColors.cyan
    property real pointerWidth: 0.19 * width
    property bool handleVisible: (appState.inMixerMode && !mixerModel.editMixer) || !appState.inMixerMode

    function drawUpTriangle() {
        var w = pointerWidth
        var ctx = upArrow.getContext("2d")
        ctx.fillStyle = root.labelColor
        ctx.strokeStyle = root.labelColor
        ctx.beginPath()
        ctx.moveTo(0, 0.707 * w)
        ctx.lineTo(w, 0.707 * w)
        ctx.lineTo(0.5 * w, 0)
        ctx.closePath()
        ctx.fill()
    }

    function drawDownTriangle() {
        var w = pointerWidth
        var ctx = downArrow.getContext("2d")
        ctx.fillStyle = root.labelColor
        ctx.strokeStyle = root.labelColor
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(w, 0)
        ctx.lineTo(0.5 * w, 0.707 * w)
        ctx.closePath()
        ctx.fill()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: 5 * qResolution.visibleRatio
    border.width: 2 * qResolution.visibleRatio
    border.color: borderColor
    color: fillcolor

    MouseArea {
        id: mousetrap
        objectName: "mousetrap"
        anchors.fill: parent
        propagateComposedEvents: false
        onPressed: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: slideHandle
        objectName: "slideHandle"
        width: 0.2 * root.width
        height: 3 * qResolution.visibleRatio
        anchors.top: root.top
        anchors.topMargin: 0.04 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        color: root.borderColor
        visible: root.handleVisible

        FingerMouseArea {
            objectName: "handleArea"
            onPressed: {
                if (root.model)
                    root.model.setShowControls(!root.model.showControls)
            }
        }
    }

    Canvas {
        id: upArrow
        objectName: "upArrow"
        width: root.pointerWidth
        height: 0.707 * root.pointerWidth
        anchors.top: root.top
        anchors.topMargin: 0.17 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        onPaint: root.drawUpTriangle()

        FingerMouseArea {
            objectName: "upArea"
            onClicked: {
                if (root.model)
                    root.model.setPrevPreset()
            }
        }
    }

    Text {
        objectName: "label"
        anchors.fill: parent
        text: root.presetName
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: fs12
        color: root.labelColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    Canvas {
        id: downArrow
        objectName: "downArrow"
        width: root.pointerWidth
        height: 0.707 * root.pointerWidth
        anchors.bottom: root.bottom
        anchors.bottomMargin: 0.17 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        onPaint: root.drawDownTriangle()

        FingerMouseArea {
            objectName: "downArea"
            onClicked: {
                if (root.model)
                    root.model.setNextPreset()
            }
        }
    }
}
