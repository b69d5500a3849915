import QtQuick 2.6
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import ApplicationUpdater 1.0
import "host"

// The main window's prompts and notices: when they are made, what their answers do, the busy
// and status popups, the yes/no dialog and its mask, the update prompt, the found-device
// notices and the offline warning.
MainWindowHost {
    id: host

    MainWindowCase {
        id: testCase
        name: "MainWindowPrompts"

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
    }
}
