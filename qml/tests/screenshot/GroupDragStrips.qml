import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// A group of CH 7 and CH 8 of the real mixer model whose folded fader was dragged three times,
// each drag let go before the group fader's pacer wrote a step, then unfolded: both members'
// faders stand their distance below the group fader. Saved as group-drag.png in the folder
// OMBREL_SCREENSHOT_DIR names ("group-drag-software.png" with the software renderer), for a
// reviewer to look at.
MixerHost {
    id: host

    width: 700
    height: 940
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Repeater {
        id: rows
        model: mixerModel
        delegate: Loader {
            x: 20
            y: 20
            height: 900
            sourceComponent: mixerChannel && mixerChannel.channelState === ChannelInfo.GroupMaster ? groupComponent : null

            Component {
                id: groupComponent
                GroupDelegate {}
            }
        }
    }

    TestCase {
        name: "GroupDragStrips"
        when: windowShown

        function groupStrip() {
            for (var i = 0; i < rows.count; ++i) {
                if (rows.itemAt(i) && rows.itemAt(i).item)
                    return rows.itemAt(i).item
            }
            return null
        }

        function yFor(fader, position) {
            return (1 - position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        function test_renderTheMembersAfterQuickDrags() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            mixerModel.isDisconnected = false
            var channels = [mixerModel.channelAt(6), mixerModel.channelAt(7)]
            var gains = [0.5, 0.3]
            for (var i = 0; i < channels.length; ++i) {
                channels[i].channelView = ChannelInfo.NormalView
                channels[i].gain = gains[i]
                channels[i].selectedforGrouping = true
            }
            verify(mixerModel.group() !== null)
            tryVerify(function () { return groupStrip() !== null })
            var strip = groupStrip()
            var master = findChild(strip, "grpMaster")
            master.updateIntervalMs = 60000
            var fader = master.groupMasterFader
            var x = fader.width / 2
            var drags = [0.75, 0.4, 0.85]
            for (var d = 0; d < drags.length; ++d) {
                var from = fader.position
                mousePress(fader, x, yFor(fader, from))
                for (var s = 1; s <= 5; ++s)
                    mouseMove(fader, x, yFor(fader, from + (drags[d] - from) * s / 5))
                mouseRelease(fader, x, yFor(fader, drags[d]))
            }
            strip.expanded = true
            var list = findChild(strip, "grpChannels")
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            var top = fader.position
            for (i = 0; i < channels.length; ++i) {
                var expected = top - (gains[0] - gains[i])
                fuzzyCompare(channels[i].gain, expected, 1e-9)
                fuzzyCompare(list.itemAtIndex(i).chControl.fader.value, expected, 1e-9)
            }
            wait(1100) // the unfolding's fades settle
            waitForRendering(host, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/group-drag" + suffix + ".png"
            grabImage(host).save(path)
            console.log("screenshot written to " + path)
        }
    }
}
