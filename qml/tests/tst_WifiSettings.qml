import QtQuick 2.6
import QtTest 1.2
import "host"
import "../../testsupport/WpaPassPhraseCases.js" as Wpa

// The loudspeaker network guide, the Wi-Fi settings dialog and its result page with the real
// application state and settings, no loudspeaker found.
SetupHost {
    id: host

    TestCase {
        name: "WifiSettings"
        when: windowShown

        function child(parentItem, name) {
            return findChild(parentItem, name)
        }

        function openSettings() {
            wapOverlay.open()
            wapDialog.visible = true
            tryCompare(wapOverlay, "opened", true)
        }

        function init() {
            wapOverlay.close()
            wapDialog.visible = false
            wapDialog3.visible = false
            onBoardingSpeakerOverlay.close()
            speakerOnBoardingDiag1.visible = false
            appSettings.showSpeakerOnBoarding = false
            appState.inMixerMode = false
            lobbySystemListModel.currentSystemTypeIndex = 0
            onBoardingWizard.reset()
        }

        function test_aFirstRunStartsEmptyWithNoSecurityAndSetDisabled() {
            appSettings.ssid = ""
            appSettings.password = ""
            appSettings.securityType = 0
            openSettings()
            compare(child(wapDialog, "ssidField").text, "")
            compare(child(wapDialog, "pwdField").text, "")
            compare(child(wapDialog, "security0").isChecked, true)
            compare(child(wapDialog, "security2").isChecked, false)
            var set = child(wapDialog, "setButton")
            compare(set.enabled, false)
            compare(String(set.backgroundRect.color), "#9b9b9b")
        }

        // The search for a loudspeaker's own network runs exactly while the dialog is shown:
        // asked for on opening and again every interval, withdrawn when the overlay closes.
        function test_theAccessPointSearchLastsAsLongAsTheDialog() {
            var timer = child(wapDialog, "apSearchTimer")
            compare(timer.running, false)
            openSettings()
            compare(appState.apModeSearch, true)
            compare(timer.running, true)
            compare(timer.interval, 5000)
            mouseClick(child(wapDialog, "wapCloseButton"))
            tryCompare(wapOverlay, "visible", false)
            compare(appState.apModeSearch, false, "closing withdraws the search")
            compare(timer.running, false)
            compare(wapDialog.visible, false)
        }

        // A comma would split the provisioning line: "Set" refuses and says why, storing nothing.
        function test_aCommaIsRefusedWithAMessage_data() {
            return [
                { tag: "in the name", ssid: "Stage,Left", pwd: "secret" },
                { tag: "in the pass phrase", ssid: "Stage", pwd: "sec,ret" },
            ]
        }

        function test_aCommaIsRefusedWithAMessage(data) {
            appSettings.ssid = "Before"
            openSettings()
            child(wapDialog, "ssidField").text = data.ssid
            child(wapDialog, "pwdField").text = data.pwd
            mouseClick(child(wapDialog, "setButton"))
            var refusal = child(wapDialog, "refusalText")
            verify(refusal.visible)
            verify(refusal.text.indexOf("comma") >= 0, refusal.text)
            compare(appSettings.ssid, "Before")
            compare(wapDialog.visible, true)
            compare(wapDialog3.visible, false)
        }

        // "Set" with WPA2 takes a pass phrase of 8 to 63 printable ASCII characters or of 64
        // hexadecimal digits, counted as its network counts them, and refuses any other, naming
        // the character or the length and the rule, and storing nothing; with no security any
        // pass phrase goes.
        function test_aWpa2PassPhraseFollowsItsRule_data() {
            var rows = Wpa.wpaPassPhraseCases().map(function(c) {
                return { tag: c.tag, security: 2, pwd: c.pwd, culprit: c.culprit }
            })
            rows.push({ tag: "empty, no security", security: 0, pwd: "", culprit: "" })
            rows.push({ tag: "40 x a-umlaut, no security", security: 0, pwd: "\u00e4".repeat(40), culprit: "" })
            return rows
        }

        function test_aWpa2PassPhraseFollowsItsRule(data) {
            appSettings.ssid = "Before"
            appSettings.password = "before phrase"
            appSettings.securityType = data.security
            openSettings()
            child(wapDialog, "ssidField").text = "Stage"
            child(wapDialog, "pwdField").text = data.pwd
            compare(child(wapDialog, "pwdField").text, data.pwd, "the field holds the pass phrase as given")
            mouseClick(child(wapDialog, "setButton"))
            var refusal = child(wapDialog, "refusalText")
            if (data.culprit === "") {
                compare(refusal.visible, false, refusal.text)
                compare(appSettings.ssid, "Stage")
                compare(appSettings.password, data.pwd)
                compare(wapDialog3.visible, true, "the result page follows")
            } else {
                verify(refusal.visible, "Set refuses")
                compare(refusal.text, "The Wi-Fi network was not sent: the password " + data.culprit + Wpa.wpaRule() + ".")
                compare(appSettings.ssid, "Before", "nothing is stored")
                compare(appSettings.password, "before phrase")
                compare(wapDialog.visible, true, "the form stays for a correction")
                compare(wapDialog3.visible, false)
            }
            appSettings.securityType = 0
        }

        // Tab goes from the network name on to the pass phrase, and Shift+Tab back.
        function test_tabGoesFromTheNameToThePassPhrase() {
            openSettings()
            var name = child(wapDialog, "ssidField")
            var pwd = child(wapDialog, "pwdField")
            mouseClick(name)
            verify(name.activeFocus, "a click puts the cursor into the name")
            keyClick(Qt.Key_Tab)
            verify(pwd.activeFocus, "Tab moves it to the pass phrase")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(name.activeFocus, "Shift+Tab moves it back to the name")
        }

        function test_setTrimsStoresAndShowsTheResultPage() {
            openSettings()
            child(wapDialog, "ssidField").text = "  Stage Net  "
            child(wapDialog, "pwdField").text = " my secret "
            mouseClick(child(wapDialog, "security2"))
            mouseClick(child(wapDialog, "setButton"))
            compare(appSettings.ssid, "Stage Net")
            compare(appSettings.password, "my secret")
            compare(appSettings.securityType, 2)
            compare(appState.wapSSID, "Stage Net")
            compare(appState.wapPwd, "my secret")
            compare(appState.wapSecurity, 2)
            // A loudspeaker-only system goes on to the result page inside the same overlay.
            compare(wapDialog.visible, false)
            compare(wapDialog3.visible, true)
            fuzzyCompare(wapOverlay.height, 700 * scaleFactor, 1e-6)
            compare(child(wapDialog3, "reportText").visible, false)

            // With no loudspeaker found, running the settings again starts at the guide.
            mouseClick(child(wapDialog3, "runAgainButton"))
            tryCompare(wapOverlay, "visible", false)
            compare(wapDialog3.visible, false)
            tryCompare(onBoardingSpeakerOverlay, "opened", true)
            compare(speakerOnBoardingDiag1.visible, true)
            compare(speakerOnBoardingDiag1.state, "Page1")
        }

        function test_aChosenSecurityStaysAndTypedTextIsReplaced() {
            appSettings.ssid = "Stored"
            openSettings()
            child(wapDialog, "ssidField").text = "typed, not set"
            mouseClick(child(wapDialog, "security1"))
            mouseClick(child(wapDialog, "wapCloseButton"))
            tryCompare(wapOverlay, "visible", false)
            compare(appSettings.securityType, 1)
            compare(appState.wapSecurity, 1)
            openSettings()
            compare(child(wapDialog, "ssidField").text, "Stored")
            compare(child(wapDialog, "security1").isChecked, true)
        }

        function test_showPasswordUnmasksTheField() {
            appState.showPwd = false
            openSettings()
            var field = child(wapDialog, "pwdField")
            compare(field.echoMode, TextInput.Password)
            mouseClick(child(wapDialog, "showPasswordItem"))
            compare(appState.showPwd, true)
            compare(field.echoMode, TextInput.Normal)
            appState.showPwd = false
        }

        // "Show Password" is a check box of the pass phrase's own, square, outside the row of
        // round security choices and clear of it, so that it does not read as a fourth choice.
        function test_showPasswordStandsApartFromTheSecurityChoices() {
            openSettings()
            var box = child(wapDialog, "showPasswordItem")
            var row = child(wapDialog, "securityRow")
            for (var up = box.parent; up !== null; up = up.parent)
                verify(up !== row, "\"Show Password\" is not one of the security row's items")
            var b = box.mapToItem(wapDialog, 0, 0)
            var r = row.mapToItem(wapDialog, 0, 0)
            verify(b.y + box.height <= r.y || b.y >= r.y + row.height,
                   "\"Show Password\" (" + b.y + " to " + (b.y + box.height) + ") is clear of the security row ("
                   + r.y + " to " + (r.y + row.height) + ")")
            verify(box.bgCheckBx.radius < box.bgCheckBx.width / 4, "a square check box")
            compare(box.checkText.text, "Show Password")
        }

        function test_theHelpPromptClosesOnlyByItsButton() {
            openSettings()
            var help = child(wapDialog, "helpPropmt")
            mouseClick(child(wapDialog, "helpButton"))
            tryCompare(help, "opened", true)
            keyClick(Qt.Key_Escape)
            compare(help.visible, true)
            mouseClick(child(help.background, "actionBtn"))
            tryCompare(help, "visible", false)
        }

        // While the loudspeaker onboarding is pending the guide can only go on to the settings.
        function test_theGuidesPagesAndItsCloseIcon_data() {
            return [
                { tag: "Page1", connect: false, network: false, previous: false, skip: true },
                { tag: "Page2", connect: true, network: false, previous: true, skip: true },
                { tag: "Page3", connect: false, network: true, previous: true, skip: true },
                { tag: "Page4", connect: false, network: false, previous: true, skip: false },
            ]
        }

        function test_theGuidesPagesAndItsCloseIcon(data) {
            appSettings.showSpeakerOnBoarding = true
            onBoardingSpeakerOverlay.open()
            speakerOnBoardingDiag1.visible = true
            speakerOnBoardingDiag1.state = data.tag
            var pages = speakerOnBoardingDiag1
            compare(child(pages, "closeButton").visible, false)
            compare(child(pages, "connectItem").visible, data.connect)
            compare(child(pages, "networkItem").visible, data.network)
            compare(child(pages, "previousBtn").visible, data.previous)
            compare(child(pages, "skipBtn").visible, data.skip)
            compare(child(pages, "nextBtn").visible, true)
            appSettings.showSpeakerOnBoarding = false
            compare(child(pages, "closeButton").visible, true, "shown at once when the onboarding is done")
            mouseClick(child(pages, "closeButton"))
            tryCompare(onBoardingSpeakerOverlay, "visible", false)
            compare(pages.state, data.tag, "the page is kept")
        }

        function test_aLostMixerInMixerModeClosesTheGuide() {
            onBoardingSpeakerOverlay.open()
            speakerOnBoardingDiag1.visible = true
            speakerOnBoardingDiag1.state = "Page3"
            tryCompare(onBoardingSpeakerOverlay, "opened", true)
            mixerModel.isDisconnected = false
            mixerModel.isDisconnected = true
            compare(onBoardingSpeakerOverlay.visible, true, "in loudspeaker mode nothing happens")
            appState.inMixerMode = true
            mixerModel.isDisconnected = false
            mixerModel.isDisconnected = true
            tryCompare(onBoardingSpeakerOverlay, "visible", false)
            compare(speakerOnBoardingDiag1.visible, false)
            compare(speakerOnBoardingDiag1.state, "Page1")
        }

        // Closing with the loudspeaker onboarding due starts the tips at the found loudspeakers.
        function test_closingStartsTheTipsWhenTheOnboardingIsDue() {
            appSettings.showSpeakerOnBoarding = true
            openSettings()
            mouseClick(child(wapDialog, "wapCloseButton"))
            compare(appSettings.showSpeakerOnBoarding, false)
            compare(onBoardingWizard.stepID, "OB_DISCOVERED_SPEAKERS")
            onboardingBase.close()
        }
    }
}
