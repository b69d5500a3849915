import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The older top bar and side menu on the real application state, loudspeaker system, file
// service and mixer model: renaming the show, set-up and live, the working modes, the menu's
// entries and the saved venues.
OlderAppScreensHost {
    id: host

    TestCase {
        name: "OlderAppScreensMenus"
        when: windowShown

        function bar(name) { return findChild(mainMenu, name) }
        function menu(name) { return findChild(hamMenu, name) }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // A saved venue of that name holding one loudspeaker; the open venue is then a new one.
        function saveVenue(name) {
            host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            fileService.fileName = name
            fileService.save()
            fileService.newVenue()
            host.rig.reset()
            fileService.refreshSavedVenueNames()
        }

        function venueNames() {
            var names = []
            var list = menu("idListFiles")
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                names.push(list.currentItem.objectName.replace("venueRow_", ""))
            }
            list.currentIndex = 0
            list.positionViewAtBeginning()
            return names
        }

        function rename(text) {
            mouseClick(bar("venueName"))
            compare(mainMenu.editingFileName, true)
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_Delete)
            typeText(text)
            keyClick(Qt.Key_Return)
        }

        function init() {
            host.rig.reset()
            appState.inMixerMode = false
            appState.allowMixers = true
            appState.pageState = AppState.Speakers
            host.hamMenuVis = false
            messageDialog.visible = false
            messageDialog.text = ""
            mainMenu.editingFileName = false
        }

        function test_1_noSavedVenues() {
            host.hamMenuVis = true
            fileService.refreshSavedVenueNames()
            compare(menu("idListFiles").count, 0)
            compare(menu("editItm").enabled, false)
            compare(String(menu("editText").color), "#808080", "grey")
            mouseClick(menu("editItm"))
            compare(hamMenu.inEditFilesMode, false)
            compare(menu("deleteBtn").visible, false)
        }

        function test_versionAndTheMixerRows() {
            host.hamMenuVis = true
            compare(menu("idAppVersion").text, "Ver: 1.1.3")
            var guideY = menu("userGuideItem").y
            compare(menu("checkConnectionsItem").visible, true)
            appState.allowMixers = false
            compare(menu("checkConnectionsItem").visible, false)
            compare(menu("runSoundCheckItem").visible, false)
            tryCompare(menu("userGuideItem"), "y", guideY - 2 * hamMenu.itemHt)
            compare(bar("mixerMode").visible, false)
            compare(bar("speakerMode").visible, false)
        }

        function test_inertMixerEntriesKeepTheMenuOpen() {
            host.hamMenuVis = true
            mouseClick(menu("checkConnectionsItem"))
            mouseClick(menu("runSoundCheckItem"))
            compare(host.hamMenuVis, true)
        }

        function test_entriesCloseTheMenuAndOpenTheirDialog_data() {
            return [
                { tag: "Settings", entry: "settingsItem", shown: "settingsDlg" },
                { tag: "Wi-Fi", entry: "wifiItem", shown: "wapDialog" },
                { tag: "Firmware Update", entry: "firmwareUpdateItem", shown: "firmwareDlg1", flag: "inFirmwareUpdate" },
                { tag: "User Guide", entry: "userGuideItem", shown: "onBoardSystemSetup", flag: "inUserGuide" },
                { tag: "Wi-Fi Diagnostics", entry: "speakerDiag", shown: "diagdlg" }
            ]
        }

        function test_entriesCloseTheMenuAndOpenTheirDialog(data) {
            host.hamMenuVis = true
            var dialog = host[data.shown]
            dialog.visible = false
            if (data.flag)
                host[data.flag] = false
            mouseClick(menu(data.entry))
            compare(host.hamMenuVis, false)
            tryCompare(dialog, "visible", true)
            if (data.flag)
                compare(host[data.flag], true)
            if (data.entry === "wifiItem") {
                compare(wapDialog.onBoard, false)
                compare(disableMask.visible, true)
            }
            dialog.visible = false
            disableMask.visible = false
            host.inUserGuide = false
        }

        function test_newStartsAVenueAndNamesIt() {
            speakersModel.setEditSpeakers(false)
            host.hamMenuVis = true
            mouseClick(menu("newRect"))
            compare(host.hamMenuVis, false)
            compare(host.currentState, "Landing")
            compare(appState.pageState, AppState.MixerLanding)
            compare(speakersModel.editSpeakers, true)
            compare(speakersModel.selectedGroupType, QmlEnums.SystemGroup)
            compare(hamMenu.inEditFilesMode, true)
            compare(mainMenu.editingFileName, true)
            host.hamMenuVis = true
            compare(hamMenu.inEditFilesMode, false, "opening the menu returns to browse mode")
            compare(mainMenu.editingFileName, false)
        }

        function test_venuesAreTickedAndDeleted() {
            saveVenue("Alpha")
            saveVenue("Beta")
            fileService.readVenue("Beta")
            compare(fileService.fileName, "Beta")
            host.hamMenuVis = true
            verify(venueNames().indexOf("Alpha") >= 0)
            mouseClick(menu("editItm"))
            compare(hamMenu.inEditFilesMode, true)
            compare(menu("deleteBtn").visible, true)
            var alpha = findChild(menu("venueRow_Alpha"), "venueCheck")
            var beta = findChild(menu("venueRow_Beta"), "venueCheck")
            compare(alpha.btnVisible, true)
            compare(beta.enabled, false, "the open venue cannot be ticked")
            compare(String(beta.txtColor), String(QmlColors.gray120))
            mouseClick(beta)
            compare(beta.isChecked, false)
            mouseClick(alpha)
            compare(alpha.isChecked, true)
            mouseClick(menu("deleteBtn"))
            compare(venueNames().indexOf("Alpha"), -1)
            verify(venueNames().indexOf("Beta") >= 0)
            mouseClick(menu("editItm"))
            compare(hamMenu.inEditFilesMode, false)
            compare(findChild(menu("venueRow_Beta"), "venueCheck").enabled, true)
        }

        function test_aBrowsedVenueIsLoaded() {
            saveVenue("Gamma")
            host.hamMenuVis = true
            mouseClick(findChild(menu("venueRow_Gamma"), "venueCheck"))
            compare(host.hamMenuVis, false)
            compare(host.loadingVenueName, "Gamma")
            tryCompare(fileService, "fileName", "Gamma")
            compare(speakersModel.editSpeakers, true)
        }

        function test_renameRefusals_data() {
            return [
                { tag: "blank", text: "   ", message: "Name cannot be blank" },
                { tag: "in use", text: "Delta", message: "Delta is already being used. Please choose another name." }
            ]
        }

        function test_renameRefusals(data) {
            saveVenue("Delta")
            speakersModel.setEditSpeakers(true)
            var before = fileService.fileName
            rename(data.text)
            compare(messageDialog.text, data.message)
            compare(messageDialog.visible, true)
            compare(fileService.fileName, before)
            compare(bar("venueName").text, before)
            compare(mainMenu.editingFileName, false)
        }

        function test_renameTakesATrimmedName() {
            speakersModel.setEditSpeakers(true)
            rename("  Summer Gig  ")
            compare(fileService.fileName, "Summer Gig")
            compare(bar("venueName").text, "Summer Gig")
            compare(messageDialog.visible, false)
        }

        function test_aNameThatIsNoPlainFileNameIsRefused() {
            speakersModel.setEditSpeakers(true)
            var before = fileService.fileName
            rename("../Elsewhere")
            compare(fileService.fileName, before)
            compare(bar("venueName").text, before)
        }

        function test_renameWhileTheMenuIsOpen() {
            speakersModel.setEditSpeakers(true)
            var before = fileService.fileName
            mouseClick(bar("venueName"))
            host.hamMenuVis = true
            typeText("X")
            keyClick(Qt.Key_Return)
            compare(fileService.fileName, before)
            compare(mainMenu.editingFileName, false)
            compare(bar("venueName").text, before)
        }

        function test_clickOutsideDropsTheTypedName() {
            speakersModel.setEditSpeakers(true)
            var before = fileService.fileName
            mouseClick(bar("venueName"))
            typeText("Y")
            mouseClick(host, host.width / 2, host.height * 0.6)
            compare(mainMenu.editingFileName, false)
            compare(fileService.fileName, before)
            compare(bar("venueName").text, before)
        }

        function test_nameIsNotEditedOutsideSetUp() {
            speakersModel.setEditSpeakers(false)
            mouseClick(bar("venueName"))
            compare(mainMenu.editingFileName, false)
        }

        function test_endingSetUpSavesTheShow() {
            speakersModel.setEditSpeakers(true)
            host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            fileService.fileName = "Epsilon"
            speakersModel.setEditSpeakers(false)
            fileService.refreshSavedVenueNames()
            host.hamMenuVis = true
            verify(venueNames().indexOf("Epsilon") >= 0)
        }

        function test_setupToggleInLoudspeakerMode() {
            speakersModel.setEditSpeakers(false)
            var editMixer = mixerModel.editMixer
            var toggle = bar("setupLiveToggle")
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(speakersModel.editSpeakers, true)
            compare(speakersModel.selectedGroupType, QmlEnums.SystemGroup)
            mouseClick(toggle)
            compare(speakersModel.editSpeakers, false)
            compare(mixerModel.editMixer, editMixer, "the mixer is not touched")
        }

        function test_setupToggleInMixerMode() {
            appState.inMixerMode = true
            speakersModel.setEditSpeakers(false)
            var toggle = bar("setupLiveToggle")
            toggle.checked = false
            mouseClick(toggle)
            compare(mixerModel.editMixer, true)
            compare(speakersModel.editSpeakers, false, "the loudspeakers are not touched")
            mouseClick(toggle)
            compare(mixerModel.editMixer, false)
        }

        function test_modeIcons() {
            popup.open()
            mouseClick(bar("mixerMode"))
            compare(appState.inMixerMode, true)
            compare(appState.pageState, appState.initialMixer ? AppState.MixerLanding : AppState.Mixer)
            compare(bar("mixerMode").opacity, 1)
            compare(bar("uiboxes").visible, true)
            compare(bar("uiboxes").selectedIndex, -1, "no mixer connected")
            mouseClick(bar("speakerMode"))
            compare(appState.inMixerMode, false)
            compare(appState.pageState, AppState.Speakers)
            compare(popup.opened, false)
            compare(bar("speakerMode").opacity, 1)
            compare(bar("uiboxes").visible, false)
        }

        function test_barClicksClearTheSelection() {
            var clicks = 0
            var count = function() { ++clicks }
            mainMenu.mainMenuMouseClick.connect(count)
            speakersModel.selectedSpeaker = host.rig.addProduct("TarnF1")
            mouseClick(mainMenu, 10, mainMenu.height / 2)
            compare(speakersModel.selectedSpeaker, null)
            compare(clicks, 1)

            speakersModel.selectedSpeaker = host.rig.addProduct("TarnF1")
            appState.pageState = AppState.ChEQ
            var toggle = bar("setupLiveToggle")
            var checked = toggle.checked
            mouseClick(mainMenu, 10, mainMenu.height / 2)
            mouseClick(toggle)
            mainMenu.mainMenuMouseClick.disconnect(count)
            compare(clicks, 1)
            verify(speakersModel.selectedSpeaker !== null)
            compare(toggle.checked, checked, "no control of the bar reacts")
        }

        function test_testButtonsHiddenWithoutTestControls() {
            compare(bar("idButtons").allow, false)
            compare(bar("testButtonM").visible, false)
            compare(bar("testButtonX").visible, false)
        }
    }
}
