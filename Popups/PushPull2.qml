import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// "Update Speaker Settings": warns that loudspeaker settings are about to be overwritten and
// asks whether to go ahead ("OK") or keep what the loudspeakers hold ("LEAVE CURRENT
// SETTINGS"). It only asks: each button hides the popup and then reports the answer through
// updateSVs(doPush). Only the buttons close it.
WindowPopup {
    id: root

    awaitsAnswer: true

    // Whatever its owner wants to remember for its answer handler; never read here.
    property var speakerId
    // The words between the message's fixed opening and closing.
    property string prompt: ""
    // The flag behind the check box of an owner that shows it; never changed here.
    property bool doNotShowAgain: false
    property real boxHeight: 0.15 * height
    property alias chkBtn: checkBtn

    signal updateSVs(bool doPush)

    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    // Opaque: the layout beneath must not show through the question.
    opacity: 1
    padding: 0

    background: Rectangle {
        id: box
        objectName: "box"
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        width: root.width - 40 * scaleFactor
        height: root.height - 40 * scaleFactor
        color: "#000000"
        radius: 7
    }

    contentItem: Item {
        Item {
            id: inner
            x: box.x
            y: box.y
            width: box.width
            height: box.height

            Text {
                id: title
                objectName: "title"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 30 * scaleFactor
                text: "Update Speaker Settings"
                color: "#FFFFFF"
                wrapMode: Text.WordWrap
                font.pixelSize: 18 * fontFactor
            }

            Text {
                id: txt1
                objectName: "txt1"
                anchors.top: title.bottom
                anchors.topMargin: 20 * scaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 30 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 30 * scaleFactor
                text: "Your loudspeaker settings are about to " + root.prompt
                      + ". This will overwrite the current speaker settings."
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: 16 * fontFactor
            }

            CustomCheckBox {
                id: checkBtn
                objectName: "chkBtn"
                width: 0.5 * parent.width
                height: root.boxHeight
                anchors.left: parent.left
                anchors.leftMargin: 30 * scaleFactor
                anchors.bottom: okBtn.top
                anchors.bottomMargin: 30
                txt: "Don't show this message again"
            }

            ImageButton {
                id: okBtn
                objectName: "okBtn"
                width: 100 * scaleFactor
                height: 40 * scaleFactor
                anchors.right: currentSettingBtn.left
                anchors.rightMargin: 30 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30 * scaleFactor
                backgroundRect.color: "#095571"
                backgroundRect.radius: 5 * scaleFactor
                buttonText.text: "OK"
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: {
                    root.visible = false
                    root.updateSVs(true)
                }
            }

            ImageButton {
                id: currentSettingBtn
                objectName: "currentSettingBtn"
                width: 0.4 * parent.width
                height: 40 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 30 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30 * scaleFactor
                backgroundRect.color: "#095571"
                backgroundRect.radius: 5
                buttonText.text: "LEAVE CURRENT SETTINGS"
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: {
                    root.visible = false
                    root.updateSVs(false)
                }
            }
        }
    }
}
