import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The drag area proposes where its target would stand, measured in the target's parent, clamped
// to its drag group's bounds, at full or reduced speed; it moves nothing itself.
TestHost {
    id: host

    Item {
        id: stage
        x: 50
        y: 50
        width: 600
        height: 600

        Rectangle {
            id: puck
            x: 200
            y: 200
            width: 60
            height: 60
        }
    }

    Component {
        id: areaComponent
        BallisticsArea {
            width: 60
            height: 60
        }
    }

    SignalSpy {
        id: proposals
        signalName: "internalPositionChanged"
    }

    TestCase {
        name: "BallisticsArea"
        when: windowShown

        // The centre of the puck, in the host's coordinates.
        readonly property real cx: 280
        readonly property real cy: 280

        function makeArea(props) {
            var area = createTemporaryObject(areaComponent, puck, props || {})
            proposals.target = area
            proposals.clear()
            return area
        }

        function test_proposalFollowsThePointer_data() {
            return [
                { tag: "both axes", props: {}, dx: 30, dy: -40, x: 230, y: 160 },
                { tag: "x only", props: { "drag.axis": Drag.XAxis }, dx: 30, dy: -40, x: 230, y: undefined },
                { tag: "y only", props: { "drag.axis": Drag.YAxis }, dx: 30, dy: -40, x: undefined, y: 160 },
                { tag: "pinned at the bounds",
                  props: { "drag.minimumX": 190, "drag.maximumX": 210, "drag.minimumY": 0, "drag.maximumY": 205 },
                  dx: 100, dy: 100, x: 210, y: 205 },
                { tag: "reversed bounds", props: { "drag.minimumX": 300, "drag.maximumX": 100 },
                  dx: -150, dy: 0, x: 300, y: 200 },
                { tag: "fine mode", props: { isBallisticsMode: true }, dx: 50, dy: -50, x: 210, y: 190 },
            ]
        }

        function test_proposalFollowsThePointer(data) {
            var area = makeArea(data.props)
            mousePress(host, cx, cy)
            compare(area.isDragging, true)
            mouseMove(host, cx + data.dx / 2, cy + data.dy / 2)
            mouseMove(host, cx + data.dx, cy + data.dy)
            compare(area.targetx, data.x)
            compare(area.targety, data.y)
            compare(proposals.count, 2)
            mouseRelease(host, cx + data.dx, cy + data.dy)
            compare(area.isDragging, false)
            compare(area.scale, 1)
            // It proposes only; the target stays.
            compare(puck.x, 200)
            compare(puck.y, 200)
        }

        function test_boundsReleaseAtOnce() {
            var area = makeArea({ "drag.minimumX": 150, "drag.maximumX": 250 })
            mousePress(host, cx, cy)
            mouseMove(host, cx + 200, cy)
            compare(area.targetx, 250)
            mouseMove(host, cx + 20, cy)
            compare(area.targetx, 220)
            mouseRelease(host, cx + 20, cy)
        }

        // The factor is taken at the press: switching fine mode mid-drag changes nothing.
        function test_speedIsFixedForTheDrag() {
            var area = makeArea({ isBallisticsMode: true })
            mousePress(host, cx, cy)
            area.isBallisticsMode = false
            mouseMove(host, cx + 50, cy)
            compare(area.targetx, 210)
            mouseRelease(host, cx + 50, cy)
            mousePress(host, cx, cy)
            mouseMove(host, cx + 50, cy)
            compare(area.targetx, 250)
            mouseRelease(host, cx + 50, cy)
        }

        // The target following the proposal does not feed back into the next one.
        function test_movingTargetDoesNotFeedBack() {
            var area = makeArea()
            area.internalPositionChanged.connect(function() { puck.x = area.targetx })
            mousePress(host, cx, cy)
            mouseMove(host, cx + 20, cy)
            mouseMove(host, cx + 40, cy)
            mouseMove(host, cx + 60, cy)
            compare(area.targetx, 260)
            mouseRelease(host, cx + 60, cy)
            puck.x = 200
        }

        function test_pressAndReleaseAloneProposeNothing() {
            var area = makeArea()
            mousePress(host, cx, cy)
            mouseMove(host, cx + 10, cy)
            mouseRelease(host, cx + 10, cy)
            proposals.clear()
            mouseClick(host, cx, cy)
            compare(proposals.count, 0)
            compare(area.targetx, 210)
        }

        function test_withoutATargetNothingIsProposed() {
            var area = makeArea()
            area.target = null
            ignoreWarning(new RegExp("BallisticsArea: no target"))
            mousePress(host, cx, cy)
            compare(area.isDragging, true)
            mouseMove(host, cx + 30, cy)
            mouseMove(host, cx + 40, cy)
            compare(proposals.count, 0)
            compare(area.targetx, undefined)
            mouseRelease(host, cx + 30, cy)
            compare(area.isDragging, false)
        }
    }
}
