import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// A mixer input channel's graphic equaliser page with its bar graph, on input 1 of the real
// mixer model connected to the fake mixer: the ON/OFF switch sends the channel's bypass and
// follows the mixer's, the graph opens on request, and a held band reports its value every
// 50 ms without sending anything.
OlderEqualiserPanelsHost {
    id: host

    width: 1100
    height: 800

    Component {
        id: pageComponent
        Item {
            property alias page: page
            width: 900
            height: 700
            MixerGEQPanel { id: page }
        }
    }
    Component {
        id: graphComponent
        GEQGraph {
            x: 10
            y: 10
            width: 31 * 20 + 10 * scaleFactor
            height: 400
        }
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "bandMoved" }
    }

    TestCase {
        name: "OlderEqualiserPanelsChannel"
        when: windowShown

        function column(graph, i) {
            var item = findChild(graph, "geqColumn" + i)
            verify(item !== null, "column " + i)
            return item
        }
        function touchPoint(graph, i) { return findChild(column(graph, i), "geqTouchPoint") }
        function bar(graph, i) { return findChild(column(graph, i), "geqBar") }
        // The mixer says line until check() holds (right after the connection the link may
        // still be taking the mixer's state).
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

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            verify(host.mixerChModel)
        }
        function init() {
            host.rig.takeLines()
        }

        function test_theSwitchShowsTheMixersBypassAndSendsItsOpposite() {
            var holder = createTemporaryObject(pageComponent, host)
            var sw = findChild(holder.page, "bypass")
            var knob = findChild(sw, "knob")
            var toggle = findChild(sw, "toggle")
            var label = findChild(sw, "knobText")

            verify(mixerMoves("SETD^i.0.eq.bypass^1", function () { return host.mixerChModel.eqBypass }))
            tryCompare(label, "text", "OFF")
            compare(String(knob.color), "#ff776c")
            compare(toggle.x, 0)
            compare(sw.state, "notbypassed")

            host.rig.takeLines()
            mouseClick(sw)
            verify(host.rig.waitForLine("SETD^i.0.eq.bypass^0", 5000))
            tryCompare(label, "text", "ON")
            compare(String(knob.color), "#6ea62a")
            compare(toggle.x, sw.width - toggle.width)
            compare(sw.state, "bypassed")
            // The switch sits in the top right corner whatever the graph does.
            var place = sw.mapToItem(holder.page, 0, 0)
            fuzzyCompare(place.x + sw.width, holder.page.width - 16 * scaleFactor, 1e-6)
            fuzzyCompare(place.y, 21 * scaleFactor, 1e-6)
        }

        function test_theGraphOpensAndClosesUnderTheSwitch() {
            var holder = createTemporaryObject(pageComponent, host)
            var graph = findChild(holder.page, "geqGraph")
            var sw = findChild(holder.page, "bypass")
            var before = sw.mapToItem(holder.page, 0, 0)
            compare(graph.height, 0)
            verify(sw.visible)
            holder.page.expanded = true
            compare(graph.height, 500 * scaleFactor)
            compare(graph.bandCount, 31)
            fuzzyCompare(graph.y, 21 * scaleFactor + sw.height + 21 * scaleFactor, 1e-6)
            holder.page.expanded = false
            compare(graph.height, 0)
            var after = sw.mapToItem(holder.page, 0, 0)
            compare(after.x, before.x)
            compare(after.y, before.y)
        }

        function test_draggingABandChangesNothingInTheChannel() {
            var holder = createTemporaryObject(pageComponent, host)
            holder.page.expanded = true
            waitForRendering(holder.page)
            var graph = findChild(holder.page, "geqGraph")
            var gains = [0, 1, 2, 3].map(function (b) { return host.mixerChModel.eqGain(b) })
            var bypassed = host.mixerChModel.eqBypass
            host.rig.takeLines()
            var c = column(graph, 6)
            mousePress(c, c.width / 2, c.height / 2)
            mouseMove(c, c.width / 2, c.height / 2 - 20)
            mouseMove(c, c.width / 2, 10)
            wait(3 * graph.reportInterval)
            mouseRelease(c, c.width / 2, 10)
            verify(touchPoint(graph, 6).y < c.height / 4)
            wait(100)
            compare(host.rig.sentLines(), [])
            compare([0, 1, 2, 3].map(function (b) { return host.mixerChModel.eqGain(b) }), gains)
            compare(host.mixerChModel.eqBypass, bypassed)
        }

        function test_aCompletedGraphCentresEveryBand() {
            var graph = createTemporaryObject(graphComponent, host)
            waitForRendering(graph)
            for (var i = 0; i < 31; ++i) {
                var c = column(graph, i)
                var tp = touchPoint(graph, i)
                fuzzyCompare(c.width, 20, 1e-6)
                fuzzyCompare(tp.y + tp.height / 2, c.height / 2, 1e-6)
                verify(!bar(graph, i).visible, "band " + i)
            }
        }

        function test_aStoredValuePlacesItsTouchPointAndBar() {
            var graph = createTemporaryObject(graphComponent, host)
            graph.setValue(3, 1)
            var c = column(graph, 3)
            var tp = touchPoint(graph, 3)
            compare(tp.y + tp.height / 2, 0)
            var b = bar(graph, 3)
            verify(b.visible)
            fuzzyCompare(b.y, tp.y + tp.height, 1e-6)
            fuzzyCompare(b.y + b.height, c.height / 2 - 1, 1e-6)
            graph.setValue(4, 0.25)
            var b4 = bar(graph, 4)
            var tp4 = touchPoint(graph, 4)
            fuzzyCompare(b4.y, c.height / 2 + 1, 1e-6)
            fuzzyCompare(b4.y + b4.height, tp4.y, 1e-6)
            // A dragged point goes back to its stored value when any value is stored.
            mouseDrag(column(graph, 8), 10, c.height / 2, 0, -100)
            verify(touchPoint(graph, 8).y < c.height / 2 - tp.height)
            graph.setValue(0, 0.5)
            fuzzyCompare(touchPoint(graph, 8).y + tp.height / 2, c.height / 2, 1e-6)
        }

        function test_aHeldBandReportsEvery50ms_data() {
            return [
                { tag: "held still", dy: 0, value: 0.5 },
                { tag: "to the top", dy: -1000, value: 1 },
                { tag: "to the bottom", dy: 1000, value: 0 },
            ]
        }
        function test_aHeldBandReportsEvery50ms(data) {
            var graph = createTemporaryObject(graphComponent, host)
            var spy = createTemporaryObject(spyComponent, host, { target: graph })
            var c = column(graph, 12)
            var x = c.width / 2
            var y = c.height / 2
            mousePress(c, x, y)
            if (data.dy !== 0) {
                mouseMove(c, x, y + data.dy / 100)
                mouseMove(c, x, y + data.dy)
            }
            tryVerify(function () { return spy.count >= 3 }, 2000)
            for (var i = 0; i < spy.count; ++i) {
                compare(spy.signalArguments[i][0], 12)
                if (i > 0 || data.dy === 0)
                    compare(spy.signalArguments[i][1], data.value)
            }
            mouseRelease(c, x, y + data.dy)
            var reports = spy.count
            wait(4 * graph.reportInterval)
            compare(spy.count, reports)
            if (data.dy !== 0) {
                var b = bar(graph, 12)
                var tp = touchPoint(graph, 12)
                verify(b.visible)
                if (data.value === 1) {
                    fuzzyCompare(b.y, tp.y + tp.height, 1e-6)
                    fuzzyCompare(b.y + b.height, c.height / 2 - 1, 1e-6)
                } else {
                    fuzzyCompare(b.y, c.height / 2 + 1, 1e-6)
                    fuzzyCompare(b.y + b.height, tp.y, 1e-6)
                }
            }
        }
    }
}
