import QtQuick 2.12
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

    // The picture a meter must show, laid out the plain way: the track, the lamp at the far
    // end, and the meter-long gradient seen through a window as long as the level that grows
    // from the near end. The meter and its track clip what they hold, and centred parts align
    // to whole pixels as centring anchors do; OpenGL shows both.
    Component {
        id: referenceComponent
        Item {
            id: reference

            property real level: 0
            property bool vertical: true
            property bool clipped: false
            readonly property real meterwidth: 5 * scaleFactor
            readonly property real fraction: Math.min(1, level)

            x: 20
            y: 20
            width: 20
            height: 200
            clip: true

            Rectangle {
                color: reference.clipped ? "red" : "#2e414f"
                width: reference.meterwidth
                height: 5 * scaleFactor
                x: reference.vertical ? (reference.width - width) / 2 : reference.width - width
                y: reference.vertical ? 0 : (reference.height - height) / 2
            }

            Item {
                id: area
                anchors.fill: parent
                anchors.topMargin: reference.vertical ? 10 * scaleFactor : 0
                anchors.rightMargin: reference.vertical ? 0 : reference.meterwidth + 5 * scaleFactor

                Rectangle {
                    color: "#2e414f"
                    clip: true
                    width: reference.vertical ? reference.meterwidth : area.width
                    height: reference.vertical ? area.height : 5 * scaleFactor
                    anchors.horizontalCenter: reference.vertical ? area.horizontalCenter : undefined
                    anchors.verticalCenter: reference.vertical ? undefined : area.verticalCenter
                }

                Item {
                    id: window
                    clip: true
                    width: reference.vertical ? reference.meterwidth : Math.max(0, area.width * reference.fraction)
                    height: reference.vertical ? Math.max(0, area.height * reference.fraction) : 5 * scaleFactor
                    anchors.bottom: reference.vertical ? area.bottom : undefined
                    anchors.horizontalCenter: reference.vertical ? area.horizontalCenter : undefined
                    anchors.verticalCenter: reference.vertical ? undefined : area.verticalCenter

                    Rectangle {
                        width: reference.vertical ? reference.meterwidth : reference.width
                        height: reference.vertical ? reference.height : 5 * scaleFactor
                        y: reference.vertical ? window.height - height : 0
                        gradient: Gradient {
                            orientation: reference.vertical ? Gradient.Vertical : Gradient.Horizontal
                            GradientStop { position: 0; color: reference.vertical ? "Red" : "#1E7929" }
                            GradientStop { position: reference.vertical ? 0.3 : 0.7; color: "#C8AD06" }
                            GradientStop { position: 1; color: reference.vertical ? "#1E7929" : "Red" }
                        }
                    }
                }
            }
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

        // Pixel for pixel the plain picture, at levels between the pixels too, both ways up.
        function test_barShowsTheGradientUpToTheLevel_data() {
            var rows = []
            var levels = [-0.2, 0, 0.013, 0.25, 0.37, 0.5, 0.666, 0.71, 0.995, 1, 1.4]
            var whole = { x: 20, y: 20, length: 200 }
            for (var i = 0; i < levels.length; ++i) {
                rows.push({ tag: "vertical " + levels[i], level: levels[i], vertical: true, opacity: 1, at: whole })
                rows.push({ tag: "horizontal " + levels[i], level: levels[i], vertical: false, opacity: 1, at: whole })
            }
            // Placed and sized between pixels, the bar's ends round as the plain picture's do.
            var between = { x: 20.4, y: 20.7, length: 187.3 }
            for (var j = 0; j < levels.length; ++j) {
                rows.push({ tag: "between vertical " + levels[j], level: levels[j], vertical: true, opacity: 1, at: between })
                rows.push({ tag: "between horizontal " + levels[j], level: levels[j], vertical: false, opacity: 1, at: between })
            }
            // A level that falls or rises leaves no trace of the bar shown before.
            rows.push({ tag: "fallen vertical", from: 0.9, level: 0.37, vertical: true, opacity: 1, at: between })
            rows.push({ tag: "fallen horizontal", from: 0.9, level: 0.37, vertical: false, opacity: 1, at: between })
            rows.push({ tag: "risen vertical", from: 0.1, level: 0.666, vertical: true, opacity: 1, at: between })
            rows.push({ tag: "emptied horizontal", from: 0.71, level: 0, vertical: false, opacity: 1, at: whole })
            // A dimmed meter blends each of its parts with what lies under it.
            rows.push({ tag: "dimmed vertical", level: 0.37, vertical: true, opacity: 0.4, at: whole })
            rows.push({ tag: "dimmed horizontal", level: 0.37, vertical: false, opacity: 0.4, at: whole })
            rows.push({ tag: "dimmed fallen vertical", from: 0.8, level: 0.37, vertical: true, opacity: 0.4, at: between })
            return rows
        }

        function test_barShowsTheGradientUpToTheLevel(data) {
            var size = data.vertical ? { width: 20, height: data.at.length } : { width: data.at.length, height: 10 }
            var meter = createTemporaryObject(meterComponent, host, {
                orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, x: data.at.x, y: data.at.y,
                width: size.width, height: size.height, opacity: data.opacity })
            if (data.from !== undefined) {
                meter.level = data.from
                waitForRendering(meter)
            }
            meter.level = data.level
            waitForRendering(meter)
            var shown = grabImage(meter)
            // The offscreen platform grabs empty pictures; qml_Meter_opengl and
            // qml_Meter_software run this case where pictures hold what was drawn.
            if (shown.width === 0)
                skip("this platform grabs no pictures")
            meter.visible = false
            var reference = createTemporaryObject(referenceComponent, host, {
                vertical: data.vertical, level: data.level, clipped: data.level >= 1, x: data.at.x, y: data.at.y,
                width: size.width, height: size.height, opacity: data.opacity })
            waitForRendering(reference)
            verify(shown.equals(grabImage(reference)), "level " + data.level)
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
