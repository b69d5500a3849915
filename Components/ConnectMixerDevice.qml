import QtQuick 2.6
import QtQuick.Controls 1.4 as C1
import "qrc:///CustomControls"

// Page 2 of the connect wizard: what happens to the settings once the mixer is connected.
// Send or receive when the chosen mixer is the loaded system's; otherwise load it as a new
// mixer. The choice is the page's state, which page 3 carries out.
Rectangle {
    id: connectMixerDeviceRootRect

    property bool mixerMatches: true

    color: "transparent"
    state: sendSettingsRect.checked ? "ConfirmSend"
                                    : receiveSettingsRect.checked ? "ConfirmReceive" : "ConfirmLoadNew"

    states: [
        State { name: "ConfirmSend" },
        State { name: "ConfirmReceive" },
        State { name: "ConfirmLoadNew" }
    ]

    WizardSteps {
        id: header
        width: parent.width
        current: 1
        laterNumberColor: "grey"
        onCloseClicked: devicesDiscoveredListPopup.close()
    }

    Item {
        id: contentRect
        anchors.top: header.bottom
        anchors.topMargin: 30 * scaleFactor
        anchors.bottom: buttonRect.top
        width: parent.width

        Item {
            id: syncMixerTextRect
            height: 60 * scaleFactor
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 25 * scaleFactor
            anchors.rightMargin: 25 * scaleFactor

            readonly property bool warn: !connectMixerDeviceRootRect.mixerMatches
                                         && lobbySystemListModel.currentSystemType !== ""

            Image {
                id: warningImg
                objectName: "warningImg"
                width: 60 * scaleFactor
                height: 60 * scaleFactor
                visible: syncMixerTextRect.warn
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Warning.png"
            }
            Text {
                id: warningText
                objectName: "warningText"
                anchors.fill: parent
                anchors.leftMargin: warningImg.width + 10 * scaleFactor
                visible: syncMixerTextRect.warn
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                color: "#9b9b9b"
                font.pixelSize: 16 * fontFactor
                text: "The loaded system does not match with your current mixer selection. Go back to "
                      + "device list if you want to choose a different mixer or select the option below."
            }
            Text {
                id: deviceText
                objectName: "deviceText"
                anchors.fill: parent
                visible: !syncMixerTextRect.warn
                verticalAlignment: Text.AlignVCenter
                color: "#9b9b9b"
                font.pixelSize: 16 * fontFactor
                text: sendSettingsRect.checked ? "Send current settings to the mixer hardware"
                                               : receiveSettingsRect.checked
                                                 ? "Receive current settings from the mixer hardware"
                                                 : "Load new mixer"
            }
        }

        Item {
            id: syncMixerSettingRect
            anchors.fill: parent
            anchors.margins: 25 * scaleFactor
            anchors.topMargin: syncMixerTextRect.height + 10 * scaleFactor

            C1.ExclusiveGroup { id: exculsiveButtonGroup }

            Row {
                id: optionRow
                anchors.fill: parent
                spacing: 5 * scaleFactor

                SyncOptionCard {
                    id: sendSettingsRect
                    objectName: "sendSettingsRect"
                    width: optionRow.width / 2 - optionRow.spacing
                    height: optionRow.height
                    visible: connectMixerDeviceRootRect.mixerMatches
                    exclusiveGroup: exculsiveButtonGroup
                    image: "qrc:///Icons/Icon_MI-SendSettings.png"
                    text: "Send current settings\nto the mixer hardware"
                }
                SyncOptionCard {
                    id: receiveSettingsRect
                    objectName: "receiveSettingsRect"
                    width: optionRow.width / 2 - optionRow.spacing
                    height: optionRow.height
                    visible: connectMixerDeviceRootRect.mixerMatches
                    exclusiveGroup: exculsiveButtonGroup
                    checked: connectMixerDeviceRootRect.mixerMatches
                    image: "qrc:///Icons/Icon_MI-LoadNew.png"
                    text: "Receive current settings\nfrom the mixer hardware"
                    // Each visit with a matching mixer starts on receive.
                    Connections {
                        target: receiveSettingsRect.checkButton
                        function onVisibleChanged() {
                            if (receiveSettingsRect.checkButton.visible)
                                receiveSettingsRect.checked = connectMixerDeviceRootRect.mixerMatches
                        }
                    }
                }
                SyncOptionCard {
                    id: loadNewRect
                    objectName: "loadNewRect"
                    width: optionRow.width / 2 - optionRow.spacing
                    height: optionRow.height
                    visible: !connectMixerDeviceRootRect.mixerMatches
                    exclusiveGroup: exculsiveButtonGroup
                    checked: !connectMixerDeviceRootRect.mixerMatches
                    image: "qrc:///Icons/Icon_MI-LoadNew.png"
                    text: "Load new mixer"
                }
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
            id: continueBtn
            objectName: "continueBtn"
            width: 0.25 * buttonRect.width
            height: 45 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.color: "#095571"
            backgroundRect.radius: 10 * scaleFactor
            text: "Continue"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: stack.currentIndex = stack.currentIndex + 1
        }
        ImageButton {
            id: backBtn
            objectName: "backBtn"
            width: 0.4 * buttonRect.width
            height: 45 * scaleFactor
            anchors.right: continueBtn.left
            anchors.rightMargin: 10 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.color: "transparent"
            backgroundRect.radius: 10 * scaleFactor
            text: "Go back to the device list"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: stack.currentIndex = stack.currentIndex - 1
        }
    }
}
