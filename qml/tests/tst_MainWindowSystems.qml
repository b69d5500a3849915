import QtQuick 2.6
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import ApplicationUpdater 1.0
import "host"

// The main window and the system in use: the first showing, the lobby page, the mode that
// follows the system's type, the loudspeaker explanations, the firmware notice, the tips'
// resume offer and the discovery warnings and indicator.
MainWindowHost {
    id: host

    MainWindowCase {
        id: testCase
        name: "MainWindowSystems"

        function test_firstShowRunsOnce_data() {
            return [
                { tag: "no system", stored: 0, firmwareNotice: false, lobby: true },
                { tag: "one system", stored: 1, firmwareNotice: false, lobby: true },
                { tag: "two systems", stored: 2, firmwareNotice: false, lobby: false },
                { tag: "first run", stored: 0, firmwareNotice: true, lobby: false },
                // The index was lost: My Systems says so over the systems listed again.
                { tag: "index notice", stored: 3, firmwareNotice: false, lobby: false, notice: "Index lost" },
            ]
        }

        function test_firstShowRunsOnce(data) {
            lobbySystemListModel.storedSystems = data.stored
            appSettings.showSystemOnBoarding = data.firmwareNotice
            lobbySystemListModel.indexNotice = data.notice || ""
            open()
            compare(splash.closeCount, 1, "the splash screen closes on every platform")
            compare(item("lobbyOverlay").visible, data.lobby)
            compare(item("tarnFirmwareInstructionOverlay").visible, data.firmwareNotice)
            compare(lobbySystemListModel.calls, data.lobby ? ["createNewSystem(New System 1)"] : [])
            compare(applicationUpdater.calls, [], "no update check off the desktop platforms")
            compare(item("mySytemOverlay").visible, data.notice !== undefined)
            if (data.notice !== undefined) {
                var notice = item("indexNotice")
                tryCompare(notice, "visible", true)
                compare(notice.titleString, data.notice)
                mouseClick(findChild(notice, "actionBtn"))
                tryCompare(notice, "visible", false)
                compare(lobbySystemListModel.calls, ["acknowledgeIndexNotice()"])
                item("mySytemOverlay").close()
            }

            if (data.lobby)
                item("lobbyOverlay").close()
            window.visible = false
            window.visible = true
            tryCompare(window, "visible", true)
            compare(splash.closeCount, 1)
            compare(item("lobbyOverlay").visible, false, "showing the window again does not start over")
            compare(lobbySystemListModel.calls.length, data.lobby || data.notice !== undefined ? 1 : 0)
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

        // A first run (no settings) over a lost index: My Systems and the index notice come up
        // once the first run's notice is answered, whatever the number of systems listed again.
        function test_theIndexNoticeFollowsTheFirstRunsNotice_data() {
            return [
                { tag: "systems listed again", stored: 3 },
                { tag: "none found", stored: 0 },
            ]
        }

        function test_theIndexNoticeFollowsTheFirstRunsNotice(data) {
            appSettings.showSystemOnBoarding = true
            lobbySystemListModel.storedSystems = data.stored
            lobbySystemListModel.indexNotice = "Index lost"
            open()
            var firstRun = item("tarnFirmwareInstructionOverlay")
            verify(firstRun.visible)
            verify(!item("mySytemOverlay").visible, "the first run's notice stands alone")
            firstRun.close()
            tryCompare(firstRun, "visible", false)
            tryCompare(item("mySytemOverlay"), "visible", true)
            var notice = item("indexNotice")
            tryCompare(notice, "visible", true)
            compare(notice.titleString, "Index lost")
            compare(item("lobbyOverlay").visible, false)
            compare(lobbySystemListModel.calls, [])
            mouseClick(findChild(notice, "actionBtn"))
            tryCompare(notice, "visible", false)
            compare(lobbySystemListModel.calls, ["acknowledgeIndexNotice()"])
            item("mySytemOverlay").close()
        }

        // The last system, refused at the start, is said in the window once it is shown with
        // no page over it: at once, after the first run's notice, after My Systems (telling
        // what became of the index) closes, or when the refusal comes after the window.
        function test_theStartsRefusalWaitsForTheWindow_data() {
            return [
                { tag: "at once", firstRun: false, index: false, late: false },
                { tag: "after the first run's notice", firstRun: true, index: false, late: false },
                { tag: "after My Systems", firstRun: false, index: true, late: false },
                { tag: "refused after the window is up", firstRun: false, index: false, late: true },
                { tag: "refused under the first run's notice", firstRun: true, index: false, late: true },
            ]
        }

        function test_theStartsRefusalWaitsForTheWindow(data) {
            var refusal = "'Hall' cannot be loaded: its file /home/someone/.local/share/Ombrel/MySystems/Hall/"
                    + "lineInData is a named pipe, not a plain file."
            appSettings.showSystemOnBoarding = data.firstRun
            lobbySystemListModel.indexNotice = data.index ? "Index lost" : ""
            if (!data.late)
                lobbySystemListModel.startRefusal = refusal
            open()
            if (data.late)
                lobbySystemListModel.startRefusal = refusal
            var kept = item("startRefusalNotice")
            var page = data.firstRun ? item("tarnFirmwareInstructionOverlay")
                                     : data.index ? item("mySytemOverlay") : null
            if (page !== null) {
                verify(page.visible)
                wait(50)
                verify(kept.item === null || !kept.item.visible, "the refusal waits behind the page")
                compare(lobbySystemListModel.calls.indexOf("acknowledgeStartRefusal()"), -1)
                if (data.index) {
                    var indexNotice = item("indexNotice")
                    tryCompare(indexNotice, "visible", true)
                    mouseClick(findChild(indexNotice, "actionBtn"))
                    tryCompare(indexNotice, "visible", false)
                    verify(kept.item === null || !kept.item.visible, "the refusal waits for My Systems to close")
                }
                page.close()
                tryCompare(page, "visible", false)
            }
            tryVerify(function() { return kept.item !== null && kept.item.opened })
            var notice = kept.item
            compare(notice.titleString, refusal)
            fuzzyCompare(notice.x, (window.contentItem.width - notice.width) / 2, 1)
            compare(lobbySystemListModel.startRefusal, "", "the list hears it was told")
            compare(lobbySystemListModel.calls.filter(function(c) { return c === "acknowledgeStartRefusal()" }).length, 1)
            mouseClick(findChild(notice, "actionBtn"))
            tryCompare(notice, "visible", false)
            item("lobbyOverlay").close()
            item("mySytemOverlay").close()
            wait(50)
            compare(notice.visible, false, "told once")
        }

        // However many systems the index notice names, its text stays inside its panel above
        // OK, the panel inside the window; a text longer than the window scrolls to its end.
        function test_aLongIndexNoticeStaysInsideItsPanel_data() {
            return [ { tag: "45 systems", count: 45 }, { tag: "400 systems", count: 400 } ]
        }

        function test_aLongIndexNoticeStaysInsideItsPanel(data) {
            var names = []
            for (var n = 1; n <= data.count; ++n)
                names.push("System with a long name " + n)
            appSettings.showSystemOnBoarding = false
            lobbySystemListModel.storedSystems = 3
            lobbySystemListModel.indexNotice = "Your saved systems index /home/someone/.local/share/Ombrel/MySystems/"
                    + "mySystems.json is missing. The systems found in /home/someone/.local/share/Ombrel/MySystems "
                    + "are listed again: " + names.join(", ") + ". A new index is stored when you press OK."
            open()
            var notice = item("indexNotice")
            tryCompare(notice, "opened", true)
            var panel = findChild(notice, "backgroundRect")
            var title = findChild(notice, "title")
            var ok = findChild(notice, "actionBtn")
            var area = function(target) {
                var at = target.mapToItem(null, 0, 0)
                return { left: at.x, top: at.y, right: at.x + target.width, bottom: at.y + target.height }
            }
            var panelArea = area(panel)
            verify(panelArea.left >= 0 && panelArea.top >= 0 && panelArea.right <= window.width
                   && panelArea.bottom <= window.height, "the panel lies inside the window")
            // What is shown of the text: its lines within every item around it that clips.
            var shown = area(title)
            shown.bottom = shown.top + title.contentHeight
            var box = null
            for (var around = title.parent; around; around = around.parent) {
                if (around.clip) {
                    var clipped = area(around)
                    shown.top = Math.max(shown.top, clipped.top)
                    shown.bottom = Math.min(shown.bottom, clipped.bottom)
                    box = box || around
                }
            }
            var okArea = area(ok)
            verify(shown.top >= panelArea.top && shown.bottom <= panelArea.bottom, "the text shown lies inside the panel")
            verify(shown.bottom < okArea.top, "the text shown ends above OK")
            compare(title.text, lobbySystemListModel.indexNotice)
            verify(title.contentWidth <= title.width + 1, "no line runs out of the box")
            if (title.contentHeight > shown.bottom - shown.top + 1) {
                verify(box !== null && box.interactive, "a text taller than its box scrolls")
                box.contentY = box.contentHeight - box.height
                var last = title.mapToItem(box, 0, title.contentHeight)
                verify(last.y <= box.height + 1, "scrolled to its end, the last line shows")
            }
            mouseClick(ok)
            tryCompare(notice, "visible", false)
            item("mySytemOverlay").close()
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
            onBoardingWizard.calls = []
            clickAt(indicator)
            tryCompare(list, "opened", true)
            // The tip seen, the wizard opens at once, and the tour's tip waits for it as after
            // the tip's Done: the wizard hears of it once the opened list holds the tour.
            compare(onBoardingWizard.calls, ["asideTaken(OB_DEVICE_DISCOVERY,true)"])
        }
    }
}
