import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The Q slider: its one handle follows normVal along the slot; dragging it sets normVal within
// 0..1; a disabled slider does not drag.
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

        // Bounds with width 440, handle 20: 0..420.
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

        function test_theHandleFollowsTheValue_data() {
            return [
                { tag: "wide", value: 0, x: 0 },
                { tag: "half", value: 0.5, x: 210 },
                { tag: "narrow", value: 1, x: 420 },
            ]
        }

        function test_theHandleFollowsTheValue(data) {
            var slider = createTemporaryObject(sliderComponent, host)
            slider.normVal = data.value
            compare(slider.handle.x, data.x)
            compare(slider.xPosition(), data.x)
            // The slot is coloured from its left end up to the handle's centre.
            var connector = findChild(slider, "connector")
            compare(connector.x, 10)
            compare(connector.x + connector.width, data.x + 10)
            compare(host.mixerModel.mouseActive, false)
        }

        function test_dragSetsTheValue_data() {
            return [
                { tag: "to the middle", start: 0, dx: 210, value: 0.5 },
                { tag: "past the right end", start: 0.5, dx: 400, value: 1 },
                { tag: "past the left end", start: 0.5, dx: -300, value: 0 },
            ]
        }

        function test_dragSetsTheValue(data) {
            var slider = createTemporaryObject(sliderComponent, host, { normVal: data.start })
            var c = centreOf(slider.handle)
            mousePress(host, c.x, c.y)
            compare(host.mixerModel.mouseActive, true)
            mouseMove(host, c.x + data.dx / 2, c.y)
            mouseMove(host, c.x + data.dx, c.y)
            mouseRelease(host, c.x + data.dx, c.y)
            compare(host.mixerModel.mouseActive, false)
            fuzzyCompare(slider.normVal, data.value, 1e-9)
            fuzzyCompare(slider.handle.x, data.value * 420, 1e-6)
        }

        function test_disabledSliderDoesNotDrag() {
            var slider = createTemporaryObject(sliderComponent, host, { enabled: false })
            drag(slider.handle, 100)
            compare(slider.normVal, 0)
        }

        function test_bypassDims() {
            var slider = createTemporaryObject(sliderComponent, host, { isBypassed: true })
            verify(Qt.colorEqual(slider.handleColor, Qt.darker("#33B5E5")))
            verify(Qt.colorEqual(slider.handleBorderColor, QmlColors.darkBlue))
            slider.isBypassed = false
            verify(Qt.colorEqual(slider.handleBorderColor, QmlColors.lightBlue))
            slider.isBypassed = true
            drag(slider.handle, 105)
            fuzzyCompare(slider.normVal, 0.25, 1e-9)
        }
    }
}
