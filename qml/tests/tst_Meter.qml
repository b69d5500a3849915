import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "host"

TestHost {
    id: host

    Component {
        id: meterComponent
        Meter {
            x: 20
            y: 20
            width: 20
            height: 200
        }
    }

    TestCase {
        name: "Meter"
        when: windowShown

        readonly property color clear: "#2e414f"
        readonly property color red: "red"

        function bar(meter) { return findChild(meter, "idMaskRectangle") }
        function lamp(meter) { return findChild(meter, "clipRect") }
        function barArea(meter) { return meter.height - (5 * scaleFactor + 5 * scaleFactor) }

        function test_levelToBarLength_data() {
            return [
                { tag: "half", level: 0.5, fraction: 0.5, clipped: false },
                { tag: "full", level: 1, fraction: 1, clipped: true },
                { tag: "above full", level: 1.4, fraction: 1, clipped: true },
                { tag: "zero", level: 0, fraction: 0, clipped: false },
                { tag: "negative", level: -0.2, fraction: 0, clipped: false },
            ]
        }

        function test_levelToBarLength(data) {
            var meter = createTemporaryObject(meterComponent, host)
            meter.level = data.level
            fuzzyCompare(bar(meter).height, barArea(meter) * data.fraction, 1e-6)
            compare(Qt.colorEqual(lamp(meter).color, red), data.clipped)
        }

        function test_horizontalMeterGrowsRightWithTheLampAtItsEnd() {
            var meter = createTemporaryObject(meterComponent, host,
                                              { orientation: Qt.Horizontal, width: 200, height: 10 })
            meter.level = 0.25
            var area = 200 - (meter.meterwidth + 5 * scaleFactor)
            fuzzyCompare(bar(meter).width, area * 0.25, 1e-6)
            compare(bar(meter).x, 0)
            fuzzyCompare(lamp(meter).x, 200 - meter.meterwidth, 1e-6)
        }

        function test_clipLampHoldsAfterASinglePeak() {
            var meter = createTemporaryObject(meterComponent, host, { clipHoldInterval: 300 })
            var start = Date.now()
            meter.level = 1
            meter.level = 0
            verify(Qt.colorEqual(lamp(meter).color, red))
            tryVerify(function() { return Qt.colorEqual(lamp(meter).color, clear) }, 5000)
            verify(Date.now() - start >= 300, "cleared only after the hold")
        }

        function test_clipLampStaysLitWhileTheLevelStaysUp() {
            var meter = createTemporaryObject(meterComponent, host, { clipHoldInterval: 50 })
            meter.level = 1.2
            wait(180)
            verify(Qt.colorEqual(lamp(meter).color, red), "held through several hold periods")
            meter.level = 0.5
            tryVerify(function() { return Qt.colorEqual(lamp(meter).color, clear) }, 5000)
        }

        // A level that stays at full scale (a gain-reduction meter at rest) keeps the lamp lit
        // with no timer running; a later clip starts a new hold.
        function test_clipHoldTimerStopsWhileTheLevelStaysUp() {
            var meter = createTemporaryObject(meterComponent, host, { clipHoldInterval: 50 })
            var timer = findChild(meter, "clipHoldTimer")
            meter.level = 1
            verify(timer.running)
            tryVerify(function() { return !timer.running }, 5000, "the hold ran out")
            meter.level = 1.3
            verify(!timer.running, "a level still up starts no new hold")
            verify(Qt.colorEqual(lamp(meter).color, red))
            meter.level = 0.2
            verify(Qt.colorEqual(lamp(meter).color, clear), "out as soon as the level falls")
            verify(!timer.running)
            meter.level = 1
            verify(timer.running, "a new clip holds again")
            verify(Qt.colorEqual(lamp(meter).color, red))
        }

        function test_defaultHoldIsThreeSeconds() {
            var meter = createTemporaryObject(meterComponent, host)
            compare(meter.clipHoldInterval, 3000)
        }
    }
}
