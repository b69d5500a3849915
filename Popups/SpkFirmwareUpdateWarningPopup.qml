import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// The notice that OMBL mode needs a minimum loudspeaker firmware, with a "Don't show this
// message again" box and OK. It stores nothing and does not close itself: its holder binds the
// box, answers OK and closes it.
WindowPopup {
    id: spkFirmwareUpdateWarningRoot

    awaitsAnswer: true

    property real boxHeight: height * 0.15
    // Whether the box "Don't show this message again" shows ticked: its owner decides on each
    // click of the box (checkClicked).
    property bool checked: false
    // The insides are made the first time the popup opens, then kept.
    property bool made: false

    signal okBtnClicked()
    signal checkClicked()

    opacity: 0.8
    padding: 0
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose
    onAboutToShow: made = true

    background: Rectangle {
        color: "#000000"
        radius: 7
    }

    contentItem: Loader {
        active: spkFirmwareUpdateWarningRoot.made
        sourceComponent: Item {
            id: content

            Rectangle {
                id: textRect
                anchors.fill: parent
                anchors.margins: 30 * scaleFactor
                anchors.bottomMargin: content.height * 0.4
                color: "transparent"

                Image {
                    id: warningImg
                    width: 75 * scaleFactor
                    height: 75 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 20 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 5 * scaleFactor
                    source: "qrc:///Icons/Warning.png"
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    id: firmWarningTxt
                    objectName: "firmWarningTxt"
                    anchors.left: warningImg.right
                    anchors.leftMargin: 10 * scaleFactor
                    anchors.top: parent.top
                    text: "\n  Speakers require firmware version v1.0.91 and above for OMBL mode to work.\n\n  Check the current version and update if required by clicking Menu->Firware Update section."
                    color: "#FFFFFF"
                    font.pixelSize: 16 * fontFactor
                    wrapMode: Text.WordWrap
                }
            }

            Rectangle {
                id: bottomRect
                anchors.fill: parent
                anchors.margins: 30 * scaleFactor
                anchors.topMargin: content.height * 0.7
                color: "transparent"

                CustomCheckBox {
                    id: checkBtn
                    objectName: "chkBtn"
                    width: bottomRect.width * 0.5
                    height: spkFirmwareUpdateWarningRoot.boxHeight
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    txt: "Don't show this message again"
                    isChecked: spkFirmwareUpdateWarningRoot.checked
                    onCheckClicked: spkFirmwareUpdateWarningRoot.checkClicked()
                }
                ImageButton {
                    id: okButton
                    objectName: "okButton"
                    width: 100
                    height: 40
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    backgroundRect.color: "#095571"
                    backgroundRect.radius: 5
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    text: "OK"
                    onClicked: spkFirmwareUpdateWarningRoot.okBtnClicked()
                }
            }
        }
    }
}
