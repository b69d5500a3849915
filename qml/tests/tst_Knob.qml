import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The band marker of the equaliser graph: a press and a click select its band, a drag reports
// the proposed centre at most once per period and once after the last move; it never moves
// itself, and its size and label follow the graph and the application's mode.
TestHost {
    id: host

    Item {
        id: graph
        x: 100
        y: 100
        width: 600
        height: 400
    }

    Component {
        id: knobComponent
        Knob {
            x: 200
            y: 150
            index: 3
            visibleIndex: true
        }
    }

    SignalSpy {
        id: moves
        signalName: "knobmove"
    }

    SignalSpy {
        id: selects
        signalName: "knobSelect"
    }

    TestCase {
        name: "Knob"
        when: windowShown

        // The knob's centre in the host: graph (100, 100) + knob (200, 150).
        readonly property real cx: 300
        readonly property real cy: 250

        function makeKnob(props) {
            var knob = createTemporaryObject(knobComponent, graph, props || {})
            moves.target = knob
            selects.target = knob
            moves.clear()
            selects.clear()
            return knob
        }

        function init() {
            host.appState.inMixerMode = false
            host.mixerModel.mouseActive = false
        }

        function test_pressAndClickSelectWithoutMoving() {
            var knob = makeKnob()
            mousePress(host, cx, cy)
            compare(selects.count, 1)
            compare(selects.signalArguments[0][0], 3)
            compare(host.mixerModel.mouseActive, true)
            mouseRelease(host, cx, cy)
            compare(host.mixerModel.mouseActive, false)
            compare(selects.count, 2)
            wait(knob.moveInterval + 50)
            compare(moves.count, 0)
        }

        // Moves within one period give one report, of the latest proposal, also after the
        // release; the knob stays where its creator put it.
        function test_dragReportsTheLatestProposalOncePerPeriod() {
            var knob = makeKnob()
            mousePress(host, cx, cy)
            mouseMove(host, cx + 10, cy - 5)
            mouseMove(host, cx + 40, cy - 20)
            mouseMove(host, cx + 60, cy - 30)
            mouseRelease(host, cx + 60, cy - 30)
            compare(moves.count, 0)
            moves.wait(1000)
            compare(moves.count, 1)
            compare(moves.signalArguments[0][0], 3)
            compare(moves.signalArguments[0][1], 260)
            compare(moves.signalArguments[0][2], 120)
            wait(knob.moveInterval + 50)
            compare(moves.count, 1)
            compare(knob.x, 200)
            compare(knob.y, 150)
        }

        function test_slowDragReportsEachPeriod() {
            var knob = makeKnob({ moveInterval: 20 })
            mousePress(host, cx, cy)
            mouseMove(host, cx + 10, cy)
            moves.wait(1000)
            mouseMove(host, cx + 20, cy)
            moves.wait(1000)
            mouseRelease(host, cx + 20, cy)
            compare(moves.count, 2)
            compare(moves.signalArguments[1][1], 220)
        }

        function test_size_data() {
            return [
                { tag: "large graph", parentSize: 600, ratio: 1, size: 60 },
                { tag: "small graph", parentSize: 200, ratio: 1, size: 30 },
                { tag: "small graph, large screen", parentSize: 200, ratio: 2, size: 60 },
            ]
        }

        function test_size(data) {
            graph.width = data.parentSize
            graph.height = data.parentSize + 100
            var knob = makeKnob({ visibleRatio: data.ratio })
            compare(knob.width, data.size)
            compare(knob.height, data.size)
            var disc = findChild(knob, "disc")
            var centre = disc.mapToItem(graph, disc.width / 2, disc.height / 2)
            compare(centre.x, 200)
            compare(centre.y, 150)
            compare(findChild(knob, "label").font.pointSize, 9 * data.ratio)
            graph.width = 600
            graph.height = 400
        }

        function test_sizeWithoutParentIsZero() {
            var knob = createTemporaryObject(knobComponent, null)
            compare(knob.width, 0)
        }

        function test_label_data() {
            return [
                { tag: "first band", mixer: false, index: 0, text: "1" },
                { tag: "fifth band", mixer: false, index: 4, text: "5" },
                { tag: "sixth band", mixer: false, index: 5, text: "6" },
                { tag: "mixer high-pass", mixer: true, index: 4, text: "HPF" },
                { tag: "mixer de-esser", mixer: true, index: 5, text: "DS" },
                { tag: "mixer band", mixer: true, index: 2, text: "3" },
            ]
        }

        function test_label(data) {
            host.appState.inMixerMode = data.mixer
            var knob = makeKnob({ index: data.index })
            compare(findChild(knob, "label").text, data.text)
        }

        function test_looks() {
            var knob = makeKnob({ visibleIndex: false })
            var disc = findChild(knob, "disc")
            var label = findChild(knob, "label")
            compare(label.visible, false)
            verify(Qt.colorEqual(disc.color, "#213746"))
            verify(Qt.colorEqual(disc.border.color, Qt.darker("#32B5E4", 2)))
            verify(Qt.colorEqual(label.color, "#32B5E4"))
            knob.isCurrent = true
            verify(Qt.colorEqual(disc.color, "#095571"))
            verify(Qt.colorEqual(disc.border.color, "#32B5E4"))
            verify(Qt.colorEqual(label.color, "white"))
        }
    }
}
