import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// A short help message with one button. The holder gives it its text, label, size and place,
// opens it, and closes it when the button reports a click: only the holder closes it.
WindowPopup {
    id: helpPopup

    awaitsAnswer: true

    property string helpMessage: ""
    property string okString: ""
    property string buttonBackgroundColor: "#095571"

    signal okBtnClicked()

    modal: true
    focus: true
    dim: false
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Item {
        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            anchors.margins: 20 * scaleFactor
            color: "#000000"
            radius: 7

            Text {
                id: messageText
                objectName: "helpMessage"
                anchors.top: parent.top
                anchors.topMargin: 25 * scaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 25 * scaleFactor
                text: helpPopup.helpMessage
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
            }

            ImageButton {
                id: actionBtn
                objectName: "actionBtn"
                width: 100 * scaleFactor
                height: 40 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 20 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20 * scaleFactor
                backgroundRect.color: helpPopup.buttonBackgroundColor
                backgroundRect.radius: 5
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                text: helpPopup.okString
                onClicked: helpPopup.okBtnClicked()
            }
        }
    }
}
