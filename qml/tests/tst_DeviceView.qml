import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The device view on the real models of a four-aux, twelve-input mixer (offline): the inputs
// and outputs with their selection and details, the Check Connections button's guards in
// their order, the discovery switch and its lights, the banner of a device found, and the
// view's coupling to onboarding, the mixer's state and Go Live mode.
MasterSectionHost {
    id: host

    width: 1400
    height: 1000
    scaleFactor: 1
    fontFactor: 1

    Item {
        id: viewHolder
        anchors.fill: parent
    }

    Component {
        id: viewComponent
        DeviceView {}
    }

    Text {
        id: ruler
        font.pixelSize: 18
    }

    TestCase {
        name: "DeviceView"
        when: windowShown

        property var view: null

        function child(name) {
            var item = findChild(view, name)
            verify(item, name)
            return item
        }

        // The view goes, as the window's loader lets it go when it is hidden.
        function dropView() {
            view.destroy()
            tryVerify(function() { return findChild(viewHolder, "inputs") === null })
        }

        function clickInput(index) {
            mouseClick(findChild(child("input" + index), "inputIcon"))
        }

        function clickOutput(name) {
            mouseClick(findChild(child(name), "outputIcon"))
        }

        // A disconnect forgets the mixer's type, and with it the inputs: back as the rig's.
        function reconnect() {
            mixerModel.isDisconnected = false
            mixerModel.rivoModelString = host.mixerType
            host.rig.takeLines()
        }

        function init() {
            host.ioNexaDiscoveryThread.startDiscovery = false
            host.topMenubar.runIoNexaOnWap = false
            host.onboardingBase.hilitItem = null
            host.onboardingBase.offsetY = 0
            reconnect()
            mixerModel.inDeviceView = true
            appState.appMode = AppState.SetupMode
            appState.inMixerMode = true
            host.appSettings.ssid = "Stage"
            host.appSettings.password = "secret-door"
            host.appSettings.securityType = 2
            host.appSettings.showFirmwareWarning = true
            host.topMenubar.showIoNexaPopup = false
            host.onBoardingWizard.shownSteps = ["OB_IONEXA"]
            host.onBoardingWizard.calls = []
            host.appAnalytics.calls = []
            host.omblDiscoveryGoLivePopup.openCount = 0
            host.wapOverlay.openCount = 0
            host.wapOverlay.settingsAsked = false
            host.topMenubar.ioNexaDiscoveryPopup.openCount = 0
            host.topMenubar.spkFirmwareUpdateWarningPopup.openCount = 0
            view = createTemporaryObject(viewComponent, viewHolder)
            verify(view)
            waitForRendering(view)
        }

        function test_inputsLieInTwoRowsAndEmptyOnesShowNoDetails() {
            compare(child("inputRepeater").count, 12)
            compare(child("inputGrid").columns, 6)
            var empty = mixerModel.channelAt(7)
            empty.channelView = ChannelInfo.EmptyView
            compare(findChild(child("input7"), "inputText").text, "EMPTY")
            compare(findChild(child("input7"), "inputIcon").backgroundImage.source,
                    "qrc:///Icons/Icon_ComboJackInput-Normal.png")
            clickInput(7)
            compare(findChild(child("input7"), "inputSelection").source, "qrc:///Icons/Icon_IOSelection.png")
            verify(!child("detailsBackground").visible)
            verify(!child("detailsItem").visible)
            verify(!child("chName").visible)
        }

        function test_selectingAConnectorShowsItsDetailsAndClearsTheOthers() {
            var channel = mixerModel.channelAt(11)
            channel.channelView = ChannelInfo.NormalView
            compare(findChild(child("input11"), "inputIcon").backgroundImage.source,
                    "qrc:///Icons/Icon_ComboJackInput-Yellow.png")
            clickInput(11)
            verify(child("detailsItem").visible)
            compare(child("detailsItem").mixerChannel, channel)
            compare(child("chName").text, "Channel 12")
            verify(child("chName").visible)
            compare(String(findChild(child("detailsItem"), "inputBadge").color), "#c39215")
            channel.ioNexaDevice = true
            compare(String(findChild(child("detailsItem"), "inputBadge").color), "#6ea62a")
            compare(findChild(child("input11"), "inputIcon").backgroundImage.source,
                    "qrc:///Icons/Icon_ComboJackInput-Green.png")

            // An aux output without a loudspeaker: its details, but no background or name.
            clickOutput("auxOut2")
            verify(!child("detailsItem").visible)
            compare(findChild(child("input11"), "inputSelection").source, "")
            verify(child("auxDetailsItem").visible)
            verify(!child("detailsBackground").visible)
            compare(child("chName").text, "Aux 3")

            // With one assigned, picture and name appear without reselecting.
            var aux = masterAux.auxChannelAt(2)
            aux.connectedSpeakerName = "<b>Stage left</b>"
            aux.speakerConnected = true
            verify(child("detailsBackground").visible)
            compare(findChild(child("auxDetailsItem"), "speakerNameText").text, "<b>Stage left</b>")
            aux.speakerConnected = false
            aux.connectedSpeakerName = ""

            clickOutput("mixOut1")
            compare(child("chName").text, "Mix R")
            compare(child("auxRepeater").currentIndex, -1)
        }

        function test_namesFromDevicesAreShownAsTheyAreNotAsMarkup() {
            var channel = mixerModel.channelAt(3)
            channel.channelView = ChannelInfo.NormalView
            channel.userName = "<b>Lead</b> <i>vox</i>"
            clickInput(3)
            var shown = findChild(child("detailsItem"), "userNameText")
            compare(shown.text, "<b>Lead</b> <i>vox</i>")
            // Shown as markup, the tags would vanish and the text be as wide as "Lead vox".
            ruler.text = "Lead vox"
            verify(shown.paintedWidth > ruler.paintedWidth * 1.5, shown.paintedWidth + " vs " + ruler.paintedWidth)
        }

        // Each guard of the click in its order; only the first that holds acts.
        function test_checkConnectionsPassesItsGuardsInOrder_data() {
            return [
                { tag: "go live", goLive: true, tipShown: true, mixerMode: true, ssid: "Stage", caution: false,
                  expect: "goLive" },
                { tag: "tip", goLive: false, tipShown: false, mixerMode: true, ssid: "Stage", caution: false,
                  expect: "tip" },
                { tag: "firmware warning", goLive: false, tipShown: true, mixerMode: false, ssid: "Stage", caution: false,
                  expect: "firmware" },
                { tag: "no Wi-Fi", goLive: false, tipShown: true, mixerMode: true, ssid: "", caution: true,
                  expect: "wifi" },
                // Kept from an earlier version: the devices' network would refuse it.
                { tag: "a stored WPA2 pass phrase outside the rule", goLive: false, tipShown: true, mixerMode: true,
                  ssid: "Stage", pwd: "\u00e4".repeat(40), caution: true, expect: "wifi" },
                { tag: "caution popup", goLive: false, tipShown: true, mixerMode: true, ssid: "Stage", caution: true,
                  expect: "caution" },
                { tag: "switched on", goLive: false, tipShown: true, mixerMode: true, ssid: "Stage", caution: false,
                  expect: "on" }
            ]
        }

        function test_checkConnectionsPassesItsGuardsInOrder(data) {
            if (data.goLive)
                appState.appMode = AppState.GoLiveMode
            host.onBoardingWizard.shownSteps = data.tipShown ? ["OB_IONEXA"] : []
            appState.inMixerMode = data.mixerMode
            host.appSettings.ssid = data.ssid
            if (data.pwd !== undefined)
                host.appSettings.password = data.pwd
            host.topMenubar.showIoNexaPopup = data.caution
            host.appAnalytics.calls = []
            mouseClick(child("checkConnectionsArea"))
            compare(host.topMenubar.runIoNexaOnWap, data.expect === "wifi", "the click waits for the network")
            compare(host.omblDiscoveryGoLivePopup.openCount, data.expect === "goLive" ? 1 : 0)
            compare(host.onBoardingWizard.calls, data.expect === "tip" ? ["show(OB_IONEXA)"] : [])
            if (data.expect === "tip") {
                compare(host.onBoardingWizard.backVisible, false)
                compare(host.onBoardingWizard.nextVisible, false)
            }
            compare(host.topMenubar.spkFirmwareUpdateWarningPopup.openCount, data.expect === "firmware" ? 1 : 0)
            compare(host.wapOverlay.openCount, data.expect === "wifi" ? 1 : 0)
            compare(host.wapOverlay.settingsAsked, data.expect === "wifi")
            compare(host.topMenubar.ioNexaDiscoveryPopup.openCount, data.expect === "caution" ? 1 : 0)
            compare(host.ioNexaDiscoveryThread.startDiscovery, data.expect === "on")
            if (data.expect === "on") {
                compare(appState.wapSSID, "Stage")
                compare(appState.wapPwd, "secret-door")
                compare(appState.wapSecurity, 2)
            }
            host.wapOverlay.settingsAsked = false
            appState.appMode = AppState.SetupMode
            host.appAnalytics.calls = []
            // A second click with discovery on switches it off and reports the stop (the Go
            // Live notice and the tip leave discovery alone).
            host.ioNexaDiscoveryThread.startDiscovery = true
            if (data.expect === "on" || data.expect === "caution" || data.expect === "firmware") {
                mouseClick(child("checkConnectionsArea"))
                compare(host.ioNexaDiscoveryThread.startDiscovery, false)
                compare(host.appAnalytics.calls, ["ioNexa/ioNexaDiscoveryStopped"])
            }
        }

        function test_losingTheMixerOrTheViewSwitchesDiscoveryOffAndTheLightsGoOut() {
            host.ioNexaDiscoveryThread.startDiscovery = true
            verify(child("rotationTimer").running)
            verify(child("inputPhantomTimer").running)
            tryCompare(child("ioNexaDiscoveryIcon"), "rotation", 90, 1000)
            tryVerify(function() { return child("mixOutRepeater").mixOutHilitIndex >= 0 }, 1000)
            tryVerify(function() { return child("inputRepeater").highlightAll }, 1000)
            compare(child("ioNexaDiscoveryIcon").source, "qrc:///Icons/Icon_Discovering.png")
            mixerModel.isDisconnected = true
            compare(host.ioNexaDiscoveryThread.startDiscovery, false)
            compare(child("ioNexaDiscoveryIcon").rotation, 0)
            compare(child("ioNexaDiscoveryIcon").source, "qrc:///Icons/Icon_Discover.png")
            compare(child("inputRepeater").highlightAll, false)
            compare(child("mixOutRepeater").mixOutHilitIndex, -1)
            compare(child("auxRepeater").auxOutHilitIndex, -1)
            verify(!child("ioNexaDiscoveryButton").enabled)

            mixerModel.isDisconnected = false
            host.ioNexaDiscoveryThread.startDiscovery = true
            mixerModel.inDeviceView = false
            compare(host.ioNexaDiscoveryThread.startDiscovery, false)
        }

        function test_aDeviceFoundIsReportedOnTheBannerForFiveSeconds() {
            var banner = child("discoveredDeviceTextRect")
            verify(!banner.visible)
            mixerModel.ioNexaInputFound(0, "  VOMO_DI42 ", "", "Vomo nesko")
            verify(banner.visible)
            compare(child("discoveredDeviceText").text, "DISCOVERED: Vomo nesko, ID#VOMO_DI42 on CH 1")
            mixerModel.ioNexaInputFound(4, "Varet7", "<b>Ann</b>", "Varex Mic")
            compare(child("discoveredDeviceText").text, "DISCOVERED: <b>Ann</b>, Varex Mic, ID#Varet7 on CH 5")
            compare(child("discoveredDeviceText").textFormat, Text.PlainText)
            verify(child("notificationTimer").running)
            compare(child("notificationTimer").interval, 5000)
            child("notificationTimer").triggered()
            verify(!banner.visible)
            compare(child("discoveredDeviceText").text, "")
        }

        // The window makes the view only while it is shown: the tour's steps, Go Live and the
        // mixer's changes are heard without it, and the view made by a step points the tip.
        function test_theTourShowsTheViewBeforeItIsMade() {
            dropView()
            host.onBoardingWizard.shownSteps = []
            mixerModel.inDeviceView = false
            appState.appMode = AppState.GoLiveMode
            compare(host.appAnalytics.calls, ["GoLiveMode/GoLiveClicked", "screen:GoLiveMixerScreen"])
            host.onBoardingWizard.show("OB_DEVICE_VIEW")
            compare(mixerModel.inDeviceView, true)
            compare(appState.appMode, AppState.SetupMode)
            view = createTemporaryObject(viewComponent, viewHolder)
            compare(host.onboardingBase.hilitItem, child("dvBackground"))
            dropView()
            host.onBoardingWizard.show("OB_IONEXA")
            view = createTemporaryObject(viewComponent, viewHolder)
            compare(host.onboardingBase.hilitItem, child("ioNexaDiscoveryIcon"))
            compare(host.onboardingBase.offsetY, 10)
            dropView()
            host.ioNexaDiscoveryThread.startDiscovery = true
            host.onBoardingWizard.show("OB_SETUP_GOLIVE")
            compare(mixerModel.inDeviceView, false)
            compare(host.ioNexaDiscoveryThread.startDiscovery, false)
        }

        function test_onboardingShowsTheViewAndGoLiveIsReported() {
            mixerModel.inDeviceView = false
            host.onBoardingWizard.show("OB_DEVICE_VIEW")
            compare(mixerModel.inDeviceView, true)
            compare(host.onboardingBase.hilitItem, child("dvBackground"))
            host.onBoardingWizard.show("OB_IONEXA")
            compare(host.onboardingBase.hilitItem, child("ioNexaDiscoveryIcon"))
            compare(host.onboardingBase.offsetY, 10)
            host.onBoardingWizard.show("OB_MINI_CHANNEL")
            compare(mixerModel.inDeviceView, false)

            // Done on the discovery tip with a live mixer runs the click.
            mixerModel.inDeviceView = true
            host.onBoardingWizard.doneButtonPressed("OB_IONEXA")
            compare(host.ioNexaDiscoveryThread.startDiscovery, true)

            host.appAnalytics.calls = []
            appState.appMode = AppState.GoLiveMode
            compare(host.ioNexaDiscoveryThread.startDiscovery, false)
            compare(host.appAnalytics.calls, ["GoLiveMode/GoLiveClicked", "screen:GoLiveMixerScreen"])
            appState.appMode = AppState.SetupMode
            compare(host.appAnalytics.calls.length, 2)

            // Without a mixer, Done switches to Go Live in mixer mode.
            mixerModel.isDisconnected = true
            host.onBoardingWizard.doneButtonPressed("OB_IONEXA")
            compare(appState.appMode, AppState.GoLiveMode)
        }
    }
}
