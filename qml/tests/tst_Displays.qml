import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "qrc:///Components"
import "host"

TestHost {
    id: host

    Component {
        id: valueDisplayComponent
        ValueDisplay { x: 50; y: 50 }
    }

    Component {
        id: borderComponent
        DottedBorder { x: 50; y: 200 }
    }

    TestCase {
        name: "Displays"
        when: windowShown

        // The dashes' picture once painted: whether its pixel at (x, y) is painted.
        function paintedDashes(border) {
            var canvas = findChild(border, "dashes")
            tryVerify(function() { return canvas.available })
            waitForRendering(canvas)
            var image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height)
            return function(x, y) { return image.data[4 * (y * image.width + x) + 3] > 0 }
        }
        // The runs of painted pixels along a row (or a column) of the picture.
        function runs(painted, along, fixed, length, vertical) {
            var count = 0
            var inside = false
            for (var t = along; t < along + length; ++t) {
                var on = vertical ? painted(fixed, t) : painted(t, fixed)
                if (on && !inside)
                    ++count
                inside = on
            }
            return count
        }

        function test_valueDisplayShrinksWideTextToFit() {
            var display = createTemporaryObject(valueDisplayComponent, host)
            var text = findChild(display, "displaytext")
            compare(text.text, "0")
            display.text = "1.2 ms"
            compare(text.fontInfo.pixelSize, Math.round(16 * fontFactor))
            display.text = "12000.5 Hz"
            verify(text.fontInfo.pixelSize < Math.round(16 * fontFactor), "drawn smaller")
            verify(text.fontInfo.pixelSize >= text.minimumPixelSize)
        }

        function test_dashesPerSide_data() {
            return [
                { tag: "default", props: {}, horizontal: 37, vertical: 18 },
                { tag: "short side", props: { width: 7, height: 150 }, horizontal: 0, vertical: 18 },
                { tag: "no dash length", props: { lineLength: 0, lineSpacing: 0 }, horizontal: 0, vertical: 0 },
            ]
        }

        // The picture keeps a pixel of margin: side n of the outline is its row or column
        // 1 or (size).
        function test_dashesPerSide(data) {
            var border = createTemporaryObject(borderComponent, host, data.props)
            var painted = paintedDashes(border)
            var w = Math.round(border.width)
            var h = Math.round(border.height)
            compare(runs(painted, 0, 1, w + 2, false), data.horizontal, "top")
            compare(runs(painted, 0, h, w + 2, false), data.horizontal, "bottom")
            compare(runs(painted, 0, 1, h + 2, true), data.vertical, "left")
            compare(runs(painted, 0, w, h + 2, true), data.vertical, "right")
            verify(!painted(0, 1) && !painted(1, 0), "nothing in the margin")
        }

        function test_dashSitsInTheMiddleOfItsCell() {
            var border = createTemporaryObject(borderComponent, host)
            var starts = border.dashStarts(300)
            compare(starts.length, 37)
            fuzzyCompare(starts[0], (300 / 37 - 4) / 2, 1e-6)
            fuzzyCompare(starts[1] - starts[0], 300 / 37, 1e-6)
            var painted = paintedDashes(border)
            var first = 1 + Math.round(starts[0])
            verify(!painted(first - 1, 1) && painted(first, 1) && painted(first + 3, 1) && !painted(first + 4, 1),
                   "four pixels from " + first)
        }
    }
}
