import QtQuick 2.6
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import ApplicationUpdater 1.0
import "host"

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

        function test_firstShowRunsOnce_data() {
            return [
                { tag: "no system", stored: 0, firmwareNotice: false, lobby: true },
                { tag: "one system", stored: 1, firmwareNotice: false, lobby: true },
                { tag: "two systems", stored: 2, firmwareNotice: false, lobby: false },
                { tag: "first run", stored: 0, firmwareNotice: true, lobby: false },
            ]
        }

        function test_firstShowRunsOnce(data) {
            lobbySystemListModel.storedSystems = data.stored
            appSettings.showSystemOnBoarding = data.firmwareNotice
            open()
            compare(splash.closeCount, 1, "the splash screen closes on every platform")
            compare(item("lobbyOverlay").visible, data.lobby)
            compare(item("tarnFirmwareInstructionOverlay").visible, data.firmwareNotice)
            compare(lobbySystemListModel.calls, data.lobby ? ["createNewSystem(New System 1)"] : [])
            compare(applicationUpdater.calls, [], "no update check off the desktop platforms")

            if (data.lobby)
                item("lobbyOverlay").close()
            window.visible = false
            window.visible = true
            tryCompare(window, "visible", true)
            compare(splash.closeCount, 1)
            compare(item("lobbyOverlay").visible, false, "showing the window again does not start over")
            compare(lobbySystemListModel.calls.length, data.lobby ? 1 : 0)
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

        // The window's prompts hold no items until first opened; then their insides show and
        // are kept.
        function test_promptsAreMadeWhenFirstOpened_data() {
            return [
                { tag: "settings", popup: "settingsPopup", inside: "settingsPanel" },
                { tag: "send or receive", popup: "sendReceivePrompt", inside: "confirmBtn" },
                { tag: "drag and drop", popup: "dragDropActionPopup", inside: "dragDropCancel" },
                { tag: "question", popup: "channelRemovePopup", inside: "backgroundRect" },
                { tag: "busy", popup: "connectingToMixer", inside: "busyText" },
                { tag: "update", popup: "applicationUpdaterPrompt", inside: "updatePanel" },
                { tag: "message", popup: "channelReplacePopup", inside: "popupPanel" },
                { tag: "message text", popup: "channelReplacePopup", inside: "popupText" },
                { tag: "channel failed", popup: "channelFailedPopup", inside: "popupText" },
                { tag: "new devices notice", popup: "newDevicesFoundPopup", inside: "noticeArea" },
                { tag: "discovered mixers", popup: "discoveredListPopup", inside: "connectToDevice" },
                { tag: "tip", popup: "onboardingBase", inside: "onboardingPanel" },
                { tag: "mode", popup: "landingPageModePopup", inside: "loudSpeakerText" },
                { tag: "discovery explanation", popup: "ioNexaDiscoveryPopup", inside: "discoveryOkButton" },
                { tag: "firmware warning", popup: "spkFirmwareUpdateWarningPopup", inside: "firmWarningTxt" },
                { tag: "loading", popup: "loadingMasterMixAux", inside: "loadingMasterMixAuxAnimation" },
            ]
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

        function test_promptsAreMadeWhenFirstOpened(data) {
            open()
            var popup = item(data.popup)
            compare(findChild(window, data.inside), null, "not made before it is first opened")
            popup.open()
            tryCompare(popup, "opened", true)
            var inside = item(data.inside)
            verify(inside.visible)
            verify(inside.width > 0 && inside.height > 0)
            popup.close()
            tryCompare(popup, "visible", false)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(findChild(window, data.inside), inside, "kept")
            popup.close()
            tryCompare(popup, "visible", false)
        }

        // The lobby page edits the row its opener names, whether the page is made by that
        // opening or was made before.
        function test_lobbyPageFollowsTheRowItIsOpenedOn() {
            open()
            var overlay = item("lobbyOverlay")
            overlay.index = 1
            overlay.open()
            tryCompare(overlay, "opened", true)
            var page = item("lobbyPage")
            compare(page.index, 1, "made on the named row")
            overlay.close()
            tryCompare(overlay, "visible", false)
            overlay.index = 0
            overlay.open()
            tryCompare(overlay, "opened", true)
            compare(item("lobbyPage"), page)
            compare(page.index, 0, "a kept page follows the new row")
            overlay.close()
            tryCompare(overlay, "visible", false)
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

        function test_busyPopupsFollowTheMixerModel() {
            open()
            var connecting = item("connectingToMixer")
            mixerModel.connectingToMixer(true)
            tryCompare(connecting, "opened", true)
            mixerModel.connectingToMixer(true)
            verify(connecting.visible)
            mixerModel.connectingToMixer(false)
            tryCompare(connecting, "visible", false)
            mixerModel.connectingToMixer(true)
            tryCompare(connecting, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(connecting, "visible", false, 1000, "Escape dismisses a busy popup")

            mixerModel.loadingSystem(true)
            tryCompare(item("loadingSystem"), "opened", true)
            compare(findChild(item("loadingSystem"), "busyText").text, "Loading...")
            appState.inMixerMode = true
            mixerModel.loadingSystem(false)
            tryCompare(item("loadingSystem"), "visible", false)
            compare(onBoardingWizard.calls, ["show(OB_ADD_INSTRUMENT)"])

            compare(item("receivingFromMixer").visible, false)
            lobbySystemListModel.promptSendReceive()
            tryCompare(item("sendReceivePrompt"), "opened", true)
        }

        // A list of systems that could not be stored is said wherever the user is, once for
        // each new reason; clearing the reason says nothing.
        function test_systemsNotStoredAreSaid() {
            open()
            compare(item("systemsNotStoredNotice").item, null, "not made at start")
            var why = "Your systems were not stored (Cannot save /x/mySystems.json: Read-only file system)."
            lobbySystemListModel.saveError = why
            var notice = item("systemsNotStoredNotice").item
            tryCompare(notice, "opened", true)
            compare(notice.titleString, why)
            fuzzyCompare(notice.x, (window.contentItem.width - notice.width) / 2, 1)
            mouseClick(findChild(notice, "actionBtn"))
            tryCompare(notice, "visible", false)
            lobbySystemListModel.saveError = ""
            wait(0)
            compare(notice.visible, false)
        }

        function test_groupFailuresAndFirmwareWarning() {
            open()
            mixerModel.groupChannelLimitExceeded()
            var popup = item("nogrppopup").item
            tryCompare(popup, "opened", true)
            compare(popup.text, "Maximum of 5 Channels can be added to a group.")
            popup.close()
            tryCompare(popup, "visible", false)
            mixerModel.noGroupSlotsAvailable()
            tryCompare(popup, "opened", true)
            compare(popup.text, "Maximum of 6 groups can be created.")

            mixerModel.showFirmwareVersionWarningPopup("1.0.4")
            tryCompare(item("firmwareWarningPopup"), "opened", true)
            compare(item("firmwareWarningPopup").item.currentFirmwareVersion, "1.0.4")
        }

        function test_channelRemovePrompt_data() {
            return [
                { tag: "single channel, yes", selected: false, index: 4, yes: true,
                  title: "Do you want to remove the 'Vocal' Instrument from Channel 5?",
                  calls: ["removeAt(4)"], resumeHidden: false },
                { tag: "first channel, yes", selected: false, index: 0, yes: true,
                  title: "Do you want to remove the 'Vocal' Instrument from Channel 1?",
                  calls: ["removeAt(0)"], resumeHidden: true },
                { tag: "selection, yes", selected: true, index: 4, yes: true,
                  title: "Do you want to remove the selected Channel(s)?",
                  calls: ["deleteSelectedChannels()", "unSelectAllChannels()"], resumeHidden: false },
                { tag: "single channel, no", selected: false, index: 4, yes: false,
                  title: "Do you want to remove the 'Vocal' Instrument from Channel 5?",
                  // Unticking the select-all mark unticks every strip once more.
                  calls: ["unSelectAllChannels()", "unSelectAllChannels()"], resumeHidden: false },
            ]
        }

        function test_channelRemovePrompt(data) {
            open()
            onBoardingWizard.resumeVisible = true
            mixerModel.multiSelectMode = true
            var bar = item("multiSelectActionBar")
            bar.selectAllCheckMark.checked = true
            mixerModel.calls = []
            var prompt = item("channelRemovePopup")
            prompt.channelTypeName = "Vocal"
            prompt.channelIndex = data.index
            prompt.removeSelectedChannels = data.selected
            prompt.open()
            tryCompare(prompt, "opened", true)
            compare(prompt.item.titleString, data.title)
            clickAt(findChild(prompt.item.background, data.yes ? "actionBtn" : "cancelBtn"))
            tryCompare(prompt, "visible", false)
            compare(mixerModel.calls, data.calls)
            compare(prompt.removeSelectedChannels, false)
            compare(onBoardingWizard.resumeVisible, !data.resumeHidden)
            compare(bar.selectAllCheckMark.checked, data.yes, "No unticks the select-all mark")
        }

        // The yes/no dialog makes its texts and answers the first time it shows, and keeps them.
        function test_yesNoDialogIsMadeWhenFirstShown() {
            open()
            var dialog = item("yesnoDlg")
            compare(findChild(dialog, "yesBtn"), null, "not made before it first shows")
            dialog.title = "WARNING!"
            dialog.visible = true
            var yes = item("yesBtn")
            verify(yes.visible && yes.width > 0)
            compare(item("titleTxt").text, "WARNING!")
            dialog.visible = false
            dialog.title = "Again"
            dialog.visible = true
            compare(findChild(dialog, "yesBtn"), yes, "kept")
            compare(item("titleTxt").text, "Again")
            dialog.visible = false
        }

        function test_yesNoDialogRaisesTheMaskAndCallsBack_data() {
            return [
                { tag: "yes", button: "yesBtn", answer: true },
                { tag: "no", button: "noBtn", answer: false },
            ]
        }

        function test_yesNoDialogRaisesTheMaskAndCallsBack(data) {
            open()
            var dialog = item("yesnoDlg")
            var mask = item("disableMask")
            var answers = []
            dialog.title = "WARNING!"
            dialog.msg = "Switching the mode changes the inputs."
            dialog.visible = true
            dialog.callback = function(yes) { answers.push(yes) }
            verify(mask.visible)
            fuzzyCompare(dialog.width, window.width * 0.5, 1e-6)
            fuzzyCompare(dialog.height, window.height * 0.4, 1e-6)
            fuzzyCompare(dialog.x, (window.width - dialog.width) / 2, 1)

            var button = findChild(dialog, data.button)
            clickAt(button)
            compare(answers, [data.answer])
            compare(dialog.visible, false)
            compare(mask.visible, false)
            compare(button.buttonUp, false, "the answer keeps its active look")

            // Without a callback the answer only hides the dialog.
            dialog.callback = undefined
            dialog.visible = true
            clickAt(button)
            compare(dialog.visible, false)
            compare(answers.length, 1)
        }

        function test_maskSwallowsPresses() {
            open()
            appState.inMixerMode = true
            item("disableMask").visible = true
            clickAt(item("hbMenuBtn"))
            compare(item("hmDrawer").visible, false, "the press never reaches the menu button")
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

        function test_updatePrompt() {
            open()
            var prompt = item("applicationUpdaterPrompt")
            applicationUpdater.latestVersion = "1.2.0"
            tryCompare(prompt, "opened", true)
            var shades = 0
            for (var i = 0; i < window.overlay.children.length; ++i) {
                var child = window.overlay.children[i]
                if (child.visible && child.color !== undefined && Math.abs(child.color.a - 0.5) < 0.01)
                    ++shades
            }
            compare(shades, 1, "a half-dark shade over the window behind the prompt")
            applicationUpdater.updateState = ApplicationUpdater.DownloadUpdate
            compare(prompt.titleString, "A new version of Ombrel (1.2.0) is available. Would you like to download it now?")
            compare(prompt.okText, "Download")
            applicationUpdater.updateState = ApplicationUpdater.CheckingForUpdate
            compare(prompt.okText, "Download", "other states leave the texts")
            applicationUpdater.updateState = ApplicationUpdater.DownloadUpdate

            var ok = findChild(prompt.item.background, "okButton")
            var cancel = findChild(prompt.item.background, "cancelButton")
            clickAt(ok)
            compare(applicationUpdater.calls, ["downLoadUpdate()"])
            applicationUpdater.isIdle = false
            compare(ok.enabled, false)
            compare(cancel.visible, false)
            clickAt(ok)
            compare(applicationUpdater.calls.length, 1, "a disabled OK takes no click")

            applicationUpdater.isIdle = true
            applicationUpdater.updateState = ApplicationUpdater.InstallUpdate
            compare(prompt.okText, "Install")
            clickAt(ok)
            clickAt(cancel)
            tryCompare(prompt, "visible", false)
            compare(applicationUpdater.calls, ["downLoadUpdate()", "installUpdate()", "reset()"])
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

        function test_ioDeviceFoundNotice_data() {
            return [
                { tag: "with a user name", user: "Stage left", text: "DISCOVERED: Stage left, Bx8, ID#12AB on CH 1" },
                { tag: "without a user name", user: "", text: "DISCOVERED: Bx8, ID#12AB on CH 1" },
            ]
        }

        function test_ioDeviceFoundNotice(data) {
            open()
            mixerModel.ioNexaInputFound(0, "  12AB ", data.user, "Bx8")
            compare(item("discoveredDeviceText").text, data.text)
            verify(item("discoveredDeviceTextRect").visible)
        }

        function test_newDevicesNoticeWaitsForTheLobby() {
            lobbySystemListModel.storedSystems = 0
            open()
            var notice = item("newDevicesFoundPopup")
            verify(item("lobbyOverlay").visible)
            discoveredDeviceListModel.append({ ipAddress: "127.0.0.2", modelName: "RivoB", serialNumber: "1" })
            tryCompare(notice, "showNewDevicesFoundPopupLater", true)
            compare(notice.visible, false)
            item("lobbyOverlay").close()
            tryCompare(notice, "visible", true)
            discoveredDeviceListModel.clear()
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

        function test_systemLoaded_data() {
            return [
                { tag: "loudspeakers only", type: "Velk Tarn SPEAKERS ONLY", mixer: false, speakerPages: true,
                  mixerPage: false, systemsOpen: false, systemOnBoarding: true },
                { tag: "mixer system", type: "RivoB", mixer: true, speakerPages: false, mixerPage: true,
                  systemsOpen: false, systemOnBoarding: false },
                { tag: "no type", type: "", mixer: true, speakerPages: false, mixerPage: false,
                  systemsOpen: true, systemOnBoarding: true },
            ]
        }

        function test_systemLoaded(data) {
            appSettings.showSpeakerOnBoarding = true
            appSettings.showMixerOnBoarding = true
            open()
            appSettings.showSystemOnBoarding = true
            appState.inMixerMode = true
            mixerModel.multiSelectMode = true
            item("mySytemOverlay").open()
            tryCompare(item("mySytemOverlay"), "opened", true)
            item("systemTypeFollower").systemLoaded(data.type)
            compare(window.loadedSystemType, data.type)
            compare(mixerModel.multiSelectMode, false)
            compare(appState.inMixerMode, data.mixer)
            tryCompare(item("onBoardingSpeakerOverlay"), "visible", data.speakerPages)
            // Made when first shown.
            var speakerPages = findChild(window, "speakerOnBoardingDiag1")
            compare(speakerPages !== null && speakerPages.visible, data.speakerPages)
            tryCompare(item("onBoardingMixerOverlay"), "visible", data.mixerPage)
            tryCompare(item("mySytemOverlay"), "visible", data.systemsOpen)
            compare(appSettings.showSystemOnBoarding, data.systemOnBoarding)
            compare(item("masterContent").visible, data.mixer)
            appSettings.showSpeakerOnBoarding = false
            appSettings.showMixerOnBoarding = false
        }

        // The window follows the type of the system in use from its start, without My Systems
        // ever being made: the type remembered from the last run, then every change of it.
        function test_theModeFollowsTheSystemInUseFromTheStart() {
            appSettings.showSpeakerOnBoarding = false
            appSettings.showMixerOnBoarding = false
            appState.inMixerMode = true
            lobbySystemListModel.currentSystemType = "Velk Tarn SPEAKERS ONLY"
            open()
            compare(appState.inMixerMode, false, "a loudspeaker-only system in use at start")
            compare(window.loadedSystemType, "Velk Tarn SPEAKERS ONLY")
            compare(item("masterContent").visible, false)
            var steps = [
                { type: "BELVANE RivoB", mixer: true },
                { type: "Velk Tarn SPEAKERS ONLY", mixer: false },
                { type: "BELVANE RivoA", mixer: true },
            ]
            for (var i = 0; i < steps.length; ++i) {
                lobbySystemListModel.currentSystemType = steps[i].type
                compare(appState.inMixerMode, steps[i].mixer, steps[i].type)
                compare(item("masterContent").visible, steps[i].mixer, steps[i].type)
                compare(window.loadedSystemType, steps[i].type)
            }
            compare(item("mySytemOverlay").item, null, "My Systems is not made for it")
        }

        function test_speakerExplanationPages() {
            appSettings.showSpeakerOnBoarding = true
            open()
            item("onBoardingSpeakerOverlay").open()
            var pages = item("speakerOnBoardingDiag1")
            compare(pages.state, "Page1")
            var closeIcon = findChild(pages, "closeButton")
            tryCompare(item("onBoardingSpeakerOverlay"), "opened", true)
            verify(pages.visible)
            var expected = ["Page2", "Page3", "Page4"]
            for (var i = 0; i < expected.length; ++i) {
                compare(closeIcon.visible, false, "no way out but on to the Wi-Fi settings")
                pages.nextBtnClicked()
                compare(pages.state, expected[i])
            }
            appSettings.showSpeakerOnBoarding = false
            compare(closeIcon.visible, true)
            pages.previousBTnClicked()
            compare(pages.state, "Page3")
            pages.nextBtnClicked()
            item("onBoardingSpeakerOverlay").open()
            verify(pages.visible, "opening the overlay shows its pages again")
            pages.nextBtnClicked()
            compare(pages.state, "Page4", "Next on the last page leaves the page as it is")
            tryCompare(item("wapOverlay"), "opened", true)
            compare(item("wapDialog").visible, true)
            compare(pages.visible, false)
            fuzzyCompare(item("wapOverlay").height, 600 * window.scaleFactor, 1e-6)
            item("wapDialog").visible = false
            item("wapDialog3").visible = true
            fuzzyCompare(item("wapOverlay").height, 700 * window.scaleFactor, 1e-6)
            item("wapDialog3").visible = false
            compare(item("wapOverlay").height, 0)
            pages.skipBtnClicked()
            compare(pages.state, "Page1")
        }

        function test_closingTheFirmwareNotice_data() {
            return [
                { tag: "one system", stored: 1, speaker: false, mixer: true, lobby: true, flag: false },
                { tag: "two systems", stored: 2, speaker: false, mixer: true, lobby: false, flag: false },
                { tag: "both explanations due", stored: 2, speaker: true, mixer: true, lobby: false, flag: true },
            ]
        }

        function test_closingTheFirmwareNotice(data) {
            appSettings.showSystemOnBoarding = true
            appSettings.showSpeakerOnBoarding = data.speaker
            appSettings.showMixerOnBoarding = data.mixer
            lobbySystemListModel.storedSystems = data.stored
            open()
            var notice = item("tarnFirmwareInstructionOverlay")
            verify(notice.visible)
            keyClick(Qt.Key_Escape)
            verify(notice.visible, "Escape closes no page overlay")
            notice.close()
            tryCompare(notice, "visible", false)
            compare(item("lobbyOverlay").visible, data.lobby)
            compare(lobbySystemListModel.calls.length, data.lobby ? 1 : 0)
            compare(appSettings.showSystemOnBoarding, data.flag)
            appSettings.showSpeakerOnBoarding = false
        }

        function test_offlineWarningAndGoOffline() {
            mixerModel.isDisconnected = false
            open()
            appState.inMixerMode = true
            var goOffline = item("goOfflineButton")
            verify(goOffline.visible)
            clickAt(goOffline)
            tryCompare(item("disconnectingFromMixer"), "opened", true)
            compare(mixerModel.calls, ["connectToDevice(,RivoB)"])

            var warning = item("mixerOfflinePopup")
            item("masterPanel").expanded = true
            mixerModel.isDisconnected = true
            tryCompare(item("disconnectingFromMixer"), "visible", false)
            mixerModel.showHideMixerOfflineWarning()
            tryCompare(warning, "opened", true)
            compare(item("masterPanel").expanded, false)
            compare(item("masterContent").visible, false)
            verify(!findChild(warning.item.background, "cancelBtn").visible, "OK alone")
            mixerModel.isDisconnected = false
            compare(item("masterContent").visible, true)
            mixerModel.showHideMixerOfflineWarning()
            tryCompare(warning, "visible", false)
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

        function test_resumeTipsOffer() {
            open()
            var button = item("resumeTipsBtn")
            onBoardingWizard.stepID = "OB_EQ"
            onBoardingWizard.resumeVisible = true
            compare(button.visible, false, "offered half a second later")
            tryCompare(button, "visible", true)
            clickAt(button)
            compare(onBoardingWizard.calls, ["setShown(OB_EQ,true)", "resume()"])
            compare(button.visible, false)
            onBoardingWizard.resumeVisible = true
            appState.inMixerMode = !appState.inMixerMode
            compare(onBoardingWizard.resumeVisible, false, "a change of side withdraws the offer")
            wait(600)
            compare(button.visible, false)
        }

        // The notice, made at its first opening, fades in then as at every later one.
        function test_newDevicesNoticeFadesInEachTime() {
            open()
            var notice = item("newDevicesFoundPopup")
            for (var i = 0; i < 2; ++i) {
                notice.open()
                compare(notice.item.opacity, 0, "opening " + (i + 1) + " starts transparent")
                tryCompare(notice.item, "opacity", 1, 5000)
                notice.close()
                tryCompare(notice, "visible", false)
            }
        }

        function test_newDevicesNoticeFollowsTheIndicatorAfterAResize() {
            open()
            var notice = item("newDevicesFoundPopup")
            var indicator = item("discoImage")
            var bar = item("toolBarRect")
            notice.open()
            tryCompare(notice, "opened", true)
            window.width = 1280
            tryCompare(window.contentItem, "width", 1280)
            var origin = indicator.mapToItem(bar, 0, 0)
            var made = notice.item
            tryVerify(function() { return Math.abs(made.x - (origin.x + indicator.width - made.width)) < 1 },
                      1000, "the notice's right edge on the indicator's")
            fuzzyCompare(made.y, origin.y + indicator.height + 5 * window.scaleFactor, 1)
        }

        function test_notificationShowsItsMessage() {
            open()
            var note = item("ioNexaNotification")
            compare(note.item, null, "not made before it first opens")
            note.open()
            tryCompare(note, "opened", true)
            var made = note.item
            compare(made.notificationMessgae, "Notification")
            var closeTimer = findChild(made, "notificationCloseTimer")
            verify(closeTimer.running, "it closes by itself five seconds after it opened")
            fuzzyCompare(made.width, window.width * 0.5, 1e-6)
            compare(made.height, 150)
            fuzzyCompare(made.x, window.width * 0.25, 1e-6)
            fuzzyCompare(made.y, window.contentItem.height - 150, 1e-6)
            mouseClick(window.contentItem, window.width / 2, window.height / 3)
            tryCompare(note, "visible", false, 1000, "a press outside closes it")
            verify(!closeTimer.running, "closed, it keeps no timer running")
            made.notificationMessgae = "Input found"
            verify(!closeTimer.running, "a new message alone does not open it")
            note.open()
            tryCompare(note, "opened", true)
            compare(note.item, made, "kept")
            compare(made.notificationMessgae, "Input found")
            note.close()
            tryCompare(note, "visible", false)
        }
        function test_firmwareWarningLeadsToDiscovery_data() {
            return [
                { tag: "mixer disconnected", disconnected: true, explain: true, ssid: "",
                  wifi: false, explanation: false, discovery: false },
                { tag: "no Wi-Fi stored", disconnected: false, explain: true, ssid: "",
                  wifi: true, explanation: false, discovery: false },
                { tag: "Wi-Fi stored", disconnected: false, explain: true, ssid: "Stage",
                  wifi: false, explanation: true, discovery: false },
                { tag: "explanation turned off", disconnected: false, explain: false, ssid: "Stage",
                  wifi: false, explanation: false, discovery: true },
            ]
        }

        function test_firmwareWarningLeadsToDiscovery(data) {
            mixerModel.isDisconnected = data.disconnected
            appSettings.ssid = data.ssid
            open()
            var bar = item("topMenubar")
            bar.showIoNexaPopup = data.explain
            var warning = bar.spkFirmwareUpdateWarningPopup
            warning.open()
            tryCompare(warning, "opened", true)
            compare(findChild(warning.item.contentItem, "chkBtn").isChecked, !appSettings.showFirmwareWarning)
            warning.item.okBtnClicked()
            tryCompare(warning, "visible", false)
            tryCompare(item("wapOverlay"), "visible", data.wifi)
            compare(bar.runIoNexaOnWap, data.wifi)
            tryCompare(bar.ioNexaDiscoveryPopup, "visible", data.explanation)
            compare(ioNexaDiscoveryThread.startDiscovery, data.discovery)
            appSettings.ssid = ""
            ioNexaDiscoveryThread.startDiscovery = false
        }

        function test_discoveryExplanationAnswers_data() {
            return [
                { tag: "ok", ok: true, discovery: true, explain: false, event: "ioNexa/ioNexaDiscoveryStarted" },
                { tag: "cancel", ok: false, discovery: false, explain: true, event: "ioNexa/ioNexaDiscoveryCancelled" },
            ]
        }

        function test_discoveryExplanationAnswers(data) {
            mixerModel.isDisconnected = false
            appSettings.ssid = "Stage"
            appSettings.password = "secret"
            appSettings.securityType = 2
            open()
            var bar = item("topMenubar")
            var explanation = bar.ioNexaDiscoveryPopup
            explanation.open()
            tryCompare(explanation, "opened", true)
            var box = findChild(explanation.item.contentItem, "chkBtn")
            box.checkClicked()
            compare(bar.showIoNexaPopup, false, "the box shows the negation of the choice")
            compare(box.isChecked, true)
            if (data.ok)
                explanation.item.okBtnClicked()
            else
                explanation.item.cancelBtnClicked()
            tryCompare(explanation, "visible", false)
            compare(ioNexaDiscoveryThread.startDiscovery, data.discovery)
            compare(bar.showIoNexaPopup, data.explain)
            compare(appAnalytics.calls, [data.event])
            compare(appState.wapSSID, data.ok ? "Stage" : "")
            compare(appState.wapSecurity, data.ok ? 2 : 0)
            appSettings.ssid = ""
            appState.wapSSID = ""
            appState.wapSecurity = 0
            ioNexaDiscoveryThread.startDiscovery = false
        }

        function test_leavingTheMixerWithDiscoveryOnWarnsFirst() {
            mixerModel.isDisconnected = false
            open()
            appState.inMixerMode = true
            appState.appMode = AppState.GoLiveMode
            ioNexaDiscoveryThread.startDiscovery = true
            appState.inMixerMode = false
            compare(ioNexaDiscoveryThread.startDiscovery, false)
            tryCompare(item("topMenubar").spkFirmwareUpdateWarningPopup, "opened", true)
            compare(appState.appMode, AppState.SetupMode, "nothing placed to operate")
            compare(speakersModel.calls, ["turnOffLocates()"], "leaving the mixer while live")
            compare(item("goLiveToggleButton").enabled, false)
        }

        function test_discoveryIndicator() {
            open()
            var indicator = item("discoImage")
            var list = item("devicesDiscoveredListPopup")
            clickAt(indicator)
            compare(onBoardingWizard.calls, ["show(OB_DEVICE_DISCOVERY)"], "the tip comes first")
            compare(list.visible, false)
            onBoardingWizard.doneButtonPressed("OB_EQ")
            compare(list.visible, false)
            onBoardingWizard.doneButtonPressed("OB_DEVICE_DISCOVERY")
            tryCompare(list, "opened", true)
            list.close()
            tryCompare(list, "visible", false)
            onBoardingWizard.shownSteps = ["OB_DEVICE_DISCOVERY"]
            clickAt(indicator)
            tryCompare(list, "opened", true)
        }

        function test_channelReplaceAnswers_data() {
            return [
                { tag: "yes", button: "okBtn", calls: ["addInstrumentAtChannelSlot(2,7,3)"] },
                { tag: "no", button: "cancelBtn", calls: [] },
            ]
        }

        function test_channelReplaceAnswers(data) {
            open()
            var popup = item("channelReplacePopup")
            popup.instrumentType = 3
            popup.instrument = 7
            popup.channelIndex = 2
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.item.text, "Do you want to replace the Channel?")
            clickAt(findChild(popup.item.contentItem, data.button))
            tryCompare(popup, "visible", false)
            compare(mixerModel.calls, data.calls)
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
    }
}
