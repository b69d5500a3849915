import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The delay panel and the back-panel settings with two test loudspeakers on loopback, found
// through the protocol bridge and placed in the layout: what the user changes on the panels
// reaches the loudspeaker itself, and what the loudspeaker reports reaches the panels.
SpeakerHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]

    Component {
        id: delayComponent
        Item {
            property alias panel: thePanel
            width: 520
            height: 600
            DelayPanel {
                id: thePanel
            }
        }
    }

    Component {
        id: settingComponent
        Item {
            property alias panel: thePanel
            width: 1000
            height: 760
            SpeakerBackPanelSetting {
                id: thePanel
            }
        }
    }

    TestCase {
        name: "SpeakerPanelsLinked"
        when: windowShown

        property var full: null
        property var sub: null

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
        }

        function init() {
            full = host.rig.speakerByModel("TarnF1")
            sub = host.rig.speakerByModel("TarnS1")
            compare(host.rig.placeInGroup(full, QmlEnums.LeftMain), full)
            compare(host.rig.placeInGroup(sub, QmlEnums.LeftSubs), sub)
            // The show runs: changes go to the loudspeakers.
            speakersModel.editSpeakers = false
            appState.appMode = AppState.GoLiveMode
        }

        function cleanup() {
            host.rig.reset()
        }

        function devicePath(speaker, path, expected) {
            return host.rig.waitForDeviceValue(speaker, path, expected)
        }

        function test_theDelayReachesTheLoudspeaker() {
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            appState.setPageState(AppState.GroupDelay)
            var panel = createTemporaryObject(delayComponent, host).panel
            waitForRendering(panel)
            var handle = panel.fader.handleItem
            var centre = handle.mapToItem(host, handle.width / 2, handle.height / 2)
            mousePress(host, centre.x, centre.y)
            mouseMove(host, centre.x + 60, centre.y)
            mouseMove(host, centre.x + 120, centre.y)
            mouseRelease(host, centre.x + 120, centre.y)
            // The model follows as the loudspeaker reports the values back, up to the last one
            // the drag wrote.
            var last = panel.fader.normInternalVal
            verify(last > 0)
            tryVerify(function () { return Math.abs(appState.delayModel.delay - last) < 0.01 }, 5000,
                      "delay " + appState.delayModel.delay + " towards " + last)
            var f = panel.fader
            fuzzyCompare(f.handleItem.x / (f.maxX - f.minX), appState.delayModel.delay, 1e-3)
            // The loudspeaker holds the time, feet and metres the readout shows.
            var shown = panel.readout.text.split("\n").join("/")
            verify(shown.indexOf("ms/") > 0, shown)
            verify(devicePath(full, "Node/Delay/Amount", shown), host.rig.deviceValue(full, "Node/Delay/Amount"))
            compare(host.rig.deviceValue(sub, "Node/Delay/Amount"), "0ms/0ft/0m")

            var bypassed = appState.delayModel.bypassed
            mouseClick(panel.bypassSwitch)
            verify(devicePath(full, "Node/Delay/Bypass", bypassed ? "Off" : "On"))
            tryCompare(panel, "isBypassed", !bypassed)
        }

        // Each switch and the MIC/LINE choice, clicked on the panel, reach the loudspeaker.
        function test_backPanelChangesReachTheLoudspeaker_data() {
            return [
                { tag: "tuning", model: "TarnF1", row: "tuningToggle", path: "Node/Back Panel/Tuning",
                  on: "Monitor", off: "FullRange" },
                { tag: "sub filter", model: "TarnF1", row: "subFilterToggle", path: "Node/Crossover/Bypass",
                  on: "Off", off: "On" },
                { tag: "front LED", model: "TarnF1", row: "frontLedToggle", path: "Node/Back Panel/FrontLED",
                  on: "On", off: "Off" },
                { tag: "input 1 type", model: "TarnF1", button: "micButton", path: "Node/Back Panel/MicLineInput1",
                  on: "Mic" },
                { tag: "hi pass", model: "TarnS1", row: "hiPassToggle", path: "Node/Back Panel/ThruHighpassOnOff",
                  on: "On", off: "Off" }
            ]
        }

        function test_backPanelChangesReachTheLoudspeaker(data) {
            var speaker = data.model === "TarnS1" ? sub : full
            speakersModel.selectedSpeaker = speaker
            appState.setPageState(AppState.SpeakerSetting)
            var panel = createTemporaryObject(settingComponent, host).panel
            waitForRendering(panel)
            if (data.button) {
                mouseClick(panel.inputLeft.lineButton)
                mouseClick(panel.inputLeft[data.button])
                // The block shows the choice at once, before the loudspeaker reports it.
                compare(panel.inputLeft.micLineInput, false)
                verify(devicePath(speaker, data.path, data.on), host.rig.deviceValue(speaker, data.path))
                return
            }
            var toggle = findChild(panel, data.row).toggleButton
            var before = toggle.checked
            mouseClick(toggle)
            // The toggle shows what the model holds: the new position once the loudspeaker has
            // reported it back.
            tryCompare(toggle, "checked", !before)
            var expected = toggle.checked ? data.on : data.off
            verify(devicePath(speaker, data.path, expected), host.rig.deviceValue(speaker, data.path))
        }

        // The subwoofer's input gain comes from the loudspeaker's own control; the readout maps
        // the normalised gain onto -120..0 dB to the half decibel.
        function test_theSubwooferGainReadout_data() {
            return [
                { tag: "full gain", device: "0", text: "0.0 dB" },
                { tag: "a quarter of the travel", device: "-60", text: "-90.0 dB" },
                { tag: "nothing", device: "-120", text: "-120.0 dB" }
            ]
        }

        function test_theSubwooferGainReadout(data) {
            speakersModel.selectedSpeaker = sub
            var panel = createTemporaryObject(settingComponent, host).panel
            compare(panel.state, "SubSpeaker")
            verify(host.rig.setDeviceValue(sub, "Node/Back Panel/XLRInputGains", "-6"))
            sub.refreshSpeakerGain()
            tryVerify(function () { return panel.subGainText.text !== data.text }, 5000, panel.subGainText.text)
            verify(host.rig.setDeviceValue(sub, "Node/Back Panel/XLRInputGains", data.device))
            sub.refreshSpeakerGain()
            tryCompare(panel.subGainText, "text", data.text)
        }

        // A choice made on the loudspeaker reaches the panel after the user's click had taken the
        // block's binding over.
        function test_theLoudspeakersOwnChoiceReachesThePanel() {
            speakersModel.selectedSpeaker = full
            var panel = createTemporaryObject(settingComponent, host).panel
            waitForRendering(panel)
            mouseClick(panel.inputLeft.lineButton)
            verify(devicePath(full, "Node/Back Panel/MicLineInput1", "Line"))
            verify(host.rig.setDeviceValue(full, "Node/Back Panel/MicLineInput1", "Mic"))
            full.refreshSpeakerGain()
            tryCompare(panel.inputLeft, "micLineInput", false)
        }
    }
}
