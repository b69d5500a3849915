import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// A message about the ticked channel strips, with one OK button; only OK closes it.
WindowPopup {
    id: multiselectpopup

    awaitsAnswer: true

    property string text: ""

    x: parent ? parent.width * 0.5 - width * 0.5 : 0
    y: parent ? parent.height * 0.5 - height * 0.5 : 0
    width: 800 * scaleFactor
    height: 250 * scaleFactor
    padding: 0
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#000000"
        opacity: 0.8
        radius: 10 * scaleFactor
        clip: true
        border.width: 1
        border.color: "#000000"
    }

    contentItem: Item {
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: okButton.top
            anchors.leftMargin: 40 * scaleFactor
            anchors.rightMargin: 40 * scaleFactor
            anchors.topMargin: 40 * scaleFactor
            anchors.bottomMargin: 10 * scaleFactor

            Text {
                objectName: "messageText"
                width: parent.width
                height: parent.height
                text: multiselectpopup.text
                color: "#FFFFFF"
                font.family: "HelveticaNeue-Light"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
            }
        }

        ImageButton {
            id: okButton
            objectName: "okButton"
            width: 95 * scaleFactor
            height: 40 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 35 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 50 * scaleFactor
            backgroundRect.radius: 8
            backgroundRect.color: "#095571"
            text: "OK"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: multiselectpopup.close()
        }
    }
}
