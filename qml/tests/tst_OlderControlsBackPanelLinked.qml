import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older back-panel flyout on two test loudspeakers (a TarnF1 and a TarnS1 on
// 127.0.148.100 and .101), found through the protocol bridge: the switches and the MIC/LINE
// buttons write the loudspeaker, the loudspeaker's own changes move them, and the gain
// readouts show the loudspeaker's input gains.
OlderControlsHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]

    Component {
        id: flyoutComponent
        Item {
            property alias flyout: theFlyout
            x: 10; y: 10; width: 900; height: 560
            SpeakerBackPanelFlyout { id: theFlyout }
        }
    }

    TestCase {
        name: "OlderControlsBackPanelLinked"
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
            host.showFlyout = false
            host.yesnoDlg.visible = false
        }

        function cleanup() {
            speakersModel.selectedSpeaker = null
            host.rig.reset()
        }

        function part(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        function flyoutOf(speaker) {
            speakersModel.selectedSpeaker = speaker
            var flyout = createTemporaryObject(flyoutComponent, host).flyout
            host.showFlyout = true
            waitForRendering(flyout)
            return flyout
        }

        function deviceHolds(speaker, path, value) {
            return host.rig.waitForDeviceValue(speaker, path, value)
        }

        function clickSwitch(sw) {
            mouseClick(part(sw, "toggle"))
        }

        // The readouts show the loudspeaker's input gains, not a fixed -100 dB.
        function test_theReadoutsShowTheLoudspeakersGains_data() {
            return [
                { tag: "full", device: "0", text: "0.0 dB" },
                { tag: "a quarter of the travel", device: "-60", text: "-90.0 dB" }
            ]
        }

        function test_theReadoutsShowTheLoudspeakersGains(data) {
            var flyout = flyoutOf(full)
            verify(host.rig.setDeviceValue(full, "Node/Back Panel/XLR1InputGain", data.device))
            verify(host.rig.setDeviceValue(full, "Node/Back Panel/XLR2RCAInputGain", data.device))
            full.refreshSpeakerGain()
            tryCompare(flyout.input1.readoutText, "text", data.text)
            tryCompare(flyout.input2.readoutText, "text", data.text)
            fuzzyCompare(flyout.input1.slider.value, full.in1Gain, 1e-6)
        }

        function test_theSubwooferGainReadout() {
            var flyout = flyoutOf(sub)
            verify(host.rig.setDeviceValue(sub, "Node/Back Panel/XLRInputGains", "-60"))
            sub.refreshSpeakerGain()
            tryCompare(flyout.input1.readoutText, "text", "-90.0 dB")
        }

        // A full-range loudspeaker: XLR 1, XLR 2 and RCA, TUNING with its model's words, MIX,
        // FRONT LED and SUB FILTER.
        function test_theFullRangeLayout() {
            var flyout = flyoutOf(full)
            verify(flyout.input2.visible && flyout.rcaColumn.visible)
            verify(flyout.input1.micLineButton.visible)
            verify(flyout.crossoverSwitch.visible)
            compare(flyout.tuningSwitch.titleTxt, "TUNING")
            compare(flyout.tuningSwitch.offLabel, "MAIN")
            compare(flyout.tuningSwitch.onLabel, "MONITOR")
            compare(flyout.mixSwitch.titleTxt, "MIX")
            compare(flyout.btnText2(true), "MAIN")
            compare(flyout.btnText3(false), "MIC")
        }

        function test_theSubwooferLayout() {
            var flyout = flyoutOf(sub)
            compare(part(flyout.input1, "lblText").text, "XLR1/XLR2")
            verify(!flyout.input2.visible)
            compare(flyout.input2.width, 0)
            verify(!flyout.rcaColumn.visible)
            verify(!flyout.crossoverSwitch.visible)
            verify(!flyout.input1.micLineButton.visible)
            verify(flyout.input1.meter2.visible, "both inputs' meters")
            compare(flyout.tuningSwitch.titleTxt, "POLARITY")
            compare(flyout.tuningSwitch.offLabel, "NORMAL")
            compare(flyout.tuningSwitch.onLabel, "FLIPPED")
            compare(flyout.mixSwitch.titleTxt, "HI PASS")
            compare(flyout.btnText2(true), "NORMAL")
        }

        // Each switch clicked on the flyout reaches the loudspeaker.
        function test_theSwitchesReachTheLoudspeaker_data() {
            return [
                { tag: "tuning", model: "TarnF1", sw: "tuningSwitch", path: "Node/Back Panel/Tuning",
                  on: "Monitor", off: "FullRange" },
                { tag: "front LED", model: "TarnF1", sw: "ledSwitch", path: "Node/Back Panel/FrontLED",
                  on: "On", off: "Off" },
                { tag: "sub filter", model: "TarnF1", sw: "crossoverSwitch", path: "Node/Crossover/Bypass",
                  on: "Off", off: "On" },
                { tag: "polarity", model: "TarnS1", sw: "tuningSwitch", path: "Node/Back Panel/Polarity",
                  on: "Inverted", off: "Normal" },
                { tag: "hi pass at once", model: "TarnS1", sw: "mixSwitch", path: "Node/Back Panel/ThruHighpassOnOff",
                  on: "On", off: "Off" }
            ]
        }

        function test_theSwitchesReachTheLoudspeaker(data) {
            var speaker = data.model === "TarnS1" ? sub : full
            var flyout = flyoutOf(speaker)
            var sw = flyout[data.sw]
            var before = sw.checkedState
            clickSwitch(sw)
            tryCompare(sw, "checkedState", !before)
            verify(!host.yesnoDlg.visible)
            var expected = sw.checkedState ? data.on : data.off
            verify(deviceHolds(speaker, data.path, expected), host.rig.deviceValue(speaker, data.path))
        }

        // TRUE to 50/50 asks first; 50/50 to TRUE does not.
        function test_theMixAsksBeforeFiftyFifty() {
            var flyout = flyoutOf(full)
            var mix = flyout.mixSwitch
            compare(mix.checkedState, false)
            clickSwitch(mix)
            verify(host.yesnoDlg.visible)
            compare(host.yesnoDlg.msg, "Switching to 50/50 mode may significantly increase the gain.\nDo you wish to continue?")
            compare(mix.checkedState, false, "the switch waits for the answer")
            mouseClick(part(host.yesnoDlg, "noBtn"))
            compare(full.mix, false)
            compare(mix.checkedState, false)

            clickSwitch(mix)
            mouseClick(part(host.yesnoDlg, "yesBtn"))
            tryCompare(mix, "checkedState", true)
            verify(deviceHolds(full, "Node/Back Panel/Mix", "FiftyFifty"))

            clickSwitch(mix)
            verify(!host.yesnoDlg.visible)
            tryCompare(mix, "checkedState", false)
            verify(deviceHolds(full, "Node/Back Panel/Mix", "True"))
        }

        // The sensitivity buttons write the loudspeaker; LINE to MIC after the warning.
        function test_theSensitivityReachesTheLoudspeaker() {
            var flyout = flyoutOf(full)
            var column = flyout.input2
            var wasLine = full.micLineInput2
            if (!wasLine) {
                mouseClick(column.micLineButton)
                verify(deviceHolds(full, "Node/Back Panel/MicLineInput2", "Line"))
            }
            mouseClick(column.micLineButton)
            mouseClick(part(host.yesnoDlg, "yesBtn"))
            verify(deviceHolds(full, "Node/Back Panel/MicLineInput2", "Mic"))
            tryCompare(full, "micLineInput2", false)
            compare(part(column.micLineButton, "idText").text, "MIC")
        }

        // What the loudspeaker changes itself moves the flyout, also after a click took the
        // switch's binding over, and the LED is not written back.
        function test_theLoudspeakersOwnChangesReachTheFlyout() {
            var flyout = flyoutOf(full)
            clickSwitch(flyout.tuningSwitch)
            var tuning = flyout.tuningSwitch.checkedState
            verify(deviceHolds(full, "Node/Back Panel/Tuning", tuning ? "Monitor" : "FullRange"))
            verify(host.rig.setDeviceValue(full, "Node/Back Panel/Tuning", tuning ? "FullRange" : "Monitor"))
            full.refreshSpeakerGain()
            tryCompare(flyout.tuningSwitch, "checkedState", !tuning)

            var led = flyout.ledSwitch.checkedState
            verify(host.rig.setDeviceValue(full, "Node/Back Panel/FrontLED", led ? "Off" : "On"))
            full.refreshSpeakerGain()
            tryCompare(flyout.ledSwitch, "checkedState", !led)
            verify(deviceHolds(full, "Node/Back Panel/FrontLED", led ? "Off" : "On"))

            verify(host.rig.setDeviceValue(full, "Node/Back Panel/MicLineInput1", "Line"))
            full.refreshSpeakerGain()
            tryCompare(flyout.input1, "isLineLvlInternal", true)
            compare(part(flyout.input1.micLineButton, "idText").text, "LINE")
        }

        // Opening the flyout loads the switches from the loudspeaker.
        function test_openingLoadsTheSwitches() {
            var flyout = flyoutOf(full)
            host.showFlyout = false
            // The user's click replaced the binding; the loudspeaker stays where it was.
            var sw = flyout.crossoverSwitch
            sw.checkedState = full.crossoverBypass
            host.showFlyout = true
            compare(sw.checkedState, !full.crossoverBypass)
        }

        function test_clipLabels() {
            var flyout = flyoutOf(full)
            // As the loudspeaker's meters report it.
            full.in2Clip = true
            tryCompare(full, "in2Clip", true)
            verify(part(flyout.input2, "cliptxt1").visible)
            verify(part(flyout.input1, "cliptxt2").visible, "also the XLR 1 column's second label")
            verify(!part(flyout.input1, "cliptxt1").visible)
        }
    }
}
