import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The older landing screen and the system options dialog, on the real application state and
// loudspeaker system.
OlderAppScreensHost {
    id: host

    TestCase {
        name: "OlderAppScreensOptions"
        when: windowShown

        function child(name) { return findChild(settingsDlg, name) }

        function setText(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function init() {
            host.rig.reset()
            host.showTestControls = true
            appState.meterUpdateInterval = "150"
            appState.faderUpdateInterval = "50"
            appState.discoUpdateInterval = "10"
            appState.keepAliveTimeoutInterval = "30"
            appState.audibleLocate = false
            settingsDlg.visible = true
        }

        function cleanup() {
            settingsDlg.visible = false
            host.showTestControls = false
        }

        function test_landingPromptFollowsThePage() {
            var prompt = findChild(landing, "mixerPromptRect")
            appState.pageState = AppState.Speakers
            compare(prompt.visible, false)
            appState.pageState = AppState.MixerLanding
            compare(prompt.visible, true)
            compare(findChild(landing, "tapText").text, "Tap a source to create a new mixer or...")
            var button = findChild(landing, "connectMixer")
            var clicked = 0
            button.btnClicked.connect(function() { ++clicked })
            mouseClick(button)
            compare(clicked, 0, "the mouse area over the button takes the click")
            compare(button.buttonUp, true)
            compare(appState.pageState, AppState.MixerLanding)
            appState.pageState = AppState.Speakers
            compare(prompt.visible, false)
        }

        function test_theMaskFollowsTheDialog() {
            compare(disableMask.visible, true)
            mouseClick(child("closeBtn"))
            compare(settingsDlg.visible, false)
            compare(disableMask.visible, false)
        }

        function test_intervalsAreNormalisedStoredAndShown_data() {
            return [
                { tag: "meter rounds to 150", field: "meterRateInput", text: "100",
                  member: "meterUpdateInterval", key: "System/MeterUpdateInterval", shown: "150" },
                { tag: "fader rounds down to 0", field: "faderRateInput", text: "20",
                  member: "faderUpdateInterval", key: "System/FaderUpdateInterval", shown: "0" },
                { tag: "zero is kept", field: "meterRateInput", text: "0",
                  member: "meterUpdateInterval", key: "System/MeterUpdateInterval", shown: "0" },
                { tag: "keep-alive", field: "keepAliveTimeoutInput", text: "120",
                  member: "keepAliveTimeoutInterval", key: "System/KeepAliveTimeoutInterval", shown: "120" }
            ]
        }

        function test_intervalsAreNormalisedStoredAndShown(data) {
            var field = child(data.field)
            setText(field, data.text)
            compare(appState[data.member], data.shown)
            compare(field.text, data.shown)
            compare(String(host.rig.storedSpeakerSetting(data.key)), data.shown)
        }

        function test_discoveryRaisesTheKeepAlive() {
            setText(child("discoRateInput"), "40")
            compare(appState.discoUpdateInterval, "40")
            compare(appState.keepAliveTimeoutInterval, "80")
            compare(child("discoRateInput").text, "40")
            compare(child("keepAliveTimeoutInput").text, "80")
            compare(String(host.rig.storedSpeakerSetting("System/DiscoUpdateInterval")), "40")
            compare(String(host.rig.storedSpeakerSetting("System/KeepAliveTimeoutInterval")), "80")
        }

        function test_outOfRangeOrEmptyIsNotTaken() {
            setText(child("meterRateInput"), "4000")
            compare(appState.meterUpdateInterval, "150")
            setText(child("faderRateInput"), "")
            compare(appState.faderUpdateInterval, "50")
            child("faderRateInput").focus = false
        }

        function test_anUnchangedTextStoresNothing() {
            mouseClick(child("closeBtn"))
            settingsDlg.visible = true
            var changes = 0
            var count = function() { ++changes }
            appState.meterUpdateIntervalChanged.connect(count)
            setText(child("meterRateInput"), "150")
            appState.meterUpdateIntervalChanged.disconnect(count)
            compare(changes, 0)
        }

        function test_checkItemsToggleAndCloseStoresAll() {
            var help = appState.showHelp
            var slow = appState.slowMeters
            mouseClick(child("showOnboarding"))
            mouseClick(child("slowMeters"))
            compare(appState.showHelp, !help)
            compare(appState.slowMeters, !slow)
            compare(child("showOnboarding").isChecked, !help)
            compare(child("slowMeters").isChecked, !slow)
            mouseClick(child("closeBtn"))
            compare(String(host.rig.storedSpeakerSetting("System/ShowHelp")), String(!help))
            compare(String(host.rig.storedSpeakerSetting("System/SlowMeters")), String(!slow))
            compare(String(host.rig.storedSpeakerSetting("System/AudibleLocate")), "false")
            compare(findChild(settingsDlg, "closeBtn").buttonUp, false)
            appState.showHelp = help
            appState.slowMeters = slow
        }

        function test_audibleLocateWithoutASelectedLoudspeaker() {
            compare(speakersModel.selectedSpeaker, null)
            mouseClick(child("audibleLocate"))
            compare(appState.audibleLocate, true)
            compare(child("audibleLocate").isChecked, true)
            mouseClick(child("audibleLocate"))
            compare(appState.audibleLocate, false)
        }

        function test_audibleLocateStartsAndClearsLocating() {
            var speaker = host.rig.addProduct("TarnF1")
            speakersModel.selectedSpeaker = speaker
            mouseClick(child("audibleLocate"))
            compare(appState.audibleLocate, true)
            compare(speaker.locateOn, true, "the selected loudspeaker locates")
            mouseClick(child("audibleLocate"))
            compare(speaker.locateOn, false, "switching audible locate off ends every locate")
        }

        function test_intervalRowsOnlyWithTestControls() {
            host.showTestControls = false
            compare(child("meterRateRect").visible, false)
            compare(child("keepAliveTimeoutRect").visible, false)
            compare(child("showOnboarding").visible, true)
            compare(child("closeBtn").visible, true)
        }
    }
}
