import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// A view group's row (group master strip and, unfolded, its members' input strips) on the
// real mixer model: the group fader moves every member by its distance below it, the
// group's mute and solo reach every member, and the members are listed by channel number.
MixerHost {
    id: host

    // The mixer model's rows as the strip list shows them; a group master's row gets the
    // group strip and reads its roles (mixerChannel, groupModel) as inside the list.
    Repeater {
        id: rows
        model: mixerModel
        delegate: Loader {
            x: 20
            y: 20
            // As tall as a strip row of the content area, so the faders have travel.
            height: 900
            sourceComponent: mixerChannel && mixerChannel.channelState === ChannelInfo.GroupMaster ? groupComponent : null

            // Declared in the row, so the strip is made in the row's context.
            Component {
                id: groupComponent
                GroupDelegate {}
            }
        }
    }

    TestCase {
        name: "GroupStrip"
        when: windowShown

        property var group: null
        property var channels: []
        readonly property var members: [0, 3, 7]
        readonly property var gains: [0.8, 0.6, 0.4]

        function groupStrip() {
            for (var i = 0; i < rows.count; ++i) {
                if (rows.itemAt(i) && rows.itemAt(i).item)
                    return rows.itemAt(i).item
            }
            return null
        }

        function memberLines() {
            return host.rig.takeLines().filter(function (line) { return line.indexOf("SETD^i.") === 0 })
        }

        // Feeds what was sent back through the link's parser, as the link does with every
        // "SETD^" line it sends except the stereo-side and group lines.
        function settle() {
            var lines = host.rig.takeLines()
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf("SETD^") === 0 && lines[i].indexOf(".stereoIndex") < 0 && lines[i].indexOf(".vca") < 0)
                    host.rig.echo(lines[i])
            }
        }

        function init() {
            mixerModel.isDisconnected = false
            host.rig.takeLines()
            channels = members.map(function (index) { return mixerModel.channelAt(index) })
            for (var i = 0; i < members.length; ++i) {
                var channel = channels[i]
                channel.channelView = ChannelInfo.NormalView
                channel.gain = gains[i]
                channel.selectedforGrouping = true
            }
            group = mixerModel.group()
            verify(group !== null)
            tryVerify(function () { return groupStrip() !== null })
            settle()
        }

        function cleanup() {
            for (var i = 0; i < members.length; ++i)
                mixerModel.unGroup(members[i])
            group = null
            settle()
            reconnect()
            // The strips of the group go away with the row; let them, so none of them lies
            // under the next case's pointer.
            wait(0)
        }

        // Back to a connected mixer after a case that disconnected it (which forgets the
        // mixer's type).
        function reconnect() {
            if (mixerModel.isDisconnected) {
                mixerModel.isDisconnected = false
                mixerModel.setRivoModelString("rivob")
            }
        }

        // The pointer's y on a vertical fader for a position.
        function yFor(fader, position) {
            return (1 - position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        function handleY(fader) {
            return (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        // For tryCompare: an object whose length is the number of labels shown.
        function labelsOf(item, typeName) {
            return { get length() { return labels(item, typeName).length } }
        }

        function labels(item, typeName) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.visible && String(child).indexOf(typeName) === 0)
                    found.push(child.text)
                found = found.concat(labels(child, typeName))
            }
            return found
        }

        function test_aNewGroupStripIsFoldedAndAsWideAsItsMasterStrip() {
            var strip = groupStrip()
            var master = findChild(strip, "grpMaster")
            verify(!strip.expanded)
            compare(master.width, 155 * scaleFactor)
            compare(strip.width, master.width)
            verify(Qt.colorEqual(findChild(master, "backgroundrect").color, Qt.rgba(0, 0, 0, 0.4)))
            verify(findChild(strip, "grpStrip").visible)
            verify(!findChild(strip, "grpChannelItem").visible)
            compare(String(findChild(strip, "grpExpCollapse").source), "qrc:///Icons/Icon_ExpandGrp.png")
            tryCompare(labelsOf(master, "MicroChannelMeter"), "length", 3)
            compare(labels(master, "MicroChannelMeter"), ["CH 1", "CH 4", "CH 8"])
            verify(findChild(master, "grpNameitem").visible)
        }

        function test_unfoldingShowsOneInputStripPerMemberAndTheTags() {
            var strip = groupStrip()
            var master = findChild(strip, "grpMaster")
            mouseClick(findChild(strip, "grpExpCollapse"))
            verify(strip.expanded)
            compare(master.width, 180 * scaleFactor)
            verify(Qt.colorEqual(findChild(master, "backgroundrect").color, Qt.rgba(0, 0, 0, 0.7)))
            var list = findChild(strip, "grpChannels")
            compare(list.count, 3)
            tryVerify(function () { return findChild(strip, "grpChannelItem").visible })
            // One normal input strip per member, side by side.
            tryVerify(function () { return list.width >= 3 * 137 * scaleFactor && list.itemAtIndex(2) !== null })
            tryVerify(function () { return Math.abs(strip.width - (master.width + list.width)) < 1 })
            compare([0, 1, 2].map(function (i) { return list.itemAtIndex(i).channelView }),
                    [ChannelInfo.NormalView, ChannelInfo.NormalView, ChannelInfo.NormalView])
            compare(labels(findChild(master, "chListGrid"), "ChannelLabel"), ["CH 1", "CH 4", "CH 8"])
            verify(!findChild(master, "grpNameitem").visible)
            compare(String(findChild(master, "groupIcon").source), "qrc:///Icons/Icon_GroupInactive.png")
            mouseClick(findChild(strip, "grpExpCollapse"))
            tryVerify(function () { return !findChild(strip, "grpChannelItem").visible })
            compare(strip.width, 155 * scaleFactor)
        }

        function test_theGroupFaderMovesEveryMemberByItsDistanceBelowIt() {
            var strip = groupStrip()
            var master = findChild(strip, "grpMaster")
            var fader = master.groupMasterFader
            // Unfolded, so the members' own strips show the move.
            mouseClick(findChild(strip, "grpExpCollapse"))
            var list = findChild(strip, "grpChannels")
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            fuzzyCompare(fader.value, 0.8, 1e-9)
            mousePress(fader, fader.width / 2, handleY(fader))
            verify(fader.pressed)
            verify(group.vcaPressed)
            mouseMove(fader, fader.width / 2, fader.height * 0.5)
            // Paced: the group hears the fader only when the timer fires.
            fuzzyCompare(group.vcaFader, 0.8, 1e-9)
            tryVerify(function () { return Math.abs(group.vcaFader - fader.position) < 1e-9 }, 1000)
            mouseRelease(fader, fader.width / 2, fader.height * 0.5)
            verify(!group.vcaPressed)
            var top = fader.position
            var expected = [top, top - 0.2, top - 0.4]
            for (var i = 0; i < members.length; ++i) {
                fuzzyCompare(channels[i].gain, Math.max(0, expected[i]), 1e-5)
                fuzzyCompare(list.itemAtIndex(i).chControl.fader.value, Math.max(0, expected[i]), 1e-5)
            }
            var lines = memberLines()
            for (i = 0; i < members.length; ++i) {
                var prefix = "SETD^i." + members[i] + ".mix^"
                var sent = lines.filter(function (line) { return line.indexOf(prefix) === 0 })
                verify(sent.length > 0, prefix)
                fuzzyCompare(Number(sent[sent.length - 1].split("^")[2]), Math.max(0, expected[i]), 1e-5)
            }
        }

        // Held down below the members' distances and brought back up, the group fader keeps
        // every member's distance: the distances are not taken afresh while it is held.
        function test_aHeldGroupFaderKeepsTheDistancesOfMembersItPushedToTheBottom() {
            var strip = groupStrip()
            mouseClick(findChild(strip, "grpExpCollapse"))
            var list = findChild(strip, "grpChannels")
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            var fader = findChild(strip, "grpMaster").groupMasterFader
            mousePress(fader, fader.width / 2, handleY(fader))
            verify(fader.pressed)
            mouseMove(fader, fader.width / 2, yFor(fader, 0.2))
            tryVerify(function () { return channels[2].gain === 0 }, 1000)
            settle()
            mouseMove(fader, fader.width / 2, yFor(fader, 0.9))
            tryVerify(function () { return Math.abs(group.vcaFader - fader.position) < 1e-9 }, 1000)
            settle()
            mouseRelease(fader, fader.width / 2, yFor(fader, 0.9))
            settle()
            var top = fader.position
            fuzzyCompare(channels[0].gain, top, 1e-5)
            fuzzyCompare(channels[1].gain, top - 0.2, 1e-5)
            fuzzyCompare(channels[2].gain, top - 0.4, 1e-5)
        }

        function test_aGroupFaderChangeDoesNotMoveTheHeldFader() {
            var fader = findChild(groupStrip(), "grpMaster").groupMasterFader
            mousePress(fader, fader.width / 2, handleY(fader))
            var held = fader.value
            group.vcaFader = 0.3
            fuzzyCompare(fader.value, held, 1e-9)
            mouseRelease(fader, fader.width / 2, handleY(fader))
            group.vcaFader = 0.5
            fuzzyCompare(fader.value, 0.5, 1e-9)
        }

        function test_aMemberMovedByTheMixerMovesTheGroupFaderToTheLoudestMember() {
            var strip = groupStrip()
            mouseClick(findChild(strip, "grpExpCollapse"))
            host.rig.mixerSays("SETD^i.7.mix^0.95")
            fuzzyCompare(channels[2].gain, 0.95, 1e-9)
            var fader = findChild(strip, "grpMaster").groupMasterFader
            tryVerify(function () { return Math.abs(fader.value - 0.95) < 1e-9 })
            fuzzyCompare(group.vcaFader, 0.95, 1e-9)
        }

        function test_groupButtonsSwitchEveryMember_data() {
            return [
                { tag: "mute", button: "mutebtn", word: "mute", image: "qrc:///Icons/MuteOFFIcon.png" },
                { tag: "solo", button: "soloBtn", word: "solo", image: "qrc:///Icons/SoloONIcon.png" },
            ]
        }
        function test_groupButtonsSwitchEveryMember(data) {
            var button = findChild(groupStrip(), data.button)
            mouseClick(button)
            verify(button.checked)
            compare(String(button.backgroundImage.source), data.image)
            compare(memberLines(), members.map(function (m) { return "SETD^i." + m + "." + data.word + "^1" }))
            group[data.word] = false
            verify(!button.checked)
        }

        function test_memberMetersReadZeroWithoutALiveMixer_data() {
            return [
                { tag: "connected", disconnected: false },
                { tag: "disconnected", disconnected: true },
            ]
        }
        function test_memberMetersReadZeroWithoutALiveMixer(data) {
            var list = findChild(findChild(groupStrip(), "grpMaster"), "chLV")
            channels[1].vuPostFader = 0.5
            mixerModel.isDisconnected = data.disconnected
            var live = !data.disconnected && !mixerModel.inOfflineMode
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            fuzzyCompare(list.itemAtIndex(1).meter.level, live ? 0.5 : 0, 1e-9)
        }
    }
}
