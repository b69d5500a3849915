import QtQuick 2.7

// Puts the window into the mode of the system in use: once when the window is made, with the
// type of the system remembered from the last run, and again on every change of that type. It
// lives with the window, so it hears every change whether My Systems has been made or not.
QtObject {
    id: follower

    // A loudspeaker-only system puts the window into loudspeaker mode, any other type into mixer
    // mode; an empty type (no system) changes no mode.
    function systemLoaded(systemType) {
        rootWindow.loadedSystemType = systemType
        mixerModel.multiSelectMode = false
        console.log("system type is: " + systemType)
        if (systemType === "Velk Tarn SPEAKERS ONLY") {
            appState.inMixerMode = false
            masterPanel.masterContent.visible = false
            masterPanel.expandAnimation = false
            masterPanel.expanded = false
            if (appSettings.showSpeakerOnBoarding) {
                mySytemOverlay.close()
                onBoardingSpeakerOverlay.open()
            }
        } else if (systemType !== "") {
            if (appSettings.showMixerOnBoarding && !tarnFirmwareInstructionOverlay.visible) {
                onBoardingMixerOverlay.open()
                appSettings.showSystemOnBoarding = false
            }
            appState.inMixerMode = true
            masterPanel.masterContent.visible = true
            mySytemOverlay.close()
        }
    }

    function typeChanged() {
        systemLoaded(lobbySystemListModel.currentSystemType)
    }

    // Ends with the window, so the systems list, which may outlive it, calls on nothing gone.
    property Connections typeChanges: Connections {
        target: lobbySystemListModel
        function onCurrentSystemTypeChanged() { follower.typeChanged() }
    }

    Component.onCompleted: typeChanged()
}
