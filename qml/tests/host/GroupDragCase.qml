import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"

// Drags of a folded view group's fader on the real mixer model of the MixerHost it stands in
// (offline with the link's simulated mixer, or linked to the fake mixer), quick and slow: quick, every step of a drag comes
// before the group fader's pacer writes one, and the fader is let go at once after the last;
// slow, the pacer writes every step before the next. Either way every member takes every
// written step, the last one included, on its model, on the wire and in its saved file, and
// the members keep their distances below the group fader over drag after drag.
Item {
    id: dragCase

    property alias name: testCase.name
    // The rig the case drives (the host's).
    property var rig: null

    anchors.fill: parent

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
        id: testCase
        when: windowShown

        // CH 7 and CH 8, 0.2 apart.
        readonly property var members: [6, 7]
        readonly property var gains: [0.5, 0.3]
        // Where each drag ends, in five steps from where the one before let go.
        readonly property var drags: [0.75, 0.4, 0.85]
        readonly property int steps: 5
        property var group: null
        property var channels: []
        // The member lines the mixer was handed since the last take, kept across the takes
        // of one check.
        property var heard: []

        function groupStrip() {
            for (var i = 0; i < rows.count; ++i) {
                if (rows.itemAt(i) && rows.itemAt(i).item)
                    return rows.itemAt(i).item
            }
            return null
        }

        // The values of the member's level lines heard so far.
        function levelsSent(member) {
            var prefix = "SETD^i." + member + ".mix^"
            return heard.filter(function (line) { return line.indexOf(prefix) === 0 })
                        .map(function (line) { return Number(line.split("^")[2]) })
        }

        // Takes what reached the wire.
        function hear() {
            var lines = dragCase.rig.takeLines()
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf("SETD^i.") === 0)
                    heard.push(lines[i])
            }
        }

        // Every member has been heard at least count times.
        function heardTimes(count) {
            hear()
            return members.every(function (member) { return levelsSent(member).length >= count })
        }

        function yFor(fader, position) {
            return (1 - position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        // Linked, the fake mixer answers; offline, the link simulates a mixer of the rig's
        // type, as Go Offline has it.
        function initTestCase() {
            verify(dragCase.rig.waitForConnection(5000))
            if (!dragCase.rig.linked) {
                mixerModel.simulateRivoType(2)
                tryVerify(function () { return mixerModel.inOfflineMode && mixerModel.rivoModelString === "rivob" }, 5000)
            }
            tryVerify(function () { return !mixerModel.isDisconnected }, 5000)
        }

        function init() {
            channels = members.map(function (index) { return mixerModel.channelAt(index) })
            for (var i = 0; i < members.length; ++i) {
                channels[i].channelView = ChannelInfo.NormalView
                // Moved, so that the member's line goes out whatever level it had.
                channels[i].gain = gains[i] - 0.01
                channels[i].gain = gains[i]
                channels[i].selectedforGrouping = true
            }
            group = mixerModel.group()
            verify(group !== null)
            tryVerify(function () { return groupStrip() !== null })
            // The drags' lines are the only ones heard.
            for (i = 0; i < members.length; ++i)
                verify(dragCase.rig.waitForLine("SETD^i." + members[i] + ".mix^" + gains[i], 5000))
            hear()
            heard = []
        }

        function cleanup() {
            for (var i = 0; i < members.length; ++i)
                mixerModel.unGroup(members[i])
            group = null
            hear()
            // The strips of the group go away with the row; let them, so none of them lies
            // under the next case's pointer, and none is still being made when the case ends.
            tryVerify(function () { return groupStrip() === null }, 5000)
            wait(0)
        }

        function test_everyMemberTakesEveryStepOfTheGroupFader_data() {
            return [
                // No step is written before the fader is let go.
                { tag: "quick", intervalMs: 60000 },
                // Each step is written before the next.
                { tag: "slow", intervalMs: 1 },
            ]
        }
        function test_everyMemberTakesEveryStepOfTheGroupFader(data) {
            var strip = groupStrip()
            verify(!strip.expanded)
            var master = findChild(strip, "grpMaster")
            master.updateIntervalMs = data.intervalMs
            var fader = master.groupMasterFader
            var distances = [0, gains[0] - gains[1]]
            fuzzyCompare(fader.value, gains[0], 1e-9)
            var x = fader.width / 2
            for (var d = 0; d < drags.length; ++d) {
                var from = fader.position
                mousePress(fader, x, yFor(fader, from))
                verify(group.vcaPressed)
                for (var s = 1; s <= steps; ++s) {
                    mouseMove(fader, x, yFor(fader, from + (drags[d] - from) * s / steps))
                    if (data.tag === "slow") {
                        tryVerify(function () { return Math.abs(group.vcaFader - fader.position) < 1e-9 })
                        tryVerify(function () { return heardTimes(s) }, 5000)
                    }
                }
                if (data.tag === "quick")
                    fuzzyCompare(group.vcaFader, from, 1e-9)
                mouseRelease(fader, x, yFor(fader, drags[d]))
                verify(!group.vcaPressed)
                var top = fader.position
                verify(Math.abs(top - from) > 0.2, "drag " + d)
                fuzzyCompare(group.vcaFader, top, 1e-9)

                var written = data.tag === "quick" ? 1 : steps
                // Linked, the lines reach the mixer in their time.
                for (var t = 0; t < 500 && !heardTimes(written); ++t)
                    wait(20)
                var sent = members.map(levelsSent)
                for (var m = 0; m < members.length; ++m) {
                    var expected = top - distances[m]
                    var tag = "drag " + d + ", CH " + (members[m] + 1)
                    fuzzyCompare(channels[m].gain, expected, 1e-9, tag)
                    fuzzyCompare(channels[m].gRatio, distances[m], 1e-9, tag)
                    // One line per written step, the last step's included.
                    compare(sent[m].length, written, tag)
                    fuzzyCompare(sent[m][written - 1], expected, 1e-6, tag)
                    for (s = 0; s < written; ++s)
                        fuzzyCompare(sent[m][s], sent[0][s] - distances[m], 1e-5, tag + ", step " + s)
                    fuzzyCompare(dragCase.rig.savedChannel(members[m]).gain, expected, 1e-9, tag)
                }
                heard = []
            }
        }
    }
}
