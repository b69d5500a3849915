import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The fader: the handle and the display value follow the external value only; a drag proposes
// an internal value by the inverse mapping; a track or a span of no length gives no value.
TestHost {
    id: host

    property int sliderWidth: 5

    Component {
        id: verticalFader
        Fader {
            x: 100
            y: 100
            width: 40
            height: 300
            handleWidth: 20
            handleHeight: 20
            minDisplayVal: -4
            maxDisplayVal: 4
        }
    }

    Component {
        id: horizontalFader
        Fader {
            x: 100
            y: 100
            width: 420
            height: 40
            orientation: 1
            handleWidth: 20
            handleHeight: 20
            minDisplayVal: 0
            maxDisplayVal: 1
        }
    }

    SignalSpy {
        id: internalSpy
        signalName: "normInternalValChanged"
    }

    // Drags the handle of fader by (dx, dy) from its centre, in steps, and releases it.
    function dragHandle(fader, dx, dy) {
        var centre = fader.handleItem.mapToItem(host, fader.handleItem.width / 2, fader.handleItem.height / 2)
        testCase.mousePress(host, centre.x, centre.y)
        for (var i = 1; i <= 4; ++i)
            testCase.mouseMove(host, centre.x + dx * i / 4, centre.y + dy * i / 4)
        testCase.mouseRelease(host, centre.x + dx, centre.y + dy)
    }

    TestCase {
        id: testCase
        name: "Fader"
        when: windowShown

        function init() {
            host.appState.inMixerMode = false
            host.mixerModel.mouseActive = false
            internalSpy.clear()
        }

        function test_verticalDisplay_data() {
            return [
                { tag: "bottom", value: 0, y: 280, display: -4 },
                { tag: "middle", value: 0.5, y: 140, display: 0 },
                { tag: "top", value: 1, y: 0, display: 4 },
            ]
        }

        function test_verticalDisplay(data) {
            var fader = createTemporaryObject(verticalFader, host, { normExternalVal: data.value })
            compare(fader.handleItem.y, data.y)
            compare(fader.displayVal, data.display)
            // The same through a later change of the external value.
            var other = createTemporaryObject(verticalFader, host, { normExternalVal: 0.25 })
            other.normExternalVal = data.value
            compare(other.handleItem.y, data.y)
            compare(other.displayVal, data.display)
            compare(other.handleItem.x + other.handleItem.width / 2, other.width / 2)
        }

        function test_displayLaws_data() {
            return [
                { tag: "log low", type: 1, min: 1e-06, max: 1, value: 0, display: 1.0000023 },
                { tag: "log high", type: 1, min: 1e-06, max: 1, value: 1, display: 10 },
                { tag: "log frequency", type: 1, min: Math.log(20) / Math.LN10,
                  max: Math.log(20000) / Math.LN10, value: 0.566323334, display: 1000 },
                { tag: "inverse at 0", type: 2, min: 8, max: 1, value: 0, display: 8 },
                { tag: "inverse at 0.25", type: 2, min: 8, max: 1, value: 0.25, display: 4 },
                { tag: "inverse at 1", type: 2, min: 8, max: 2, value: 1, display: 2 },
                { tag: "linear downwards", type: 0, min: 4, max: -4, value: 0, display: -4 },
                { tag: "linear equal bounds", type: 0, min: 3, max: 3, value: 0.7, display: 3 },
            ]
        }

        function test_displayLaws(data) {
            var fader = createTemporaryObject(verticalFader, host, {
                type: data.type, minDisplayVal: data.min, maxDisplayVal: data.max, normExternalVal: 0.5 })
            fader.normExternalVal = data.value
            fuzzyCompare(fader.displayVal, data.display, Math.abs(data.display) * 1e-6)
        }

        function test_verticalFollowsResizes() {
            var fader = createTemporaryObject(verticalFader, host)
            fader.normExternalVal = 0.25
            compare(fader.handleItem.y, 210)
            fader.height = 100
            compare(fader.handleItem.y, 60)
        }

        function test_horizontalPlacesTheHandleAndFollowsResizes() {
            var fader = createTemporaryObject(horizontalFader, host)
            compare(fader.handleItem.x, 0)
            fader.normExternalVal = 1
            compare(fader.handleItem.x, 400)
            fader.normExternalVal = 0.5
            compare(fader.handleItem.x, 200)
            compare(fader.handleItem.y + fader.handleItem.height / 2, fader.height / 2)
            fader.width = 220
            compare(fader.handleItem.x, 100)
        }

        // Loudspeaker mode: a drag proposes, the handle waits for the owner.
        function test_dragProposesTheInternalValue_data() {
            return [
                { tag: "up a quarter", component: verticalFader, dx: 0, dy: -70, value: 0.25 },
                { tag: "past the top", component: verticalFader, dx: 0, dy: -1000, value: 1 },
                { tag: "past the bottom", component: verticalFader, dx: 0, dy: 200, value: 0 },
                { tag: "sideways only", component: verticalFader, dx: 80, dy: -140, value: 0.5 },
                { tag: "horizontal half", component: horizontalFader, dx: 200, dy: 30, value: 0.5 },
                { tag: "horizontal past the end", component: horizontalFader, dx: 900, dy: 0, value: 1 },
            ]
        }

        function test_dragProposesTheInternalValue(data) {
            var fader = createTemporaryObject(data.component, host)
            var before = Qt.point(fader.handleItem.x, fader.handleItem.y)
            dragHandle(fader, data.dx, data.dy)
            fuzzyCompare(fader.normInternalVal, data.value, 1e-9)
            compare(fader.normExternalVal, 0)
            compare(fader.handleItem.x, before.x)
            compare(fader.handleItem.y, before.y)
            compare(fader.displayVal, fader.minDisplayVal)
        }

        function test_downwardFaderHasItsZeroAtTheTop() {
            var fader = createTemporaryObject(verticalFader, host, {
                minDisplayVal: 4, maxDisplayVal: -4, normExternalVal: 0.5 })
            compare(fader.handleItem.y, 140)
            dragHandle(fader, 0, -500)
            compare(fader.normInternalVal, 0)
            fader.normExternalVal = fader.normInternalVal
            compare(fader.handleItem.y, 0)
            compare(fader.displayVal, -4)
        }

        // The owner has not moved the handle after the first drag; a second drag to the same
        // end is still announced.
        function test_repeatedDragToTheSameEndIsAnnounced() {
            var fader = createTemporaryObject(verticalFader, host, { normExternalVal: 0.5 })
            internalSpy.target = fader
            dragHandle(fader, 0, -1000)
            compare(fader.normInternalVal, 1)
            var first = internalSpy.count
            verify(first > 0)
            dragHandle(fader, 0, -1000)
            verify(internalSpy.count > first)
            compare(fader.normInternalVal, 1)
        }

        function test_mixerModeFollowsThePointer() {
            host.appState.inMixerMode = true
            var fader = createTemporaryObject(verticalFader, host)
            dragHandle(fader, 0, -140)
            compare(fader.normInternalVal, 0.5)
            compare(fader.normExternalVal, 0.5)
            compare(fader.handleItem.y, 140)
            compare(fader.displayVal, 0)
        }

        function test_pressMarksTheMixerModelActive() {
            var fader = createTemporaryObject(verticalFader, host)
            var released = 0
            fader.mouseReleased.connect(function() { ++released })
            var centre = fader.handleItem.mapToItem(host, 10, 10)
            mousePress(host, centre.x, centre.y)
            compare(host.mixerModel.mouseActive, true)
            mouseRelease(host, centre.x, centre.y)
            compare(host.mixerModel.mouseActive, false)
            compare(released, 1)
        }

        function test_pressOnTheSlotAwayFromTheHandleDoesNothing() {
            var fader = createTemporaryObject(verticalFader, host, { normExternalVal: 1 })
            internalSpy.target = fader
            var low = fader.mapToItem(host, 20, 280)
            mousePress(host, low.x, low.y)
            mouseMove(host, low.x, low.y - 30)
            mouseRelease(host, low.x, low.y - 30)
            compare(internalSpy.count, 0)
            compare(host.mixerModel.mouseActive, false)
        }

        function test_bypassDarkensButStillDrags() {
            var fader = createTemporaryObject(verticalFader, host, { isBypassed: true })
            compare(fader.handleColor, Qt.darker("#33B5E5"))
            compare(fader.travelColor, Qt.darker("#33B5E5"))
            dragHandle(fader, 0, -140)
            compare(fader.normInternalVal, 0.5)
        }

        // A track of no length or a span of no width yields no division by zero: nothing
        // moves and every position and value stays a number.
        function test_noDivisionByZero_data() {
            return [
                { tag: "zero-height track", props: { height: 20 } },
                { tag: "track shorter than the handle", props: { height: 10 } },
                { tag: "zero span", props: { minNormVal: 1, maxNormVal: 1 } },
                { tag: "zero-width horizontal", props: { orientation: 1, width: 20 } },
            ]
        }

        function test_noDivisionByZero(data) {
            var fader = createTemporaryObject(verticalFader, host, data.props)
            fader.normInternalVal = 0.3
            fader.normExternalVal = 0.5
            verify(isFinite(fader.handleItem.x) && isFinite(fader.handleItem.y))
            verify(isFinite(fader.displayVal))
            dragHandle(fader, 30, -30)
            verify(isFinite(fader.normInternalVal))
            if (data.props.minNormVal === undefined)
                compare(fader.normInternalVal, 0.3)
        }
    }
}
