import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// Explains the mixer's "Ombrel Discovery" mode before it starts, with its phantom-power
// caution, and asks to go ahead or cancel. It stores nothing: the owner binds the check box
// and acts on the answer.
//
// The text runs from the top down to the row of the check box and the buttons at the bottom,
// at its own size where the popup is tall enough (`neededHeight` tells the owner how tall that
// is with the font that draws it), smaller only where it is not: its lines never reach the row.
WindowPopup {
    id: ioNexaDiscoveryRoot

    awaitsAnswer: true

    // The height of the bottom row, which holds the check box and the buttons: the buttons'.
    property real boxHeight: 40
    // The popup's height at which the whole text shows at its own size above the bottom row;
    // 0 until the insides are made.
    readonly property real neededHeight: contentItem.item ? contentItem.item.neededHeight : 0
    property string mixerText: "Mixer:\n\nWhen Ombrel Discovery is on, you can plug in any Ombrel enabled devices and they will be automatically added to the system."
                               + " Input and output settings may change based on these discoveries."
                               + "\n\nWhen you have finished plugging in your system, press the Ombrel icon again to return to normal usage."
                               + "\n\nCAUTION: In Ombrel Discovery mode phantom power will be turned on for all channels."
                               + " In rare cases some devices may be damaged by the presence of phantom power."
    property string speakerText: "\n\n\nSpeaker:\n\nYour mixer will now discover any Ombrel enabled devices that are plugged in.  Make sure that:"
                                 + "\n\n1) Volumes on your mixer outputs and your speaker inputs are turned UP at least half way."
                                 + "\n\n2) Since phantom power will be turned ON for each channel, make sure devices that may be damaged by the presence of phantom power are not connected (this may include old mics and computers plugged into the system with XLR adapters)."
                                 + "\n\n3) Once all of your devices are discovered, turn OFF Discovery by pressing the icon again."
                                 + "\n\nThis process may take a few minutes."
    // Whether the box "Don't show this message again" shows ticked: its owner decides on each
    // click of the box (checkClicked).
    property bool checked: false
    // The insides are made the first time the popup opens, then kept.
    property bool made: false

    signal okBtnClicked()
    signal checkClicked()
    signal cancelBtnClicked()

    modal: true
    focus: true
    dim: false
    padding: 0
    opacity: 0.8
    closePolicy: Popup.NoAutoClose
    onAboutToShow: made = true

    background: Rectangle {
        color: "#000000"
        radius: 7
    }

    contentItem: Loader {
        active: ioNexaDiscoveryRoot.made
        sourceComponent: Item {
            readonly property real margin: 30 * scaleFactor
            readonly property real neededHeight: 3 * margin + wholeText.contentHeight + bottomRow.height

            Text {
                id: displayTxt
                objectName: "displayText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: bottomRow.top
                anchors.margins: parent.margin
                text: ioNexaDiscoveryRoot.mixerText + ioNexaDiscoveryRoot.speakerText
                color: "#FFFFFF"
                wrapMode: Text.WordWrap
                font.pixelSize: 18 * fontFactor
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: 8
            }

            // The same text at its own size, not shown: how tall it is.
            Text {
                id: wholeText
                width: displayTxt.width
                visible: false
                text: displayTxt.text
                wrapMode: displayTxt.wrapMode
                font.pixelSize: displayTxt.font.pixelSize
            }

            Item {
                id: bottomRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: parent.margin
                anchors.rightMargin: parent.margin
                anchors.bottomMargin: parent.margin
                height: ioNexaDiscoveryRoot.boxHeight

                CustomCheckBox {
                    id: checkBtn
                    objectName: "chkBtn"
                    width: parent.width / 2
                    height: ioNexaDiscoveryRoot.boxHeight
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    txt: "Don't show this message again"
                    isChecked: ioNexaDiscoveryRoot.checked
                    onCheckClicked: ioNexaDiscoveryRoot.checkClicked()
                    checkText.font.pixelSize: 16 * fontFactor
                }

                ImageButton {
                    id: okBtn
                    objectName: "discoveryOkButton"
                    width: 100
                    height: 40
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    backgroundRect.color: "#095571"
                    backgroundRect.radius: 5
                    text: "OK"
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: ioNexaDiscoveryRoot.okBtnClicked()
                }

                ImageButton {
                    id: cancelBtn
                    objectName: "discoveryCancelButton"
                    width: 100
                    height: 40
                    anchors.right: okBtn.left
                    anchors.verticalCenter: parent.verticalCenter
                    backgroundRect.color: "transparent"
                    backgroundRect.radius: 5
                    text: "Cancel"
                    buttonText.color: "#657280"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: ioNexaDiscoveryRoot.cancelBtnClicked()
                }
            }
        }
    }
}
