import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4 as C1
import QtQuick.Layouts 1.3
import LobbySystemListModel 1.0
import "qrc:///Components"
import "qrc:///CustomControls"

// Asks, when a connected mixer and a stored system meet, whether the stored system goes to
// the mixer or the mixer's settings are taken over. Every opening starts on receive; only
// Confirm closes it.
Popup {
    id: sendReceivePrompt

    property bool made: false

    signal receiving()

    modal: true
    dim: false
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Item {}
    onAboutToShow: made = true

    // The prompt's insides are made the first time it opens, then kept.
    Loader {
        anchors.fill: parent
        active: sendReceivePrompt.made
        sourceComponent: Rectangle {
            id: contentRect
            color: "black"

            Item {
                id: syncMixerSettingRect
                anchors.fill: parent
                anchors.margins: 25 * scaleFactor

                C1.ExclusiveGroup { id: exculsiveButtonGroup }

                Row {
                    id: optionRow
                    anchors.fill: parent
                    spacing: 5 * scaleFactor

                    SyncOptionCard {
                        id: sendSettingsRect
                        objectName: "sendSettingsRect"
                        width: optionRow.width / 2 - optionRow.spacing
                        height: optionRow.height - confirmBtn.height - 20 * scaleFactor
                        exclusiveGroup: exculsiveButtonGroup
                        image: "qrc:///Icons/Icon_MI-SendSettings.png"
                        text: "Send current settings\nto the mixer hardware"
                    }
                    SyncOptionCard {
                        id: receiveSettingsRect
                        objectName: "receiveSettingsRect"
                        width: optionRow.width / 2 - optionRow.spacing
                        height: optionRow.height - confirmBtn.height - 20 * scaleFactor
                        exclusiveGroup: exculsiveButtonGroup
                        checked: true
                        image: "qrc:///Icons/Icon_MI-LoadNew.png"
                        text: "Receive current settings\nfrom the mixer hardware"
                        Connections {
                            target: receiveSettingsRect.checkButton
                            function onVisibleChanged() {
                                if (receiveSettingsRect.checkButton.visible)
                                    receiveSettingsRect.checked = true
                            }
                        }
                    }
                }
            }

            ImageButton {
                id: confirmBtn
                objectName: "confirmBtn"
                width: 0.25 * contentRect.width
                height: 45 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 25 * scaleFactor + 2 * optionRow.spacing
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 25 * scaleFactor
                backgroundRect.color: "#095571"
                backgroundRect.radius: 10 * scaleFactor
                text: "Confirm"
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: {
                    sendReceivePrompt.close()
                    if (receiveSettingsRect.checked) {
                        sendReceivePrompt.receiving()
                        mixerModel.appendCommand("INIT")
                    } else {
                        mixerModel.sendSystemData(lobbySystemListModel.systemPath())
                    }
                }
            }
        }
    }
}
