import QtQuick 2.7
import "qrc:///Popups"

// The lobby page over the whole window, on the system its opener names. Made the first time it
// opens, then kept.
PageOverlay {
    id: lobbyPageOverlay

    property int index: lobbyOverlay.index

    width: parent.width
    height: parent.height
    Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
    // Made the first time it opens, then kept.
    onAboutToShow: {
        if (!lobbyLoader.item)
            lobbyLoader.setSource("qrc:/Components/LobbyPage.qml", { "objectName": "lobbyPage", "index": index })
    }

    Loader {
        id: lobbyLoader
        objectName: "lobbyLoader"
        anchors.fill: parent
    }

    onIndexChanged: {
        if (lobbyLoader.item)
            lobbyLoader.item.index = index
    }

    Connections {
        target: lobbyLoader.item
        function onSaveClicked() { lobbyPageOverlay.close() }
        function onCancelClicked() { lobbyPageOverlay.close() }
        function onCreateSystemClicked(systemType) {
            lobbyPageOverlay.close()
            if (systemType === "Velk Tarn SPEAKERS ONLY") {
                if (appSettings.showSystemOnBoarding) {
                    mySytemOverlay.close()
                    onBoardingSpeakerOverlay.open()
                }
            } else if (appSettings.showMixerOnBoarding) {
                onBoardingMixerOverlay.open()
            }
            appSettings.showSystemOnBoarding = false
        }
    }
}
