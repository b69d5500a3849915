import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// Asks for the name of a system: a title, a one-line field and two buttons. It does nothing
// with the name: the screen that declares it sets the texts, reads the field when the action
// button is pressed and closes it.
WindowPopup {
    id: mySytemPopUpDialog

    awaitsAnswer: true

    property alias titleString: title
    property alias actionString: okButton.buttonText
    property alias cancelString: cancelButton.buttonText
    property alias systemNameString: systemName

    signal actionButtonClicked()
    signal cancelButtonClicked()

    opacity: 0.8
    padding: 0
    dim: false
    focus: true
    modal: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#000000"
        radius: 7 * scaleFactor
    }

    contentItem: Item {
        Text {
            id: title
            objectName: "promptTitle"
            anchors.top: parent.top
            anchors.topMargin: 30 * scaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.rightMargin: 40 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#9B9B9B"
            font.pixelSize: 20 * fontFactor
        }

        Item {
            id: inputRow
            height: 60 * scaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 40 * scaleFactor
            anchors.rightMargin: 40 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter

            TextInput {
                id: systemName
                objectName: "systemName"
                anchors.fill: parent
                verticalAlignment: TextInput.AlignVCenter
                color: "#FFFFFF"
                font.family: "Helvetica"
                font.pixelSize: 18 * fontFactor
                focus: mySytemPopUpDialog.visible
                clip: true
                validator: RegExpValidator { regExp: /[\w ]{1,20}/ }
                // Return is no way to accept the name.
                Keys.onReturnPressed: event.accepted = true
                Keys.onEnterPressed: event.accepted = true
            }

            Hairline {
                id: lineRect
                anchors.left: parent.left
                anchors.top: systemName.bottom
                anchors.topMargin: 5 * scaleFactor
                width: parent.width / 2.8
                height: 1
                color: "#FFFFFF"
            }
        }

        ImageButton {
            id: okButton
            objectName: "promptOkButton"
            width: 100 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 30 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            enabled: systemName.text !== ""
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: enabled ? "#095571" : Qt.darker("#095571", 2)
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: mySytemPopUpDialog.actionButtonClicked()
        }

        ImageButton {
            id: cancelButton
            objectName: "promptCancelButton"
            width: 100 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: okButton.left
            anchors.rightMargin: 30 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: "transparent"
            buttonText.color: "#657280"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: mySytemPopUpDialog.cancelButtonClicked()
        }
    }
}
