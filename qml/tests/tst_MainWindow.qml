import QtQuick 2.6
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import ApplicationUpdater 1.0
import "host"

// The main window's frame: its scale, pages and when they are made, the top bar, menu and
// drawer, the device view button, settings, dragging tiles, the multi-select bar, and the modes.
MainWindowHost {
    id: host

    MainWindowCase {
        id: testCase
        name: "MainWindow"

        function test_scaleUnits_data() {
            return [
                { tag: "reference", width: 1024, height: 768, visibleRatio: 1, border: 3 },
                { tag: "wide and high", width: 2048, height: 1152, visibleRatio: 1.5, border: 4.5 },
                { tag: "portrait", width: 768, height: 1024, visibleRatio: 1, border: 3 },
            ]
        }

        function test_scaleUnits(data) {
            open({ width: 1024, height: 768 })
            var ratios = item("qResolution")
            window.width = data.width
            window.height = data.height
            // The platform reports the new size a turn of the event loop later.
            tryCompare(window.contentItem, "width", data.width)
            tryCompare(window.contentItem, "height", data.height)
            fuzzyCompare(ratios.visibleRatio, data.visibleRatio, 1e-9)
            fuzzyCompare(window.selectedBorderWidth, data.border, 1e-9)
            // The size unit belongs to the screen information, not to the window's size.
            fuzzyCompare(window.scaleFactor, 0.749634, 1e-6)
            fuzzyCompare(screenInfo.scaleFactor, 0.749634, 1e-6)
            fuzzyCompare(window.fontFactor, 1.15 * window.scaleFactor, 1e-9)
        }

        function test_menuRowsFollowTheMixerLink_data() {
            return [
                { tag: "mixer disconnected", mixer: true, disconnected: true, offline: false,
                  disabled: [1, 2, 3], offlineLabel: true },
                { tag: "mixer offline", mixer: true, disconnected: false, offline: true,
                  disabled: [1, 2, 3], offlineLabel: true },
                { tag: "mixer online", mixer: true, disconnected: false, offline: false,
                  disabled: [2, 3], offlineLabel: false },
                { tag: "loudspeakers", mixer: false, disconnected: true, offline: false,
                  disabled: [], offlineLabel: true },
                // No loudspeaker found, as while their networking starts afresh: the mixer's
                // link is told as it is.
                { tag: "loudspeakers, mixer online", mixer: false, disconnected: false, offline: false,
                  disabled: [], offlineLabel: false },
            ]
        }

        function test_menuRowsFollowTheMixerLink(data) {
            mixerModel.isDisconnected = data.disconnected
            mixerModel.inOfflineMode = data.offline
            open()
            appState.appMode = AppState.GoLiveMode
            appState.inMixerMode = data.mixer
            // The switch to Go Live is reported; only the rows' clicks are looked at below.
            appAnalytics.calls = []
            if (data.offlineLabel && data.mixer)
                compare(appState.appMode, AppState.SetupMode, "a mixer that is not online forces Setup")

            var offlineLabel = item("offlineLabel")
            compare(offlineLabel.visible, data.offlineLabel)
            compare(offlineLabel.text, "   Offline")
            compare(item("goOfflineButton").visible, data.mixer && !data.offlineLabel)
            var icon = item("discoImage").backgroundImage.source.toString()
            compare(icon, data.offlineLabel ? "qrc:///Icons/Ico_OnlineInActive.png"
                                            : "qrc:///Icons/Ico_OnlineActive.png")

            var drawer = item("hmDrawer")
            drawer.open()
            tryCompare(drawer, "position", 1)
            for (var row = 0; row < 6; ++row) {
                var disabled = data.disabled.indexOf(row) >= 0
                var text = findChild(menuRow(row), "hbMenuListTxt")
                compare(Qt.colorEqual(text.color, disabled ? "#475660" : "#f1f1f1"), true, "row " + row)
                compare(menuRow(row).enabled, !disabled, "row " + row)
            }
            for (var i = 0; i < data.disabled.length; ++i)
                clickAt(menuRow(data.disabled[i]))
            compare(appAnalytics.calls, [], "disabled rows take no clicks")
            verify(drawer.visible)
            verify(!item("wapOverlay").visible && !item("wifiDiagOverlay").visible && !item("spkFirmwareOverlay").visible)
        }

        function test_desktopPlatformChecksForUpdatesAndHasAMinimumSize() {
            open({ isDesktopPlatform: true })
            compare(applicationUpdater.calls, ["checkForUpdate(Dorvic,Ombrel,Ombrel,0x1)"])
            compare(window.minimumWidth, 1024)
            compare(window.minimumHeight, 768)
        }

        function test_modeSwitchesThePageAndDocksTheMasterPanel() {
            open()
            var panel = item("masterPanel")
            var pages = item("loaderItem")
            compare(item("MainPanel").visible, true)
            compare(panel.x, 0, "the master panel lies at the left edge over the loudspeaker panel")
            compare(panel.width, 0, "collapsed, it leaves the loudspeaker page clear")
            compare(pages.width, window.width)

            appState.inMixerMode = true
            tryCompare(panel, "x", window.width - panel.width)
            compare(pages.width, panel.x, "the pages end at the master panel")
            compare(item("MainPanel").visible, false)
            verify(item("contentArea").visible)
            verify(item("topMenubar").height > 0)
            fuzzyCompare(item("topMenubar").height, 66 * window.scaleFactor, 1e-6)
            compare(pages.y, item("topMenubar").height)
        }

        // The page of the other mode and the aux-send row hold no items until the user first
        // opens them; then they work and are kept with their state.
        function test_hiddenPagesAreMadeWhenFirstShown() {
            mixerModel.isDisconnected = false
            mixerModel.auxSendMode = false
            appState.inMixerMode = true
            open()
            compare(findChild(window, "MainPanel"), null, "the loudspeaker page is not made in mixer mode")
            compare(item("mainPanelLoader").item, null)
            compare(findChild(window, "chList1"), null, "the aux-send row is not made while hidden")
            verify(item("chList").visible)

            mixerModel.auxSendMode = true
            var auxRow = item("auxRowLoader").item
            verify(auxRow, "showing the aux sends makes their row")
            compare(auxRow.objectName, "chList1")
            verify(auxRow.visible)
            fuzzyCompare(auxRow.width, item("stripStack").width, 1e-6)
            compare(auxRow.model, auxSendModel)
            mixerModel.auxSendMode = false
            compare(item("auxRowLoader").item, auxRow, "the row is kept")
            compare(auxRow.visible, false)
            verify(item("chList").visible)

            appState.inMixerMode = false
            var page = item("mainPanelLoader").item
            verify(page, "leaving for the loudspeakers makes their page")
            compare(page.objectName, "MainPanel")
            verify(page.visible)
            compare(page.width, window.width)
            compare(page.height, item("loaderItem").height)
            appState.inMixerMode = true
            compare(item("mainPanelLoader").item, page, "the page is kept with its prompts' answers")
            compare(page.visible, false)
            verify(item("contentArea").visible)
        }

        // Until a mixer is connected the mixer page shows no channel row, and holds none; the
        // first connection makes it, and it is kept across a disconnection.
        function test_channelRowIsMadeWhenAMixerFirstConnects() {
            mixerModel.isDisconnected = true
            mixerModel.auxSendMode = false
            appState.inMixerMode = true
            open()
            compare(item("stripStack").currentIndex, 0)
            compare(item("chRowLoader").item, null)
            compare(findChild(window, "chList"), null, "no channel row while no mixer is connected")

            mixerModel.isDisconnected = false
            var row = item("chRowLoader").item
            verify(row, "connecting makes the row")
            compare(row.objectName, "chList")
            compare(row.model, mixerModel)
            verify(row.visible)
            fuzzyCompare(row.width, item("stripStack").width, 1e-6)
            fuzzyCompare(row.height, item("stripStack").height, 1e-6)

            mixerModel.isDisconnected = true
            compare(row.visible, false)
            mixerModel.isDisconnected = false
            compare(item("chRowLoader").item, row, "the row is kept")
            verify(row.visible)
        }

        // The window's pages that do not show at start hold no items until first opened; then
        // they show in their overlay and are kept, with what the user did on them.
        function test_overlayPagesAreMadeWhenFirstOpened_data() {
            return [
                { tag: "my systems", overlay: "mySytemOverlay", page: "mySystem" },
                { tag: "lobby", overlay: "lobbyOverlay", page: "lobbyPage" },
                { tag: "mixer explanation", overlay: "onBoardingMixerOverlay", page: "mixerOnBoardingDiag1" },
                { tag: "loudspeaker explanation", overlay: "onBoardingSpeakerOverlay", page: "speakerOnBoardingDiag1" },
                { tag: "wi-fi settings", overlay: "wapOverlay", page: "wapDialog" },
                { tag: "wi-fi diagnostics", overlay: "wifiDiagOverlay", page: "diagdlg" },
                { tag: "firmware", overlay: "spkFirmwareOverlay", page: "firmwareDialog" },
            ]
        }

        function test_overlayPagesAreMadeWhenFirstOpened(data) {
            open()
            compare(findChild(window, data.page), null, "not made before it is first opened")
            var overlay = item(data.overlay)
            if (data.overlay === "wapOverlay")
                overlay.openSettings()
            else
                overlay.open()
            tryCompare(overlay, "opened", true)
            var page = item(data.page)
            verify(page.visible, "shown with its overlay")
            verify(page.width > 0 && page.height > 0)
            overlay.close()
            tryCompare(overlay, "visible", false)
            if (data.overlay === "wapOverlay")
                overlay.openSettings()
            else
                overlay.open()
            tryCompare(overlay, "opened", true)
            compare(findChild(window, data.page), page, "kept")
            verify(page.visible)
            overlay.close()
            tryCompare(overlay, "visible", false)
        }

        // The rarer messages and the multi-select bar are not made at start: the first need
        // makes them, later ones find the same. They sit where they sat, and the bar slides in
        // the first time as every time after.
        function test_rarePartsAreMadeWhenFirstNeeded() {
            open()
            var names = ["nogrppopup", "firmwareWarningPopup", "multiSelectPopup"]
            for (var i = 0; i < names.length; ++i)
                compare(item(names[i]).item, null, names[i] + " is not made at start")
            compare(findChild(window, "multiSelectActionBar"), null, "the bar is not made at start")

            mixerModel.noGroupSlotsAvailable()
            var groups = item("nogrppopup").item
            tryCompare(groups, "opened", true)
            fuzzyCompare(groups.x, (window.contentItem.width - groups.width) / 2, 1)
            fuzzyCompare(groups.y, (window.contentItem.height - groups.height) / 2, 1)
            groups.close()
            tryCompare(groups, "visible", false)
            mixerModel.groupChannelLimitExceeded()
            compare(item("nogrppopup").item, groups, "kept")
            tryCompare(groups, "opened", true)
            groups.close()
            tryCompare(groups, "visible", false)

            mixerModel.showFirmwareVersionWarningPopup("1.0.3")
            var warning = item("firmwareWarningPopup").item
            tryCompare(warning, "opened", true)
            fuzzyCompare(warning.width, 850 * window.scaleFactor, 1e-6)
            fuzzyCompare(warning.x, (window.contentItem.width - warning.width) / 2, 1)
            fuzzyCompare(warning.y, (window.contentItem.height - warning.height) / 2, 1)

            appState.inMixerMode = true
            mixerModel.multiSelectMode = true
            var bar = item("multiSelectActionBar")
            verify(bar.visible)
            verify(bar.height < 80 * window.scaleFactor, "it slides in")
            tryCompare(bar, "height", 80 * window.scaleFactor)
            fuzzyCompare(bar.mapToItem(null, 0, bar.height).y, window.contentItem.height, 1)
            compare(bar.width, window.contentItem.width)
            mixerModel.multiSelectMode = false
            tryCompare(bar, "height", 0)
            verify(!bar.visible)
            mixerModel.multiSelectMode = true
            compare(item("multiSelectActionBar"), bar, "kept")
            tryCompare(bar, "height", 80 * window.scaleFactor)
        }

        // The menu of the drawer is made the first time the drawer opens.
        function test_menuIsMadeWhenTheDrawerFirstOpens() {
            open()
            compare(findChild(window, "hamburgerMenu"), null)
            clickAt(item("hbMenuBtn"))
            tryCompare(item("hmDrawer"), "position", 1)
            var menu = item("hamburgerMenu")
            verify(menu.visible)
            compare(menu.width, item("hmDrawer").width)
            verify(menu.height > 0)
            verify(menuRow(0))
        }

        // The side menu slides in from the left edge, through the positions between.
        function test_drawerSlidesIn() {
            open()
            var drawer = item("hmDrawer")
            var positions = []
            var record = function() { positions.push(drawer.position) }
            drawer.positionChanged.connect(record)
            clickAt(item("hbMenuBtn"))
            tryCompare(drawer, "position", 1)
            drawer.positionChanged.disconnect(record)
            verify(positions.some(function(p) { return p > 0 && p < 1 }), "opening went " + positions)
        }

        function test_deviceViewButton_data() {
            return [
                { tag: "setup", mode: AppState.SetupMode, mixer: true, deviceView: true, miniMode: false },
                { tag: "live mixer", mode: AppState.GoLiveMode, mixer: true, deviceView: false, miniMode: true },
                { tag: "live loudspeakers", mode: AppState.GoLiveMode, mixer: false, deviceView: false, miniMode: false },
            ]
        }

        function test_deviceViewButton(data) {
            mixerModel.isDisconnected = false
            speakersModel.droppedDevicesCount = 1
            open()
            appState.inMixerMode = data.mixer
            appState.appMode = data.mode
            var button = item("deviceViewButton")
            verify(button.visible, "a system with a mixer is loaded")
            clickAt(button)
            compare(mixerModel.inDeviceView, data.deviceView)
            compare(mixerModel.miniModeView, data.miniMode)
            clickAt(button)
            compare(mixerModel.inDeviceView, false)
            compare(mixerModel.miniModeView, false)

            lobbySystemListModel.currentSystemTypeIndex = 0
            compare(button.visible, false, "hidden while a loudspeaker-only system is loaded")
        }

        function test_menuEntries_data() {
            return [
                { tag: "settings", row: 5, mixer: false, typeIndex: 1, opens: "settingsPopup",
                  event: "HamburgerMenu/Settings", wizard: [] },
                { tag: "my systems", row: 0, mixer: false, typeIndex: 1, opens: "mySytemOverlay",
                  event: "HamburgerMenu/MySystems", wizard: [] },
                { tag: "tips in mixer mode", row: 4, mixer: true, typeIndex: 1, opens: "",
                  event: "HamburgerMenu/Tips", wizard: ["reset()", "show(OB_ADD_INSTRUMENT)"] },
                { tag: "tips with loudspeakers only", row: 4, mixer: true, typeIndex: 0, opens: "",
                  event: "HamburgerMenu/Tips", wizard: ["reset()", "show(OB_DISCOVERED_SPEAKERS,true)"] },
                { tag: "wi-fi with loudspeakers only", row: 1, mixer: false, typeIndex: 0,
                  opens: "onBoardingSpeakerOverlay", event: "HamburgerMenu/Wi-FiSettings", wizard: [] },
            ]
        }

        function test_menuEntries(data) {
            lobbySystemListModel.currentSystemTypeIndex = data.typeIndex
            open()
            appState.inMixerMode = data.mixer
            var drawer = item("hmDrawer")
            clickAt(item("hbMenuBtn"))
            tryCompare(drawer, "position", 1)
            fuzzyCompare(drawer.height, window.height - item("topMenubar").height, 1e-6)
            onBoardingWizard.calls = []
            clickAt(menuRow(data.row))
            compare(appAnalytics.calls, [data.event])
            compare(onBoardingWizard.calls, data.wizard)
            if (data.opens !== "")
                tryCompare(item(data.opens), "opened", true)
            tryCompare(drawer, "visible", false)
            compare(item("hmListView").currentIndex, -1)
        }

        function test_settingsSwitches() {
            open()
            var popup = item("settingsPopup")
            popup.open()
            tryCompare(popup, "opened", true)
            var locate = findChild(item("speakerLocateRect"), "track")
            var analytics = findChild(item("onboardingRect"), "track")
            var knob = findChild(item("speakerLocateRect"), "knob")
            compare(knob.x, 0, "off: the knob stands at the left")

            speakersModel.selectedSpeaker = host.rig.addProduct("TarnF1")
            clickAt(locate)
            compare(appState.audibleLocate, true)
            compare(speakersModel.selectedSpeaker.locateOn, true)
            tryCompare(knob, "x", locate.width - knob.width)
            verify(Qt.colorEqual(findChild(knob, "knobCircle").color, "#6EA62A"))
            clickAt(locate)
            compare(appState.audibleLocate, false)
            compare(speakersModel.calls, ["clearLocates()"])

            clickAt(analytics)
            compare(appAnalytics.calls, ["setIsAnalyticsAllowed(false)"])
            keyClick(Qt.Key_Escape)
            mouseClick(window.contentItem, 3, window.height - 3)
            verify(popup.visible, "only the close button closes it")
            clickAt(findChild(popup.item.background, "closeButton"))
            tryCompare(popup, "visible", false)
        }

        function test_topBarFollowsStepsAndTheLink() {
            mixerModel.isDisconnected = false
            open()
            appState.inMixerMode = true
            onBoardingWizard.show("OB_SETUP_GOLIVE", true)
            compare(appState.appMode, AppState.GoLiveMode)
            compare(item("onboardingBase").hilitItem, item("goLiveToggleButton"))
            compare(item("goLiveToggleButton").checked, false)
            onBoardingWizard.show("OB_DEVICE_DISCOVERY")
            compare(appState.appMode, AppState.SetupMode)
            compare(item("onboardingBase").hilitItem, item("discoImage"))

            appState.appMode = AppState.GoLiveMode
            ioNexaDiscoveryThread.startDiscovery = true
            onBoardingWizard.resumeVisible = true
            mixerModel.isDisconnected = true
            compare(appState.appMode, AppState.SetupMode)
            compare(ioNexaDiscoveryThread.startDiscovery, false)
            compare(onBoardingWizard.resumeVisible, false)
            compare(item("goLiveToggleButton").checked, true)
        }

        function test_multiSelectBarMessages() {
            open()
            appState.inMixerMode = true
            mixerModel.multiSelectMode = true
            var bar = item("multiSelectActionBar")
            tryCompare(bar, "height", 80 * window.scaleFactor)
            clickAt(item("deleteButton"))
            var message = item("multiSelectPopup").item
            tryCompare(message, "opened", true)
            compare(message.text, "Please select a channel to delete.")
            compare(item("channelRemovePopup").visible, false)
            clickAt(findChild(message, "okButton"))
            tryCompare(message, "visible", false)

            mixerModel.pairingError()
            tryCompare(message, "opened", true)
            compare(message.text, "Please select two Consecutive channels to Pair.")
            clickAt(findChild(message, "okButton"))
            tryCompare(message, "visible", false)

            mixerModel.selectedChannelCount = 2
            clickAt(item("pairButton"))
            compare(mixerModel.calls, ["pair()"])
            appState.appMode = AppState.GoLiveMode
            compare(mixerModel.multiSelectMode, false, "live mode ends multi-select")
        }

        function test_dragDropTiles_data() {
            return [
                { tag: "group", tile: "groupTile", call: "group(3,0)", resumeHidden: true },
                { tag: "pair", tile: "pairTile", call: "pair(3,0)", resumeHidden: true },
                { tag: "replace", tile: "replaceTile", call: "moveChannel(3,0)", resumeHidden: false },
                { tag: "press outside", tile: "", call: "", resumeHidden: false },
            ]
        }

        function test_dragDropTiles(data) {
            open()
            onBoardingWizard.seriesID = "SERIES_CHANNEL"
            onBoardingWizard.resumeVisible = true
            var popup = item("dragDropActionPopup")
            popup.channel1 = 3
            popup.channel2 = 0
            popup.open()
            tryCompare(popup, "opened", true)
            if (data.tile === "")
                mouseClick(window.contentItem, window.width / 2, window.height - 20)
            else
                clickAt(findChild(popup.item.contentItem, data.tile))
            tryCompare(popup, "visible", false)
            compare(mixerModel.calls, data.call === "" ? [] : [data.call])
            compare(onBoardingWizard.resumeVisible, !data.resumeHidden)
        }

        function test_dragItemFollowsItsSource() {
            open()
            var drag = item("dragItem")
            compare(window.dragMouseArea, null)
            compare(drag.visible, false)
            drag.channelIndex = 2
            drag.instrument = 5
            drag.instrumentType = 1
            drag.imgSource = "qrc:///Icons/CheckMark.png"
            drag.reset()
            compare([drag.channelIndex, drag.instrument, drag.instrumentType], [-1, -1, -1])
            compare(drag.imgSource, "qrc:///Icons/CheckMark.png")
            compare(drag.z, 10000)
        }

        function test_pressesAreSeenAndReachTheControlBelow() {
            open()
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'mainMouseClick' }", testCase)
            spy.target = window
            clickAt(item("hbMenuBtn"))
            compare(spy.count, 1)
            tryCompare(item("hmDrawer"), "visible", true)
        }

        function test_validationShortcut_data() {
            return [
                { tag: "desktop", desktop: true, mode: true, calls: 2 },
                { tag: "other platforms", desktop: false, mode: false, calls: 0 },
            ]
        }

        function test_validationShortcut(data) {
            applicationUpdater.validationMode = true
            open({ isDesktopPlatform: data.desktop })
            applicationUpdater.validationMode = false
            applicationUpdater.calls = []
            window.requestActivate()
            tryCompare(window, "active", true)
            keyClick(Qt.Key_V, Qt.ControlModifier | Qt.AltModifier)
            keyClick(Qt.Key_M, Qt.ControlModifier | Qt.AltModifier)
            compare(applicationUpdater.validationMode, data.mode)
            compare(applicationUpdater.calls.length, data.calls ? 1 : 0)
            applicationUpdater.validationMode = false
        }

        function test_contentAreaPages_data() {
            return [
                { tag: "disconnected", connected: false, aux: false, deviceView: false, live: false, page: 0, cluster: true },
                { tag: "channels", connected: true, aux: false, deviceView: false, live: false, page: 2, cluster: true },
                { tag: "aux sends", connected: true, aux: true, deviceView: false, live: false, page: 1, cluster: true },
                { tag: "device view", connected: true, aux: false, deviceView: true, live: false, page: 0, cluster: false },
                { tag: "live", connected: true, aux: false, deviceView: false, live: true, page: 2, cluster: false },
            ]
        }

        function test_contentAreaPages(data) {
            mixerModel.isDisconnected = !data.connected
            open()
            appState.inMixerMode = true
            mixerModel.auxSendMode = data.aux
            mixerModel.inDeviceView = data.deviceView
            appState.appMode = data.live ? AppState.GoLiveMode : AppState.SetupMode
            mixerModel.inDeviceView = data.deviceView
            compare(item("stripStack").currentIndex, data.page)
            var cluster = item("instClusterRect")
            compare(cluster.visible, data.cluster)
            compare(cluster.width > 0, data.cluster)
            fuzzyCompare(item("stripStack").x, cluster.width + 52 * window.scaleFactor, 1e-6)
            // The channel row, brought up, stays still while a fader is held.
            mixerModel.isDisconnected = false
            mixerModel.inDeviceView = false
            mixerModel.auxSendMode = false
            mixerModel.pressedSlidersCount = 1
            compare(item("chList").interactive, false, "a held fader keeps the row still")
            mixerModel.pressedSlidersCount = 0
            compare(item("chList").interactive, true)
            mixerModel.auxSendMode = false
        }

        function test_groupingFromTheBar() {
            open()
            appState.inMixerMode = true
            mixerModel.groupingMode = true
            mixerModel.multiSelectMode = true
            var group = item("groupButton")
            tryVerify(function() { return group.visible && group.width > 0 })
            mixerModel.selectedChannelCount = 1
            clickAt(group)
            tryCompare(item("multiSelectPopup"), "opened", true)
            compare(item("multiSelectPopup").item.text, "Please select two or more channels to group.")
            compare(item("pairButton").opacity, 0.5)
            clickAt(findChild(item("multiSelectPopup").item, "okButton"))
            tryCompare(item("multiSelectPopup"), "visible", false)

            onBoardingWizard.resumeVisible = true
            onBoardingWizard.calls = []
            mixerModel.selectedChannelCount = 3
            clickAt(group)
            // Withdrawing the resume offer marks the current tip as shown, too.
            compare(onBoardingWizard.calls, ["setShown(OB_GROUPING_BUTTON,true)", "setShown(OB_GROUPING_DONE,true)",
                                             "setShown(,true)"])
            compare(onBoardingWizard.resumeVisible, false)
            compare(mixerModel.calls, ["group()"])
            compare(item("pairButton").enabled, false, "three ticked strips cannot be paired")

            clickAt(item("removeChannelCancelBtn"))
            compare(mixerModel.groupingMode, false)
            compare(mixerModel.multiSelectMode, false)
            mixerModel.groupingMode = false
        }

        function test_foundLoudspeakersSwitchTheSidePanel() {
            open()
            host.rig.addProduct("TarnF1")
            compare(foundSpeakers.count, 1)
            compare(appState.devPanelState, AppState.Found)
            compare(window.showingFound, true)
            host.rig.reset()
            compare(foundSpeakers.count, 0)
            compare(appState.devPanelState, AppState.Products)
        }

        function test_modeChangeClosesTheViewsUnlessATipWaits_data() {
            return [
                { tag: "no tip", step: "", shown: [], deviceView: false, miniMode: false },
                { tag: "device view tip due", step: "OB_DEVICE_VIEW", shown: [], deviceView: true, miniMode: false },
                { tag: "device view tip shown", step: "OB_DEVICE_VIEW", shown: ["OB_DEVICE_VIEW"], deviceView: false, miniMode: false },
                { tag: "mini mode tip due", step: "OB_MINI_CHANNEL", shown: [], deviceView: false, miniMode: true },
            ]
        }

        function test_modeChangeClosesTheViewsUnlessATipWaits(data) {
            mixerModel.isDisconnected = false
            open()
            appState.inMixerMode = true
            // Tips already seen open nothing of their own on the way.
            onBoardingWizard.shownSteps = ["OB_DEVICE_VIEW", "OB_MINI_CHANNEL", "OB_SETUP_GOLIVE"]
            mixerModel.inDeviceView = true
            mixerModel.miniModeView = true
            onBoardingWizard.shownSteps = data.shown.concat(["OB_SETUP_GOLIVE"])
            onBoardingWizard.stepID = data.step
            appState.appMode = AppState.GoLiveMode
            compare(mixerModel.inDeviceView, data.deviceView)
            compare(mixerModel.miniModeView, data.miniMode)
        }

        // Every prompt that waits for the user's answer holds the tour while it shows, wherever
        // it is made; a busy popup, a passing notice, a menu or the tip itself does not.
        function test_aPromptWaitingForAnAnswerHoldsTheTour_data() {
            return [
                { tag: "connect to mixer", popup: "devicesDiscoveredListPopup", holds: true },
                { tag: "settings", popup: "settingsPopup", holds: true },
                { tag: "discovery in Go Live", popup: "omblDiscoveryGoLivePopup", holds: true },
                { tag: "I/O device found", popup: "ioNexaNotification", holds: true },
                { tag: "no group available", popup: "nogrppopup", holds: true },
                { tag: "multi-select", popup: "multiSelectPopup", holds: true },
                { tag: "channel remove", popup: "channelRemovePopup", holds: true },
                { tag: "send or receive", popup: "sendReceivePrompt", holds: true },
                { tag: "Wi-Fi settings", popup: "wapOverlay", holds: true },
                { tag: "discovery caution", popup: "ioNexaDiscoveryPopup", holds: true },
                { tag: "loudspeaker firmware", popup: "spkFirmwareUpdateWarningPopup", holds: true },
                { tag: "update speaker settings", popup: "pushpullclear", holds: true },
                { tag: "open show", shown: "pushpull1", holds: true },
                { tag: "yes or no", shown: "yesnoDlg", holds: true },
                { tag: "busy", popup: "connectingToMixer", holds: false },
                { tag: "new devices notice", popup: "newDevicesFoundPopup", holds: false },
                { tag: "mode menu", popup: "landingPageModePopup", holds: false },
                { tag: "tip", popup: "onboardingBase", holds: false },
            ]
        }

        function test_aPromptWaitingForAnAnswerHoldsTheTour(data) {
            open()
            compare(onBoardingWizard.held, false)
            var prompt = item(data.popup || data.shown)
            if (data.popup)
                prompt.open()
            else
                prompt.visible = true
            tryCompare(prompt, "visible", true)
            compare(onBoardingWizard.held, data.holds)
            if (data.popup)
                prompt.close()
            else
                prompt.visible = false
            tryCompare(prompt, "visible", false)
            compare(onBoardingWizard.held, false)
        }
    }
}
