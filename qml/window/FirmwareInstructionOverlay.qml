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
        if (lobbySystemListModel.indexNotice !== "") {
            // What became of the index (lost, its systems listed again) is said once the
            // first run's notice is answered: My Systems says it, and stores the index on OK.
            mySytemOverlay.open()
        } else if (lobbySystemListModel.rowCount() <= 1) {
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
