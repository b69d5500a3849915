import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Templates 2.15 as T
import "qrc:///CustomControls"

// The update prompt's panel: the message, the download's progress and the two buttons, each
// following the prompt it is made for.
Rectangle {
    id: backgroundRect

    // The prompt this panel belongs to; set when the panel is made.
    property T.Popup prompt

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
        text: prompt.titleString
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
        value: prompt.progressBarValue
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
        text: prompt.okText
        enabled: prompt.okButtonEnabled
        visible: prompt.okButtonVisible
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.color: enabled ? "#095571" : Qt.darker("#095571", 2)
        buttonText.color: enabled ? "#FFFFFF" : "#888888"
        buttonText.font.pixelSize: 16 * fontFactor
        onClicked: prompt.okButtonClicked()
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
        text: prompt.cancelText
        enabled: prompt.cancelButtonEnabled
        visible: prompt.cancelButtonVisible
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.color: "transparent"
        buttonText.color: "#657280"
        buttonText.font.pixelSize: 16 * fontFactor
        onClicked: prompt.cancelButtonClicked()
    }
}
