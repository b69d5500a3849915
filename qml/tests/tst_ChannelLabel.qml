import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The channel tag and the row of a tag and a horizontal meter.
TestHost {
    id: host

    Component {
        id: labelComponent
        ChannelLabel {}
    }
    Component {
        id: rowComponent
        Item {
            property alias row: microRow
            width: 300
            height: 40
            MicroChannelMeter { id: microRow }
        }
    }

    TestCase {
        name: "ChannelLabel"
        when: windowShown

        function test_aTagIsAFaintFrameWithCentredText() {
            var tag = createTemporaryObject(labelComponent, host, { text: "CH 1" })
            compare(tag.width, 57 * scaleFactor)
            compare(tag.height, 25 * scaleFactor)
            compare(tag.opacity, 0.3)
            compare(tag.radius, 4)
            verify(Qt.colorEqual(tag.color, "transparent"))
            verify(Qt.colorEqual(tag.border.color, "#657280"))
            var text = tag.children[0]
            compare(text.text, "CH 1")
            compare(text.font.pixelSize, Math.round(14 * fontFactor))
            verify(Qt.colorEqual(text.color, "#FFFFFF"))
        }

        function test_aWiderTagKeepsItsHeightAndCentresItsText() {
            var tag = createTemporaryObject(labelComponent, host, { text: "LINE IN L-R", width: 95 * scaleFactor })
            compare(tag.height, 25 * scaleFactor)
            var text = tag.children[0]
            compare(text.width, tag.width)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
        }

        function test_theScaleSizesTheFrameAndTheFontFactorTheText() {
            var oldScale = host.scaleFactor
            var oldFont = host.fontFactor
            var tag = createTemporaryObject(labelComponent, host, { text: "CH 2" })
            host.fontFactor = 1
            var pixelSize = tag.children[0].font.pixelSize
            host.scaleFactor = 1
            compare(tag.width, 57)
            compare(tag.children[0].font.pixelSize, pixelSize)
            host.fontFactor = 2
            compare(tag.children[0].font.pixelSize, 28)
            compare(tag.width, 57)
            host.scaleFactor = oldScale
            host.fontFactor = oldFont
        }

        function test_theRowPutsTheMeterBesideTheTag() {
            var item = createTemporaryObject(rowComponent, host)
            var row = item.row
            row.text = "CH 4"
            row.meter.level = 0.5
            compare(row.width, 300)
            compare(row.height, 17 * scaleFactor)
            compare(row.meter.orientation, Qt.Horizontal)
            fuzzyCompare(row.meter.x, 57 * scaleFactor + 5 * scaleFactor, 1e-6)
            fuzzyCompare(row.meter.x + row.meter.width, 300 - 5 * scaleFactor, 1e-6)
            // Centred on the row (anchors round the centre to whole pixels).
            fuzzyCompare(row.meter.y + row.meter.height / 2, row.height / 2, 0.5)
            compare(row.children[0].text, "CH 4")
            compare(row.children[0].y, 0)
        }

        function test_aRowNarrowerThanItsTagHasNoMeterLength() {
            var item = createTemporaryObject(rowComponent, host)
            item.width = 50 * scaleFactor
            verify(item.row.meter.width <= 0)
        }
    }
}
