import QtQuick 2.7
import QtTest 1.2
import LobbySystemListModel 1.0
import "host"

// The top bar's mode popup and the explanation of the mixer's device discovery, on the real
// saved-systems list and application state.
LobbyHost {
    id: host

    width: 1366
    height: 768

    SignalSpy {
        id: switchSpy
        signalName: "switchToMixerFromSpeakerOnly"
    }

    TestCase {
        name: "ModePopup"
        when: windowShown && host.screens !== null

        function item(name) {
            var found = findChild(host.screens, name)
            verify(found !== null, name + " exists")
            return found
        }
        function addSystem(name, typeIndex) {
            lobbySystemListModel.createNewSystem(name)
            lobbySystemListModel.addSystemToExistingList()
            var row = lobbySystemListModel.systemCount - 1
            lobbySystemListModel.setIndexData(row, lobbyDeviceListModel.getIndexData(typeIndex),
                                              LobbySystemListModel.SystemTypeRole)
            lobbySystemListModel.setIndexData(row, typeIndex, LobbySystemListModel.SystemTypeIndexRole)
            return row
        }
        function openPopup() {
            var popup = item("landingPageModePopup")
            popup.open()
            tryCompare(popup, "visible", true)
            waitForRendering(popup.contentItem)
            return popup
        }

        function init() {
            onBoardingWizard.calls = []
            onBoardingWizard.shownSteps = ["OB_LANDING_POPUP"]
            appSettings.showSpeakerOnBoarding = false
            appSettings.ssid = ""
            appState.inMixerMode = false
        }
        function cleanup() {
            var popup = item("landingPageModePopup")
            if (popup.visible)
                popup.close()
            lobbySystemListModel.setCurrentLobbySystem(-1)
            while (lobbySystemListModel.rowCount() > 1)
                lobbySystemListModel.removeSystemFromExistingList(1)
        }

        function test_textsFollowTheModeAndTheSystemInUse() {
            var popup = item("landingPageModePopup")
            compare(popup.popUpText, "Loudspeaker")
            compare(popup.systemName, "")
            appState.inMixerMode = true
            compare(popup.popUpText, "Mixer")
            lobbySystemListModel.setCurrentLobbySystem(addSystem("Club", 0))
            tryCompare(popup, "systemName", "Club")
        }

        function test_theFirstOpeningShowsItsTip() {
            onBoardingWizard.shownSteps = []
            var popup = openPopup()
            verify(popup.isOpened)
            compare(onBoardingWizard.calls, ["show(OB_LANDING_POPUP,true)"])
            compare(item("onboardingBase").hilitItem, item("loudSpeakerText"), "the tip points at Loudspeaker")
            onBoardingWizard.show("OB_EQ")
            tryCompare(popup, "visible", false)
            verify(!popup.isOpened)
        }

        function test_theMixerButton_data() {
            return [
                { tag: "no system", type: -1, switches: true },
                { tag: "a mixer system", type: 2, switches: true },
                { tag: "a loudspeaker-only system", type: 0, switches: false },
            ]
        }

        function test_theMixerButton(data) {
            if (data.type >= 0) {
                lobbySystemListModel.setCurrentLobbySystem(addSystem("Venue", data.type))
                tryCompare(lobbySystemListModel, "currentSystemTypeIndex", data.type, 5000)
            }
            var popup = openPopup()
            var spy = switchSpy
            spy.target = popup
            spy.clear()
            mixerModel.inDeviceView = true
            item("masterPanel").masterContent.visible = false
            mouseClick(item("mixerButton"))
            verify(!popup.visible)
            compare(appState.inMixerMode, data.switches)
            compare(spy.count, data.switches ? 0 : 1)
            compare(item("masterPanel").masterContent.visible, data.switches)
            compare(mixerModel.inDeviceView, !data.switches)
        }

        function test_theLoudspeakerButtonLeadsIntoTheLoudspeakerGuidance_data() {
            return [
                { tag: "done already", pending: false, ssid: "", pages: false, tip: false },
                { tag: "no Wi-Fi network, no mixer", pending: true, ssid: "", pages: true, tip: false },
                { tag: "a Wi-Fi network stored", pending: true, ssid: "Stage", pages: false, tip: true },
            ]
        }

        function test_theLoudspeakerButtonLeadsIntoTheLoudspeakerGuidance(data) {
            appState.inMixerMode = true
            appSettings.showSpeakerOnBoarding = data.pending
            appSettings.ssid = data.ssid
            item("masterPanel").expanded = true
            mixerModel.multiSelectMode = true
            var overlay = item("onBoardingSpeakerOverlay")
            overlay.opened = false
            openPopup()
            mouseClick(item("speakerButton"))
            verify(!appState.inMixerMode)
            verify(!mixerModel.multiSelectMode)
            verify(item("masterPanel").masterContent.visible, "the master content follows the panel")
            compare(overlay.opened, data.pages)
            compare(item("speakerOnBoardingDiag1").state, data.pages ? "Page1" : "")
            compare(onBoardingWizard.calls, data.tip ? ["show(OB_DISCOVERED_SPEAKERS,true)"] : [])
            compare(appSettings.showSpeakerOnBoarding, data.pending && !data.tip)
            item("speakerOnBoardingDiag1").state = ""
        }

        function test_theDiscoveryExplanationOnlyReports() {
            var popup = item("ioNexaDiscoveryPopup")
            popup.open()
            tryCompare(popup, "visible", true)
            var text = item("displayText").text
            verify(text.indexOf("Mixer:\n\nWhen Ombrel Discovery is on") === 0)
            verify(text.indexOf("\n\n\nSpeaker:\n\nYour mixer will now discover") > text.indexOf("CAUTION:"))
            verify(text.indexOf("plugged in.  Make sure that:") > 0)
            var ok = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'okBtnClicked' }", host)
            ok.target = popup
            var cancel = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'cancelBtnClicked' }", host)
            cancel.target = popup
            var box = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'checkClicked' }", host)
            box.target = popup
            waitForRendering(popup.contentItem)
            var check = findChild(popup.contentItem, "chkBtn")
            mouseClick(check)
            compare(box.count, 1)
            verify(!check.isChecked, "the owner ticks it")
            mouseClick(item("discoveryOkButton"))
            mouseClick(item("discoveryCancelButton"))
            compare(ok.count, 1)
            compare(cancel.count, 1)
            verify(popup.visible, "only its owner closes it")
            keyClick(Qt.Key_Escape)
            verify(popup.visible)
            popup.close()
        }
    }
}
