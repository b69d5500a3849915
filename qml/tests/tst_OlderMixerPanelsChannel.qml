import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older input, pan and dynamics panels on the selected channel of a mixer model connected
// to the fake mixer: readouts and their rounding, what a moved control sends, what the mixer's
// reports move, and that a panel lets go of a channel it no longer shows.
OlderMixerPanelsHost {
    id: host

    width: 1024
    height: 768

    Component {
        id: inputComponent
        Item { x: 0; y: 0; width: 300; height: 700; property alias panel: panel; InputPanel { id: panel } }
    }
    Component {
        id: panComponent
        Item { x: 0; y: 0; width: 600; height: 200; property alias panel: panel; PanPanel { id: panel; anchors.fill: parent } }
    }
    Component {
        id: dynamicsComponent
        Item { x: 0; y: 0; width: 1000; height: 700; property alias panel: panel; DynamicsPanel { id: panel } }
    }

    TestCase {
        name: "OlderMixerPanelsChannel"
        when: windowShown

        function linesFor(prefix) {
            return host.rig.sentLines().filter(function(line) { return line.indexOf(prefix) === 0 })
        }

        // The mixer says line until check() holds: right after the connection the link may
        // still be taking the mixer's state.
        function mixerMoves(line, check) {
            for (var attempt = 0; attempt < 10; ++attempt) {
                host.rig.mixerSays(line)
                for (var i = 0; i < 20 && !check(); ++i)
                    wait(25)
                if (check())
                    return true
            }
            return false
        }

        // Lets lines the panel might still send reach the mixer before they are counted.
        function settle() {
            host.rig.mixerSays("SETD^i.7.pan^0.5")
            wait(300)
        }

        function make(component) {
            var holder = createTemporaryObject(component, host)
            verify(holder)
            return holder.panel
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            appState.inMixerMode = true
        }

        function init() {
            appState.inMixerMode = true
            appState.selectedChannel = null
        }

        function test_inputScaleEnds() {
            var panel = make(inputComponent)
            var fader = findChild(panel, "fader")
            var readout = findChild(panel, "readoutText")
            fader.normInternalVal = 1
            compare(readout.text, "50 dB")
            fader.normInternalVal = 0
            compare(readout.text, "-40 dB")
        }

        function test_inputGainRounding_data() {
            return [
                { tag: "12.5", gain: 12.5, kept: 12.5, shows: "13 dB" },
                { tag: "-12.5", gain: -12.5, kept: -12.5, shows: "-12 dB" },
                { tag: "-0.4", gain: -0.4, kept: -0.5, shows: "0 dB" },
                { tag: "12.25", gain: 12.25, kept: 12.5, shows: "13 dB" },
                { tag: "-12.25", gain: -12.25, kept: -12, shows: "-12 dB" }
            ]
        }
        function test_inputGainRounding(data) {
            var panel = make(inputComponent)
            panel.faderValue = data.gain
            compare(panel.faderValue, data.kept)
            compare(findChild(panel, "readoutText").text, data.shows)
        }

        function test_inputWithoutChannelWritesNothing() {
            var panel = make(inputComponent)
            host.rig.takeLines()
            findChild(panel, "fader").normInternalVal = 0.5
            compare(panel.faderValue, 5)
            compare(findChild(panel, "readoutText").text, "5 dB")
            verify(findChild(panel, "hizBtn").visible)
            mouseClick(findChild(panel, "phantomBtn"))
            mouseClick(findChild(panel, "hizBtn"))
            mouseClick(findChild(panel, "phaseBtn"))
            settle()
            compare(linesFor("SETD^i."), [])
        }

        function test_hiZOnlyOnTheFirstTwoInputs() {
            var panel = make(inputComponent)
            var hiz = findChild(panel, "hizBtn")
            appState.selectedChannel = mixerModel.channelAt(1)
            verify(hiz.visible)
            appState.selectedChannel = mixerModel.channelAt(2)
            verify(!hiz.visible)
        }

        // The user's gain and switches reach the mixer; the mixer's gain and switches show.
        function test_inputBothWays() {
            var channel = mixerModel.channelAt(0)
            appState.selectedChannel = channel
            var panel = make(inputComponent)
            var fader = findChild(panel, "fader")
            host.rig.takeLines()
            fader.normInternalVal = 0.75
            verify(host.rig.waitForLine("SETD^i.0.gain^0.75", 3000))
            compare(findChild(panel, "readoutText").text, "28 dB")
            var phantom = findChild(panel, "phantomBtn")
            var wasOn = channel.phantom
            mouseClick(phantom)
            tryCompare(channel, "phantom", !wasOn)
            verify(host.rig.waitForLine("SETD^i.0.phantom^" + (wasOn ? 0 : 1), 3000))

            verify(mixerMoves("SETD^i.0.gain^0.25", function() { return Math.abs(fader.normInternalVal - 0.25) < 1e-9 }))
            // -17.5 dB, shown rounded upwards.
            compare(findChild(panel, "readoutText").text, "-17 dB")
            verify(mixerMoves("SETD^i.0.invert^1", function() { return findChild(panel, "phaseBtn").buttonDown }))
        }

        function test_panText_data() {
            return [
                { tag: "0", pan: 0, shows: "LEFT 100" },
                { tag: "0.25", pan: 0.25, shows: "LEFT 50" },
                { tag: "0.5", pan: 0.5, shows: "RIGHT 0" },
                { tag: "0.75", pan: 0.75, shows: "RIGHT 50" },
                { tag: "1", pan: 1, shows: "RIGHT 100" },
                { tag: "just left of centre", pan: 0.499, shows: "LEFT 0" }
            ]
        }
        function test_panText(data) {
            var channel = mixerModel.channelAt(3)
            channel.pan = data.pan
            appState.selectedChannel = channel
            var panel = make(panComponent)
            compare(findChild(panel, "gainreadoutText").text, data.shows)
        }

        function test_panBothWaysAndLettingGo() {
            var first = mixerModel.channelAt(4)
            var second = mixerModel.channelAt(5)
            appState.selectedChannel = first
            var panel = make(panComponent)
            var fader = findChild(panel, "panFader")
            host.rig.takeLines()
            fader.normInternalVal = 0.25
            verify(host.rig.waitForLine("SETD^i.4.pan^0.25", 3000))
            verify(mixerMoves("SETD^i.4.pan^0.8", function() { return Math.abs(fader.normInternalVal - 0.8) < 1e-9 }))
            compare(findChild(panel, "gainreadoutText").text, "RIGHT 60")

            appState.selectedChannel = second
            compare(panel.oldModel, second)
            compare(fader.normInternalVal, second.pan)
            first.pan = 0.1
            compare(fader.normInternalVal, second.pan)

            appState.selectedChannel = null
            compare(findChild(panel, "gainreadoutText").text, "RIGHT 0")
            compare(fader.normInternalVal, second.pan)
        }

        function test_dynamicsBypassSentOncePerChange() {
            var channel = mixerModel.channelAt(2)
            appState.selectedChannel = channel
            var panel = make(dynamicsComponent)
            var bypass = findChild(panel, "bypassBtn")
            host.rig.takeLines()
            var was = channel.dynModel.isBypassed
            mouseClick(bypass)
            tryCompare(channel.dynModel, "isBypassed", !was)
            // The line reaches the mixer first; then a second one would have had its time.
            var sent = "SETD^i.2.dyn.bypass^" + (was ? 0 : 1)
            verify(host.rig.waitForLine(sent, 3000))
            settle()
            compare(linesFor("SETD^i.2.dyn.bypass^"), [sent])

            // The mixer's report greys the panel and moves the button; nothing goes back.
            host.rig.takeLines()
            verify(mixerMoves("SETD^i.2.dyn.bypass^" + (was ? 1 : 0), function() { return panel.grayed === was }))
            compare(bypass.buttonUp, !was)
            settle()
            compare(linesFor("SETD^i.2.dyn.bypass^"), [])
        }

        function test_dynamicsFollowsTheMixer() {
            var channel = mixerModel.channelAt(3)
            appState.selectedChannel = channel
            var panel = make(dynamicsComponent)
            host.rig.takeLines()
            var gate = findChild(panel, "gateFader")
            verify(mixerMoves("SETD^i.3.dyn.attack^0.3", function() { return Math.abs(findChild(panel, "attackFader").externalVal - 0.3) < 1e-9 }))
            verify(mixerMoves("SETD^i.3.dyn.outgain^0.6", function() { return Math.abs(findChild(panel, "gainFader").normVal - 0.6) < 1e-9 }))
            settle()
            compare(linesFor("SETD^i.3.dyn."), [])

            gate.normVal = 0.4
            verify(host.rig.waitForLine("SETD^i.3.dyn.gate^0.4", 3000))
        }

        // A panel connects to one compressor at a time and to none once it is gone.
        function test_dynamicsLetsGoOfTheModel() {
            var first = mixerModel.channelAt(5)
            var second = mixerModel.channelAt(6)
            appState.selectedChannel = first
            var holder = createTemporaryObject(dynamicsComponent, host)
            var panel = holder.panel
            var attack = findChild(panel, "attackFader")
            appState.selectedChannel = second
            compare(panel.oldCompModel, second.dynModel)
            var shown = attack.externalVal
            verify(mixerMoves("SETD^i.6.dyn.attack^0.7", function() { return Math.abs(attack.externalVal - 0.7) < 1e-9 }))
            host.rig.mixerSays("SETD^i.5.dyn.attack^0.2")
            tryVerify(function() { return Math.abs(first.dynModel.attack - 0.2) < 1e-9 })
            verify(Math.abs(attack.externalVal - 0.7) < 1e-9)

            appState.selectedChannel = null
            compare(panel.oldCompModel, undefined)
            compare(findChild(panel, "ratioFader").normVal, 1)

            // Reports after the panel is gone reach no function of it (a warning would fail).
            holder.destroy()
            wait(0)
            host.rig.mixerSays("SETD^i.6.dyn.attack^0.1")
            tryVerify(function() { return Math.abs(second.dynModel.attack - 0.1) < 1e-9 })
        }
    }
}
