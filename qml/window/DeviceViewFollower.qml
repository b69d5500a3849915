import QtQuick 2.7
import DvControls 1.0

// What the device view does while it is hidden: it is made only while shown, so the window
// keeps here, with itself, the view's part that must hear every change. It shows the view for
// the tour's device-view steps and hides it for every other step, switches the discovery of
// the mixer's networked I/O devices off when the mixer, the view or Setup mode is left, reports
// each switch to Go Live, and carries the Check Connections click (with the Wi-Fi dialog that
// may continue it) and the discovery tip's Done.
//
// Whether a Check Connections continuation waits for the Wi-Fi dialog is the top bar's
// runIoNexaOnWap, whichever route opened the dialog: the click itself (or Done on the discovery
// tip, which runs it) with no network stored or one that cannot be sent, or OK on the
// loudspeaker firmware warning that the click opened. The dialog announces its completion only
// while it is set, and clears it.
QtObject {
    id: follower

    // The discovery switch; switched here and by the discovery thread (on its own thread,
    // announced on this one).
    readonly property bool discovering: ioNexaDiscoveryThread.startDiscovery

    function switchDiscoveryOff() {
        ioNexaDiscoveryThread.startDiscovery = false
    }

    function switchDiscoveryOn() {
        appState.wapSSID = appSettings.ssid
        appState.wapPwd = appSettings.password
        appState.wapSecurity = appSettings.securityType
        ioNexaDiscoveryThread.startDiscovery = true
    }

    function stopAndReport() {
        switchDiscoveryOff()
        appAnalytics.sendEvent("ioNexa", "ioNexaDiscoveryStopped")
    }

    // Nothing waits for the Wi-Fi dialog any more: a network set later for another reason
    // starts nothing.
    function forgetWifiWait() {
        topMenubar.runIoNexaOnWap = false
    }

    // Whether the click asks for the network first: none is stored, or the stored one cannot be
    // sent (a WPA2 pass phrase outside its rule, kept from an earlier version), which the form's
    // Set then names.
    function networkToAskFor() {
        return appSettings.ssid === ""
                || appState.provisioningRefusal(appSettings.ssid, appSettings.password, appSettings.securityType) !== ""
    }

    // Asks for the network first; the dialog completed continues the click.
    function askForWifi() {
        topMenubar.runIoNexaOnWap = true
        wapOverlay.openSettings()
    }

    // Discovery ends and no continuation waits for the Wi-Fi dialog.
    function endDiscovery() {
        switchDiscoveryOff()
        forgetWifiWait()
    }

    // The Check Connections click: only the first guard that holds is acted on. A click that
    // does not ask for the network (itself or through the firmware warning) leaves nothing
    // waiting for the Wi-Fi dialog.
    function checkConnectionsClicked() {
        forgetWifiWait()
        if (appState.appMode === AppState.GoLiveMode) {
            omblDiscoveryGoLivePopup.open()
        } else if (!onBoardingWizard.isStepShown("OB_IONEXA")) {
            onBoardingWizard.show("OB_IONEXA")
            onBoardingWizard.backVisible = false
            onBoardingWizard.nextVisible = false
        } else if (!appState.inMixerMode && appSettings.showFirmwareWarning) {
            if (discovering)
                stopAndReport()
            else
                topMenubar.spkFirmwareUpdateWarningPopup.open()
        } else if (networkToAskFor()) {
            askForWifi()
        } else if (topMenubar.showIoNexaPopup) {
            if (discovering)
                stopAndReport()
            else
                topMenubar.ioNexaDiscoveryPopup.open()
        } else if (discovering) {
            stopAndReport()
        } else {
            switchDiscoveryOn()
        }
    }

    // The connections end with the window, so the long-lived models call on nothing gone.
    property Connections mixerChanges: Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected)
                follower.endDiscovery()
        }
        function onInOfflineModeChanged() {
            if (mixerModel.inOfflineMode)
                follower.endDiscovery()
        }
        function onInDeviceViewChanged() {
            if (!mixerModel.inDeviceView)
                follower.endDiscovery()
        }
    }

    property Connections wifiDialog: Connections {
        target: wapOverlay
        ignoreUnknownSignals: true
        // Announced only while a continuation waits (the dialog then clears the wait).
        function onWiFiSettingsDone() {
            if (follower.discovering)
                follower.switchDiscoveryOff()
            else if (topMenubar.showIoNexaPopup)
                topMenubar.ioNexaDiscoveryPopup.open()
            else
                follower.switchDiscoveryOn()
        }
        function onWiFiSettingsCanceled() {
            follower.endDiscovery()
        }
    }

    property Connections modeChanges: Connections {
        target: appState
        ignoreUnknownSignals: true
        function onAppModeChanged() {
            if (appState.appMode !== AppState.GoLiveMode)
                return
            follower.endDiscovery()
            appAnalytics.sendEvent("GoLiveMode", "GoLiveClicked")
            appAnalytics.sendScreenView(appState.inMixerMode ? "GoLiveMixerScreen" : "GoLiveSpeakerScreen")
        }
    }

    // The view, once made by these steps, points the tip at its own items.
    property Connections tour: Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_DEVICE_VIEW" || currentStep === "OB_IONEXA") {
                appState.appMode = AppState.SetupMode
                mixerModel.inDeviceView = true
            } else {
                mixerModel.inDeviceView = false
            }
        }
        function onDoneButtonPressed(stepID) {
            if (stepID !== "OB_IONEXA")
                return
            if (mixerModel.isDisconnected || mixerModel.inOfflineMode) {
                if (appState.inMixerMode || speakersModel.fullSystemDevicesCount > 0)
                    appState.appMode = AppState.GoLiveMode
            } else if (!follower.discovering) {
                follower.checkConnectionsClicked()
            }
        }
    }
}
