import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The compressor panel on an input channel of the real mixer model (offline: the rig records
// the lines the model sends).
MixerHost {
    id: host

    width: 1300
    height: 900

    Component {
        id: panelComponent
        CompressorPanel {
            width: 900 * scaleFactor
            height: 820 * scaleFactor
            expanded: true
        }
    }

    TestCase {
        name: "CompressorPanel"
        when: windowShown

        property var panel: null
        property var channel: null

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }
        // Presses the slider where its value lies, so that the press itself moves nothing.
        function hold(slider) {
            var horizontal = slider.orientation === Qt.Horizontal
            var s = horizontal ? slider.height : slider.width
            var x = horizontal ? slider.position * (slider.width + s / 2) - s / 2 : s / 2
            var y = horizontal ? s / 2 : (1 - slider.position) * (slider.height + s / 2) - s / 2
            mousePress(slider, x, y)
            verify(slider.pressed)
            return { x: x, y: y }
        }
        // Runs the event loop until the timer has fired n times.
        function waitForTicks(timer, n) {
            var fired = 0
            var count = function () { ++fired }
            timer.triggered.connect(count)
            tryVerify(function () { return fired >= n }, 10000)
            timer.triggered.disconnect(count)
        }

        // The lines sent since the last call, each once (the channel sends every dynamics
        // line twice).
        function takeDistinctLines() {
            var lines = host.rig.takeLines()
            return lines.filter(function (l, i) { return lines.indexOf(l) === i })
        }

        function init() {
            channel = mixerModel.channelAt(1)
            channel.setDynRatio(0.5, true)
            channel.setDynThreshold(0.5, true)
            channel.setDynSoftKnee(false, true)
            channel.setDynBypass(false, true)
            panel = createTemporaryObject(panelComponent, host, { mixerChModel: channel })
            verify(panel)
            waitForRendering(panel)
            host.rig.takeLines()
        }

        function test_valueTexts_data() {
            return [
                { tag: "ratio 1", set: "setDynRatio", v: 1, box: "ratioText", text: "1.00" },
                { tag: "ratio 0.6", set: "setDynRatio", v: 0.6, box: "ratioText", text: "1.67" },
                { tag: "ratio 0.5", set: "setDynRatio", v: 0.5 - 1e-9, box: "ratioText", text: "2.0" },
                { tag: "ratio 1/60", set: "setDynRatio", v: 1 / 60, box: "ratioText", text: "60.0" },
                { tag: "ratio 0.0166", set: "setDynRatio", v: 0.0166, box: "ratioText", text: "\u221E" },
                { tag: "ratio 0", set: "setDynRatio", v: 0, box: "ratioText", text: "\u221E" },
                { tag: "gate 0", set: "setGateThreshold", v: 0, box: "gateText", text: "\u221E" },
                { tag: "gate 0.01", set: "setGateThreshold", v: 0.01, box: "gateText", text: "-89.0dB" },
                { tag: "gate 1", set: "setGateThreshold", v: 1, box: "gateText", text: "6.0dB" },
                { tag: "gain 0.3333", set: "setDynGain", v: 0.3333, box: "gainText", text: "0.0dB" },
                { tag: "gain 0", set: "setDynGain", v: 0, box: "gainText", text: "-24.0dB" },
                { tag: "gain 1", set: "setDynGain", v: 1, box: "gainText", text: "48.0dB" },
                { tag: "threshold 0", set: "setDynThreshold", v: 0, box: "thresholdText", text: "-90.0dB" },
                { tag: "threshold 1", set: "setDynThreshold", v: 1, box: "thresholdText", text: "6.0dB" },
                { tag: "attack 0", set: "setDynAttack", v: 0, box: "attackText", text: "1ms" },
                { tag: "attack 0.5", set: "setDynAttack", v: 0.5, box: "attackText", text: "89ms" },
                { tag: "attack 1", set: "setDynAttack", v: 1, box: "attackText", text: "400ms" },
                { tag: "release 0", set: "setDynRelease", v: 0, box: "releaseText", text: "10ms" },
                { tag: "release 0.5", set: "setDynRelease", v: 0.5, box: "releaseText", text: "532ms" },
                { tag: "release 1", set: "setDynRelease", v: 1, box: "releaseText", text: "2000ms" },
            ]
        }
        function test_valueTexts(data) {
            channel[data.set](0.123, true)
            channel[data.set](data.v, true)
            compare(child(data.box).text, data.text)
        }

        function test_metersShowNothingWithoutAMixer() {
            channel.dynModel.vuGateIn = 0.6
            channel.dynModel.vuCompOut = 0.4
            channel.dynModel.vuCompMeter = 0.0164
            verify(mixerModel.isDisconnected)
            for (var m of ["inputMeter", "outputMeter", "compressorMeter"])
                compare(child(m).level, 0, m)
            mixerModel.isDisconnected = false
            tryCompare(child("inputMeter"), "level", 0.6)
            compare(child("outputMeter").level, 0.4)
            compare(child("compressorMeter").level, 0.0164)
            channel.dynModel.vuCompMeter = 0.0163
            tryCompare(child("compressorMeter"), "level", 0)
        }

        function test_handlesHeldStillSendNothing() {
            // A slider sends what the press itself moved it to, then nothing while held still.
            var ratio = child("ratioSlider")
            var timer = child("ratioSliderUpdateTimer")
            var at = hold(ratio)
            waitForTicks(timer, 1)
            host.rig.takeLines()
            waitForTicks(timer, 2)
            mouseRelease(ratio, at.x, at.y)
            compare(host.rig.sentLines(), [])

            // A handle of the graph does not move when pressed.
            var graph = child("compressorGraph")
            graph.reportInterval = 10
            var handle = findChild(graph, "thresholdTouchPoint")
            var c = handle.width / 2
            mousePress(handle, c, c)
            verify(handle.pressed)
            waitForTicks(findChild(handle, "updateTimer"), 3)
            mouseRelease(handle, c, c)
            compare(host.rig.sentLines(), [])
        }

        function test_aHeldSliderSendsEveryTickAndIgnoresTheMixerMeanwhile() {
            var threshold = child("thresholdSlider")
            var at = hold(threshold)
            mouseMove(threshold, threshold.width * 0.75, at.y)
            waitForTicks(child("thresholdSliderUpdateTimer"), 1)
            var sent = host.rig.sentLines()
            verify(sent.length > 0)
            verify(sent[0].indexOf("SETD^i.1.dyn.threshold^") === 0, sent[0])
            var held = threshold.value
            channel.setDynThreshold(0.1, true)
            compare(threshold.value, held)
            compare(child("thresholdText").text, "-80.4dB")
            mouseRelease(threshold, threshold.width * 0.75, at.y)
            compare(threshold.value, 0.1)
        }

        function test_graphDragsReachTheModel() {
            var graph = child("compressorGraph")
            graph.reportInterval = 10
            var handle = findChild(graph, "ratioTouchPoint")
            var c = handle.width / 2
            mousePress(handle, c, c)
            verify(handle.pressed)
            mouseMove(handle, c, c + 10)
            mouseMove(handle, c, c + 1000)
            tryVerify(function () { return channel.dynRatio === 1 }, 10000)
            mouseRelease(handle, c, c + 1000)
            compare(host.rig.sentLines()[host.rig.sentLines().length - 1], "SETD^i.1.dyn.ratio^1")
            compare(child("ratioText").text, "1.00")
        }

        function test_kneeAndBypass() {
            var knee = child("softKnee")
            compare(knee.text, "Hard Knee")
            mouseClick(knee)
            compare(takeDistinctLines(), ["SETD^i.1.dyn.softknee^1"])
            compare(knee.text, "Soft Knee")
            verify(child("compressorGraph").softKnee)
            channel.setDynSoftKnee(false, true)
            compare(knee.text, "Hard Knee")

            channel.setDynBypass(true, true)
            verify(child("dynBypass").checked)
            compare(child("compressorGraph").opacity, 0.5)
            compare(host.rig.sentLines(), [])
            mouseClick(child("dynBypass"))
            compare(takeDistinctLines(), ["SETD^i.1.dyn.bypass^0"])
            compare(child("compressorGraph").opacity, 1)
        }

        function test_collapsedPanelShrinksTheGraphAndItsNeighbours() {
            panel.expanded = false
            compare(child("compressorGraph").width, 0)
            compare(child("ratioSlider").height, 0)
            compare(child("outputMeter").height, 0)
            verify(child("softKnee").width > 0)
            verify(child("dynBypass").width > 0)
            compare(host.rig.sentLines(), [])
        }

        function test_presetLoadNeedsAPickedRow() {
            mixerModel.onPresetNameList("dynch", ["f:Vocal", "u:Mine"])
            child("loadPresetBtn").clicked()
            var popup = child("dynPresetPopup")
            tryCompare(popup, "opened", true)
            host.rig.takeLines()
            mouseClick(child("loadBtn"))
            tryCompare(popup, "visible", false)
            compare(host.rig.sentLines(), [])
        }
    }
}
