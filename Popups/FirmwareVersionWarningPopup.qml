import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// Tells that the connected mixer's firmware is older than the application needs and where to
// get the latest. Only OK closes it; it comes up again whenever the mixer reports an old version.
WindowPopup {
    id: firmwareVersionWarningPopup

    awaitsAnswer: true

    property string currentFirmwareVersion: ""

    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0
    width: 850 * scaleFactor
    height: 300 * scaleFactor
    padding: 0
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose

    background: Item {}

    contentItem: Item {
        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            anchors.margins: 20 * scaleFactor
            color: "#000000"
            radius: 7 * scaleFactor
            border.color: "grey"
            border.width: 3 * scaleFactor

            Text {
                objectName: "warningText"
                anchors.fill: parent
                anchors.margins: 30 * scaleFactor
                text: "The firmware in the Rivo mixer is not up to date. Update your mixer to the latest firmware."
                      + "\n                  \n"
                      + "Visit https://www.belvane.example/rivo/support to get the latest firmware."
                      + "\n                  \n"
                      + "CAUTION: All features may not work with the existing firmware version: "
                      + firmwareVersionWarningPopup.currentFirmwareVersion + "."
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
            }

            ImageButton {
                id: okButton
                objectName: "okButton"
                width: 110 * scaleFactor
                height: 50 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 30 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30 * scaleFactor
                backgroundRect.color: "#095571"
                backgroundRect.radius: 5 * scaleFactor
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                text: "OK"
                onClicked: firmwareVersionWarningPopup.close()
            }
        }
    }
}
