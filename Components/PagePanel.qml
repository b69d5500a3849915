import QtQuick 2.6
import "qrc:///CustomControls"

// A dark panel with a title, a message and up to two buttons at the bottom right: the frame
// of the pages that the window's overlays wrap.
Rectangle {
    id: panel

    property alias title: titleText.text
    property alias message: messageText.text
    property string actionString: ""
    property string cancelString: ""

    signal actionClicked()
    signal cancelClicked()

    color: "#000000"
    radius: 10 * scaleFactor
    border.width: 1
    border.color: "#2E414F"

    Text {
        id: titleText
        objectName: "pageTitle"
        color: "#FFFFFF"
        wrapMode: Text.WordWrap
        font.pixelSize: 24 * fontFactor
        anchors.top: parent.top
        anchors.topMargin: 30 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 40 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 40 * scaleFactor
    }

    Text {
        id: messageText
        objectName: "pageMessage"
        color: "#9B9B9B"
        wrapMode: Text.WordWrap
        font.pixelSize: 16 * fontFactor
        anchors.top: titleText.bottom
        anchors.topMargin: 20 * scaleFactor
        anchors.left: titleText.left
        anchors.right: titleText.right
    }

    ImageButton {
        id: actionButton
        objectName: "pageAction"
        width: 120 * scaleFactor
        height: 40 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 * scaleFactor
        visible: panel.actionString !== ""
        backgroundRect.radius: 5
        backgroundRect.color: "#095571"
        text: panel.actionString
        onClicked: panel.actionClicked()
    }

    ImageButton {
        objectName: "pageCancel"
        width: 120 * scaleFactor
        height: 40 * scaleFactor
        anchors.right: actionButton.visible ? actionButton.left : parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 * scaleFactor
        visible: panel.cancelString !== ""
        backgroundRect.radius: 5
        backgroundRect.color: "transparent"
        text: panel.cancelString
        buttonText.color: "#657280"
        onClicked: panel.cancelClicked()
    }
}
