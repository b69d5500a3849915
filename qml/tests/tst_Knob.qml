import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The band handle of the equaliser graph: a press selects, a drag moves the point and reports
// where it settled once, 100 ms after the last movement.
TestHost {
    id: host

    Component {
        id: knobComponent
        Knob {
            x: 200
            y: 150
            index: 3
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

        function init() {
            moves.clear()
            selects.clear()
        }

        function test_pressSelectsAndADragReportsWhereItSettled() {
            var knob = createTemporaryObject(knobComponent, host)
            moves.target = knob
            selects.target = knob
            mousePress(host, 200, 150)
            compare(selects.count, 1)
            compare(selects.signalArguments[0][0], 3)
            mouseMove(host, 230, 140)
            mouseMove(host, 260, 120)
            mouseRelease(host, 260, 120)
            compare(moves.count, 0)
            moves.wait(500)
            compare(moves.count, 1)
            compare(moves.signalArguments[0][0], 3)
            compare(moves.signalArguments[0][1], 260)
            compare(moves.signalArguments[0][2], 120)
            compare(knob.x, 260)
            compare(knob.y, 120)
        }

        function test_handleIsCentredOnThePointAndScalesWithTheScreen() {
            var knob = createTemporaryObject(knobComponent, host, {visibleRatio: 2})
            var handle = knob.children[0]
            compare(handle.width, 52)
            var centre = handle.mapToItem(host, handle.width / 2, handle.height / 2)
            compare(centre.x, 200)
            compare(centre.y, 150)
        }
    }
}
