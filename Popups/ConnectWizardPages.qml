import QtQuick 2.7
import QtQuick.Layouts 1.3
import "qrc:///Components"

// The pages of the connect-to-mixer wizard: select a mixer, choose how to synchronise, confirm.
Rectangle {
    id: wizardPagesRoot

    // The last page's system was made or taken: the wizard closes.
    signal confirmed()

    // Back to the first page, as every close of the wizard leaves it.
    function restart() {
        stack.currentIndex = 0
    }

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
            onConfirmed: wizardPagesRoot.confirmed()
        }
    }
}
