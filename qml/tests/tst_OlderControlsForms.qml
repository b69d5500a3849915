import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///qml/panels"
import "qrc:///Popups"
import "host"

// The older name form and onboarding pages on the real application state and venue files:
// the name form's answers, the welcome box's three ways on and its help switch, the saved
// venue list with its one mark, the band and venue names and the refusal of venue names that
// cannot be file names, the steps of the last Wi-Fi page, the Wi-Fi information pages, the
// system information box and the waiting panel that opens a venue.
OlderControlsHost {
    id: host

    Component {
        id: formComponent
        TextInputForm {
            z: 30
            visible: false
        }
    }

    Component {
        id: infoComponent
        Item {
            property alias panel: thePanel
            anchors.fill: parent
            WifiSettingInfo {
                id: thePanel
            }
        }
    }

    SignalSpy { id: okSpy; signalName: "ok" }
    SignalSpy { id: cancelSpy; signalName: "cancel" }
    SignalSpy { id: messageSpy; signalName: "NotifyStatusMessage" }

    TestCase {
        name: "OlderControlsForms"
        when: windowShown

        function initTestCase() {
            verify(host.rig !== null)
            messageSpy.target = fileService
        }

        function init() {
            host.onBoarding = true
            host.loadingVenueName = ""
            for (var i = 0; i < host.screens.children.length; ++i)
                host.screens.children[i].visible = false
            host.wapDialog.visible = false
            host.disableMask.visible = false
            messageSpy.clear()
        }

        function cleanup() {
            host.rig.reset()
            var names = []
            for (var i = 0; i < fileService.savedVenueNames.rowCount; ++i)
                names.push(fileService.savedVenueNames.data(fileService.savedVenueNames.index(i, 0), 257))
            fileService.removeFiles(names)
            fileService.newVenue()
        }

        function button(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item !== null, name)
            return item
        }

        // A saved venue of that name, with one loudspeaker so that it is a venue; then a new,
        // empty venue.
        function saveVenue(name) {
            host.rig.placeInGroup(host.rig.addProduct("TarnF2"), QmlEnums.LeftMain)
            fileService.fileName = name
            appState.setModelDirty()
            fileService.save()
            host.rig.reset()
            fileService.newVenue()
            verify(fileService.savedVenueNames.rowCount > 0)
        }

        function openForm(value) {
            var form = createTemporaryObject(formComponent, host)
            okSpy.target = form
            cancelSpy.target = form
            okSpy.clear()
            cancelSpy.clear()
            form.value = value
            form.visible = true
            waitForRendering(form)
            return form
        }

        // OK passes any non-empty text on unchanged, spaces and all; an empty field cancels.
        function test_theFormAnswers_data() {
            return [
                { tag: "a name", value: "Friday Gig", ok: true },
                { tag: "spaces only", value: "   ", ok: true },
                { tag: "a path stays the user's text", value: "../up", ok: true },
                { tag: "empty", value: "", ok: false }
            ]
        }

        function test_theFormAnswers(data) {
            var form = openForm(data.value)
            verify(host.disableMask.visible, "the window is dimmed behind the form")
            mouseClick(button(form, "okButton"))
            compare(okSpy.count, data.ok ? 1 : 0)
            compare(cancelSpy.count, data.ok ? 0 : 1)
            if (data.ok)
                compare(okSpy.signalArguments[0][0], data.value)
            verify(!form.visible)
            verify(!host.disableMask.visible)
        }

        function test_returnAcceptsAndCancelDismisses() {
            var form = openForm("Sunday")
            var field = button(form, "idInput")
            verify(field.activeFocus)
            compare(field.selectedText, "Sunday", "showing the form selects the preset name")
            keyClick("M")
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], "Ma")
            verify(!form.visible)

            form.visible = true
            mouseClick(button(form, "cancelButton"))
            compare(cancelSpy.count, 1)
            compare(okSpy.count, 1)
            verify(!form.visible)
        }

        // The screen that places the form names the venue after the answer; the venue files
        // take only plain names.
        function test_theNameBecomesAFileOnlyWhenPlain() {
            var form = openForm("")
            form.ok.connect(function (name) { appState.venueName = name })
            form.value = "../Escape"
            form.visible = true
            mouseClick(button(form, "okButton"))
            compare(okSpy.count, 1)
            compare(messageSpy.count, 1)
            compare(messageSpy.signalArguments[0][0], "Not a plain venue name: \"../Escape\"")
            compare(fileService.fileName, "New Show")

            form.value = "Friday Gig"
            form.visible = true
            mouseClick(button(form, "okButton"))
            compare(fileService.fileName, "Friday Gig")
            compare(messageSpy.count, 1)
        }

        function test_aDialogButtonKeepsItsCaptionInEveryLook() {
            var form = openForm("")
            var ok = button(form, "okButton")
            var caption = findChild(ok, "idText")
            mouseClick(ok)
            verify(ok.buttonUp, "the dialog button never flips")
            compare(ok.textColor, Qt.rgba(1, 1, 1, 1))
            compare(ok.backgroundColor, QmlColors.darkBlue)
            ok.text = "SAVE"
            compare(caption.text, "SAVE")
            ok.enabled = false
            compare(caption.text, "SAVE")
            ok.buttonUp = false
            ok.enabled = true
            compare(caption.text, "SAVE")
        }

        function test_theWelcomeBoxLeadsOn() {
            var welcome = host.onboard1
            welcome.visible = true
            var existing = button(welcome, "existingBtn")
            var newSystem = button(welcome, "newSysBtn")
            var skip = button(welcome, "cancelBtn")
            verify(!existing.visible, "no saved show file, nothing to open")
            var gap = skip.y - newSystem.y
            saveVenue("Club")
            verify(existing.visible, "a saved show file is offered as it appears")
            compare(skip.y - newSystem.y, gap, "the buttons keep their places")

            fileService.fileName = "Named"
            mouseClick(newSystem)
            verify(!welcome.visible)
            verify(host.onboardConnect.visible)
            compare(newSystem.buttonUp, false)
            compare(fileService.fileName, "New Show", "a new venue starts without a name")

            host.onboardConnect.visible = false
            welcome.visible = true
            mouseClick(existing)
            verify(!welcome.visible)
            verify(host.onBoardExistingVenue.visible)
            compare(existing.buttonUp, false)

            host.onBoardExistingVenue.visible = false
            welcome.visible = true
            mouseClick(skip)
            verify(!welcome.visible)
            verify(!host.onBoarding)
        }

        // The check item switches help off and stores it; twice restores it.
        function test_theHelpQuestionIsStored() {
            var welcome = host.onboard1
            welcome.visible = true
            var check = button(welcome, "hideHelpbtn")
            appState.showHelp = true
            appState.writeSystemSettings()
            mouseClick(check)
            compare(appState.showHelp, false)
            verify(check.isChecked)
            appState.showHelp = true
            appState.readSystemSettings()
            compare(appState.showHelp, false, "the choice was stored")
            mouseClick(check)
            compare(appState.showHelp, true)
            verify(!check.isChecked)
            appState.showHelp = false
            appState.readSystemSettings()
            compare(appState.showHelp, true)
        }

        function test_oneVenueIsMarkedAndOpened() {
            saveVenue("Alpha")
            saveVenue("Beta")
            var dialog = host.onBoardExistingVenue
            dialog.visible = true
            var list = button(dialog, "idListFiles")
            tryCompare(list, "count", 2)
            waitForRendering(dialog)
            var rows = []
            for (var i = 0; i < 2; ++i)
                rows.push(list.itemAtIndex(i).children[0])
            compare(rows[0].txt, "Alpha")
            mouseClick(rows[0])
            verify(rows[0].isChecked)
            mouseClick(rows[1])
            verify(!rows[0].isChecked)
            verify(rows[1].isChecked)
            mouseClick(rows[1])
            verify(!rows[1].isChecked, "clicking the marked row leaves none marked")
            mouseClick(rows[1])

            mouseClick(button(dialog, "openBtn"))
            compare(fileService.fileName, "Beta")
            verify(!dialog.visible)
            verify(!host.onBoarding)
        }

        function test_openingWithNothingMarkedEndsTheOnboarding() {
            saveVenue("Alpha")
            var dialog = host.onBoardExistingVenue
            dialog.visible = true
            mouseClick(button(dialog, "openBtn"))
            verify(!dialog.visible)
            verify(!host.onBoarding)
            compare(messageSpy.count, 1, "the file service says why nothing opened")
            compare(fileService.fileName, "New Show")

            dialog.visible = true
            mouseClick(button(dialog, "backBtn"))
            verify(!dialog.visible)
            verify(host.onboard1.visible)
        }

        function test_theNamesReachTheApplicationState() {
            var page = host.onboardConnect
            page.visible = true
            var band = button(page, "bandName")
            var venue = button(page, "venueName")
            band.text = "The Quiet Ones"
            compare(appState.bandName, "The Quiet Ones")
            venue.text = "Harbour Hall"
            compare(fileService.fileName, "Harbour Hall")
            compare(button(page, "venueMessage").text, "")

            mouseClick(button(page, "nextBtn"))
            verify(!page.visible)
            verify(host.onBoardWifi1.visible)
            compare(appState.bandName, "The Quiet Ones")
            compare(appState.venueName, "Harbour Hall")

            // Shown again, the page shows the name given elsewhere meanwhile.
            fileService.fileName = "Elsewhere"
            page.visible = true
            compare(venue.text, "Elsewhere")
            mouseClick(button(page, "backBtn"))
            verify(host.onboard1.visible)
            compare(appState.bandName, "The Quiet Ones")
        }

        // A venue name that cannot be a file name is refused: the page says why and stays.
        function test_aVenueNameThatIsNoFileNameIsRefused_data() {
            return [
                { tag: "empty", name: "", message: "Venue name cannot be blank" },
                { tag: "spaces only", name: "   ", message: "Venue name cannot be blank" },
                { tag: "a folder", name: "gigs/Harbour", message: "Not a plain venue name: \"gigs/Harbour\"" },
                { tag: "up a level", name: "..", message: "Not a plain venue name: \"..\"" }
            ]
        }

        function test_aVenueNameThatIsNoFileNameIsRefused(data) {
            var page = host.onboardConnect
            page.visible = true
            var venue = button(page, "venueName")
            venue.text = "Kept"
            compare(fileService.fileName, "Kept")
            venue.text = data.name
            compare(button(page, "venueMessage").text, data.message)
            compare(fileService.fileName, "Kept")
            mouseClick(button(page, "nextBtn"))
            verify(page.visible, "NEXT stays while the name is refused")
            verify(!host.onBoardWifi1.visible)
            compare(fileService.fileName, "Kept")

            venue.text = "Kept Again"
            compare(button(page, "venueMessage").text, "")
            mouseClick(button(page, "nextBtn"))
            verify(!page.visible)
        }

        function test_theWifiPageSteps() {
            var page = host.onBoardWifi3
            page.pageNo = 1
            page.visible = true
            var back = button(page, "backBtn")
            var next = button(page, "nextBtn")
            verify(button(page, "txt0").visible)
            mouseClick(next)
            compare(page.pageNo, 2)
            verify(button(page, "title0").visible)
            verify(button(page, "txt1").visible)
            verify(!button(page, "txt0").visible && !button(page, "txt2").visible)
            mouseClick(next)
            compare(page.pageNo, 3)
            verify(button(page, "title1").visible)
            compare(button(page, "title1").text, "Initial Tarn Setup Complete")
            verify(!button(page, "title0").visible)
            mouseClick(next)
            verify(!page.visible)
            verify(host.onBoardSystemSetup.visible)
            compare(page.pageNo, 3, "the page opens again at the step it was left")
            compare(next.buttonUp, false)

            page.visible = true
            mouseClick(back)
            mouseClick(back)
            compare(page.pageNo, 1)
            mouseClick(back)
            verify(!page.visible)
            verify(host.wapDialog.visible)
            compare(page.pageNo, 1)
        }

        function test_theWifiInformationPages() {
            var panel = createTemporaryObject(infoComponent, host).panel
            var text = button(panel, "instrtxt")
            compare(panel.state, "Page1")
            verify(text.text.indexOf(" to connect to the internal Belvane RIVO Mixer Wi-Fi first. \n") > 0)
            verify(button(panel, "skipBtn").visible)
            verify(!button(panel, "previousBtn").visible)
            var counts = { nextBtnClicked: 0, skipBtnClicked: 0, previousBTnClicked: 0 }
            panel.nextBtnClicked.connect(function () { ++counts.nextBtnClicked })
            panel.skipBtnClicked.connect(function () { ++counts.skipBtnClicked })
            panel.previousBTnClicked.connect(function () { ++counts.previousBTnClicked })
            mouseClick(button(panel, "submitBtn"))
            mouseClick(button(panel, "skipBtn"))
            compare(counts.nextBtnClicked, 1)
            compare(counts.skipBtnClicked, 1)
            compare(panel.state, "Page1", "the buttons do not turn the page")

            panel.state = "Page2"
            compare(text.text, "Now, choose an External Wi-Fi Network \n that you want to connect your Ombrel. ")
            verify(!button(panel, "skipBtn").visible)
            verify(button(panel, "previousBtn").visible)
            mouseClick(button(panel, "previousBtn"))
            compare(counts.previousBTnClicked, 1)
            var closed = host.wifiSettingInfoOverlay.closeCount
            mouseClick(button(panel, "closeButton"))
            compare(host.wifiSettingInfoOverlay.closeCount, closed + 1)
        }

        function test_theInformationBoxCloses() {
            var box = host.startupInfo
            box.visible = true
            var close = button(box, "closeBtn")
            verify(close.buttonUp)
            mouseClick(close)
            verify(!box.visible)
            box.visible = true
            compare(close.buttonUp, false, "the button keeps the text button's toggling")
        }

        function test_theWaitingPanelOpensThePendingVenue() {
            saveVenue("Pending")
            var panel = host.waitingDlg
            panel.visible = true
            verify(panel.visible, "no pending venue: the panel waits")
            compare(fileService.fileName, "New Show")
            panel.visible = false

            host.loadingVenueName = "Pending"
            panel.visible = true
            verify(!panel.visible)
            compare(fileService.fileName, "Pending")
            compare(messageSpy.count, 0)
        }
    }
}
