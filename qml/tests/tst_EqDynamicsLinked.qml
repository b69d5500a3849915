import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// An input strip's equaliser and dynamics pages with the mixer model connected to the fake
// mixer on loopback: a band dragged on the graph, Q and gain set, a reset and a preset load
// reach the mixer as its lines; so do threshold and ratio dragged on the compressor graph; and
// the mixer's answers move the graphs.
ChannelStripHost {
    id: host
    linked: true

    width: 1900
    height: 1000

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        name: "EqDynamicsLinked"
        when: windowShown

        property var strip: null

        function lastLineStartingWith(prefix) {
            var lines = host.rig.sentLines()
            for (var i = lines.length - 1; i >= 0; --i) {
                if (lines[i].indexOf(prefix) === 0)
                    return lines[i]
            }
            return ""
        }
        function lineValue(line) {
            return Number(line.split("^")[2])
        }
        // The mixer says line until check() holds (right after the connection the link may
        // still be taking the mixer's state, as in the strip's linked case).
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
        function openTab(index) {
            var tabs = findChild(strip, "advancedTab")
            tabs.currentIndex = index
            waitForRendering(strip)
            return findChild(strip, ["MixerPEQPanel", "CompressorPanel"][index])
        }
        function dragSlider(slider, fraction) {
            var horizontal = slider.orientation === Qt.Horizontal
            var s = horizontal ? slider.height : slider.width
            var x = horizontal ? slider.position * (slider.width - s / 2) + s / 4 : s / 2
            var y = horizontal ? s / 2 : (1 - slider.position) * (slider.height - s / 2) + s / 4
            mousePress(slider, x, y)
            verify(slider.pressed)
            var tx = horizontal ? fraction * slider.width : x
            var ty = horizontal ? y : (1 - fraction) * slider.height
            mouseMove(slider, (x + tx) / 2, (y + ty) / 2)
            mouseMove(slider, tx, ty)
            return function () { mouseRelease(slider, tx, ty) }
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            host.mixerChannel = mixerModel.channelAt(2)
            host.mixerChannel.channelView = ChannelInfo.DynamicView
        }

        function init() {
            strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            waitForRendering(strip)
        }

        function test_equaliserPath() {
            var panel = openTab(0)
            verify(panel)
            var ch = host.mixerChannel

            // Reset: the bands go to their places apart from each other.
            mouseClick(findChild(panel, "resetButton"))
            verify(host.rig.waitForLine("SETD^i.2.eq.b1.freq^0.32869", 10000))
            verify(host.rig.waitForLine("SETD^i.2.eq.b4.gain^0.5", 10000))
            tryVerify(function () { return Math.abs(ch.eqGain(3) - 0.5) < 1e-9 }, 10000)
            waitForRendering(panel)
            host.rig.takeLines()

            // A band dragged on the graph.
            var point = findChild(panel, "bandTouchPoint1")
            var c = point.width / 2
            mousePress(point, c, c)
            mouseMove(point, c + 40, c - 40)
            mouseMove(point, c + 80, c - 80)
            tryVerify(function () {
                var line = lastLineStartingWith("SETD^i.2.eq.b2.gain^")
                return line !== "" && lineValue(line) > 0.5
            }, 10000)
            mouseRelease(point, c + 80, c - 80)
            verify(lastLineStartingWith("SETD^i.2.eq.b2.freq^") !== "")
            // The lines come back through the link and are stored: the band's point follows.
            tryVerify(function () {
                return Math.abs(ch.eqGain(1) - lineValue(lastLineStartingWith("SETD^i.2.eq.b2.gain^"))) < 1e-5
            }, 10000)
            verify(ch.eqGain(1) > 0.5)

            // Q and gain of the selected band from their sliders.
            compare(panel.peq.selectedBand, 1)
            var release = dragSlider(findChild(panel, "eqQSlider"), 0.8)
            release()
            tryVerify(function () { return lastLineStartingWith("SETD^i.2.eq.b2.q^") !== "" }, 10000)
            release = dragSlider(findChild(panel, "eqGainSlider"), 0.25)
            release()
            tryVerify(function () {
                var line = lastLineStartingWith("SETD^i.2.eq.b2.gain^")
                return line !== "" && Math.abs(lineValue(line) - 0.25) < 0.05
            }, 10000)
            // Every line the panel sent has come back through the link once the last one has.
            var lastGain = lineValue(lastLineStartingWith("SETD^i.2.eq.b2.gain^"))
            tryVerify(function () { return Math.abs(ch.eqGain(1) - lastGain) < 1e-5 }, 10000)

            // The mixer's own change moves the graph's band and the readouts.
            verify(mixerMoves("SETD^i.2.eq.b3.gain^0.75", function () {
                return panel.peq.selectedBand === 2 && findChild(panel, "eqGainTextField").text === "10.0 dB"
            }))

            // Reset again.
            mouseClick(findChild(panel, "resetButton"))
            verify(host.rig.waitForLine("SETD^i.2.eq.b3.gain^0.5", 10000))
            tryVerify(function () { return Math.abs(ch.eqGain(2) - 0.5) < 1e-9 }, 10000)

            // A preset: asked for by name, and the mixer's answer sets the bands.
            mixerModel.onPresetNameList("eqch", ["f:Bright", "u:Mine"])
            findChild(panel, "loadPresetBtn").clicked()
            var popup = findChild(panel, "eqPresetPopup")
            tryCompare(popup, "opened", true)
            var list = findChild(panel, "presetListView")
            tryVerify(function () { return list.count === 2 })
            mouseClick(list.itemAtIndex(0))
            mouseClick(findChild(panel, "loadBtn"))
            verify(host.rig.waitForLine("READPRESET^eqch^f:Bright", 10000))
            host.rig.mixerSays('READPRESET^eqch^f:Bright^{".eq.b4.gain":0.6}')
            verify(host.rig.waitForLine("SETD^i.2.eq.b4.gain^0.6", 10000))
            tryVerify(function () { return Math.abs(ch.eqGain(3) - 0.6) < 1e-9 }, 10000)
            mouseClick(findChild(panel, "fourButton"))
            compare(findChild(panel, "eqGainTextField").text, "4.0 dB")
        }

        function test_compressorPath() {
            var panel = openTab(1)
            verify(panel)
            var ch = host.mixerChannel
            var graph = findChild(panel, "compressorGraph")
            host.rig.takeLines()

            // Threshold dragged to the left end, ratio to the top.
            var threshold = findChild(graph, "thresholdTouchPoint")
            var c = threshold.width / 2
            mousePress(threshold, c, c)
            mouseMove(threshold, c - 10, c - 10)
            mouseMove(threshold, c - 1000, c - 1000)
            verify(host.rig.waitForLine("SETD^i.2.dyn.threshold^0", 10000))
            mouseRelease(threshold, c - 1000, c - 1000)
            var ratio = findChild(graph, "ratioTouchPoint")
            mousePress(ratio, c, c)
            mouseMove(ratio, c, c + 10)
            mouseMove(ratio, c, c + 1000)
            verify(host.rig.waitForLine("SETD^i.2.dyn.ratio^1", 10000))
            mouseRelease(ratio, c, c + 1000)
            compare(findChild(panel, "ratioText").text, "1.00")

            // The mixer's answer moves the curve's handles and the texts.
            verify(mixerMoves("SETD^i.2.dyn.ratio^0.5", function () {
                return findChild(panel, "ratioText").text === "2.0" && graph.ratio === 0.5
            }))
            var Eh = graph.height - graph.touchPointWidth
            fuzzyCompare(ratio.y, 0.5 * Eh, 1e-6)
        }
    }
}
