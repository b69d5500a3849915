import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.3
import LobbySystemListModel 1.0
import "qrc:///Components"

// The connect-to-mixer wizard: select a mixer, choose how to synchronise, confirm. Opening it
// makes receiving the default; every close returns it to the first page.
Popup {
    id: rootRect

    dim: false
    background: Item {}

    onAboutToShow: pages.active = true
    onOpened: lobbySystemListModel.syncAction = LobbySystemListModel.SyncReceive

    // The pages are made the first time the wizard opens and kept: a page's work (the new
    // system's creation) goes on after the wizard closes.
    Loader {
        id: pages
        objectName: "wizardPages"
        anchors.fill: parent
        active: false
        sourceComponent: pagesComponent
    }

    Component {
        id: pagesComponent

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10 * scaleFactor
            color: "#020A0F"
            border.width: 3 * scaleFactor
            border.color: "#000000"
            radius: 10 * scaleFactor

            StackLayout {
                id: stack
                objectName: "stack"
                anchors.fill: parent
                currentIndex: 0

                SelectMixerDevice {
                    id: selectMixerDevice
                    objectName: "selectMixerDevice"
                }
                ConnectMixerDevice {
                    id: connectMixerDevice
                    objectName: "connectMixerDevice"
                    // The loaded system's primary component is the chosen mixer's model.
                    mixerMatches: lobbySystemListModel.currentSystemType.toLowerCase()
                                  == "belvane " + selectMixerDevice.selectedRivoModel
                }
                ConfirmMixerDevice {
                    id: confirmMixerDevice
                    objectName: "confirmMixerDevice"
                    state: connectMixerDevice.state
                    selectedIpAddress: selectMixerDevice.selectedIpAddress
                    selectedRivoModel: selectMixerDevice.selectedRivoModel
                    onConfirmed: rootRect.close()
                }
            }

            Connections {
                target: rootRect
                function onClosed() { stack.currentIndex = 0 }
            }
        }
    }
}
