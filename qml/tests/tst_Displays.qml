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

        function dashes(strip) {
            var count = 0
            for (var i = 0; i < strip.children.length; ++i)
                if (strip.children[i].children.length === 1)
                    ++count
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

        function test_dashesPerSide(data) {
            var border = createTemporaryObject(borderComponent, host, data.props)
            var names = ["topBorder", "bottomBorder", "leftBorder", "rightBorder"]
            for (var i = 0; i < names.length; ++i) {
                var strip = findChild(border, names[i])
                compare(dashes(strip), i < 2 ? data.horizontal : data.vertical, names[i])
            }
        }

        function test_dashSitsInTheMiddleOfItsCell() {
            var border = createTemporaryObject(borderComponent, host)
            var top = findChild(border, "topBorder")
            var cell = top.children[0]
            fuzzyCompare(cell.width, 300 / 37, 1e-6)
            var dash = cell.children[0]
            compare(dash.width, 4)
            fuzzyCompare(dash.x, (300 / 37 - 4) / 2, 1e-6)
        }
    }
}
