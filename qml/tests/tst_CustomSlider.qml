import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "host"

TestHost {
    id: host

    Component {
        id: faderComponent
        CustomSlider {
            x: 100
            y: 100
            width: 40
            height: 200
            orientation: Qt.Vertical
            from: 0
            to: 1
            value: 0.5
        }
    }

    Component {
        id: horizontalComponent
        CustomSlider {
            x: 100
            y: 400
            width: 300
            height: 20
            from: 0
            to: 1
            value: 0.5
        }
    }

    Component {
        id: flickableComponent
        Flickable {
            property alias fader: flickedFader
            width: 300
            height: 300
            contentWidth: 1000
            contentHeight: 300
            CustomSlider {
                id: flickedFader
                x: 100
                y: 50
                width: 40
                height: 200
                orientation: Qt.Vertical
                value: 0.5
            }
        }
    }

    SignalSpy { id: pressedSpy; signalName: "mousePressed" }
    SignalSpy { id: releasedSpy; signalName: "mouseReleased" }

    TestCase {
        name: "CustomSlider"
        when: windowShown

        function init() {
            mixerModel.pressedSlidersCount = 0
            mixerModel.enableMultiTouch = true
            pressedSpy.clear()
            releasedSpy.clear()
        }

        function fader(properties) {
            var slider = createTemporaryObject(faderComponent, host, properties || {})
            pressedSpy.target = slider
            releasedSpy.target = slider
            return slider
        }

        // The y of the handle's centre, in the slider's coordinates.
        function handleCentreY(slider) {
            var s = slider.width
            return (1 - slider.position) * (slider.height - s / 2) + s / 4
        }

        function test_pointerPositionToValue_data() {
            var H = 200, s = 40
            return [
                { tag: "top edge", y: 0, value: H / (H + s / 2) },
                { tag: "half a handle above the top", y: -s / 2, value: 1 },
                { tag: "far above the top", y: -3 * s, value: 1 },
                { tag: "middle", y: H / 2, value: (H / 2) / (H + s / 2) },
                { tag: "bottom edge", y: H, value: 0 },
                { tag: "below the bottom", y: H + 30, value: 0 },
            ]
        }

        function test_pointerPositionToValue(data) {
            var slider = fader({ value: 1 })
            mousePress(slider, 20, handleCentreY(slider))
            verify(slider.pressed)
            mouseMove(slider, 20, data.y)
            fuzzyCompare(slider.value, data.value, 1e-6)
            mouseRelease(slider, 20, data.y)
            fuzzyCompare(slider.value, data.value, 1e-6)
            verify(!slider.pressed)
        }

        function test_pressAtTheTopEdgeJumpsThere() {
            var slider = fader({ value: 1 })
            mousePress(slider, 20, 0)
            fuzzyCompare(slider.value, 200 / 220, 1e-6)
            compare(pressedSpy.count, 1)
            compare(mixerModel.pressedSlidersCount, 1)
            mouseRelease(slider, 20, 0)
            compare(mixerModel.pressedSlidersCount, 0)
            compare(releasedSpy.count, 1)
        }

        function test_horizontalSliderEnds() {
            var slider = createTemporaryObject(horizontalComponent, host)
            var s = 20, W = 300
            var centreX = slider.position * (W - s / 2) - s / 4 + s / 2
            mousePress(slider, centreX, 10)
            verify(slider.pressed)
            mouseMove(slider, W, 10)
            fuzzyCompare(slider.value, 1, 1e-6)
            mouseMove(slider, -s / 2, 10)
            fuzzyCompare(slider.value, 0, 1e-6)
            mouseMove(slider, W / 2, 10)
            fuzzyCompare(slider.value, (W / 2 + s / 2) / (W + s / 2), 1e-6)
            mouseRelease(slider, W / 2, 10)
        }

        function test_pressOffTheHandleMovesNothing() {
            var slider = fader({ value: 1 })
            mousePress(slider, 20, 190)
            verify(!slider.pressed)
            compare(mixerModel.pressedSlidersCount, 0)
            mouseMove(slider, 20, 100)
            compare(slider.value, 1)
            mouseRelease(slider, 20, 100)
            compare(slider.value, 1)
            compare(pressedSpy.count, 0)
            compare(releasedSpy.count, 1)
        }

        // One that takes hold from its track: the same press holds it, the handle jumps to the
        // pointer and follows it, and the slider counts as held until the release.
        function test_aSliderThatHoldsFromItsTrackTakesAPressOffTheHandle() {
            var slider = fader({ value: 1, holdsFromTrack: true })
            var H = slider.height, s = slider.width
            mousePress(slider, 20, 190)
            verify(slider.pressed)
            compare(mixerModel.pressedSlidersCount, 1)
            fuzzyCompare(slider.value, (H - 190) / (H + s / 2), 1e-6)
            mouseMove(slider, 20, 100)
            fuzzyCompare(slider.value, (H - 100) / (H + s / 2), 1e-6)
            mouseRelease(slider, 20, 100)
            fuzzyCompare(slider.value, (H - 100) / (H + s / 2), 1e-6)
            verify(!slider.pressed)
            compare(mixerModel.pressedSlidersCount, 0)
            compare(pressedSpy.count, 1)
            compare(releasedSpy.count, 1)
        }

        function test_elevenTouchesCountTenAndReleaseToZero() {
            var sliders = []
            for (var i = 0; i < 11; ++i)
                sliders.push(fader({ x: 10 + i * 60, value: 0.5 }))
            var touches = touchEvent(host)
            for (i = 0; i < 11; ++i)
                touches.press(i, sliders[i], 20, handleCentreY(sliders[i]))
            touches.commit()
            for (i = 0; i < 11; ++i)
                verify(sliders[i].pressed, "slider " + i)
            compare(mixerModel.pressedSlidersCount, 10)

            touches = touchEvent(host)
            for (i = 0; i < 11; ++i)
                touches.release(i, sliders[i], 20, handleCentreY(sliders[i]))
            touches.commit()
            compare(mixerModel.pressedSlidersCount, 0)
            for (i = 0; i < 11; ++i)
                verify(!sliders[i].pressed, "slider " + i)
        }

        function test_multiTouchFadersAreHeldTogether() {
            var a = fader({ x: 10 }), b = fader({ x: 80 }), c = fader({ x: 150 })
            var touches = touchEvent(host)
            touches.press(0, a, 20, handleCentreY(a)).press(1, b, 20, handleCentreY(b)).commit()
            compare(mixerModel.pressedSlidersCount, 2)
            touchEvent(host).stationary(0).stationary(1).press(2, c, 20, handleCentreY(c)).commit()
            verify(c.pressed)
            compare(mixerModel.pressedSlidersCount, 3)
            compare(mixerModel.enableMultiTouch, true)
            touchEvent(host).release(0, a, 20, 0).release(1, b, 20, 0).release(2, c, 20, 0).commit()
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_exclusiveSliderIsHeldAlone() {
            var fader1 = fader({ x: 10 })
            var exclusive = fader({ x: 80, enableMultiTouch: false })

            // Not taken while another slider is held; its release changes no count.
            touchEvent(host).press(0, fader1, 20, handleCentreY(fader1)).commit()
            touchEvent(host).stationary(0).press(1, exclusive, 20, handleCentreY(exclusive)).commit()
            verify(!exclusive.pressed)
            compare(mixerModel.pressedSlidersCount, 1)
            touchEvent(host).stationary(0).release(1, exclusive, 20, 0).commit()
            compare(mixerModel.pressedSlidersCount, 1)
            touchEvent(host).release(0, fader1, 20, 0).commit()
            compare(mixerModel.pressedSlidersCount, 0)

            // Held alone it blocks every other slider until it is let go.
            touchEvent(host).press(0, exclusive, 20, handleCentreY(exclusive)).commit()
            verify(exclusive.pressed)
            compare(mixerModel.enableMultiTouch, false)
            touchEvent(host).stationary(0).press(1, fader1, 20, handleCentreY(fader1)).commit()
            verify(!fader1.pressed)
            compare(mixerModel.pressedSlidersCount, 1)
            touchEvent(host).release(0, exclusive, 20, 0).release(1, fader1, 20, 0).commit()
            compare(mixerModel.enableMultiTouch, true)
            compare(mixerModel.pressedSlidersCount, 0)

            touchEvent(host).press(0, fader1, 20, handleCentreY(fader1)).commit()
            verify(fader1.pressed)
            touchEvent(host).release(0, fader1, 20, 0).commit()
        }

        function test_hidingAHeldSliderCountsItOffOnce() {
            var slider = fader({ enableMultiTouch: false })
            mousePress(slider, 20, handleCentreY(slider))
            compare(mixerModel.pressedSlidersCount, 1)
            compare(mixerModel.enableMultiTouch, false)
            slider.visible = false
            compare(mixerModel.pressedSlidersCount, 0)
            compare(mixerModel.enableMultiTouch, true)
            verify(!slider.pressed)
            compare(releasedSpy.count, 1)
            mouseRelease(host, 120, 150)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_destroyingAHeldSliderCountsItOff() {
            var other = fader({ x: 10 })
            mousePress(other, 20, handleCentreY(other))
            var slider = faderComponent.createObject(host, { x: 200, enableMultiTouch: true })
            mouseRelease(other, 20, handleCentreY(other))
            mixerModel.pressedSlidersCount = 0

            var exclusive = faderComponent.createObject(host, { x: 200, enableMultiTouch: false })
            mousePress(exclusive, 20, handleCentreY(exclusive))
            compare(mixerModel.pressedSlidersCount, 1)
            compare(mixerModel.enableMultiTouch, false)
            exclusive.destroy()
            wait(0)
            compare(mixerModel.pressedSlidersCount, 0)
            compare(mixerModel.enableMultiTouch, true)
            slider.destroy()
        }

        function test_pressTakenOverByAScrollingViewCountsAsARelease() {
            var flickable = createTemporaryObject(flickableComponent, host)
            var slider = flickable.fader
            releasedSpy.target = slider
            mousePress(slider, 20, handleCentreY(slider))
            compare(mixerModel.pressedSlidersCount, 1)
            for (var dx = -10; dx >= -200; dx -= 10)
                mouseMove(slider, 20 + dx, handleCentreY(slider))
            verify(flickable.dragging || flickable.contentX > 0, "the view took the drag over")
            compare(mixerModel.pressedSlidersCount, 0)
            verify(!slider.pressed)
            compare(releasedSpy.count, 1)
            mouseRelease(flickable, 100, 100)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_zeroLengthSliderKeepsItsValue() {
            var slider = fader({ height: 0, width: 0, value: 0.3 })
            mousePress(slider, 0, 0)
            mouseMove(slider, 0, 10)
            compare(slider.value, 0.3)
            mouseRelease(slider, 0, 10)
            compare(mixerModel.pressedSlidersCount, 0)
        }

        function test_valueWrittenFromOutsideMovesHandleAndFill() {
            var slider = fader({ value: 0 })
            var handle = findChild(slider, "sliderHandle")
            var fill = findChild(slider, "sliderFill")
            var bottomY = handle.y
            slider.value = 1
            compare(slider.position, 1)
            verify(handle.y < bottomY)
            // The fill runs from the handle centre, a quarter handle below the top, to the bottom.
            fuzzyCompare(fill.height, slider.height - slider.width / 4, 1e-6)
            verify(fill.visible)
            slider.isPanControl = true
            verify(!fill.visible)
        }
    }
}
