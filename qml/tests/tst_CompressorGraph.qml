import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The compressor's transfer graph on its own: the handles sit on the curve of the inputs, and
// only a held handle reports, with values from 0 to 1.
TestHost {
    id: host

    Component {
        id: graphComponent
        CompressorGraph {
            x: 40
            y: 40
            width: 353 * scaleFactor
            height: 353 * scaleFactor
            threshold: 0.4
            ratio: 0.5
            reportInterval: 10
        }
    }

    SignalSpy { id: thresholdSpy; signalName: "graphThresholdChanged" }
    SignalSpy { id: ratioSpy; signalName: "graphRatioChanged" }

    TestCase {
        name: "CompressorGraph"
        when: windowShown

        property var graph: null

        function init() {
            graph = createTemporaryObject(graphComponent, host)
            verify(graph)
            thresholdSpy.target = graph
            ratioSpy.target = graph
            thresholdSpy.clear()
            ratioSpy.clear()
            waitForRendering(graph)
        }

        function point(name) {
            return findChild(graph, name)
        }

        // Holds the handle, moves it by (dx, dy) in its own (mirrored, y upward) frame and
        // keeps holding it until its timer has fired `ticks` times.
        function holdAndMove(item, dx, dy, ticks) {
            var c = item.width / 2
            var timer = findChild(item, "updateTimer")
            var fired = 0
            var count = function () { ++fired }
            timer.triggered.connect(count)
            mousePress(item, c, c)
            mouseMove(item, c + dx / 2, c + dy / 2)
            mouseMove(item, c + dx, c + dy)
            fired = 0
            tryVerify(function () { return fired >= ticks }, 10000)
            timer.triggered.disconnect(count)
        }
        function release(item) {
            mouseRelease(item, item.width / 2, item.height / 2)
        }

        function test_handlesSitOnTheCurve() {
            var Ew = graph.width - graph.touchPointWidth
            var Eh = graph.height - graph.touchPointWidth
            fuzzyCompare(point("ratioTouchPoint").x, Ew, 1e-6)
            fuzzyCompare(point("ratioTouchPoint").y, 0.4 * Eh + 0.5 * Eh * 0.6, 1e-6)
            fuzzyCompare(point("thresholdDot").x, 0.4 * Ew, 1e-6)
            fuzzyCompare(point("thresholdDot").y, 0.4 * Eh, 1e-6)
            graph.ratio = 1
            fuzzyCompare(point("ratioTouchPoint").y, Eh, 1e-6)
            graph.threshold = 0.8
            fuzzyCompare(point("thresholdTouchPoint").x, 0.8 * Ew, 1e-6)
        }

        function test_handlesThatAreNotHeldReportNothing() {
            graph.threshold = 0.3
            graph.ratio = 0.25
            holdAndMove(point("ratioTouchPoint"), 0, 0, 3)
            release(point("ratioTouchPoint"))
            compare(thresholdSpy.count, 0)
            // The held ratio handle reported only the value it stands on.
            fuzzyCompare(graph.graphRatio, 0.25, 1e-9)
        }

        function test_draggingToTheEndsReportsZeroAndOne_data() {
            return [
                { tag: "ratio to the top", handle: "ratioTouchPoint", dx: 0, dy: 2000, property: "graphRatio", value: 1 },
                { tag: "ratio to the threshold", handle: "ratioTouchPoint", dx: 0, dy: -2000, property: "graphRatio", value: 0 },
                { tag: "threshold to the left", handle: "thresholdTouchPoint", dx: -2000, dy: -2000, property: "graphThreshold", value: 0 },
                { tag: "threshold to the right", handle: "thresholdTouchPoint", dx: 2000, dy: 2000, property: "graphThreshold", value: 1 },
            ]
        }
        function test_draggingToTheEndsReportsZeroAndOne(data) {
            var item = point(data.handle)
            holdAndMove(item, data.dx, data.dy, 2)
            compare(graph[data.property], data.value)
            release(item)
        }

        function test_aValueReportedAgainAfterAChangeElsewhereIsReportedAgain() {
            var item = point("thresholdTouchPoint")
            holdAndMove(item, -2000, -2000, 2)
            release(item)
            compare(graph.graphThreshold, 0)
            graph.threshold = 0.5  // a slider or the mixer
            thresholdSpy.clear()
            holdAndMove(item, -2000, -2000, 2)
            release(item)
            compare(graph.graphThreshold, 0)
            verify(thresholdSpy.count >= 2, thresholdSpy.count)
        }

        function test_ratioHandleWithoutTravelReportsNothing() {
            // At threshold 1 the threshold handle lies over the ratio handle; the ratio
            // handle's own report finds no travel.
            graph.threshold = 1
            graph.ratio = 0.5
            findChild(point("ratioTouchPoint"), "updateTimer").triggered()
            compare(ratioSpy.count, 0)
            compare(graph.graphRatio, 0)
        }

        function test_aGraphWithoutRoomReportsNothing() {
            graph.width = 0
            graph.height = 0
            waitForRendering(graph)
            holdAndMove(point("thresholdTouchPoint"), 30, 30, 3)
            release(point("thresholdTouchPoint"))
            compare(graph.graphThreshold, 0.4)
            graph.threshold = NaN
            waitForRendering(graph)
        }
    }
}
