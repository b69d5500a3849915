import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The row of strips of the smallest mixer, which has three effects engines: the row ends
// with three effects-return strips, "FX 1" to "FX 3", after the line input and the player.
MixerHost {
    id: host
    mixerType: "rivoa"

    width: 1900
    height: 700

    StripRow {
        id: row
        width: host.width
        height: 650
        model: mixerModel
    }

    TestCase {
        name: "ReturnStripsSmallMixer"
        when: windowShown

        function stripAt(index) {
            row.positionViewAtIndex(index, ListView.Contain)
            return findChild(row.itemAtIndex(index), "stripLoader").item
        }

        function test_theRowEndsWithThreeReturnsAfterTheLineInput() {
            compare(mixerModel.numInputs, 8)
            compare(row.count, 8 + 1 + 1 + 3)
            var lineIn = stripAt(8)
            compare(findChild(lineIn, "lineInLabel").text, "LINE IN L-R")
            for (var n = 0; n < 3; ++n) {
                var strip = stripAt(10 + n)
                compare(findChild(strip, "fxStripControls").channelNumber.text, "FX " + (n + 1))
                compare(findChild(strip, "fxStripInfo").channelInputNameText, "Oxilent")
                compare(strip.width, 137 * scaleFactor)
            }
        }
    }
}
