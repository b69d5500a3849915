import QtQuick 2.7
import "qrc:///Popups"

// The notice about the loudspeakers' firmware shown at the first start. Made the first time it
// opens, then kept.
PageOverlay {
    id: firmwareInstructionOverlay
    width: 820 * scaleFactor
    height: 260 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    onClosed: {
        if (lobbySystemListModel.rowCount() <= 1) {
            lobbySystemListModel.createNewSystem(lobbySystemListModel.lobbySystemDefaultName)
            lobbyOverlay.open()
        }
        if (!(appSettings.showSpeakerOnBoarding && appSettings.showMixerOnBoarding))
            appSettings.showSystemOnBoarding = false
    }
    Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)

    TarnFirmwareInstruction {
        id: tarnFirmwareInstruction
        objectName: "tarnFirmwareInstruction"
        anchors.fill: parent
    }
}
