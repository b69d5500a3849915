import QtQuick 2.7
import "qrc:///Popups"

// The page of the stored systems over the whole window. Made the first time it opens, then kept;
// the window follows the system in use without it (SystemTypeFollower).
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
}
