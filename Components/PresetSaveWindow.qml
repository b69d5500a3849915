import QtQuick 2.6
import QtQuick.Controls 2.0
import "../CustomControls"

// The modal window in which the user names a user preset to store. It only checks the name:
// the screen that embeds it places and sizes it, gives the title, opens it and handles Save
// with its own preset object, then closes it. Cancel closes it; every closing empties the
// field, so the next opening starts blank. It waits for the user's answer: no tip of the tour
// opens over it.
WindowPopup {
    id: presetSaveDialog

    property string dialogTitle: ""
    property alias savePresetButton: saveBtn
    property alias presetTextField: presetNameText

    awaitsAnswer: true
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    visible: false
    background: Item {}

    onVisibleChanged: {
        if (!visible)
            presetNameText.text = ""
    }


    contentItem: Rectangle {
        id: rootRect
        color: "#071b27"
        border.color: "gray"
        radius: 10 * scaleFactor

        Rectangle {
            id: titleRect
            color: "transparent"
            width: parent.width
            height: title.height
            anchors.top: parent.top
            anchors.topMargin: 10 * scaleFactor

            Text {
                id: title
                objectName: "title"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#FFFFFF"
                font.pixelSize: 20 * fontFactor
                text: presetSaveDialog.dialogTitle
            }
        }

        Rectangle {
            id: textRect
            objectName: "textRect"
            color: "transparent"
            anchors.fill: parent
            anchors.topMargin: titleRect.height
            anchors.bottomMargin: buttonsRect.height

            TextField {
                id: presetNameText
                objectName: "presetNameText"
                anchors.centerIn: parent
                width: 0.5 * parent.width
                height: 50 * scaleFactor
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                placeholderText: "Enter preset name"
                focus: true
                validator: RegExpValidator {
                    regExp: /^[a-zA-Z0-9 ]{0,20}$/
                }
                background: Rectangle {
                    implicitHeight: 40
                    implicitWidth: presetNameText.width
                    color: "#353637"
                    border.color: "transparent"
                }
                onVisibleChanged: {
                    if (visible)
                        forceActiveFocus()
                }
            }
        }

        Rectangle {
            id: buttonsRect
            objectName: "buttonsRect"
            color: "transparent"
            height: 70 * scaleFactor
            width: saveBtn.width + cancelBtn.width + 10 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter

            PresetDialogButton {
                id: saveBtn
                objectName: "saveBtn"
                anchors.left: parent.left
                text: "Save"
                enabled: presetNameText.text.trim().length > 0
                opacity: enabled ? 1 : 0.3
            }

            PresetDialogButton {
                id: cancelBtn
                objectName: "cancelBtn"
                anchors.right: parent.right
                text: "Cancel"
                onClicked: presetSaveDialog.close()
            }
        }
    }
}
