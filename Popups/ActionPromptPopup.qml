import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// Modal question or message: a black panel with a wrapped title, an action button and an
// optional cancel button (shown while `cancelString` is not empty). It never closes itself:
// it reports the clicked button and its user decides.
WindowPopup {
    id: actionPopup

    awaitsAnswer: true

    property string titleString: ""
    property string actionString: ""
    property string cancelString: ""
    property string buttonBackgroundColor: "#095571"
    property color borderColor: "transparent"
    property real borderWidth: 0
    // The panel is made the first time the popup opens, then kept.
    property bool made: false

    signal actionBtnClicked()
    signal cancelBTnClicked()

    padding: 0
    dim: false
    focus: true
    modal: true
    closePolicy: Popup.NoAutoClose
    onAboutToShow: made = true

    background: Loader {
        active: actionPopup.made
        sourceComponent: Item {
            Rectangle {
                id: backgroundRect
                objectName: "backgroundRect"
                anchors.fill: parent
                anchors.leftMargin: 0.02 * actionPopup.width
                anchors.rightMargin: 0.02 * actionPopup.width
                anchors.topMargin: 0.03 * actionPopup.height
                anchors.bottomMargin: 0.03 * actionPopup.height
                color: "#000000"
                radius: 7
                border.color: actionPopup.borderColor
                border.width: actionPopup.borderWidth

                Text {
                    id: title
                    objectName: "title"
                    text: actionPopup.titleString
                    // Plain text, broken inside a word too long for the line: prompts quote the
                    // user's names as they are.
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    wrapMode: Text.Wrap
                    font.pixelSize: 16 * fontFactor
                    anchors.top: parent.top
                    anchors.topMargin: 30 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 40 * scaleFactor
                }

                ImageButton {
                    id: actionBtn
                    objectName: "actionBtn"
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 30 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * scaleFactor
                    backgroundRect.radius: 5
                    backgroundRect.color: actionPopup.buttonBackgroundColor
                    buttonText.text: actionPopup.actionString
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: actionPopup.actionBtnClicked()
                }

                ImageButton {
                    id: cancelBtn
                    objectName: "cancelBtn"
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: actionBtn.left
                    anchors.rightMargin: 30 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * scaleFactor
                    visible: actionPopup.cancelString !== ""
                    backgroundRect.radius: 5
                    backgroundRect.color: "transparent"
                    buttonText.text: actionPopup.cancelString
                    buttonText.color: "#657280"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: actionPopup.cancelBTnClicked()
                }
            }
        }
    }
}
