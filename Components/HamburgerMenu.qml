import QtQuick 2.6
import QtQuick.Controls 2.0
import LobbyDeviceListModel 1.0

// The application menu in the window's drawer: six entries that open the window's overlays
// or restart the tips, and the version line at the bottom. Every choice is reported to the
// usage statistics and closes the drawer.
Item {
    id: rootHM

    property color backgroundColor: "#000000"
    property bool inFirmwareUpdate: false

    // An entry can be chosen unless the mixer side cannot use it: the Wi-Fi settings need a
    // connected mixer, diagnostics and firmware belong to the loudspeaker side.
    function rowEnabled(index) {
        if (!appState.inMixerMode)
            return true
        if (index === 1)
            return !mixerModel.isDisconnected && !mixerModel.inOfflineMode
        return index !== 2 && index !== 3
    }

    function openSpeakerOnBoarding() {
        onBoardingSpeakerOverlay.openAtFirstPage()
    }

    function choose(entry) {
        appAnalytics.sendEvent("HamburgerMenu", entry.action)
        switch (entry.text) {
        case "My Systems":
            mySytemOverlay.open()
            break
        case "Wi-Fi Settings":
            if (lobbySystemListModel.currentSystemTypeIndex === 0) {
                openSpeakerOnBoarding()
            } else if (!mixerModel.isDisconnected && !mixerModel.inOfflineMode) {
                wapOverlay.openSettings()
            } else {
                openSpeakerOnBoarding()
            }
            break
        case "Wi-Fi Diagnostics":
            // The overlay shows its page.
            wifiDiagOverlay.open()
            break
        case "Firmware Update":
            spkFirmwareOverlay.open()
            break
        case "Tips":
            onBoardingWizard.reset()
            if (lobbySystemListModel.currentSystemTypeIndex === 0)
                onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
            else if (appState.inMixerMode)
                onBoardingWizard.show("OB_ADD_INSTRUMENT")
            else
                onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
            break
        case "Settings":
            settingsPopup.open()
            break
        }
    }

    Rectangle {
        id: leftMenuBar
        anchors.fill: parent
        color: "#01070b"
        border.color: "transparent"

        ListView {
            id: hmListView
            objectName: "hmListView"
            anchors.fill: parent
            anchors.margins: 2 * scaleFactor
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: -1
            model: [
                { text: "My Systems", action: "MySystems" },
                { text: "Wi-Fi Settings", action: "Wi-FiSettings" },
                { text: "Wi-Fi Diagnostics", action: "Wi-FiDiagnostics" },
                { text: "Firmware Update", action: "FirmwareUpdate" },
                { text: "Tips", action: "Tips" },
                { text: "Settings", action: "Settings" }
            ]

            delegate: Rectangle {
                id: delegateRect
                objectName: "menuRow" + index
                width: hmListView.width
                height: 60 * scaleFactor
                color: "transparent"
                opacity: 1
                enabled: rootHM.rowEnabled(index)

                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 2 * scaleFactor
                    color: "transparent"

                    Text {
                        id: hbMenuListTxt
                        objectName: "hbMenuListTxt"
                        anchors.fill: parent
                        anchors.leftMargin: 10 * scaleFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 22 * fontFactor
                        text: modelData.text
                        color: delegateRect.enabled ? "#f1f1f1" : "#475660"
                    }

                    MouseArea {
                        id: mouseArea
                        anchors.fill: parent
                        onClicked: {
                            hmListView.currentIndex = index
                            rootHM.choose(modelData)
                            hmDrawer.close()
                            hmListView.currentIndex = -1
                        }
                    }
                }
            }
        }

        Rectangle {
            id: versionInfoRect
            color: "transparent"
            width: leftMenuBar.width
            height: 50 * scaleFactor
            anchors.bottom: leftMenuBar.bottom

            Text {
                id: versionInfoText
                objectName: "versionInfoText"
                anchors.fill: parent
                anchors.leftMargin: 10 * scaleFactor
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14 * fontFactor
                color: Qt.lighter("#f1f1f1", 2)
                text: appVersion + (showBuild ? " (" + buildVersion + ")" : "")
            }
        }
    }
}
