import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The strips while pairs and groups form and dissolve, on the real mixer model: the strip row
// as the content area lays it out, the aux-send row, and mini mode's cells. Pairing takes two channels' rows
// out of the row while the pair goes on to change those channels (sides, pan, levels,
// preset) and leaves the multi-select mode; the strips that stood for the rows that went
// must not read their gone rows then (every QML warning fails the run). A strip that opens a
// wider view at the row's end has the row moved to show it whole.
MixerHost {
    id: host

    StripRow {
        id: strips
        width: 1800
        height: 700
        model: mixerModel
    }
    StripRow {
        y: 700
        width: 1800
        height: 600
        model: auxSendModel
    }
    Item {
        y: 1300
        width: 1800
        height: 500
        MiniModeView { id: miniMode }
    }

    TestCase {
        name: "StripRowRebuilds"
        when: windowShown

        // The channels with indices 2 to 5, taken before any row moves.
        property var channels: []

        // The strip type names of the row's first eight rows, in row order ("ChannelDelegate",
        // "PairDelegate" ...).
        function stripNames() {
            var names = []
            for (var row = 0; row < 8; ++row) {
                strips.positionViewAtIndex(row, ListView.Contain)
                var loader = findChild(strips.itemAtIndex(row), "stripLoader")
                names.push(loader && loader.item ? String(loader.item).replace(/_QMLTYPE_.*$|\(.*$/, "") : "")
            }
            strips.positionViewAtBeginning()
            return names
        }

        // Mini mode's cells of pairs and of groups.
        function miniCells(name) {
            var flow = findChild(miniMode, "miniModeFlow")
            var found = 0
            for (var i = 0; i < flow.children.length; ++i) {
                var loader = findChild(flow.children[i], "miniModeLoader")
                if (loader && loader.item && findChild(loader.item, name))
                    ++found
            }
            return found
        }

        function count(names, name) {
            return names.filter(function (n) { return n === name }).length
        }

        // Every group strip of the row has made its members' strips (which it makes while
        // the application idles).
        function membersMade() {
            for (var row = 0; row < strips.count; ++row) {
                var members = strips.itemAtIndex(row) ? findChild(strips.itemAtIndex(row), "grpChannels") : null
                for (var i = 0; members && i < members.count; ++i) {
                    if (!members.itemAtIndex(i))
                        return false
                }
            }
            return true
        }

        // The view lays the row out again and lets go of the strips of the rows that went.
        function settle() {
            strips.forceLayout()
            wait(0)
            tryVerify(membersMade, 5000, "the group strips make their members' strips")
        }

        // As the multi-select bar's buttons do: the channels ticked in multi-select mode.
        function select(indices) {
            mixerModel.groupingMode = false
            mixerModel.multiSelectMode = true
            for (var i = 0; i < indices.length; ++i)
                channels[indices[i] - 2].selectedforGrouping = true
        }

        function initTestCase() {
            appState.appMode = AppState.SetupMode
            for (var index = 2; index <= 5; ++index) {
                var channel = mixerModel.channelAt(index)
                channel.channelView = ChannelInfo.NormalView
                channels.push(channel)
            }
            // Pans the pairing changes (it pans the sides hard left and right).
            channels[0].pan = 0.3
            channels[1].pan = 0.7
            settle()
        }

        function cleanup() {
            mixerModel.multiSelectMode = false
            for (var i = 0; i < channels.length; ++i) {
                if (channels[i].getPairId() !== -1)
                    mixerModel.unPair(channels[i].getPairId())
                if (channels[i].group !== -1)
                    mixerModel.unGroup(channels[i].channelIndex)
            }
            settle()
        }

        function test_pairingAndUnpairingRebuildTheRow_data() {
            return [
                { tag: "in view", scrolled: false },
                // The rows of the pair lie beyond the view, in the list's kept strips.
                { tag: "scrolled away", scrolled: true },
            ]
        }

        function test_pairingAndUnpairingRebuildTheRow(data) {
            if (data.scrolled)
                strips.positionViewAtEnd()
            var before = strips.count
            select([2, 3])
            verify(mixerModel.pair() !== null)
            settle()
            compare(strips.count, before - 1)
            compare(channels[0].stereoIndex, 0)
            compare(channels[1].pan, 1.0)
            var names = stripNames()
            compare(count(names, "PairDelegate"), 1)
            compare(names.indexOf("PairDelegate"), 2)
            compare(miniCells("miniModePairChannelItem"), 1)

            mixerModel.unPair(channels[0].getPairId())
            settle()
            compare(strips.count, before)
            names = stripNames()
            compare(count(names, "PairDelegate"), 0)
            compare(names[2], "ChannelDelegate")
            compare(names[3], "ChannelDelegate")
            compare(miniCells("miniModePairChannelItem"), 0)
        }

        // A grouped channel paired leaves its group first: a group left with one member goes
        // with its master strip, a larger one keeps the others.
        function test_pairingAGroupedChannelRebuildsTheGroupAndThePair_data() {
            return [
                { tag: "the group goes", members: [3, 4], groupsAfter: 0 },
                { tag: "the group stays", members: [3, 4, 5], groupsAfter: 1 },
            ]
        }

        function test_pairingAGroupedChannelRebuildsTheGroupAndThePair(data) {
            select(data.members)
            var group = mixerModel.group()
            verify(group !== null)
            settle()
            compare(count(stripNames(), "GroupDelegate"), 1)
            // The members' strips are unfolded.
            var master = findChild(strips, "grpExpCollapse")
            mouseClick(master)
            verify(mixerModel.pair(2, 3) !== null)
            settle()
            var names = stripNames()
            compare(count(names, "PairDelegate"), 1)
            compare(count(names, "GroupDelegate"), data.groupsAfter)
            compare(miniCells("miniModeGrpChannelItem"), data.groupsAfter)
            compare(channels[1].group, -1)
            compare(channels[1].stereoIndex, 1)
        }

        function test_groupingAndUngroupingRebuildTheRow() {
            select([2, 3, 4])
            verify(mixerModel.group() !== null)
            settle()
            compare(count(stripNames(), "GroupDelegate"), 1)
            mixerModel.unGroup(3)
            settle()
            mixerModel.unGroup(2)
            settle()
            compare(count(stripNames(), "GroupDelegate"), 0)
        }

        // At the row's end, FX 1's menu opens its dynamics view: the row moves, as little as
        // needed, so that the whole strip lies in view.
        function test_aReturnOpeningItsDynamicsViewAtTheRowsEndLiesWhollyInView() {
            strips.positionViewAtEnd()
            strips.forceLayout()
            var row = -1
            for (var r = strips.count - 1; r >= 0; --r) {
                var candidate = strips.itemAtIndex(r)
                if (candidate && findChild(candidate, "fxStripInfo"))
                    row = r
                else if (row !== -1)
                    break
            }
            verify(row !== -1, "the row ends with the effects returns")
            var channel = strips.itemAtIndex(row).channel
            var strip = findChild(strips.itemAtIndex(row), "stripLoader").item
            var before = strip.mapToItem(strips, 0, 0).x
            verify(before + 1064 * scaleFactor > strips.width, "opened where it stands, the view would cut it")

            mouseClick(findChild(strip, "fxStripInfo").editButton)
            var menu = findChild(strip, "fxActionPopup")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(strip, "dynamicsActionBtn" + (channel.channelIndex + 1)))
            compare(channel.channelView, ChannelInfo.DynamicView)
            tryVerify(function () { return strip.mapToItem(strips, 0, 0).x < before - 1 }, 5000,
                      "the row moves")
            var left = strip.mapToItem(strips, 0, 0).x
            verify(left >= -0.5, "the strip's start lies in view")
            compare(Math.round(left + strip.width), Math.round(strips.width))
            channel.channelView = ChannelInfo.NormalView
            strips.positionViewAtBeginning()
        }

        // A member taken out of a two-member group through its own strip's group action, as a
        // person does: the group goes, with the strip whose button was pressed, and nothing
        // reads that strip afterwards. The selection tip belongs to choosing a group's members,
        // which dissolving is not: it is not asked for.
        function test_takingAMemberOutThroughItsStripDissolvesTheGroup_data() {
            return [
                { tag: "the first member", member: 0 },
                { tag: "the second member", member: 1 },
            ]
        }

        function test_takingAMemberOutThroughItsStripDissolvesTheGroup(data) {
            select([2, 3])
            verify(mixerModel.group() !== null)
            mixerModel.multiSelectMode = false
            settle()
            // The group strip stands in the row of the first member.
            var group = findChild(strips.itemAtIndex(2), "stripLoader").item
            mouseClick(findChild(group, "grpExpCollapse"))
            var members = findChild(group, "grpChannels")
            settle()
            // The strips after the group make way for its unfolded members.
            tryVerify(function () {
                strips.forceLayout()
                var next = strips.itemAtIndex(3)
                return members.width > 0 && members.width === members.contentWidth
                        && next.x >= strips.itemAtIndex(2).x + strips.itemAtIndex(2).width - 0.5
            }, 5000, "the row lays out the unfolded group")
            // A person presses what the window shows. Folded, the members' list is 0 wide and
            // holds every member but the first outside its view, where no press reaches them;
            // it takes them into its view when it lays itself out for the window's next frame,
            // which a busy machine may not have drawn yet.
            verify(screenPicture.drawn(group), "the window shows the unfolded group")
            var member = members.itemAtIndex(data.member)
            // The header's button opens the member's menu.
            mouseClick(member.cInfo.editButton)
            tryCompare(member.channelActionPopup, "opened", true)
            onBoardingWizard.calls = []
            mouseClick(member.groupActionButton)
            settle()
            compare(channels[0].group, -1)
            compare(channels[1].group, -1)
            compare(count(stripNames(), "GroupDelegate"), 0)
            compare(onBoardingWizard.calls.indexOf("show(OB_GROUPING_BUTTON)"), -1)
        }
    }
}
