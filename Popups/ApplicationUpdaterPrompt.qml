import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import "qrc:///CustomControls"

// The prompt through which a new version is downloaded and installed: a message, a progress
// bar for the download, an OK button whose label the owner sets and a cancel button. It
// reports clicks and never closes itself.
Popup {
    id: propmt

    property alias titleString: title.text
    property alias okText: okButton.text
    property alias cancelText: cancelButton.text
    property alias okButtonEnabled: okButton.enabled
    property alias cancelButtonEnabled: cancelButton.enabled
    property alias okButtonVisible: okButton.visible
    property alias cancelButtonVisible: cancelButton.visible
    property alias border: backgroundRect.border
    property alias progressBar: progressBar
    property alias progressBarValue: progressBar.value

    signal okButtonClicked()
    signal cancelButtonClicked()

    closePolicy: Popup.NoAutoClose
    focus: true
    modal: true
    padding: 0

    background: Rectangle {
        id: backgroundRect
        objectName: "updatePanel"
        radius: 10 * scaleFactor
        color: "#000000"

        Text {
            id: title
            objectName: "title"
            color: "#FFFFFF"
            wrapMode: Text.WordWrap
            font.pixelSize: 16 * fontFactor
            anchors.top: parent.top
            anchors.topMargin: 30 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 40 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 40 * scaleFactor
        }

        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            anchors.top: title.bottom
            anchors.topMargin: 30 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 40 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 40 * scaleFactor
            visible: value > 0

            background: Rectangle {
                implicitWidth: 200 * scaleFactor
                implicitHeight: 6 * scaleFactor
                radius: 3 * scaleFactor
                color: "#e6e6e6"
            }

            contentItem: Item {
                implicitWidth: 200 * scaleFactor
                implicitHeight: 4 * scaleFactor

                Rectangle {
                    objectName: "progressFill"
                    width: progressBar.visualPosition * parent.width
                    height: parent.height
                    radius: 2 * scaleFactor
                    color: "#307590"
                }
            }
        }

        ImageButton {
            id: okButton
            objectName: "okButton"
            width: 100 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 30 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: enabled ? "#095571" : Qt.darker("#095571", 2)
            buttonText.color: enabled ? "#FFFFFF" : "#888888"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: propmt.okButtonClicked()
        }

        ImageButton {
            id: cancelButton
            objectName: "cancelButton"
            width: 100 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: okButton.left
            anchors.rightMargin: 30 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            visible: text !== ""
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: "transparent"
            buttonText.color: "#657280"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: propmt.cancelButtonClicked()
        }
    }
}
