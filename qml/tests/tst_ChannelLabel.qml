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

        // The host's scale and font factor, given back after each case that changes them.
        property real savedScale: 0
        property real savedFonts: 0

        function initTestCase() {
            savedScale = host.scaleFactor
            savedFonts = host.fontFactor
        }

        function cleanup() {
            host.scaleFactor = savedScale
            host.fontFactor = savedFonts
        }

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
            var tag = createTemporaryObject(labelComponent, host,
                                            { text: "LINE IN L-R", minimumWidth: 95 * scaleFactor })
            compare(tag.width, 95 * scaleFactor)
            compare(tag.height, 25 * scaleFactor)
            var text = tag.children[0]
            compare(text.width, tag.width)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
        }

        // The strips' tags, with the font that draws them: the text stays inside the frame, 3 px
        // clear of it on either side (the frame's line and 2 px), however wide the font draws it.
        function test_theTextStaysInsideTheFrame_data() {
            return [
                {tag: "channel", text: "CH 20", minimum: 57},
                {tag: "line in", text: "LINE IN L-R", minimum: 95},
                {tag: "player", text: "PLAYER L-R", minimum: 90},
                {tag: "mini mode's player", text: "PLAYER", minimum: 65},
                {tag: "twice the font", text: "CH 20", minimum: 57, fontFactor: 2}
            ]
        }

        function test_theTextStaysInsideTheFrame(data) {
            if (data.fontFactor)
                host.fontFactor = data.fontFactor
            var tag = createTemporaryObject(labelComponent, host,
                                            { text: data.text, minimumWidth: data.minimum * scaleFactor })
            var text = tag.children[0]
            var margin = (tag.width - text.contentWidth) / 2
            verify(margin >= 3, data.text + " drawn " + text.contentWidth + " px wide in a tag of " + tag.width)
            verify(tag.width >= data.minimum * scaleFactor)
        }

        function test_theScaleSizesTheFrameAndTheFontFactorTheText() {
            var tag = createTemporaryObject(labelComponent, host, { text: "CH 2" })
            host.fontFactor = 1
            var pixelSize = tag.children[0].font.pixelSize
            host.scaleFactor = 1
            compare(tag.width, 57)
            compare(tag.children[0].font.pixelSize, pixelSize)
            host.fontFactor = 2
            compare(tag.children[0].font.pixelSize, 28)
            // A text this large widens the tag beyond its least width.
            verify(tag.width >= tag.children[0].contentWidth + 6)
        }

        function test_theRowPutsTheMeterBesideTheTag() {
            var item = createTemporaryObject(rowComponent, host)
            var row = item.row
            row.text = "CH 4"
            row.meter.level = 0.5
            compare(row.width, 300)
            compare(row.height, 17 * scaleFactor)
            compare(row.meter.orientation, Qt.Horizontal)
            // The tag stands inset from the row's left edge, the meter 5 px (scaled) after it.
            fuzzyCompare(row.children[0].x, 5 * scaleFactor, 1e-6)
            fuzzyCompare(row.meter.x, 5 * scaleFactor + 57 * scaleFactor + 5 * scaleFactor, 1e-6)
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
