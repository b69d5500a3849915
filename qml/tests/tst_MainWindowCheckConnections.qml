import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// Check Connections in the main window with no Wi-Fi network stored: the network is asked for
// on the real form, by the click itself (or by Done on the discovery tip, which runs the click)
// and by OK on the loudspeaker firmware warning the click opened; its Set then carries the
// click on to the discovery or its caution popup. A network set with no click waiting starts
// nothing.
MainWindowHost {
    id: host

    MainWindowCase {
        name: "MainWindowCheckConnections"

        // A connected mixer's device view in Setup mode, on the mixer's side or the
        // loudspeakers', with nothing stored and no discovery running.
        function openDeviceView(mixerSide, tipSeen) {
            mixerModel.isDisconnected = false
            appState.inMixerMode = mixerSide
            appState.wapSSID = ""
            appSettings.ssid = ""
            appSettings.password = ""
            appSettings.securityType = 0
            appSettings.showFirmwareWarning = true
            appSettings.showSpeakerOnBoarding = false
            ioNexaDiscoveryThread.startDiscovery = false
            onBoardingWizard.shownSteps = tipSeen ? ["OB_DEVICE_VIEW", "OB_IONEXA"] : ["OB_DEVICE_VIEW"]
            open()
            mixerModel.inDeviceView = true
            tryVerify(function() { return findChild(window, "checkConnectionsArea") !== null },
                      5000, "the device view is made")
            waitForRendering(window.contentItem)
        }

        function clickCheckConnections() {
            clickAt(item("checkConnectionsArea"))
        }

        // The real form, filled in and Set.
        function setNetwork(name) {
            var overlay = item("wapOverlay")
            tryCompare(overlay, "opened", true)
            var form = item("wapDialog")
            verify(form.visible, "the network form is shown")
            findChild(form, "ssidField").text = name
            findChild(form, "pwdField").text = "secret"
            clickAt(findChild(form, "setButton"))
            tryCompare(overlay, "visible", false)
        }

        // Done on the real bubble of the discovery tip the click showed.
        function pressDoneOnTheTip() {
            compare(onBoardingWizard.calls, ["show(OB_IONEXA)"], "the first click shows the tip")
            var bubble = item("onboardingBase")
            onBoardingWizard.showOnBoarding()
            tryCompare(bubble, "opened", true)
            compare(bubble.nextButton.text, "Done")
            clickAt(bubble.nextButton)
        }

        function test_theSetNetworkCarriesTheClickOn_data() {
            return [
                { tag: "mixer side, caution", mixerSide: true, tipSeen: true, caution: true },
                { tag: "mixer side, no caution", mixerSide: true, tipSeen: true, caution: false },
                { tag: "Done on the discovery tip", mixerSide: true, tipSeen: false, caution: true },
                { tag: "loudspeaker side, through the firmware warning", mixerSide: false, tipSeen: true,
                  caution: true },
            ]
        }

        function test_theSetNetworkCarriesTheClickOn(data) {
            openDeviceView(data.mixerSide, data.tipSeen)
            var bar = item("topMenubar")
            bar.showIoNexaPopup = data.caution
            clickCheckConnections()
            if (!data.tipSeen)
                pressDoneOnTheTip()
            if (!data.mixerSide) {
                var warning = bar.spkFirmwareUpdateWarningPopup
                tryCompare(warning, "opened", true)
                compare(item("wapOverlay").visible, false, "the warning comes first")
                clickAt(findChild(warning.item.contentItem, "okButton"))
                tryCompare(warning, "visible", false)
            }
            compare(bar.runIoNexaOnWap, true, "the click waits for the network")
            setNetwork("Stage Net")
            compare(bar.runIoNexaOnWap, false, "the network set ends the wait")
            compare(appSettings.ssid, "Stage Net")
            if (data.caution) {
                var caution = bar.ioNexaDiscoveryPopup
                tryCompare(caution, "opened", true)
                compare(ioNexaDiscoveryThread.startDiscovery, false, "the caution comes first")
                clickAt(findChild(caution.item.contentItem, "discoveryOkButton"))
                tryCompare(caution, "visible", false)
            }
            compare(ioNexaDiscoveryThread.startDiscovery, true)
            compare(appState.wapSSID, "Stage Net", "the discovery is given the network set")
        }

        // Only a click still waiting for the form goes on: a network set from the menu, after
        // the form the click opened was closed, or after a click that only showed the tip,
        // starts nothing.
        function test_aNetworkSetWithNoClickWaitingStartsNothing_data() {
            return [
                { tag: "from the menu", click: "none" },
                { tag: "after the form was closed", click: "closed" },
                { tag: "after a click that showed the tip", click: "tip" },
            ]
        }

        function test_aNetworkSetWithNoClickWaitingStartsNothing(data) {
            openDeviceView(true, data.click !== "tip")
            var bar = item("topMenubar")
            bar.showIoNexaPopup = false
            if (data.click === "closed") {
                clickCheckConnections()
                tryCompare(item("wapOverlay"), "opened", true)
                clickAt(findChild(item("wapDialog"), "wapCloseButton"))
                tryCompare(item("wapOverlay"), "visible", false)
            } else if (data.click === "tip") {
                clickCheckConnections()
                compare(onBoardingWizard.calls, ["show(OB_IONEXA)"])
            }
            compare(bar.runIoNexaOnWap, false)
            item("wapOverlay").openSettings()
            setNetwork("Stage Net")
            compare(appSettings.ssid, "Stage Net")
            compare(ioNexaDiscoveryThread.startDiscovery, false)
            compare(bar.ioNexaDiscoveryPopup.visible, false)
        }
    }
}
