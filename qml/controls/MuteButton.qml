import QtQuick 2.6
import DvControls 1.0

// The square mute button of the older strips, or with `isSolo` the solo button. A click
// flips the shown state and then reports it; a change of `mutedExternal` (the model's state)
// shows that state again. With `onlyUseBindings` the button shows only `mutedExternal` and a
// click is just reported.
Item {
    id: root

    property bool mutedExternal: false
    property bool buttonUp: !mutedExternal
    property bool isSolo: false
    property var btnColor: isSolo ? QmlColors.halfCyan : QmlColors.halfRed
    property var borderColor: isSolo ? QmlColors.cyan : QmlColors.red
    property var image: isSolo ? "qrc:/View/images/Solo.png" : "qrc:/View/images/MuteSpeaker.png"
    property bool onlyUseBindings: false

    signal btnClicked()

    onMutedExternalChanged: {
        if (!onlyUseBindings)
            buttonUp = !mutedExternal
    }

    Rectangle {
        id: face
        objectName: "face"
        width: root.width
        height: root.height
        anchors.centerIn: parent
        color: root.buttonUp ? "transparent" : root.btnColor
        radius: 5 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        border.color: root.borderColor

        Image {
            id: img
            objectName: "img"
            anchors.centerIn: parent
            height: 0.8 * face.height
            source: root.image
            fillMode: Image.PreserveAspectFit
        }

        FingerMouseArea {
            objectName: "fingerArea"
            propagateComposedEvents: true
            onClicked: {
                if (!root.onlyUseBindings) {
                    root.buttonUp = !root.buttonUp
                    mouse.accepted = false
                }
                root.btnClicked()
            }
        }
    }
}
