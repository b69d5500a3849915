import QtQuick 2.6
import DvControls 1.0

// A button with one line of text and three looks: up (`available`), down (`active`) and
// unavailable. A click flips `buttonUp` while `toggle` is true, then emits btnClicked(). An
// unavailable button (enabled false) ignores the pointer.
Item {
    id: root

    property string buttonText: ""
    property color textColor
    property color borderColor
    property color backgroundColor
    // Point size of the text; 0 or less selects a size from the window's scale. The
    // loudspeaker screens provide fs12.
    property real buttonFontSize: typeof fs12 !== "undefined" ? fs12 : 0
    readonly property int textHeight: idText.paintedHeight
    readonly property int textWidth: idText.paintedWidth
    property real lineHt: 1
    property ButtonColorSet available: ButtonColorSet {
        text: root.buttonText
        borderColor: QmlColors.cyan
        backgroundColor: "transparent"
        textColor: QmlColors.cyan
    }
    property ButtonColorSet unavailable: ButtonColorSet {
        text: root.buttonText
        borderColor: QmlColors.gray77
        backgroundColor: QmlColors.gray45
        textColor: QmlColors.gray77
    }
    property ButtonColorSet active: ButtonColorSet {
        text: root.buttonText
        borderColor: QmlColors.cyan
        backgroundColor: QmlColors.halfCyan
        textColor: QmlColors.white
    }
    property bool toggle: true
    property bool buttonUp: true
    property int rndstate: QmlEnums.MoreSquare

    signal btnClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: face
        objectName: "face"
        width: root.width
        height: Math.max(root.height, root.buttonFontSize + 4 * qResolution.visibleRatio)
        anchors.centerIn: parent
        color: root.backgroundColor
        border.color: root.borderColor
        border.width: 2 * scaleFactor
        radius: root.rndstate === QmlEnums.MoreSquare ? 5 : root.height / 2

        Text {
            id: idText
            objectName: "idText"
            anchors.fill: parent
            text: root.buttonText
            color: root.textColor
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            font.pointSize: root.buttonFontSize > 0 ? root.buttonFontSize : 10 * qResolution.visibleRatio
            lineHeight: root.lineHt
            scale: paintedWidth > 0.9 * width ? 0.9 * width / paintedWidth : 1
            transformOrigin: Item.Center
        }

        FingerMouseArea {
            objectName: "fingerArea"
            propagateComposedEvents: false
            onClicked: {
                if (root.toggle) {
                    root.buttonUp = !root.buttonUp
                    mouse.accepted = true
                }
                root.btnClicked()
            }
        }
    }

    states: [
        State {
            name: "on"
            when: !root.buttonUp && root.enabled
            PropertyChanges {
                target: root
                textColor: root.active.textColor
                borderColor: root.active.borderColor
                backgroundColor: root.active.backgroundColor
            }
            PropertyChanges { target: idText; text: root.active.text }
        },
        State {
            name: "off"
            when: root.buttonUp && root.enabled
            PropertyChanges {
                target: root
                textColor: root.available.textColor
                borderColor: root.available.borderColor
                backgroundColor: root.available.backgroundColor
            }
            PropertyChanges { target: idText; text: root.available.text }
        },
        State {
            name: "disabled"
            when: !root.enabled
            PropertyChanges {
                target: root
                textColor: root.unavailable.textColor
                borderColor: root.unavailable.borderColor
                backgroundColor: root.unavailable.backgroundColor
            }
            PropertyChanges { target: idText; text: root.unavailable.text }
        }
    ]
}
