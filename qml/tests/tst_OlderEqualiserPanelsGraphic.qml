import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older graphic equaliser page on the mixer model's one graphic equaliser: the quick
// curves, bypass, drawing and flattening, and the 31 bars drawn in their colours from the
// model's gains, clamped to the scale.
OlderEqualiserPanelsHost {
    id: host

    width: 1100
    height: 800

    Component {
        id: panelComponent
        GEQPanel {
            width: 1000
            height: 700
            geqModel: host.geqModel
        }
    }
    Component {
        id: ownModel
        GraphicEQModel {}
    }

    TestCase {
        name: "OlderEqualiserPanelsGraphic"
        when: windowShown

        property var panel: null

        // The bar colours, bar 0 (the lowest band) first.
        readonly property var barColours: [
            [190, 61, 55], [202, 74, 54], [213, 86, 54], [224, 98, 54], [234, 110, 53], [243, 124, 50],
            [246, 138, 40], [248, 151, 29], [249, 165, 19], [251, 179, 8], [241, 186, 3], [202, 175, 9],
            [165, 164, 17], [126, 154, 24], [88, 140, 32], [52, 130, 42], [49, 131, 67], [50, 135, 95],
            [52, 138, 121], [53, 141, 148], [54, 144, 176], [47, 135, 181], [30, 100, 160], [25, 109, 172],
            [14, 95, 168], [5, 82, 163], [33, 70, 151], [75, 60, 137], [116, 50, 112], [156, 40, 109],
            [197, 30, 94]]

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }
        function preset(n) { return child("presetBtn" + n) }
        function lit(button) { return !button.buttonUp }
        function bar(i) {
            var list = child("barsList")
            for (var k = 0; k < list.contentItem.children.length; ++k) {
                var item = list.contentItem.children[k]
                if (item.objectName === "bar" + i)
                    return item
            }
            return null
        }
        function pitch() { return child("barsList").width / 31 }
        function sameColour(a, b) {
            return Math.abs(a.r - b.r) < 1e-3 && Math.abs(a.g - b.g) < 1e-3 && Math.abs(a.b - b.b) < 1e-3
        }
        function pressBar(i, y) {
            var area = child("graphingRect")
            mouseClick(area, (i + 0.5) * pitch(), y)
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            verify(host.geqModel)
        }
        function init() {
            var geq = host.geqModel
            geq.flattenAll()
            geq.isBypassed = false
            geq.doDraw = false
            panel = createTemporaryObject(panelComponent, host)
            verify(panel)
            waitForRendering(panel)
        }

        function test_aNewPageShowsTheFlatCurveWithDrawingAndFlatteningOff() {
            compare(panel.presetOn, 0)
            verify(lit(preset(0)))
            for (var n = 1; n < 6; ++n)
                verify(!lit(preset(n)), "preset " + n)
            verify(!child("drawBtn").enabled)
            verify(!child("flattenBtn").enabled)
            verify(!lit(child("bypassBtn")))
            verify(!panel.grayed)
            compare(String(child("quickCurveCaption").color), String(QmlColors.white))
            // From left to right: FLAT, MY BAND, SPEECH, VENUE, DJ, MANUAL.
            var names = ["FLAT", "MY BAND", "SPEECH", "VENUE", "DJ", "MANUAL"]
            for (n = 0; n < 6; ++n) {
                compare(preset(n).text, names[n])
                if (n > 0)
                    verify(preset(n).mapToItem(panel, 0, 0).x > preset(n - 1).mapToItem(panel, 0, 0).x)
            }
        }

        function test_quickCurves_data() {
            return [
                { tag: "FLAT", n: 0, editable: false },
                { tag: "MY BAND", n: 1, editable: true },
                { tag: "SPEECH", n: 2, editable: false },
                { tag: "VENUE", n: 3, editable: false },
                { tag: "DJ", n: 4, editable: false },
                { tag: "MANUAL", n: 5, editable: true },
            ]
        }
        function test_quickCurves(data) {
            host.geqModel.doDraw = true
            mouseClick(preset(data.n))
            compare(panel.presetOn, data.n)
            verify(lit(preset(data.n)))
            // A chosen curve switches drawing off and loads no bar.
            if (data.n !== 0)
                verify(!host.geqModel.doDraw)
            verify(host.geqModel.isFlat)
            compare(child("drawBtn").enabled, data.editable)
            // Flattening needs a bar that is not flat.
            verify(!child("flattenBtn").enabled)
            host.geqModel.setGainAtBar(7, 0.25)
            compare(child("flattenBtn").enabled, data.editable)
        }

        function test_drawingFollowsTheModelAndStopsWithAnotherCurve() {
            mouseClick(preset(5))
            var draw = child("drawBtn")
            mouseClick(draw)
            verify(host.geqModel.doDraw)
            verify(panel.draw)
            verify(lit(draw))
            // Another curve that also allows drawing still switches it off, and the button
            // shows it.
            mouseClick(preset(1))
            verify(!host.geqModel.doDraw)
            verify(!lit(draw))
            mouseClick(draw)
            verify(host.geqModel.doDraw)
            verify(lit(draw))
            // Drawing switched from elsewhere shows on the button.
            host.geqModel.doDraw = false
            verify(!lit(draw))
        }

        function test_drawingSetsTheBarUnderThePointer_data() {
            return [
                { tag: "top edge", bar: 3, at: 0, gain: 1 },
                { tag: "centre", bar: 10, at: 0.5, gain: 0 },
                { tag: "bottom edge", bar: 30, at: 1, gain: -1 },
                { tag: "a quarter down", bar: 0, at: 0.25, gain: 0.5 },
            ]
        }
        function test_drawingSetsTheBarUnderThePointer(data) {
            mouseClick(preset(1))
            mouseClick(child("drawBtn"))
            var area = child("graphingRect")
            var h = child("barsList").height
            // The outermost rows of pixels, at the edges.
            var y = Math.max(1, Math.min(data.at * h, h - 1))
            pressBar(data.bar, y)
            fuzzyCompare(host.geqModel.gainAt(data.bar), data.gain, 2.5 / (h / 2))
            // Only that bar.
            for (var i = 0; i < 31; ++i) {
                if (i !== data.bar)
                    compare(host.geqModel.gainAt(i), 0)
            }
        }

        function test_aDragSetsTheBarsItCrossesAndStaysOnTheScale() {
            mouseClick(preset(5))
            mouseClick(child("drawBtn"))
            var area = child("graphingRect")
            var p = pitch()
            var h = child("barsList").height
            // In the gap right of bar 2: bar 2.
            mousePress(area, 2.97 * p, h * 0.25)
            fuzzyCompare(host.geqModel.gainAt(2), 0.5, 0.02)
            mouseMove(area, 3.5 * p, h * 0.75)
            fuzzyCompare(host.geqModel.gainAt(3), -0.5, 0.02)
            // Out of the plotting area, up and down: the full gain of that side, no more.
            mouseMove(area, 4.5 * p, -80)
            compare(host.geqModel.gainAt(4), 1)
            mouseMove(area, 5.5 * p, h + 80)
            compare(host.geqModel.gainAt(5), -1)
            // Out sideways: nothing.
            mouseMove(area, -20, h * 0.1)
            mouseMove(area, area.width + 20, h * 0.1)
            mouseRelease(area, area.width + 20, h * 0.1)
            compare(host.geqModel.gainAt(0), 0)
            compare(host.geqModel.gainAt(30), 0)
            waitForRendering(panel)
            compare(bar(4).height, h / 2)
            compare(bar(4).y, 0)
            compare(bar(5).height, h / 2)
            compare(bar(5).y, h / 2)
        }

        function test_withDrawingOffThePointerChangesNothing() {
            mouseClick(preset(1))
            verify(!panel.draw)
            var area = child("graphingRect")
            mousePress(area, 0.5 * pitch(), 5)
            mouseMove(area, 20 * pitch(), 5)
            mouseRelease(area, 20 * pitch(), 5)
            verify(host.geqModel.isFlat)
        }

        function test_flattenIsLitWhileHeldAndFlattensEveryBar() {
            for (var i = 0; i < 31; ++i)
                host.geqModel.setGainAtBar(i, (i % 5 - 2) / 4)
            mouseClick(preset(1))
            var flatten = child("flattenBtn")
            verify(flatten.enabled)
            mousePress(flatten)
            verify(lit(flatten))
            verify(!host.geqModel.isFlat)
            mouseRelease(flatten)
            verify(!lit(flatten))
            verify(host.geqModel.isFlat)
            verify(!flatten.enabled)
        }

        function test_barsShowTheirGainsInTheirColours() {
            var list = child("barsList")
            tryCompare(list, "count", 31)
            var h = list.height
            var gains = { 0: 0, 1: -0.01, 2: 0.02, 3: 1, 4: -1, 5: 0.5, 6: 3, 7: -7 }
            for (var b in gains)
                host.geqModel.setGainAtBar(Number(b), gains[b])
            waitForRendering(panel)
            // Flat bars are two pixels on or just below the centre line.
            compare(bar(0).height, 2)
            compare(bar(0).y, h / 2 - 2)
            compare(bar(1).height, 2)
            compare(bar(1).y, h / 2)
            fuzzyCompare(bar(2).height, 0.01 * h, 1e-6)
            compare(bar(3).height, h / 2)
            compare(bar(3).y, 0)
            compare(bar(4).height, h / 2)
            compare(bar(4).y, h / 2)
            compare(bar(5).height, h / 4)
            // Gains beyond the scale, written by another hand, are drawn at its ends.
            compare(bar(6).height, h / 2)
            compare(bar(6).y, 0)
            compare(bar(7).height, h / 2)
            compare(bar(7).y, h / 2)
            // Each bar at its place and in its own colour.
            for (var i = 0; i < 31; ++i) {
                var c = barColours[i]
                var expected = Qt.rgba(c[0] / 255, c[1] / 255, c[2] / 255, 1)
                verify(sameColour(bar(i).color, expected), "bar " + i + " " + bar(i).color)
                fuzzyCompare(bar(i).x, i * pitch(), 0.5)
                fuzzyCompare(bar(i).width, pitch() * 0.9, 1e-6)
            }
        }

        function test_bypassGraysThePageAndFollowsTheModel() {
            var bypass = child("bypassBtn")
            mouseClick(bypass)
            verify(host.geqModel.isBypassed)
            verify(lit(bypass))
            verify(panel.grayed)
            compare(String(child("quickCurveCaption").color), String(QmlColors.gray100))
            compare(String(child("outerGraphRect").border.color), String(QmlColors.gray100))
            compare(String(child("gainLabel12").color), String(QmlColors.gray100))
            verify(sameColour(child("hline3").color, Qt.darker(QmlColors.gray77)))
            var c = barColours[9]
            verify(sameColour(bar(9).color, Qt.darker(Qt.rgba(c[0] / 255, c[1] / 255, c[2] / 255, 1))))
            // Grey changes colours only: the curves stay usable.
            mouseClick(preset(5))
            compare(panel.presetOn, 5)
            mouseClick(bypass)
            verify(!host.geqModel.isBypassed)
            verify(!panel.grayed)
            // A bypass set elsewhere shows, also after the page's own clicks.
            host.geqModel.isBypassed = true
            verify(lit(bypass))
            verify(panel.grayed)
        }

        function test_aNewModelIsShownAndTheOldOneLetGo() {
            var other = createTemporaryObject(ownModel, host)
            other.setGainAtBar(12, 0.5)
            other.isBypassed = true
            panel.geqModel = other
            waitForRendering(panel)
            verify(panel.grayed)
            fuzzyCompare(bar(12).height, child("barsList").height / 4, 1e-6)
            // The page no longer follows the mixer's equaliser, and writes only the new one.
            host.geqModel.setGainAtBar(12, -1)
            host.geqModel.isBypassed = false
            host.geqModel.doDraw = true
            verify(panel.grayed)
            verify(!panel.draw)
            fuzzyCompare(bar(12).height, child("barsList").height / 4, 1e-6)
            mouseClick(child("bypassBtn"))
            verify(!other.isBypassed)
            verify(!host.geqModel.isBypassed)
        }

        function test_scalesSitOnTheirLines() {
            var lines = child("graphLines")
            // "0" centred on the centre line, "8" on the first line, "1k" on the fifth.
            var zero = child("gainLabel0")
            var centre = child("hline3")
            fuzzyCompare(zero.mapToItem(lines, 0, zero.height / 2).y, centre.y + centre.height / 2, 1)
            var eight = child("gainLabel8")
            fuzzyCompare(eight.mapToItem(lines, 0, eight.height / 2).y, child("hline1").y, 1)
            var oneK = child("freqLabel1k")
            fuzzyCompare(oneK.mapToItem(lines, oneK.width / 2, 0).x, child("vline5").x, 1)
            var minus4 = child("gainLabel-4")
            var line5 = child("hline5")
            fuzzyCompare(minus4.mapToItem(lines, 0, minus4.height / 2).y, line5.y + line5.height, 1)
        }

        function test_withoutAModelThePageKeepsItsOwnFlags() {
            var bare = createTemporaryObject(panelComponent, host, { geqModel: null })
            panel = bare
            verify(bare.draw)
            compare(child("barsList").count, 0)
            var bypass = child("bypassBtn")
            verify(!lit(bypass))
            mouseClick(bypass)
            verify(bare.grayed)
            verify(!host.geqModel.isBypassed)
            // Pressing the graph sets nothing anywhere.
            mouseClick(child("graphingRect"), 10, 10)
            verify(host.geqModel.isFlat)
            mouseClick(preset(1))
            verify(!bare.draw)
        }
    }
}
