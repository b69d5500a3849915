import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.3
import LobbySystemListModel 1.0
import "qrc:///Components"
import "qrc:///CustomControls"
import "qrc:///Popups"

// Page 3 of the connect wizard: says what is about to happen and does it. Send connects at
// once with the stored settings winning; receive and load new name a new system for the
// mixer, which the list creates, makes current and connects.
Rectangle {
    id: confirmSyncRoot

    property string selectedIpAddress: ""
    property string selectedRivoModel: ""

    signal confirmed()

    color: "transparent"

    states: [
        State {
            name: "ConfirmSend"
            PropertyChanges { target: contentRectSend; visible: true }
            PropertyChanges { target: contentRectReceive; visible: false }
            PropertyChanges { target: contentRectLoadNew; visible: false }
        },
        State {
            name: "ConfirmReceive"
            PropertyChanges { target: contentRectSend; visible: false }
            PropertyChanges { target: contentRectReceive; visible: true }
            PropertyChanges { target: contentRectLoadNew; visible: false }
        },
        State {
            name: "ConfirmLoadNew"
            PropertyChanges { target: contentRectSend; visible: false }
            PropertyChanges { target: contentRectReceive; visible: false }
            PropertyChanges { target: contentRectLoadNew; visible: true }
        }
    ]

    WizardSteps {
        id: header
        width: parent.width
        current: 2
        onCloseClicked: devicesDiscoveredListPopup.close()
    }

    Item {
        id: contentRect
        anchors.top: header.bottom
        anchors.bottom: buttonRect.top
        width: parent.width

        Item {
            id: contentRectSend
            objectName: "contentRectSend"
            anchors.fill: parent
            anchors.margins: 35 * scaleFactor
            visible: false
            Image {
                id: sendSettingImg
                width: 85 * scaleFactor
                height: 56 * scaleFactor
                x: 10 * scaleFactor
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Icon_MI-SendSettings.png"
            }
            Image {
                id: warningImg
                width: 40 * scaleFactor
                height: 40 * scaleFactor
                x: 10 * scaleFactor
                anchors.top: sendSettingImg.bottom
                anchors.topMargin: 20 * scaleFactor
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Warning.png"
            }
            Text {
                id: sendSettingText
                anchors.left: warningImg.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.right: parent.right
                anchors.verticalCenter: warningImg.verticalCenter
                wrapMode: Text.WordWrap
                color: "#FFFFF0"
                text: "Current mix settings in the app will overwrite mixer hardware settings"
            }
        }

        Item {
            id: contentRectReceive
            objectName: "contentRectReceive"
            anchors.fill: parent
            anchors.margins: 35 * scaleFactor
            visible: false
            Image {
                id: receiveSettingImg
                width: 85 * scaleFactor
                height: 56 * scaleFactor
                x: 10 * scaleFactor
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Icon_MI-LoadNew.png"
            }
            Text {
                id: rcvSettingText
                x: 10 * scaleFactor
                anchors.top: receiveSettingImg.bottom
                anchors.topMargin: 27 * scaleFactor
                color: "#FFFFF0"
                text: "Receive current settings from the mixer hardware"
            }
        }

        Item {
            id: contentRectLoadNew
            objectName: "contentRectLoadNew"
            anchors.fill: parent
            anchors.margins: 35 * scaleFactor
            visible: false
            Image {
                id: loadNewImg
                width: 85 * scaleFactor
                height: 56 * scaleFactor
                x: 10 * scaleFactor
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Icon_MI-LoadNew.png"
            }
            Text {
                id: loadNewText
                x: 10 * scaleFactor
                anchors.top: loadNewImg.bottom
                anchors.topMargin: 27 * scaleFactor
                color: "#FFFFF0"
                text: "Load new mixer"
            }
        }
    }

    Item {
        id: buttonRect
        width: parent.width
        height: 60 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * scaleFactor

        ImageButton {
            id: confirmButton
            objectName: "confirmButton"
            width: 0.4 * buttonRect.width
            height: 45 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.color: "#095571"
            backgroundRect.radius: 10 * scaleFactor
            text: confirmSyncRoot.state == "ConfirmSend" ? "Send to Mixer"
                                                         : confirmSyncRoot.state == "ConfirmReceive"
                                                           ? "Receive from Mixer" : "Create New System"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: {
                if (confirmSyncRoot.state == "ConfirmReceive" || confirmSyncRoot.state == "ConfirmLoadNew") {
                    lobbySystemListModel.selectedIpAddress = confirmSyncRoot.selectedIpAddress
                    lobbySystemListModel.selectedRivoModel = confirmSyncRoot.selectedRivoModel
                    createSystemPropmt.open()
                } else {
                    lobbySystemListModel.chooseOpening(SessionOpening.Send)
                    confirmSyncRoot.confirmed()
                    mixerModel.connectToDevice(confirmSyncRoot.selectedIpAddress, confirmSyncRoot.selectedRivoModel)
                }
            }
        }
        ImageButton {
            id: backBtn
            objectName: "backBtn"
            width: 0.35 * buttonRect.width
            height: 45 * scaleFactor
            anchors.right: confirmButton.left
            anchors.rightMargin: 10 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.color: "transparent"
            backgroundRect.radius: 10 * scaleFactor
            text: "Go back to Connect"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: stack.currentIndex = stack.currentIndex - 1
        }
    }

    MySystemPrompt {
        id: createSystemPropmt
        objectName: "createSystemPropmt"
        width: 850 * scaleFactor
        height: 255 * scaleFactor
        x: (confirmSyncRoot.width - width) * 0.5
        y: (confirmSyncRoot.height - height) * 0.5
        modal: true
        opacity: 1
        titleString.text: "Name your system"
        actionString.text: "OK"
        cancelString.text: "Cancel"
        onOpened: systemNameString.text = lobbySystemListModel.lobbySystemDefaultName
        onActionButtonClicked: {
            var refused = lobbySystemListModel.systemNameError(systemNameString.text)
            if (refused !== "") {
                messageDialog.titleString = refused
                messageDialog.open()
                return
            }
            loadTimer.start()
            close()
            lobbySystemListModel.chooseOpening(SessionOpening.New)
            confirmSyncRoot.confirmed()
        }
        onCancelButtonClicked: close()

        Timer {
            id: loadTimer
            interval: 100
            repeat: false
            running: false
            onTriggered: lobbySystemListModel.createNewSystemAndSync(createSystemPropmt.systemNameString.text,
                                                                     confirmSyncRoot.selectedRivoModel)
        }

        ActionPromptPopup {
            id: messageDialog
            objectName: "nameMessage"
            width: 0.8 * createSystemPropmt.width
            height: 0.8 * createSystemPropmt.height
            x: (createSystemPropmt.width - width) * 0.5
            y: (createSystemPropmt.height - height) * 0.5
            opacity: 1
            dim: false
            actionString: "OK"
            cancelString: ""
            borderColor: "#888888"
            borderWidth: Math.max(1, 2 * scaleFactor)
            onActionBtnClicked: close()
        }
    }
}
