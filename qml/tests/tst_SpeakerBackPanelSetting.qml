import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The back-panel settings panel on the real loudspeaker system with offline loudspeakers: the
// view follows the selected loudspeaker's type, the switches and the LINE/MIC choice write the
// loudspeaker's model and show what it reports, and nothing is written without a user's click.
SpeakerHost {
    id: host

    Component {
        id: panelComponent
        Item {
            property alias panel: thePanel
            x: 0
            y: 0
            width: 1000
            height: 760
            SpeakerBackPanelSetting {
                id: thePanel
            }
        }
    }

    TestCase {
        name: "SpeakerBackPanelSetting"
        when: windowShown

        property var panel: null

        function init() {
            panel = createTemporaryObject(panelComponent, host).panel
            waitForRendering(panel)
        }

        function cleanup() {
            speakersModel.selectedSpeaker = null
            host.rig.reset()
        }

        function select(model) {
            var speaker = host.rig.placeInGroup(host.rig.addProduct(model),
                                                model.indexOf("TarnS") === 0 ? QmlEnums.LeftSubs : QmlEnums.LeftMain)
            verify(speaker !== null, model + " placed")
            speakersModel.selectedSpeaker = speaker
            return speaker
        }

        function row(name) {
            var found = findChild(panel, name)
            verify(found !== null, name)
            return found
        }

        function knobColour(toggleRow) {
            return findChild(toggleRow.toggleButton, "toggleItem").color
        }

        function test_theViewFollowsTheLoudspeakersType_data() {
            return [
                { tag: "none", model: "", state: "MainSpeaker" },
                { tag: "full-range", model: "TarnF3", state: "MainSpeaker" },
                { tag: "subwoofer", model: "TarnS2", state: "SubSpeaker" }
            ]
        }

        function test_theViewFollowsTheLoudspeakersType(data) {
            if (data.model !== "")
                select(data.model)
            compare(panel.state, data.state)
            compare(panel.mainView.visible, data.state === "MainSpeaker")
            compare(panel.subView.visible, data.state === "SubSpeaker")
            speakersModel.selectedSpeaker = null
            compare(panel.state, "MainSpeaker")
        }

        // Every switch: a click writes the member (SUB FILTER inverted), the toggle shows the
        // model's value, and the on/off rows colour their knob.
        function test_switches_data() {
            return [
                { tag: "tuning", model: "TarnF1", row: "tuningToggle", member: "tuning", inverted: false, onOff: false },
                { tag: "mix", model: "TarnF1", row: "mixToggle", member: "mix", inverted: false, onOff: false },
                { tag: "front LED", model: "TarnF1", row: "frontLedToggle", member: "frontLedOn", inverted: false, onOff: true },
                { tag: "sub filter", model: "TarnF1", row: "subFilterToggle", member: "crossoverBypass", inverted: true, onOff: true },
                { tag: "polarity", model: "TarnS1", row: "polarityToggle", member: "polarity", inverted: false, onOff: false },
                { tag: "hi pass", model: "TarnS1", row: "hiPassToggle", member: "thruHighpass", inverted: false, onOff: true },
                { tag: "sub front LED", model: "TarnS1", row: "subSpeakerfrontLedToggle", member: "frontLedOn", inverted: false, onOff: true }
            ]
        }

        function test_switches(data) {
            var speaker = select(data.model)
            var toggleRow = row(data.row)
            var before = speaker[data.member]
            compare(toggleRow.toggleButton.checked, data.inverted ? !before : before)
            mouseClick(toggleRow.toggleButton)
            compare(speaker[data.member], !before)
            compare(toggleRow.toggleButton.checked, data.inverted ? before : !before)
            var expected = !data.onOff ? "#33B5E5" : (toggleRow.toggleButton.checked ? "#6EA62A" : "#FF776C")
            verify(Qt.colorEqual(knobColour(toggleRow), expected), String(knobColour(toggleRow)))
            // The loudspeaker's own change moves the toggle back.
            speaker[data.member] = before
            compare(toggleRow.toggleButton.checked, data.inverted ? !before : before)
        }

        // A loudspeaker bypasses its crossover by default: SUB FILTER reads OFF with a red knob.
        function test_subFilterIsInverted() {
            var speaker = select("TarnF2")
            verify(speaker.crossoverBypass)
            var toggleRow = row("subFilterToggle")
            verify(!toggleRow.toggleButton.checked)
            verify(Qt.colorEqual(knobColour(toggleRow), "#FF776C"))
            mouseClick(toggleRow.toggleButton)
            verify(!speaker.crossoverBypass)
        }

        function test_withoutALoudspeakerAClickWritesNothing() {
            var speaker = select("TarnF1")
            speaker.micLineInput1 = false
            var tuning = speaker.tuning
            speakersModel.selectedSpeaker = null
            var toggleRow = row("tuningToggle")
            var shown = toggleRow.toggleButton.checked
            mouseClick(toggleRow.toggleButton)
            compare(toggleRow.toggleButton.checked, !shown)
            mouseClick(panel.inputLeft.lineButton)
            verify(panel.inputLeft.micLineInput)
            compare(speaker.tuning, tuning)
            verify(!speaker.micLineInput1)
        }

        function test_lineAndMicReachTheLoudspeakerAndComeBack() {
            var speaker = select("TarnF1")
            speaker.micLineInput1 = false
            speaker.micLineInput2 = false
            verify(!panel.inputLeft.micLineInput)
            mouseClick(panel.inputLeft.lineButton)
            verify(speaker.micLineInput1)
            verify(!speaker.micLineInput2)
            // The loudspeaker returning to microphone level still reaches the block whose
            // binding the click replaced.
            speaker.micLineInput1 = false
            verify(!panel.inputLeft.micLineInput)
            speaker.micLineInput2 = true
            verify(panel.inputRight.micLineInput)
            mouseClick(panel.inputRight.micButton)
            verify(!speaker.micLineInput2)
        }

        // The MIC/LINE choice and the line mode: only a press on LINE or MIC writes, once, also
        // where a press with no loudspeaker selected had moved the block alone; what the model
        // sets (as a loudspeaker reports it) is shown and written nowhere, the line mode, which
        // no press sets, included; and the loudspeaker selected next shows its own choice.
        function test_onlyAPressWritesTheInputChoice_data() {
            return [
                { tag: "input 1", block: "inputLeft", member: "micLineInput1", mode: "lineMode1" },
                { tag: "input 2", block: "inputRight", member: "micLineInput2", mode: "lineMode2" }
            ]
        }

        function test_onlyAPressWritesTheInputChoice(data) {
            var speaker = select("TarnF1")
            var block = panel[data.block]
            speaker[data.member] = false
            speaker[data.mode] = false
            speakersModel.selectedSpeaker = null
            mouseClick(block.lineButton)
            verify(block.micLineInput)
            verify(!speaker[data.member])
            speakersModel.selectedSpeaker = speaker
            var writes = []
            var record = function (member) {
                return function () { writes.push(member + " " + speaker[member]) }
            }
            speaker[data.member + "Changed"].connect(record(data.member))
            speaker[data.mode + "Changed"].connect(record(data.mode))

            mouseClick(block.lineButton)
            compare(writes, [data.member + " true"])
            verify(block.micLineInput)

            // Set from the model: each change is the model's own, and the block shows it.
            writes.length = 0
            speaker[data.member] = false
            compare(block.micLineInput, false)
            speaker[data.mode] = true
            compare(block.speakerLineMode, true)
            speaker[data.member] = true
            compare(block.micLineInput, true)
            speaker[data.mode] = false
            compare(block.speakerLineMode, false)
            compare(writes, [data.member + " false", data.mode + " true", data.member + " true",
                             data.mode + " false"])

            // A press on what the loudspeaker holds writes nothing; the other choice, once.
            writes.length = 0
            mouseClick(block.lineButton)
            compare(writes, [])
            mouseClick(block.micButton)
            compare(writes, [data.member + " false"])
            verify(!block.micLineInput)

            // Selected again after a press with none selected, the block shows the loudspeaker's.
            speakersModel.selectedSpeaker = null
            mouseClick(block.lineButton)
            speakersModel.selectedSpeaker = speaker
            compare(block.micLineInput, false)
            compare(writes, [data.member + " false"])
        }

        // Selecting another loudspeaker pushes its own values into the controls and sends
        // nothing to it, nor to the one selected before.
        function test_selectingALoudspeakerSendsNothing() {
            var first = select("TarnF1")
            first.micLineInput1 = false
            first.tuning = false
            mouseClick(row("frontLedToggle").toggleButton)
            mouseClick(row("tuningToggle").toggleButton)
            mouseClick(panel.inputLeft.lineButton)
            var firstLed = first.frontLedOn
            var second = host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.RightMain)
            var sent = 0
            var count = function () { ++sent }
            second.frontLedOnChanged.connect(count)
            second.tuningChanged.connect(count)
            second.micLineInput1Changed.connect(count)
            second.crossoverBypassChanged.connect(count)
            speakersModel.selectedSpeaker = second
            compare(sent, 0)
            compare(row("frontLedToggle").toggleButton.checked, second.frontLedOn)
            compare(panel.inputLeft.micLineInput, second.micLineInput1)
            compare(first.frontLedOn, firstLed)
            verify(first.tuning)
            verify(first.micLineInput1)
        }

        // Selected again after none was (the whole system or a group in Go Live), a loudspeaker
        // whose values differ from the defaults is written nothing, however often: the controls
        // show its values, which they held before the selection went.
        function test_selectingAgainAfterNoneSendsNothing_data() {
            return [
                { tag: "full-range", model: "TarnF1",
                  values: { tuning: true, mix: true, frontLedOn: true, crossoverBypass: false,
                            micLineInput1: false, micLineInput2: false, lineMode1: false },
                  shown: { tuningToggle: true, mixToggle: true, frontLedToggle: true, subFilterToggle: true } },
                { tag: "subwoofer", model: "TarnS1",
                  values: { polarity: true, thruHighpass: true, frontLedOn: true },
                  shown: { polarityToggle: true, hiPassToggle: true, subSpeakerfrontLedToggle: true } }
            ]
        }

        function test_selectingAgainAfterNoneSendsNothing(data) {
            var speaker = select(data.model)
            var written = []
            Object.keys(data.values).forEach(function (member) {
                speaker[member] = data.values[member]
                speaker[member + "Changed"].connect(function () { written.push(member) })
            })
            for (var round = 0; round < 4; ++round) {
                speakersModel.selectedSpeaker = null
                speakersModel.selectedSpeaker = speaker
            }
            compare(written, [])
            Object.keys(data.values).forEach(function (member) {
                compare(speaker[member], data.values[member], member)
            })
            Object.keys(data.shown).forEach(function (name) {
                compare(row(name).toggleButton.checked, data.shown[name], name)
            })
        }

        function test_frontLedIsOneMemberInBothViews() {
            var speaker = select("TarnF1")
            mouseClick(row("frontLedToggle").toggleButton)
            compare(row("subSpeakerfrontLedToggle").toggleButton.checked, speaker.frontLedOn)
        }

        function test_metersAndGainsMirrorTheLoudspeaker() {
            var speaker = select("TarnF1")
            speaker.in1Meter = 0.3
            speaker.rcaMeter = 0.6
            compare(panel.inputLeft.vuMeter.level, speaker.in1Meter)
            compare(findChild(panel, "rcaMeter").level, speaker.rcaMeter)
            fuzzyCompare(speaker.rcaMeter, 0.6, 0.01)
            compare(panel.subGainText.text, "-120.0 dB")
        }

        function test_pressesOnEmptyPartsStayOnThePanel() {
            var beneath = createTemporaryQmlObject(
                        "import QtQuick 2.6; MouseArea { property int presses: 0; onPressed: ++presses }", host)
            beneath.width = 1000
            beneath.height = 760
            beneath.z = -1
            mouseClick(host, 500, 60)
            mouseClick(host, 300, 740)
            compare(beneath.presses, 0)
        }

        function test_closeReturnsToTheLoudspeakers() {
            appState.setPageState(AppState.SpeakerSetting)
            mouseClick(findChild(panel, "closeButton"))
            compare(appState.pageState, AppState.Speakers)
        }
    }
}
