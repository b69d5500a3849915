import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The faders and meters of the older dynamics and effects panels: the values and readouts
// their laws give, the effects column's 0.5 grid and mute, and the compressor curve's knobs
// writing the real compressor model of a mixer channel.
OlderStripHost {
    id: host

    // The effects panel's choice of global effect, which the effects column writes.
    property int selGlobal: 0

    Component {
        id: horizontal
        FaderwReadoutHoriz { x: 20; y: 20; width: 500; height: 40; minval: -10; maxval: 10; unitstr: "ms" }
    }
    Component {
        id: vertical
        FaderwReadout { x: 20; y: 20; width: 80; height: 300; unitstr: "dB" }
    }
    Component {
        id: fxFader
        FXFader { x: 20; y: 20; width: 80; height: 400; globalType: 2; faderBtnText: "CHORUS" }
    }
    Component {
        id: fxSlider
        FXSlider { x: 20; y: 20; width: 500; height: 40 }
    }
    Component {
        id: reductionBar
        GainReductionBar { x: 20; y: 20; width: 10; height: 200 }
    }
    Component {
        id: curveView
        DynControllerView { x: 20; y: 20; width: 300; height: 300 }
    }

    SignalSpy { id: painted; signalName: "painted" }

    TestCase {
        name: "OlderStripFaders"
        when: windowShown

        function init() {
            appState.inMixerMode = true
        }

        function readout(control) {
            return findChild(control, "readoutText").text
        }

        function test_horizontalReadoutFollowsTheExternalValue_data() {
            return [
                { tag: "bottom", ext: 0, text: "-10.0 ms", precision: 1 },
                { tag: "top", ext: 1, text: "10.0 ms", precision: 1 },
                { tag: "half up", ext: 0.625, text: "3 ms", precision: 0 },
                { tag: "half down", ext: 0.375, text: "-2 ms", precision: 0 }
            ]
        }

        function test_horizontalReadoutFollowsTheExternalValue(data) {
            var control = createTemporaryObject(horizontal, host, { precision: data.precision })
            control.externalVal = data.ext
            compare(readout(control), data.text)
        }

        function test_horizontalDragOutsideMixerModeOnlyProposes() {
            appState.inMixerMode = false
            var control = createTemporaryObject(horizontal, host)
            control.externalVal = 0.5
            var handle = findChild(control, "handle")
            mouseDrag(handle, handle.width / 2, handle.height / 2, 60, 0)
            verify(control.internalVal > 0.5)
            compare(control.externalVal, 0.5)
            compare(readout(control), "0 ms")
        }

        function test_horizontalSchemesAndBypass() {
            var control = createTemporaryObject(horizontal, host)
            var box = findChild(control, "readoutRect")
            compare(box.color, QmlColors.darkCyan)
            control.isBypassed = true
            compare(box.color, Qt.darker(QmlColors.darkCyan))
            compare(box.border.color, Qt.darker(QmlColors.cyan))
            control.isBypassed = false
            control.isWhiteScheme = true
            compare(box.border.color, QmlColors.white)
            compare(box.color, QmlColors.gray77)
            compare(findChild(control, "readoutText").color, QmlColors.gray77)
        }

        function test_verticalLaws_data() {
            return [
                { tag: "linear, halves go up", type: 0, min: -10, max: 10, ext: 0.3375, unit: "dB", text: "-3 dB" },
                { tag: "inverse at 0", type: 2, min: 60, max: 1, ext: 0, unit: " :  1", text: "60  :  1" },
                { tag: "inverse at a quarter", type: 2, min: 60, max: 1, ext: 0.25, unit: " :  1", text: "4  :  1" },
                { tag: "inverse at 1", type: 2, min: 60, max: 1, ext: 1, unit: " :  1", text: "1  :  1" },
                { tag: "logarithmic", type: 1, min: 0, max: 2, ext: 0.5, unit: "Hz", text: "10 Hz" },
                { tag: "no unit", type: 0, min: 0, max: 10, ext: 0.5, unit: "", text: "5 " }
            ]
        }

        function test_verticalLaws(data) {
            var control = createTemporaryObject(vertical, host,
                                                { type: data.type, minval: data.min, maxval: data.max, unitstr: data.unit })
            control.externalVal = data.ext
            compare(readout(control), data.text)
        }

        function test_verticalPassesOnPressAndRelease() {
            var control = createTemporaryObject(vertical, host, { minval: 0, maxval: 10 })
            var events = []
            control.mousePressed.connect(function() { events.push("pressed") })
            control.mouseReleased.connect(function() { events.push("released") })
            var handle = findChild(control, "handle")
            mousePress(handle)
            verify(mixerModel.mouseActive)
            mouseRelease(handle)
            verify(!mixerModel.mouseActive)
            compare(events, ["pressed", "released"])
        }

        function test_fxFaderKeepsItsValueOnTheHalfStepGrid_data() {
            return [
                { tag: "-3.3", value: -3.3, snapped: -3.5 },
                { tag: "-3.2", value: -3.2, snapped: -3 },
                { tag: "0.25", value: 0.25, snapped: 0.5 },
                { tag: "-3.25", value: -3.25, snapped: -3 }
            ]
        }

        function test_fxFaderKeepsItsValueOnTheHalfStepGrid(data) {
            var column = createTemporaryObject(fxFader, host)
            column.faderValue = data.value
            compare(column.faderValue, data.snapped)
            compare(findChild(column, "fader").displayVal, data.snapped)
        }

        function test_fxFaderSendLevelGivesTheValueOnlyInMixerMode() {
            var column = createTemporaryObject(fxFader, host)
            column.faderNormVal = 0.5
            compare(column.faderValue, -44)
            appState.inMixerMode = false
            column.faderNormVal = 0.75
            compare(column.faderValue, -44)
        }

        function test_fxFaderMuteAndCaption() {
            var column = createTemporaryObject(fxFader, host)
            var mute = findChild(column, "muteBtn")
            column.mutedVal = true
            verify(!mute.buttonUp)
            column.mutedVal = false
            mouseClick(mute)
            verify(column.mutedVal)
            mouseClick(mute)
            verify(!column.mutedVal)
            host.selGlobal = 0
            mouseClick(findChild(column, "globalTypeBtn"))
            compare(host.selGlobal, 2)
        }

        function test_fxSliderDefaults() {
            var row = createTemporaryObject(fxSlider, host)
            compare(findChild(row, "label").text, "DELAY LENGTH")
            row.normVal = 0.7
            compare(readout(row), "0 ")
            row.maxval = 100
            row.normVal = 0.25
            compare(row.displayVal, 25)
            row.showTravel = false
            compare(readout(row), "25 ")
        }

        function test_gainReductionBarHangsFromTheTop() {
            var bar = createTemporaryObject(reductionBar, host, { signalValue: 0.25 })
            var fill = findChild(bar, "barFill")
            compare(fill.height, 50)
            compare(fill.y, 0)
            compare(fill.color, QmlColors.red)
            bar.isBypassed = true
            compare(fill.color, QmlColors.halfRed)
            bar.signalValue = 1.5
            compare(fill.height, 300)
        }

        function test_curveWithoutModelShowsTheDefaults() {
            var view = createTemporaryObject(curveView, host)
            var canvas = findChild(view, "canvas")
            var threshold = findChild(view, "thresholdKnob")
            var ratio = findChild(view, "ratioKnob")
            compare(view.threshold, 0.6)
            compare(view.ratio, 2)
            fuzzyCompare(threshold.x, 0.6 * canvas.width, 1e-6)
            fuzzyCompare(ratio.y, threshold.y - (canvas.width - threshold.x) / 2, 1e-6)
            threshold.knobmove(1, 10, 10)
            compare(view.threshold, 0.6)
        }

        function test_curveKnobsWriteTheCompressorWithinItsRange_data() {
            return [
                { tag: "threshold", knob: "thresholdKnob", x: 0.25, y: 0, prop: "threshold", expected: 0.25 },
                { tag: "threshold beyond the right edge", knob: "thresholdKnob", x: 1.4, y: 0, prop: "threshold", expected: 1 },
                { tag: "threshold beyond the left edge", knob: "thresholdKnob", x: -0.3, y: 0, prop: "threshold", expected: 0 },
                { tag: "ratio below the threshold", knob: "ratioKnob", x: 1, y: 0.9, prop: "normRatio", expected: 0 },
                { tag: "ratio above unity", knob: "ratioKnob", x: 1, y: -0.5, prop: "normRatio", expected: 1 }
            ]
        }

        function test_curveKnobsWriteTheCompressorWithinItsRange(data) {
            var compressor = mixerModel.channelAt(3).dynModel
            compressor.threshold = 0.5
            compressor.normRatio = 0.33
            var view = createTemporaryObject(curveView, host, { model: compressor })
            var canvas = findChild(view, "canvas")
            findChild(view, data.knob).knobmove(1, data.x * canvas.width, data.y * canvas.height)
            fuzzyCompare(compressor[data.prop], data.expected, 1e-9)
        }

        function test_curveRatioWithTheThresholdOnTheRightEdgeWritesNoNumber() {
            var compressor = mixerModel.channelAt(3).dynModel
            compressor.threshold = 1
            compressor.normRatio = 0.4
            var view = createTemporaryObject(curveView, host, { model: compressor })
            var canvas = findChild(view, "canvas")
            var threshold = findChild(view, "thresholdKnob")
            findChild(view, "ratioKnob").knobmove(2, canvas.width, threshold.y)
            compare(compressor.normRatio, 0.4)
        }

        // The canvas's picture once it has painted what is asked now.
        function picture(view) {
            var canvas = findChild(view, "canvas")
            painted.target = canvas
            painted.clear()
            canvas.requestPaint()
            painted.wait(3000)
            return canvas.toDataURL()
        }

        function test_curveClampsTheModelAndDrawsNothingForNoNumber() {
            var compressor = mixerModel.channelAt(3).dynModel
            compressor.threshold = 0.5
            compressor.normRatio = 0.5
            var view = createTemporaryObject(curveView, host, { model: compressor })
            var canvas = findChild(view, "canvas")
            var curve = picture(view)
            canvas.stroke = false
            var blank = picture(view)
            verify(curve !== blank)
            canvas.stroke = true

            compressor.threshold = 1.7
            compare(view.threshold, 1)
            compare(findChild(view, "thresholdKnob").x, canvas.width)

            compressor.normRatio = NaN
            verify(!isFinite(view.normRatio))
            compare(picture(view), blank)
        }

        function test_curveRepaintsWithASoftKnee() {
            var compressor = mixerModel.channelAt(3).dynModel
            compressor.threshold = 0.5
            compressor.normRatio = 0.5
            var view = createTemporaryObject(curveView, host, { model: compressor })
            var hard = picture(view)
            view.softKnee = true
            var soft = picture(view)
            verify(soft !== hard)
            view.isBypassed = true
            compare(findChild(view, "dyn").curveColor, QmlColors.darkBlue)
            compare(picture(view), soft)
        }
    }
}
