import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The Q slider: both handles follow normVal mirror-wise; dragging either one sets normVal
// within 0..1 from its own bound; a disabled slider does not drag.
TestHost {
    id: host

    property int sliderWidth: 5
    scaleFactor: 1

    Component {
        id: sliderComponent
        EqQSlider {
            x: 100
            y: 100
            width: 440
            height: 40
            orientation: 1
            handleWidth: 20
            handleHeight: 20
        }
    }

    TestCase {
        name: "EqQSlider"
        when: windowShown

        // Bounds with width 440, handle 20, scaleFactor 1: left 0..200, right 226..420.
        function centreOf(handle) {
            return handle.mapToItem(host, handle.width / 2, handle.height / 2)
        }

        function drag(handle, dx) {
            var c = centreOf(handle)
            mousePress(host, c.x, c.y)
            mouseMove(host, c.x + dx / 2, c.y)
            mouseMove(host, c.x + dx, c.y)
            mouseRelease(host, c.x + dx, c.y)
        }

        function init() {
            host.mixerModel.mouseActive = false
        }

        function test_handlesFollowTheValue_data() {
            return [
                { tag: "wide", value: 0, left: 0, right: 420 },
                { tag: "half", value: 0.5, left: 100, right: 323 },
                { tag: "narrow", value: 1, left: 200, right: 226 },
            ]
        }

        function test_handlesFollowTheValue(data) {
            var slider = createTemporaryObject(sliderComponent, host)
            slider.normVal = data.value
            compare(slider.leftHandle.x, data.left)
            compare(slider.rightHandle.x, data.right)
            compare(slider.xLeftPosition(), data.left)
            compare(slider.xRightPosition(), data.right)
            compare(host.mixerModel.mouseActive, false)
        }

        function test_dragSetsTheValue_data() {
            return [
                { tag: "left inwards", side: "left", start: 0, dx: 100, value: 0.5 },
                { tag: "left past the middle", side: "left", start: 0, dx: 400, value: 1 },
                { tag: "left past the end", side: "left", start: 0.5, dx: -300, value: 0 },
                { tag: "right inwards", side: "right", start: 0, dx: -97, value: 0.5 },
                { tag: "right past the middle", side: "right", start: 0, dx: -400, value: 1 },
                { tag: "right past the end", side: "right", start: 1, dx: 500, value: 0 },
            ]
        }

        function test_dragSetsTheValue(data) {
            var slider = createTemporaryObject(sliderComponent, host, { normVal: data.start })
            var handle = data.side === "left" ? slider.leftHandle : slider.rightHandle
            var c = centreOf(handle)
            mousePress(host, c.x, c.y)
            compare(host.mixerModel.mouseActive, true)
            mouseMove(host, c.x + data.dx / 2, c.y)
            mouseMove(host, c.x + data.dx, c.y)
            mouseRelease(host, c.x + data.dx, c.y)
            compare(host.mixerModel.mouseActive, false)
            fuzzyCompare(slider.normVal, data.value, 1e-9)
            // Both handles follow, mirror-wise.
            fuzzyCompare(slider.leftHandle.x, data.value * 200, 1e-6)
            fuzzyCompare(slider.rightHandle.x, 226 + 194 * (1 - data.value), 1e-6)
        }

        function test_disabledSliderDoesNotDrag() {
            var slider = createTemporaryObject(sliderComponent, host, { enabled: false })
            drag(slider.leftHandle, 100)
            compare(slider.normVal, 0)
        }

        function test_bypassDims() {
            var slider = createTemporaryObject(sliderComponent, host, { isBypassed: true })
            verify(Qt.colorEqual(slider.handleColor, Qt.darker("#33B5E5")))
            verify(Qt.colorEqual(slider.handleBorderColor, QmlColors.darkBlue))
            slider.isBypassed = false
            verify(Qt.colorEqual(slider.handleBorderColor, QmlColors.lightBlue))
            slider.isBypassed = true
            drag(slider.leftHandle, 100)
            compare(slider.normVal, 0.5)
        }
    }
}
