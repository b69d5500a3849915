import QtQuick 2.7
import "qrc:///Popups"

// The page of the stored systems over the whole window. Made the first time it opens, then kept.
PageOverlay {
    id: mySystemOverlay
    width: parent.width
    height: parent.height
    onClosed: {
        if (mixerModel.isDisconnected && appState.inMixerMode)
            onBoardingWizard.show("OB_DEVICE_DISCOVERY")
    }
    Component.onCompleted: {
        visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
        lobbySystemListModel.currentLobbySystemChanged.connect(mySystemOverlay.close)
    }
    onAboutToShow: makePage()

    // The page is made the first time it is needed and then kept: it keeps the system
    // picked in its grid.
    function makePage() {
        if (!mySystemLoader.item)
            mySystemLoader.setSource("qrc:/Components/MySystem.qml", { "objectName": "mySystem" })
    }

    // Opens the lobby page on the loudspeaker-only system in use, so that the user can give
    // it a mixer.
    function editLoadedSpeakerOnlySystem() {
        makePage()
        mySystemLoader.item.editLoadedSpeakerOnlySystem()
    }

    Loader {
        id: mySystemLoader
        objectName: "mySystemLoader"
        anchors.fill: parent
    }

    Connections {
        target: mySystemLoader.item
        function onSystemLoaded(systemType) {
            rootWindow.loadedSystemType = systemType
            mixerModel.multiSelectMode = false
            console.log("system type is: " + systemType)
            if (systemType === "Velk Tarn SPEAKERS ONLY") {
                appState.inMixerMode = false
                masterPanel.masterContent.visible = false
                masterPanel.expandAnimation = false
                masterPanel.expanded = false
                if (appSettings.showSpeakerOnBoarding) {
                    mySystemOverlay.close()
                    onBoardingSpeakerOverlay.open()
                }
            } else if (systemType !== "") {
                if (appSettings.showMixerOnBoarding && !tarnFirmwareInstructionOverlay.visible) {
                    onBoardingMixerOverlay.open()
                    appSettings.showSystemOnBoarding = false
                }
                appState.inMixerMode = true
                masterPanel.masterContent.visible = true
                mySystemOverlay.close()
            }
        }
    }
}
