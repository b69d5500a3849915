import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "host"
import "host/SceneParts.js" as SceneParts

TestHost {
    id: host

    Component {
        id: panComponent
        PanControl {
            x: 100
            y: 100
            zoom: true
            from: 0
            to: 1
            stepSize: 0.1
            value: 0.5
        }
    }

    Component {
        id: zoomComponent
        Item {
            property alias pan: panZoom
            x: 300
            y: 300
            width: 75 * scaleFactor
            height: 52 * scaleFactor
            PanZoom {
                id: panZoom
                from: 0
                to: 1
                stepSize: 0.1
                value: 0.5
            }
        }
    }

    TestCase {
        name: "PanControls"
        when: windowShown

        function init() {
            mixerModel.pressedSlidersCount = 0
        }

        function test_dragStepsInWholeStepWidths_data() {
            // Moves in one report, in step widths (pointer positions are whole pixels, so
            // the moves keep clear of whole steps), and the value after each.
            return [
                { tag: "one and a half steps right", moves: [1.5], values: [0.7] },
                { tag: "below one step adds up", moves: [0.6, 1.2], values: [0.5, 0.7] },
                { tag: "left lowers", moves: [-1.5], values: [0.3] },
                { tag: "stops at the upper end", moves: [2.5, 2.5], values: [0.8, 1] },
            ]
        }

        function test_dragStepsInWholeStepWidths(data) {
            var pan = createTemporaryObject(panComponent, host)
            var step = pan.width * pan.stepSize
            var x = pan.width / 2
            mousePress(pan, x, 40)
            for (var i = 0; i < data.moves.length; ++i) {
                x += data.moves[i] * step
                mouseMove(pan, x, 40)
                fuzzyCompare(pan.value, data.values[i], 1e-9)
            }
            mouseRelease(pan, x, 40)
        }

        function test_pressIsCountedAndDisablesEveryPanControl() {
            var pan = createTemporaryObject(panComponent, host)
            var other = createTemporaryObject(panComponent, host, { y: 300 })
            mousePress(pan, 60, 40)
            verify(pan.mousePressed)
            compare(mixerModel.pressedSlidersCount, 1)
            verify(!other.enabled)
            mousePress(other, 60, 40)
            verify(!other.mousePressed)
            compare(mixerModel.pressedSlidersCount, 1)
            mouseMove(pan, 60 + 1.5 * pan.width * pan.stepSize, 40)
            fuzzyCompare(pan.value, 0.7, 1e-9)
            mouseRelease(pan, 60 + 1.5 * pan.width * pan.stepSize, 40)
            verify(!pan.mousePressed)
            compare(mixerModel.pressedSlidersCount, 0)
            verify(pan.enabled && other.enabled)
        }

        function test_cancelledPressCountsAsARelease() {
            var pan = createTemporaryObject(panComponent, host)
            mousePress(pan, 60, 40)
            compare(mixerModel.pressedSlidersCount, 1)
            pan.visible = false
            verify(!pan.mousePressed)
            compare(mixerModel.pressedSlidersCount, 0)
            mouseRelease(host, 160, 140)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_stepSizeZeroTakesNoStep() {
            var pan = createTemporaryObject(panComponent, host, { stepSize: 0 })
            mousePress(pan, 10, 40)
            mouseMove(pan, 80, 40)
            mouseMove(pan, 5, 40)
            compare(pan.value, 0.5)
            mouseRelease(pan, 5, 40)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_fillsShowTheDistanceFromTheCentre() {
            var pan = createTemporaryObject(panComponent, host, { value: 0 })
            verify(findChild(pan, "leftFill").visible)
            verify(!findChild(pan, "rightFill").visible)
            pan.value = 1
            verify(!findChild(pan, "leftFill").visible)
            verify(findChild(pan, "rightFill").visible)
        }

        function test_zoomShowsTheEnlargedControlOverTheWindowWhileHeld() {
            var holder = createTemporaryObject(zoomComponent, host)
            var zoom = holder.pan
            var overlay = findChild(zoom, "panZoomOverlay")
            var big = findChild(zoom, "panCtrlZoomed")
            var small = findChild(zoom, "panCtrl")
            var positionSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", holder)
            positionSpy.target = zoom
            positionSpy.signalName = "positionChanged"
            compare(overlay.opacity, 0)
            compare(SceneParts.drawnParts(overlay), [], "the hidden box draws nothing")
            var shadow = findChild(zoom, "panZoomShadow")
            compare(shadow.item, null, "the box's shadow is made only while the control is held")
            var before = overlay.mapToItem(host, 0, 0)

            // A press just outside the small control, inside the enlarged one, takes hold.
            mousePress(zoom, zoom.width + 5, zoom.height / 2)
            verify(big.mousePressed)
            compare(overlay.parent, host)
            compare(overlay.opacity, 1)
            var drawn = SceneParts.drawnParts(overlay)
            compare(drawn.length, 9, "box, frame, track, both fills, three texts, handle: " + drawn)
            compare(small.opacity, 0)
            verify(shadow.item, "the held box casts its shadow")
            compare(shadow.item.width, overlay.width)
            compare(shadow.item.height, overlay.height)
            var held = overlay.mapToItem(host, 0, 0)
            fuzzyCompare(held.x, before.x, 1e-6)
            fuzzyCompare(held.y, before.y, 1e-6)
            compare(mixerModel.pressedSlidersCount, 1)

            mouseMove(zoom, zoom.width + 5 + big.width * 0.15, zoom.height / 2)
            fuzzyCompare(zoom.position, 0.7, 1e-9)
            fuzzyCompare(small.value, 0.7, 1e-9)
            verify(positionSpy.count > 0)
            mouseRelease(zoom, zoom.width + 5 + big.width * 0.15, zoom.height / 2)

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

        function test_modelChangeMovesBothHandles() {
            var zoom = createTemporaryObject(zoomComponent, host).pan
            zoom.value = 0.2
            fuzzyCompare(findChild(zoom, "panCtrlZoomed").value, 0.2, 1e-9)
            fuzzyCompare(findChild(zoom, "panCtrl").value, 0.2, 1e-9)
        }
    }
}
