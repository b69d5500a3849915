import QtQuick 2.6
import DiscoveredDeviceListModel 1.0
import DvControls 1.0
import "qrc:///CustomControls"

// The strip across the top of the window: the hamburger button, the mode switch with the
// loaded system, the Go Offline button or the Offline label, the discovery indicator and the
// Go Live / Setup toggle; the notices about found devices and the popups on the way to the
// mixer's I/O-device discovery. It forces Setup mode when there is nothing to operate.
Rectangle {
    id: rootRect
    objectName: "rootRect"

    property bool showDiscoveryIndicator: landingPageModePopup.showBusyIndicator
    property bool showIoNexaPopup: true
    // Set exactly while a Check Connections continuation waits for the Wi-Fi dialog, whichever
    // route opened it (the window's deviceViewFollower sets and clears it); the dialog announces
    // its completion only while it is set, and then clears it.
    property bool runIoNexaOnWap: false
    property alias ioNexaDiscoveryPopup: ioNexaDiscoveryPopup
    property alias spkFirmwareUpdateWarningPopup: spkFirmwareUpdateWarningPopup

    signal switchToMixerFromSpeakerOnly()

    // Places the new-devices notice under the discovery indicator. The notice is positioned
    // within toolBarRect, so the indicator's origin is taken in that rectangle's coordinates
    // (taken in the scene's, the notice would land a bar's inset too far right).
    function setPosition() {
        var notice = newDevicesFoundPopup.item
        if (discoImage === undefined || notice === null)
            return
        var origin = discoImage.mapToItem(toolBarRect, 0, 0)
        _internals.xPos = origin.x + discoImage.width - notice.width
        _internals.yPos = origin.y + discoImage.height + 5 * scaleFactor
        _internals.xPos = Math.abs(_internals.xPos)
        _internals.yPos = Math.abs(_internals.yPos)
        notice.x = _internals.xPos
        notice.y = _internals.yPos
    }

    // Shows a new-devices notice that was held back while an overlay was in the way.
    function showOrHideDevicesFoundPopup() {
        if (newDevicesFoundPopup && newDevicesFoundPopup.showNewDevicesFoundPopupLater) {
            newDevicesFoundPopup.showNewDevicesFoundPopupLater = false
            showPopUpTimer.start()
        }
    }

    // A mixer is connected and online, whichever mode the window is in: the loudspeaker side
    // does not read Offline while it is, only the mixer side offers Go Offline.
    readonly property bool mixerOnline: !mixerModel.isDisconnected && !mixerModel.inOfflineMode
    // True in a mode where nothing is online: the mixer side without a mixer, the loudspeaker
    // side without a loudspeaker found and without a mixer. A connected mixer is told as it is
    // while the loudspeakers are away (their networking starting afresh after the Wi-Fi set-up).
    readonly property bool nothingOnline: appState.inMixerMode ? !mixerOnline
                                                               : foundSpeakers.count <= 0 && !mixerOnline

    color: "transparent"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 66 * scaleFactor

    QtObject {
        id: _internals
        property int xPos: 0
        property int yPos: 0
    }

    Rectangle {
        objectName: "validationTint"
        anchors.fill: parent
        z: 10
        opacity: 0.5
        color: applicationUpdater.validationMode ? "#FF7074" : "transparent"
        visible: isDesktopPlatform
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_DEVICE_DISCOVERY")
                onboardingBase.hilitItem = discoImage
            else if (currentStep === "OB_SETUP_GOLIVE" || currentStep === "OB_SPEAKER_GOLIVE")
                onboardingBase.hilitItem = goLiveToggleButton
            else if (currentStep === "OB_LANDING_PAGE_BUTTON")
                onboardingBase.hilitItem = toolBarRect

            var liveSteps = ["OB_MINI_CHANNEL_BUTTON", "OB_MINI_CHANNEL", "OB_FULL_SYSTEM", "OB_MASTER_STRIP",
                             "OB_MASTER_STRIP_EQ", "OB_SPEAKER_MAIN_GROUP", "OB_SPEAKER_IN_SYSTEM",
                             "OB_SPEAKER_IN_MONITOR", "OB_SETUP_GOLIVE", "OB_SPEAKER_GOLIVE"]
            appState.appMode = liveSteps.indexOf(currentStep) >= 0 ? AppState.GoLiveMode : AppState.SetupMode
        }
        function onDoneButtonPressed(stepID) {
            if (stepID === "OB_DEVICE_DISCOVERY")
                devicesDiscoveredListPopup.open()
        }
    }

    Connections {
        target: appState
        ignoreUnknownSignals: true
        function onInMixerModeChanged() {
            var mixerMode = appState.inMixerMode
            if (mixerMode && (mixerModel.isDisconnected || mixerModel.inOfflineMode))
                appState.appMode = AppState.SetupMode
            if (!mixerMode && appSettings.showFirmwareWarning && ioNexaDiscoveryThread.startDiscovery === true) {
                ioNexaDiscoveryThread.startDiscovery = false
                spkFirmwareUpdateWarningPopup.open()
            }
            if (!mixerMode && speakersModel.droppedDevicesCount <= 0)
                appState.appMode = AppState.SetupMode
        }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            var disconnected = mixerModel.isDisconnected
            if (disconnected && appState.inMixerMode)
                appState.appMode = AppState.SetupMode
            if (disconnected && appState.inMixerMode) {
                if (spkFirmwareUpdateWarningPopup.visible)
                    spkFirmwareUpdateWarningPopup.close()
                if (ioNexaDiscoveryPopup.visible)
                    ioNexaDiscoveryPopup.close()
            }
            if (mixerModel.isDisconnected && ioNexaDiscoveryThread.startDiscovery === true)
                ioNexaDiscoveryThread.startDiscovery = false
            if (mixerModel.isDisconnected && appState.inMixerMode)
                onBoardingWizard.resumeVisible = false
        }
        function onIoNexaInputFound(channelNumber, deviceID, userName, deviceType) {
            if (mixerModel.inDeviceView)
                return
            discoveredDeviceTextRect.visible = true
            notificationTimer.stop()
            if (userName === "")
                discoveredDeviceText.text = "DISCOVERED: " + deviceType + ", ID#" + deviceID.trim() + " on CH "
                        + (channelNumber + 1)
            else
                discoveredDeviceText.text = "DISCOVERED: " + userName + ", " + deviceType + ", ID#" + deviceID.trim()
                        + " on CH " + (channelNumber + 1)
            notificationTimer.start()
        }
    }

    Connections {
        target: rootWindow
        ignoreUnknownSignals: true
        function onWidthChanged() { setPosition() }
        function onHeightChanged() { setPosition() }
    }

    ImageButton {
        id: hbMenuBtn
        objectName: "hbMenuBtn"
        checkable: false
        height: rootRect.height
        width: height + 10 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: -10
        anchors.verticalCenter: parent.verticalCenter
        backgroundRect.radius: 10
        backgroundRect.color: "#0C2C40"
        backgroundImage.source: "qrc:///Icons/MenuIcon.png"
        backgroundImage.anchors.margins: 10.5
        onClicked: hmDrawer.visible = !hmDrawer.visible
    }

    Rectangle {
        id: toolBarRect
        objectName: "toolBarRect"
        color: "#0C2C40"
        radius: 10
        height: rootRect.height
        anchors.left: hbMenuBtn.right
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: -5

        Row {
            id: rowID
            spacing: 5
            width: childrenRect.width
            height: toolBarRect.height - 6
            anchors.left: parent.left
            anchors.leftMargin: 3
            anchors.verticalCenter: parent.verticalCenter

            ImageButton {
                id: modeSwitchButton
                objectName: "modeSwitchButton"
                width: 300 * scaleFactor
                height: 60 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                backgroundRect.radius: 10
                backgroundRect.color: landingPageModePopup.visible ? "#031324" : "#082037"
                onClicked: {
                    if (landingPageModePopup.visible)
                        landingPageModePopup.close()
                    else
                        landingPageModePopup.open()
                }

                Image {
                    id: img
                    width: 42 * scaleFactor
                    height: 42 * scaleFactor
                    fillMode: Image.PreserveAspectFit
                    antialiasing: true
                    anchors.left: parent.left
                    anchors.leftMargin: 9 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    source: appState.inMixerMode ? "qrc:///Icons/Icon_Mixer-Active.png" : "qrc:///Icons/Icon_FOH-Active.png"
                }

                Rectangle {
                    id: modeTextRect
                    color: "transparent"
                    width: 200 * scaleFactor
                    height: 22 * scaleFactor
                    anchors.left: img.right
                    anchors.leftMargin: 12 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 8 * scaleFactor

                    Text {
                        id: modeText
                        objectName: "modeText"
                        color: "#FFFFFF"
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 20 * fontFactor
                        text: landingPageModePopup.popUpText
                    }
                }

                Rectangle {
                    id: systemTextRect
                    color: "transparent"
                    width: 200 * scaleFactor
                    height: 25 * scaleFactor
                    anchors.left: img.right
                    anchors.leftMargin: 12 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5 * scaleFactor

                    Text {
                        id: systemText
                        objectName: "systemText"
                        color: "#2D85A7"
                        width: parent.width
                        height: parent.height / 2
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        anchors.verticalCenter: parent.verticalCenter
                        maximumLineCount: 1
                        elide: Text.ElideMiddle
                        font.pixelSize: 18 * fontFactor
                        text: landingPageModePopup.systemName === "" ? "No System Loaded" : landingPageModePopup.systemName
                    }
                }

                Image {
                    id: arrowImg
                    width: 20 * scaleFactor
                    height: 20 * scaleFactor
                    fillMode: Image.PreserveAspectFit
                    antialiasing: true
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    source: landingPageModePopup.isOpened ? "qrc:///Icons/UpArrow.png" : "qrc:///Icons/DownArrow.png"
                }
            }
        }

        // Names a product that the mixer has just found on one of its inputs.
        Rectangle {
            id: discoveredDeviceTextRect
            objectName: "discoveredDeviceTextRect"
            color: "transparent"
            visible: false
            height: 40 * scaleFactor
            anchors.left: rowID.right
            anchors.leftMargin: 20 * scaleFactor
            anchors.right: rowRightButtons.left
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter

            Image {
                id: discoveredDeviceImage
                height: parent.height
                width: height
                anchors.left: parent.left
                anchors.top: parent.top
                source: "qrc:///Icons/Icon_Discovered.png"
            }

            Text {
                id: discoveredDeviceText
                objectName: "discoveredDeviceText"
                color: "white"
                fontSizeMode: Text.Fit
                font.pixelSize: 20 * scaleFactor
                anchors.left: discoveredDeviceImage.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.right: parent.right
                anchors.verticalCenter: discoveredDeviceImage.verticalCenter
            }

            Timer {
                id: notificationTimer
                interval: 5000
                repeat: false
                onTriggered: {
                    discoveredDeviceText.text = ""
                    discoveredDeviceTextRect.visible = false
                }
            }
        }

        Row {
            id: rowRightButtons
            spacing: 10
            width: childrenRect.width
            height: toolBarRect.height - 6
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter

            ImageButton {
                id: goOfflineButton
                objectName: "goOfflineButton"
                width: 2 * rowRightButtons.height
                height: 0.8 * rowRightButtons.height
                anchors.verticalCenter: parent.verticalCenter
                visible: appState.inMixerMode && rootRect.mixerOnline
                text: "Go Offline"
                backgroundRect.color: "transparent"
                backgroundRect.border.color: "darkorange"
                backgroundRect.radius: 5
                buttonText.color: "darkorange"
                buttonText.font.pixelSize: 20 * fontFactor
                // The words keep a margin inside the frame at every window size.
                buttonText.width: width - 16 * scaleFactor
                buttonText.horizontalAlignment: Text.AlignHCenter
                buttonText.fontSizeMode: Text.HorizontalFit
                buttonText.minimumPixelSize: 8
                buttonText.maximumLineCount: 1
                onPressed: buttonText.font.pixelSize = 18 * fontFactor
                onReleased: buttonText.font.pixelSize = 20 * fontFactor
                onClicked: {
                    disconnectingFromMixer.open()
                    mixerModel.connectToDevice("", mixerModel.rivoModelString)
                }
            }

            ImageButton {
                id: offlineLabel
                objectName: "offlineLabel"
                width: 2 * rowRightButtons.height
                height: rowRightButtons.height
                visible: rootRect.nothingOnline
                text: "   Offline"
                backgroundRect.color: "transparent"
                buttonText.color: "darkorange"
                buttonText.font.pixelSize: 20 * fontFactor
            }

            ImageButton {
                id: discoImage
                objectName: "discoImage"
                height: rowRightButtons.height
                width: height
                anchors.verticalCenter: parent.verticalCenter
                backgroundImage.anchors.margins: 8 * scaleFactor
                backgroundImage.source: rootRect.nothingOnline ? "qrc:///Icons/Ico_OnlineInActive.png"
                                                               : "qrc:///Icons/Ico_OnlineActive.png"
                // Its tip seen, the click opens the connect wizard at once, as the tip's Done
                // does; the tour's tip the press closed comes back after the wizard.
                onClicked: {
                    if (onBoardingWizard.isStepShown("OB_DEVICE_DISCOVERY") === false) {
                        onBoardingWizard.show("OB_DEVICE_DISCOVERY")
                    } else {
                        devicesDiscoveredListPopup.open()
                        onBoardingWizard.asideTaken("OB_DEVICE_DISCOVERY")
                    }
                }
            }

            Toggle {
                id: goLiveToggleButton
                objectName: "goLiveToggleButton"
                anchors.verticalCenter: parent.verticalCenter
                textChecked: "Setup"
                textUnChecked: "Go Live"
                enabled: appState.inMixerMode || speakersModel.droppedDevicesCount >= 1
                onCheckedChanged: appState.appMode = checked ? AppState.SetupMode : AppState.GoLiveMode

                Binding {
                    target: goLiveToggleButton
                    property: "checked"
                    value: appState.appMode === AppState.SetupMode
                }

                Connections {
                    target: appState
                    ignoreUnknownSignals: true
                    function onAppModeChanged() {
                        if (appState.appMode !== AppState.GoLiveMode)
                            return
                        if (appState.inMixerMode) {
                            if (onBoardingWizard.isStepShown("OB_SETUP_GOLIVE") === false)
                                onBoardingWizard.show("OB_SETUP_GOLIVE", true)
                        } else if (onBoardingWizard.isStepShown("OB_SPEAKER_GOLIVE") === false) {
                            onBoardingWizard.show("OB_SPEAKER_GOLIVE")
                        }
                    }
                }
            }
        }

        LandingPageModePopup {
            id: landingPageModePopup
            objectName: "landingPageModePopup"
            width: modeSwitchButton.width
            height: implicitContentHeight
            topMargin: modeSwitchButton.height
            x: modeSwitchButton.mapToItem(toolBarRect, 0, 0).x
            onVisibleChanged: {
                x = modeSwitchButton.mapToItem(toolBarRect, 0, 0).x
                rootRect.showOrHideDevicesFoundPopup()
            }
            onSwitchToMixerFromSpeakerOnly: rootRect.switchToMixerFromSpeakerOnly()
        }

        KeptPopup {
            id: newDevicesFoundPopup
            objectName: "newDevicesFoundPopup"
            parentItem: toolBarRect
            source: "qrc:/qml/window/NewDevicesNotice.qml"

            // Set while the notice waits for an overlay in the way to close.
            property bool showNewDevicesFoundPopupLater: false
        }

        KeptPopup {
            id: discoveredListPopup
            objectName: "discoveredListPopup"
            parentItem: toolBarRect
            source: "qrc:/qml/window/DiscoveredDevicesList.qml"
        }

        Timer {
            id: showPopUpTimer
            objectName: "showPopUpTimer"
            interval: 10
            repeat: false
            // A mixer is new when it is neither the one connected nor the one being connected
            // to, whose return to the list after a drop is no news either. One thing at a time:
            // the notice waits for the tip, the mode menu, and every page and prompt that waits
            // for the user's answer.
            onTriggered: {
                if (discoveredDeviceListModel.newDevices(mixerModel.ipAddress).length === 0) {
                    newDevicesFoundPopup.showNewDevicesFoundPopupLater = false
                    return
                }
                if (windowState.answerAwaited || onboardingBase.visible || landingPageModePopup.visible) {
                    newDevicesFoundPopup.close()
                    newDevicesFoundPopup.showNewDevicesFoundPopupLater = true
                    return
                }
                newDevicesFoundPopup.showNewDevicesFoundPopupLater = false
                discoveredDeviceListModel.announced()
                newDevicesFoundPopup.open()
                if (!mixerModel.isDisconnected && !mixerModel.inOfflineMode)
                    hidePopUpTimer.start()
            }
        }

        Timer {
            id: hidePopUpTimer
            objectName: "hidePopUpTimer"
            interval: 3000
            repeat: false
            onTriggered: newDevicesFoundPopup.close()
        }

        Connections {
            target: discoveredDeviceListModel
            ignoreUnknownSignals: true
            function onRowsInserted() {
                if (!newDevicesFoundPopup.visible && !discoveredListPopup.visible)
                    showPopUpTimer.start()
            }
        }

        KeptPopup {
            id: ioNexaDiscoveryPopup
            objectName: "ioNexaDiscoveryPopup"
            parentItem: toolBarRect
            source: "qrc:/qml/window/InputDiscoveryQuestion.qml"
        }

        KeptPopup {
            id: spkFirmwareUpdateWarningPopup
            objectName: "spkFirmwareUpdateWarningPopup"
            parentItem: toolBarRect
            source: "qrc:/qml/window/FirmwareWarningQuestion.qml"
        }

    }

    // Offers for 30 seconds to show again a tip that was closed.
    ImageButton {
        id: resumeTipsBtn
        objectName: "resumeTipsBtn"
        width: 150 * scaleFactor
        height: 45 * scaleFactor
        anchors.centerIn: parent
        visible: false
        text: "Resume Tips"
        buttonText.color: "#50E3C2"
        backgroundRect.color: "transparent"
        backgroundRect.radius: 5
        backgroundRect.border.color: "#50E3C2"
        backgroundRect.border.width: 1
        onVisibleChanged: {
            if (visible)
                resHideTimer.restart()
        }
        onClicked: {
            onBoardingWizard.resumeVisible = false
            onBoardingWizard.resume()
        }

        Timer {
            id: resVisibleTimer
            objectName: "resVisibleTimer"
            interval: 500
            repeat: false
            running: false
            onTriggered: resumeTipsBtn.visible = onBoardingWizard.resumeVisible === true
        }

        Timer {
            id: resHideTimer
            objectName: "resHideTimer"
            interval: 30000
            repeat: false
            running: false
            onTriggered: resumeTipsBtn.visible = false
        }

        Connections {
            target: onBoardingWizard
            ignoreUnknownSignals: true
            function onResumeVisibleChanged() {
                if (onBoardingWizard.resumeVisible) {
                    resVisibleTimer.start()
                } else {
                    onBoardingWizard.setShown(onBoardingWizard.stepID, true)
                    resumeTipsBtn.visible = false
                }
            }
        }

        Connections {
            target: appState
            ignoreUnknownSignals: true
            function onInMixerModeChanged() {
                onBoardingWizard.resumeVisible = false
                resHideTimer.stop()
                resVisibleTimer.stop()
            }
        }
    }
}
