import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/panels"
import "host"

// One input of the back-panel view: the gain in dB on the -120..0 dB scale to the nearest half
// decibel, the LINE/MIC choice and the read-only gain slider.
TestHost {
    id: host

    Component {
        id: controlComponent
        SpeakerInputGainControl {
            x: 20
            y: 20
            width: 150 * scaleFactor
            height: 600
            headerText: "INPUT CH 1"
        }
    }

    TestCase {
        name: "SpeakerInputGainControl"
        when: windowShown

        function test_gainText_data() {
            return [
                { tag: "full scale", gain: 1, text: "0.0 dB", db: 0 },
                { tag: "three quarters", gain: 0.75, text: "-30.0 dB", db: -30 },
                { tag: "half", gain: 0.5, text: "-60.0 dB", db: -60 },
                { tag: "down to the next half decibel", gain: 0.7479, text: "-30.5 dB", db: -30.5 },
                { tag: "a half rounds upwards", gain: 0.75104, text: "-30.0 dB", db: -30 },
                { tag: "back to nothing", gain: 0, text: "-120.0 dB", db: -120 }
            ]
        }

        function test_gainText(data) {
            var control = createTemporaryObject(controlComponent, host)
            // A different value first, so that every row is a change.
            control.gainExternalValue = 0.25
            control.gainExternalValue = data.gain
            compare(control.dbStringText, data.text)
            compare(control.gainValue, data.db)
        }

        function test_beforeTheFirstGainTheReadoutShowsTheBottomOfTheScale() {
            var control = createTemporaryObject(controlComponent, host)
            compare(control.dbStringText, "-120.0 dB")
            control.gainExternalValue = 0
            compare(control.dbStringText, "-120.0 dB")
            compare(control.fader.value, 0.5)
            compare(control.vuMeter.level, 0.8)
        }

        // An empty scale cannot place a gain: the readout keeps its last value instead of
        // showing the result of a division by zero.
        function test_anEmptyScaleLeavesTheReadoutAsItWas() {
            var control = createTemporaryObject(controlComponent, host)
            control.gainExternalValue = 0.75
            control.faderMaxValue = 0
            control.faderMinValue = 0
            ignoreWarning(/cannot be placed on the empty scale/)
            control.gainExternalValue = 0.5
            compare(control.gainValue, -30)
            compare(control.dbStringText, "-30.0 dB")
        }

        function test_lineAndMicLightOneButtonEach() {
            var control = createTemporaryObject(controlComponent, host)
            waitForRendering(control)
            var changes = 0
            control.micLineInputChanged.connect(function () { ++changes })
            verify(Qt.colorEqual(control.micButton.backgroundRect.color, "#095571"))
            verify(Qt.colorEqual(control.lineButton.backgroundRect.color, "#373A3C"))

            mouseClick(control.lineButton)
            compare(control.micLineInput, true)
            verify(Qt.colorEqual(control.lineButton.backgroundRect.color, "#095571"))
            verify(Qt.colorEqual(control.micButton.backgroundRect.color, "#373A3C"))

            mouseClick(control.micButton)
            compare(control.micLineInput, false)
            mouseClick(control.micButton)
            compare(control.micLineInput, false)
            compare(changes, 2)
        }

        function test_theSliderOnlyMirrorsTheGain() {
            var control = createTemporaryObject(controlComponent, host)
            waitForRendering(control)
            control.fader.value = 0.3
            var slider = control.fader
            mousePress(slider, slider.width / 2, slider.height * 0.7)
            mouseMove(slider, slider.width / 2, slider.height * 0.1)
            mouseRelease(slider, slider.width / 2, slider.height * 0.1)
            compare(control.fader.value, 0.3)
        }
    }
}
