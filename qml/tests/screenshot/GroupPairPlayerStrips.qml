import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// The group, pair and media-player strips of the real mixer model, in their views: a group
// of three folded and unfolded, a pair normal and expanded, the player with a stick in
// (normal, expanded with its lists) and in aux-send mode. Rendered with OpenGL and saved as
// group-pair-player-strips*.png in the folder OMBREL_SCREENSHOT_DIR names, for a reviewer to
// look at.
MixerHost {
    id: host

    width: 1880
    height: 940
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Row {
        id: row
        x: 20
        y: 20
        spacing: 20

        // The strip rows of the mixer model that are groups or pairs, as the strip list shows them.
        Repeater {
            model: mixerModel
            delegate: Loader {
                height: 900
                active: mixerChannel && (mixerChannel.channelState === ChannelInfo.GroupMaster
                                         || mixerChannel.channelState === ChannelInfo.Paired)
                sourceComponent: !mixerChannel ? null
                                 : mixerChannel.channelState === ChannelInfo.GroupMaster ? groupComponent : pairComponent
                visible: active

                Component {
                    id: groupComponent
                    GroupDelegate {}
                }
                Component {
                    id: pairComponent
                    PairDelegate {}
                }
            }
        }

        PlayBackStrip {
            id: player
            height: 900
        }
    }

    TestCase {
        name: "GroupPairPlayerStrips"
        when: windowShown

        function save(name) {
            wait(1100) // fades and widths settle
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name
            image.save(path)
            console.log("screenshot written to " + path)
        }

        function stripOfState(state) {
            for (var i = 0; i < row.children.length; ++i) {
                var loader = row.children[i]
                if (loader.item && loader.item.toString().indexOf(state) === 0)
                    return loader.item
            }
            return null
        }

        function test_renderTheStrips() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            mixerModel.isDisconnected = false
            // The channels by number, before grouping takes rows out of the list.
            var left = mixerModel.channelAt(4)
            var right = mixerModel.channelAt(5)
            var gains = [0.8, 0.6, 0.4]
            var members = [0, 3, 7]
            for (var i = 0; i < members.length; ++i) {
                var channel = mixerModel.channelAt(members[i])
                channel.channelView = ChannelInfo.NormalView
                channel.gain = gains[i]
                channel.vuPostFader = gains[i] - 0.1
                channel.selectedforGrouping = true
            }
            verify(mixerModel.group() !== null)
            var pair = mixerModel.pair(4, 5)
            left.vuPostFader = 0.55
            right.vuPostFader = 0.45
            verify(pair !== null)
            pair.gain = 0.7
            pair.inputName = "Microphone"
            pair.phantom = true
            host.rig.mixerSays("USBMOUNTS^/media/usb0")
            host.rig.mixerSays("PLISTS^Rehearsal^Show")
            host.rig.mixerSays("PLIST_TRACKS^Rehearsal^Intro^Verse^Finale")
            host.rig.mixerSays("SETD^var.currentPlaylist^Rehearsal")
            host.rig.mixerSays("SETD^var.currentTrack^Intro")
            host.rig.mixerSays("SETD^var.currentState^2")
            host.rig.mixerSays("SETD^p.0.mix^0.55")
            mediaPlayer.vuPostFaderL = 0.6
            mediaPlayer.vuPostFaderR = 0.5
            tryVerify(function () { return stripOfState("GroupDelegate") !== null && stripOfState("PairDelegate") !== null })
            save("group-pair-player-strips.png")

            // Unfolded group, expanded pair and expanded player.
            stripOfState("GroupDelegate").expanded = true
            for (i = 0; i < mixerModel.rowCount(); ++i) {
                var strip = mixerModel.data(mixerModel.index(i, 0), 259)
                if (strip && strip.channelState === ChannelInfo.Paired)
                    strip.channelView = ChannelInfo.ExpandedView
            }
            mouseClick(findChild(player, "cStripInfo").editButton)
            save("group-pair-player-strips-expanded.png")

            // Aux-send mode: the player's send to aux 2 (orange handle, Pre/Post switch).
            mouseClick(findChild(player, "cStripInfo").closeButton)
            mixerModel.auxSendMode = true
            mixerModel.selectedAuxIndex = 1
            mediaPlayer.selectedAuxIndex = 1
            save("group-pair-player-strips-aux.png")
        }
    }
}
