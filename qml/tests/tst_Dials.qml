import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "host"
import "host/SceneParts.js" as SceneParts

TestHost {
    id: host

    Component {
        id: dialComponent
        DialControl {
            x: 100
            y: 100
            width: 111
            height: 109
            stepSize: 0.01
            value: 0.5
        }
    }

    Component {
        id: zoomComponent
        DialZoom {
            x: 400
            y: 300
            width: 90 * scaleFactor
            height: 90 * scaleFactor
            from: 0
            to: 1
            stepSize: 0.01
        }
    }

    TestCase {
        name: "Dials"
        when: windowShown

        function init() {
            mixerModel.pressedSlidersCount = 0
        }

        function test_verticalDragStepsTheValue_data() {
            // Moves in one report, in step heights (kept clear of whole steps, since pointer
            // positions are whole pixels), and the value after each.
            return [
                { tag: "up one and a half steps", moves: [-1.5], values: [0.6] },
                { tag: "down lowers", moves: [2.6], values: [0.35] },
                { tag: "small moves add up", moves: [-0.6, -0.6], values: [0.5, 0.6] },
                { tag: "back across the last step point", moves: [-0.6, 1.8], values: [0.5, 0.4] },
            ]
        }

        function test_verticalDragStepsTheValue(data) {
            var dial = createTemporaryObject(dialComponent, host, { stepSize: 0.05 })
            var step = dial.height * dial.stepSize
            var y = 60
            mousePress(dial, 55, y)
            for (var i = 0; i < data.moves.length; ++i) {
                y += data.moves[i] * step
                mouseMove(dial, 55, y)
                fuzzyCompare(dial.value, data.values[i], 1e-9)
            }
            mouseRelease(dial, 55, y)
        }

        function test_pressIsCountedAndBlocksOtherDials() {
            var dial = createTemporaryObject(dialComponent, host)
            var other = createTemporaryObject(dialComponent, host, { x: 300 })
            mousePress(dial, 55, 60)
            verify(dial.mousePressed)
            compare(mixerModel.pressedSlidersCount, 1)
            verify(!other.enabled)
            mousePress(other, 55, 60)
            verify(!other.mousePressed)
            mouseMove(dial, 55, 0)
            verify(dial.value > 0.5)
            mouseRelease(dial, 55, 0)
            verify(!dial.mousePressed)
            compare(mixerModel.pressedSlidersCount, 0)
            verify(other.enabled)
        }

        function test_countStaysWithinZeroAndTen() {
            mixerModel.pressedSlidersCount = 0
            var dial = createTemporaryObject(dialComponent, host, { enabled: true })
            mixerModel.pressedSlidersCount = 10
            mousePress(dial, 55, 60)
            compare(mixerModel.pressedSlidersCount, 10)
            mixerModel.pressedSlidersCount = 0
            mouseRelease(dial, 55, 60)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_cancelledPressCountsAsARelease() {
            var dial = createTemporaryObject(dialComponent, host)
            mousePress(dial, 55, 60)
            compare(mixerModel.pressedSlidersCount, 1)
            dial.visible = false
            verify(!dial.mousePressed)
            compare(mixerModel.pressedSlidersCount, 0)
            mouseRelease(host, 155, 160)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_stepSizeZeroTakesNoStep() {
            var dial = createTemporaryObject(dialComponent, host, { stepSize: 0 })
            mousePress(dial, 55, 60)
            mouseMove(dial, 55, 10)
            mouseMove(dial, 55, 100)
            compare(dial.value, 0.5)
            mouseRelease(dial, 55, 100)
        }

        function test_pointerFollowsTheAngle() {
            var dial = createTemporaryObject(dialComponent, host, { value: 0 })
            var pointer = findChild(dial, "dialPointer")
            compare(pointer.rotation, -140)
            dial.value = 1
            compare(pointer.rotation, 140)
        }

        function test_zoomShowsTheEnlargedDialAboveThePageWhileHeld() {
            var zoom = createTemporaryObject(zoomComponent, host, { value: 0.5 })
            var overlay = findChild(zoom, "dialZoomOverlay")
            var big = findChild(zoom, "dialControlZoomed")
            var small = findChild(zoom, "dialControl")
            compare(findChild(zoom, "valueText").text, "0.50 ")
            compare(overlay.opacity, 0)
            compare(SceneParts.drawnParts(overlay), [], "the hidden disc draws nothing")
            verify(!small.enabled)
            var shadow = findChild(zoom, "dialZoomShadow")
            compare(shadow.item, null, "the disc's shadow is made only while the dial is held")
            var before = overlay.mapToItem(host, 0, 0)

            // Just outside the small dial, inside the enlarged one.
            mousePress(zoom, zoom.width + 10, zoom.height / 2)
            verify(big.mousePressed)
            compare(overlay.parent, host)
            compare(overlay.opacity, 1)
            var drawn = SceneParts.drawnParts(overlay)
            compare(drawn.length, 6, "label, value, disc, dial, pointer, caption: " + drawn)
            compare(small.opacity, 0)
            verify(shadow.item, "the held disc casts its shadow")
            compare(shadow.item.width, 188 * scaleFactor)
            compare(shadow.item.height, 188 * scaleFactor)
            var held = overlay.mapToItem(host, 0, 0)
            fuzzyCompare(held.x, before.x, 1e-6)
            fuzzyCompare(held.y, before.y, 1e-6)

            mouseMove(zoom, zoom.width + 10, zoom.height / 2 - 1.5 * 109 * 0.01)
            fuzzyCompare(zoom.position, 0.52, 1e-9)
            fuzzyCompare(small.value, 0.52, 1e-9)
            compare(findChild(zoom, "valueText").text, "0.52 ")
            mouseRelease(zoom, zoom.width + 10, zoom.height / 2 - 1.5 * 109 * 0.01)

            compare(overlay.parent, zoom)
            compare(overlay.opacity, 0)
            compare(SceneParts.drawnParts(overlay), [])
            compare(shadow.item, null)
            compare(small.opacity, 1)
            compare(mixerModel.pressedSlidersCount, 0)
            var after = overlay.mapToItem(host, 0, 0)
            fuzzyCompare(after.x, before.x, 1e-6)
            fuzzyCompare(after.y, before.y, 1e-6)
        }

        function test_zoomIgnoresPressesWhileAnotherControlIsHeld() {
            var zoom = createTemporaryObject(zoomComponent, host)
            mixerModel.pressedSlidersCount = 1
            mousePress(zoom, zoom.width / 2, zoom.height / 2)
            verify(!findChild(zoom, "dialControlZoomed").mousePressed)
            mouseRelease(zoom, zoom.width / 2, zoom.height / 2)
            compare(mixerModel.pressedSlidersCount, 1)
        }
    }
}
