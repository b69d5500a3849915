import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// Mini mode on the real mixer model of a four-aux mixer (offline: the rig records the lines
// the models hand to the link): one cell per strip row (a group of three, a pair, inputs, the
// line input, the player and the effects returns), cells sized and coloured by mode, and the
// mute buttons sending only the user's changes.
MasterSectionHost {
    id: host

    // The window's own scale (below 1), so that the sizes are checked as scaled.
    width: 1800
    height: 1000

    Item {
        id: viewHolder
        anchors.fill: parent
    }

    Component {
        id: viewComponent
        MiniModeView {}
    }

    TestCase {
        name: "MiniModeView"
        when: windowShown

        property var view: null

        // The shown cells whose object name (or type name) is name, in flow order.
        function cells(name) {
            var found = []
            var flow = findChild(view, "miniModeFlow")
            for (var i = 0; i < flow.children.length; ++i) {
                var slot = flow.children[i]
                var loader = findChild(slot, "miniModeLoader")
                if (loader && loader.item && slot.width > 0 && loader.item.visible
                        && (loader.item.objectName === name || String(loader.item).indexOf(name) === 0))
                    found.push(loader.item)
            }
            return found
        }

        // The row channel of a cell: the channel of its slot (the loader's parent).
        function channelOf(cell) {
            var channel = cell.parent.parent.channel
            compare(cell.channelNumber.text, "CH " + (channel.channelIndex + 1))
            return channel
        }

        function initTestCase() {
            mixerModel.isDisconnected = false
            mixerModel.rivoModelString = host.mixerType
            for (var i = 0; i < 8; ++i)
                mixerModel.channelAt(i).channelView = ChannelInfo.NormalView
            var members = [0, 1, 2]
            for (i = 0; i < members.length; ++i)
                mixerModel.channelAt(members[i]).selectedforGrouping = true
            verify(mixerModel.group() !== null)
            verify(mixerModel.pair(4, 5) !== null)
            host.rig.takeLines()
        }

        function init() {
            mixerModel.auxSendMode = false
            view = createTemporaryObject(viewComponent, viewHolder)
            verify(view)
            waitForRendering(view)
            host.rig.takeLines()
        }

        function test_groupAndPairCellsAreAsWideAsTheirMembers() {
            var groups = cells("MiniModeGroupView")
            var pairs = cells("MiniModePairChView")
            compare(groups.length, 1)
            compare(pairs.length, 1)
            compare(groups[0].width, 225 * host.scaleFactor)
            compare(pairs[0].width, 145 * host.scaleFactor)
        }

        function test_emptyChannelsTakeNoRoom() {
            var flow = findChild(view, "miniModeFlow")
            var empty = 0
            for (var i = 0; i < flow.children.length; ++i) {
                var slot = flow.children[i]
                if (slot.channel && slot.channel.channelView === ChannelInfo.EmptyView) {
                    compare(slot.width, 0)
                    ++empty
                }
            }
            verify(empty > 0)
        }

        function test_auxSendModeListsEveryInputOnItsOwnWithOrangeMarkers() {
            var inputs = cells("miniInputChannel")
            verify(inputs.length > 0)
            compare(String(inputs[0].fader.markerColor), "#33b5e5")
            mixerModel.selectedAuxIndex = 1
            mixerModel.auxSendMode = true
            waitForRendering(view)
            compare(cells("MiniModeGroupView").length, 0)
            compare(cells("MiniModePairChView").length, 0)
            inputs = cells("miniInputChannel")
            // The eight inputs in use, groups and pairs no longer folded.
            compare(inputs.length, 8)
            for (var i = 0; i < inputs.length; ++i)
                compare(String(inputs[i].fader.markerColor), "#f5a623")
            var returns = cells("miniFxChannel")
            verify(returns.length > 0)
            verify(!returns[0].vuMeterR.visible)
            // A whole number of pixels: the marker drops the fraction.
            compare(returns[0].fader.markerWidth, Math.floor(35 * host.scaleFactor))
            // The line input keeps both sides and the long marker.
            var lineIn = cells("miniModeLineInInfo")[0]
            verify(findChild(lineIn, "meterR").visible)
            compare(findChild(lineIn, "faderMarker").markerWidth, Math.floor(55 * host.scaleFactor))
            compare(String(findChild(lineIn, "faderMarker").markerColor), "#f5a623")
        }

        function test_mutingTheLineInputSendsBothSides() {
            var lineIn = cells("miniModeLineInInfo")
            compare(lineIn.length, 1)
            mouseClick(findChild(lineIn[0], "miniMuteBtn"))
            compare(host.rig.takeLines(), ["SETD^l.0.mute^1", "SETD^l.1.mute^1"])
        }

        function test_mutesSendTheUsersChangesAndFollowTheMixer() {
            var input = cells("miniInputChannel")[0]
            var channel = channelOf(input)
            mouseClick(input.mute)
            compare(host.rig.takeLines(), ["SETD^i." + channel.channelIndex + ".mute^1"])
            host.rig.mixerSays("SETD^i." + channel.channelIndex + ".mute^0")
            verify(!input.mute.checked)
            compare(host.rig.takeLines(), [])

            // The group header mutes every member; each member's cell follows.
            var group = cells("MiniModeGroupView")[0]
            mouseClick(findChild(group, "grpMuteBtn"))
            compare(host.rig.takeLines().sort(), ["SETD^i.0.mute^1", "SETD^i.1.mute^1", "SETD^i.2.mute^1"])
            var flow = findChild(group, "miniModeGrpChannelItem").children[0]
            var memberCells = 0
            for (var i = 0; i < flow.children.length; ++i) {
                var member = flow.children[i]
                if (member.objectName !== "miniMemberChannel")
                    continue
                verify(member.channel.mute)
                verify(member.mute.checked)
                ++memberCells
            }
            compare(memberCells, 3)

            // The pair's mute set elsewhere moves its button and writes nothing back.
            var pair = cells("MiniModePairChView")[0]
            pair.pair.mute = true
            host.rig.takeLines()
            verify(findChild(pair, "pairMuteBtn").checked)
            pair.pair.mute = false
            host.rig.takeLines()

            // The player: main mix, then the send to the selected aux bus.
            var player = cells("miniModePlayerInInfo")[0]
            mouseClick(findChild(player, "miniMuteBtn"))
            compare(host.rig.takeLines(), ["SETD^p.0.mute^1", "SETD^p.1.mute^1"])
            mouseClick(findChild(player, "miniMuteBtn"))
            host.rig.takeLines()
        }

        function test_metersShowZeroWithoutALiveMixerButMarkersKeepTheirValues() {
            var input = cells("miniInputChannel")[0]
            var channel = channelOf(input)
            channel.vuPostFader = 0.7
            host.rig.mixerSays("SETD^i." + channel.channelIndex + ".mix^0.5")
            compare(input.vuMeter.level, 0.7)
            mixerModel.isDisconnected = true
            compare(input.vuMeter.level, 0)
            compare(input.fader.value, 0.5)
            mixerModel.isDisconnected = false
            mixerModel.rivoModelString = host.mixerType
            host.rig.takeLines()
        }
    }
}
