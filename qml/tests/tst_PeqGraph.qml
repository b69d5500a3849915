import QtQuick 2.6
import QtTest 1.2
import PEQGraphItem 1.0
import "qrc:///Components"
import "qrc:///CustomControls"
import "host"

// The equaliser graph and its touch points on their own: values pushed in move the handles and
// are echoed, held handles report normalised values from 0 to 1 and nothing else does.
TestHost {
    id: host

    Component {
        id: touchPointComponent
        TouchPointControl { width: 30; height: 30 }
    }

    Component {
        id: graphComponent
        PeqGraph {
            x: 20
            y: 20
            width: 750 * scaleFactor
            height: 353 * scaleFactor
            bandCount: 5
            bandFilters: [PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking,
                PEQGraphItem.Peaking, PEQGraphItem.HighPass2]
            selectBandColors: ["#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3"]
            Component.onCompleted: componentCompleted()
        }
    }

    SignalSpy { id: freqSpy; signalName: "newFreq" }
    SignalSpy { id: gainSpy; signalName: "newGain" }
    SignalSpy { id: valueSpy; signalName: "newValue" }
    SignalSpy { id: dsFreqSpy; signalName: "setDSFreq" }
    SignalSpy { id: dsThresholdSpy; signalName: "setDSThreshold" }
    SignalSpy { id: dsRatioSpy; signalName: "newDSRatio" }

    TestCase {
        name: "PeqGraph"
        when: windowShown

        property var graph: null

        function init() {
            graph = createTemporaryObject(graphComponent, host)
            verify(graph)
            // The bands apart from each other, on the centre line.
            var freqs = [0.3, 0.45, 0.6, 0.85, 0.1]
            for (var band = 0; band < 5; ++band) {
                graph.setValue(band, "freq", freqs[band])
                graph.setValue(band, "gain", 0.5)
            }
            graph.selectedBand = 0
            for (var spy of [freqSpy, gainSpy, valueSpy, dsFreqSpy, dsThresholdSpy, dsRatioSpy]) {
                spy.clear()
                spy.target = graph
            }
            waitForRendering(graph)
        }

        function handle(band) {
            return findChild(graph, "bandTouchPoint" + band)
        }
        function deesser() {
            return findChild(graph, "deesserTouchPoint")
        }
        // Presses the handle's centre, moves it by (dx, dy) in steps and keeps holding it.
        function holdAndMove(item, dx, dy) {
            var c = item.width / 2
            mousePress(item, c, c)
            for (var i = 1; i <= 4; ++i)
                mouseMove(item, c + dx * i / 4, c + dy * i / 4)
        }

        function test_touchPointLabels_data() {
            return [
                { tag: "no number", id: -1, text: undefined, shown: "" },
                { tag: "first band", id: 0, text: undefined, shown: "1" },
                { tag: "eighth handle", id: 7, text: undefined, shown: "8" },
                { tag: "de-esser", id: 7, text: "DS", shown: "DS" },
            ]
        }
        function test_touchPointLabels(data) {
            var point = createTemporaryObject(touchPointComponent, host, { touchPointID: data.id })
            if (data.text !== undefined)
                point.touchPointLabelText = data.text
            compare(findChild(point, "touchPointLabel").text, data.shown)
        }

        function test_touchPointTurnsWhiteWhileHeldAndFitsALongLabel() {
            var point = createTemporaryObject(touchPointComponent, host, { touchPointID: 4 })
            point.touchPointLabelText = "LPF"
            var label = findChild(point, "touchPointLabel")
            verify(Qt.colorEqual(label.color, "#32B5E4"))
            point.pressed = true
            verify(Qt.colorEqual(label.color, "white"))
            point.pressed = false
            verify(Qt.colorEqual(label.color, "#32B5E4"))
            waitForRendering(point)
            verify(label.contentWidth <= point.width, label.contentWidth)
            verify(label.fontInfo.pixelSize <= Math.ceil(16 * fontFactor))
            verify(!findChild(point, "labelRect").visible)
        }

        function test_bandLabelsNameThePassBands() {
            compare(findChild(handle(0), "touchPointLabel").text, "1")
            compare(findChild(handle(3), "touchPointLabel").text, "4")
            compare(findChild(handle(4), "touchPointLabel").text, "HPF")
        }

        function test_pushedValueSelectsItsBandAndIsEchoed() {
            graph.setValue(2, "gain", 0.75)
            compare(graph.selectedBand, 2)
            compare(valueSpy.count, 1)
            compare(valueSpy.signalArguments[0][0], 2)
            compare(valueSpy.signalArguments[0][1], "gain")
            compare(valueSpy.signalArguments[0][2], 0.75)
        }

        function test_valuesThatAreNotNumbersOrForNoBandAreDroppedAndOthersClamped() {
            graph.selectedBand = 1
            for (var bad of [NaN, Infinity, -Infinity, "x", undefined]) {
                graph.setValue(3, "freq", bad)
                graph.setDSValue("threshold", bad)
            }
            compare(valueSpy.count, 0)
            compare(graph.selectedBand, 1)
            graph.setValue(5, "freq", 0.5)
            graph.setValue(-1, "freq", 0.5)
            compare(valueSpy.count, 0)
            compare(graph.selectedBand, 1)
            graph.setValue(3, "gain", 1.7)
            compare(valueSpy.signalArguments[0][2], 1)
            graph.setDSValue("ratio", -2)
            compare(dsRatioSpy.signalArguments[0][0], 0)
            compare(graph.dsOpacity, 0)
        }

        function test_deesserPushesPlaceItsHandleAndHump() {
            var W = graph.width, H = graph.height, p = graph.touchPointWidth
            graph.setDSValue("freq", 0)
            fuzzyCompare(deesser().x, (W - p - 1) * 0.657, 1)
            graph.setDSValue("freq", 1)
            fuzzyCompare(deesser().x, (W - p - 1) * 0.945, 1)
            graph.setDSValue("threshold", 0)
            fuzzyCompare(deesser().y, H - p, 1e-6)
            graph.setDSValue("threshold", 1)
            fuzzyCompare(deesser().y, (H - p) / 2, 1e-6)
            compare(graph.selectedBand, -1)

            graph.selectedBand = 0
            graph.setDSValue("ratio", 1)
            compare(graph.dsOpacity, 0.5)
            compare(graph.selectedBand, -1)
            graph.setDSValue("ratio", 0)
            compare(graph.dsOpacity, 0)

            graph.selectedBand = 2
            graph.setDSValue("level", 0.3)
            compare(graph.selectedBand, 2)
        }

        function test_deesserHandleFollowsTheGraphsSize() {
            // A panel made collapsed pushes its values into a graph of no size.
            graph.width = 0
            graph.height = 0
            graph.setDSValue("freq", 1)
            graph.setDSValue("threshold", 1)
            graph.width = 600
            graph.height = 300
            var p = graph.touchPointWidth
            fuzzyCompare(deesser().x, (600 - p - 1) * 0.945, 1)
            fuzzyCompare(deesser().y, (300 - p) / 2, 1e-6)
        }

        function test_bypassDimsTheGraph_data() {
            return [
                { tag: "true", value: true, opacity: 0.5 },
                { tag: "false", value: false, opacity: 1 },
                { tag: "1", value: 1, opacity: 1 },
                { tag: "text", value: "true", opacity: 1 },
            ]
        }
        function test_bypassDimsTheGraph(data) {
            graph.setEqBypass(true)
            graph.setEqBypass(data.value)
            compare(graph.opacity, data.opacity)
        }

        function test_heldBandReportsItsBandWithValuesInRange() {
            var point = handle(1)
            holdAndMove(point, 2000, -2000)
            compare(graph.selectedBand, 1)
            // A value the mixer reports for another band meanwhile selects that band, but the
            // held band's reports stay its own.
            graph.setValue(3, "q", 0.4)
            tryVerify(function () { return freqSpy.count > 0 && gainSpy.count > 0 }, 10000)
            mouseRelease(point, point.width / 2, point.width / 2)
            for (var i = 0; i < freqSpy.count; ++i) {
                compare(freqSpy.signalArguments[i][0], 1)
                verify(freqSpy.signalArguments[i][1] >= 0 && freqSpy.signalArguments[i][1] <= 1)
            }
            fuzzyCompare(freqSpy.signalArguments[freqSpy.count - 1][1], 1, 0.01)
            fuzzyCompare(gainSpy.signalArguments[gainSpy.count - 1][1], 1, 0.01)
            compare(gainSpy.signalArguments[gainSpy.count - 1][0], 1)
        }

        function test_highPassBandStaysBelowOneKilohertzOnTheCentreLine() {
            var point = handle(4)
            holdAndMove(point, 2000, -200)
            tryVerify(function () { return freqSpy.count > 0 && gainSpy.count > 0 }, 10000)
            fuzzyCompare(point.y, (graph.height - graph.touchPointWidth) / 2, 1e-6)
            mouseRelease(point, point.width / 2, point.width / 2)
            var last = freqSpy.signalArguments[freqSpy.count - 1]
            compare(last[0], 4)
            verify(last[1] <= 0.5588 + 1e-6 && last[1] > 0.5, last[1])
            fuzzyCompare(gainSpy.signalArguments[gainSpy.count - 1][1], 0.6, 1e-6)
        }

        function test_aPressShorterThanAReportIntervalReportsNothing() {
            graph.reportInterval = 60000
            var point = handle(0)
            holdAndMove(point, 100, 50)
            mouseRelease(point, point.width / 2 + 100, point.width / 2 + 50)
            graph.reportInterval = 20
            holdAndMove(handle(2), 30, 0)
            tryVerify(function () { return freqSpy.count > 0 }, 10000)
            mouseRelease(handle(2), handle(2).width / 2 + 30, handle(2).width / 2)
            for (var i = 0; i < freqSpy.count; ++i)
                compare(freqSpy.signalArguments[i][0], 2)
        }

        function test_deesserReportsOnlyWhileHeldAndWithinRange() {
            var timer = findChild(graph, "deesserUpdateTimer")
            graph.reportInterval = 10
            graph.setDSValue("freq", 0)
            graph.setDSValue("threshold", 0)
            // Not held: however often the timer fires, nothing is reported.
            var fired = 0
            var count = function () { ++fired }
            timer.triggered.connect(count)
            tryVerify(function () { return fired >= 3 }, 10000)
            compare(dsFreqSpy.count, 0)

            // Held still at 2 kHz: the handle's place is a little left of the drag range's
            // start, and the report is clamped to 0.
            var point = deesser()
            mousePress(point, point.width / 2, point.height / 2)
            compare(graph.selectedBand, -1)
            fired = 0
            tryVerify(function () { return fired >= 2 }, 10000)
            mouseRelease(point, point.width / 2, point.height / 2)
            timer.triggered.disconnect(count)
            verify(dsFreqSpy.count >= 2)
            compare(dsFreqSpy.count, dsThresholdSpy.count)
            for (var i = 0; i < dsFreqSpy.count; ++i) {
                compare(dsFreqSpy.signalArguments[i][0], 0)
                fuzzyCompare(dsThresholdSpy.signalArguments[i][0], 0, 1e-9)
            }
        }

        function test_aHiddenDeesserReportsNothing() {
            graph.setDSEnable(false)
            verify(!deesser().visible)
            verify(!findChild(graph, "deesserCanvas").visible)
            verify(!findChild(graph, "deesserUpdateTimer").running)
            graph.setDSEnable(true)
            verify(findChild(graph, "deesserUpdateTimer").running)
        }

        function test_aGraphWithoutRoomReportsNothing() {
            graph.reportInterval = 60000
            var point = handle(0)
            holdAndMove(point, 20, 20)
            graph.width = 0
            graph.height = 0
            graph.reportInterval = 10
            var timer = findChild(point, "peqUpdateTimer")
            var fired = 0
            var count = function () { ++fired }
            timer.triggered.connect(count)
            tryVerify(function () { return fired >= 3 }, 10000)
            timer.triggered.disconnect(count)
            mouseRelease(point, 0, 0)
            wait(0)
            compare(freqSpy.count, 0)
            compare(gainSpy.count, 0)
        }
    }
}
