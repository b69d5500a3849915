import QtQuick 2.6
import QtTest 1.2
import OmbrelTest 1.0
import "qrc:///qml/controls"
import "host"

// The fader value of the signal gain control: a value out of range is reported as
// "bad value" and kept; every value is brought to the nearest half, halves rounding up.
TestHost {
    id: host

    property QtObject speakersModel: SpeakersModelStub {}
    property int sliderWidth: 5

    LogRecorder {
        id: log
    }

    Component {
        id: controlComponent
        SignalGainControl {
            width: 100
            height: 300
        }
    }

    TestCase {
        name: "SignalGainFaderValue"
        when: windowShown

        function cleanup() {
            log.stop()
        }

        function test_faderValue_data() {
            return [
                { tag: "20 is out of range", value: 20, result: 20, bad: true },
                { tag: "0.3 to the half above", value: 0.3, result: 0.5, bad: false },
                { tag: "-0.25 rounds up", value: -0.25, result: 0, bad: false },
                { tag: "-101.2 is out of range", value: -101.2, result: -101, bad: true },
                { tag: "19.7 is in range", value: 19.7, result: 19.5, bad: false },
                { tag: "-101 is in range", value: -101, result: -101, bad: false },
            ]
        }

        function test_faderValue(data) {
            var control = createTemporaryObject(controlComponent, host)
            log.start()
            control.faderValue = data.value
            compare(control.faderValue, data.result)
            compare(log.contains("bad value"), data.bad)
        }
    }
}
