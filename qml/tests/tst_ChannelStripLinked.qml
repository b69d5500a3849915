import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// An input strip of a mixer model connected to the fake mixer on loopback: the user's fader,
// mute and preset load reach the mixer as its lines, and the mixer's lines move the strip.
ChannelStripHost {
    id: host
    linked: true

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        name: "ChannelStripLinked"
        when: windowShown

        property var strip: null

        // The last line the fake mixer received that starts with prefix, or "".
        function lastLineStartingWith(prefix) {
            var lines = host.rig.sentLines()
            for (var i = lines.length - 1; i >= 0; --i) {
                if (lines[i].indexOf(prefix) === 0)
                    return lines[i]
            }
            return ""
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            host.mixerChannel = mixerModel.channelAt(2)
            host.mixerChannel.channelView = ChannelInfo.DynamicView
        }

        function init() {
            strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            waitForRendering(strip)
        }

        function test_aFaderMoveReachesTheMixerAndTheMixerMovesTheFader() {
            var fader = strip.chControl.fader
            var x = fader.width / 2
            var handleY = (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
            mousePress(fader, x, handleY)
            mouseMove(fader, x, 0.3 * fader.height)
            mouseRelease(fader, x, 0.3 * fader.height)
            tryVerify(function() {
                var line = lastLineStartingWith("SETD^i.2.mix^")
                return line !== "" && Math.abs(Number(line.split("^")[2]) - fader.position) < 1e-5
            }, 3000)

            host.rig.mixerSays("SETD^i.2.mix^0.25")
            tryCompare(fader, "value", 0.25, 3000)
        }

        function test_muteReachesTheMixerAndTheMixerUnmutes() {
            var mute = strip.chControl.mute
            mouseClick(mute)
            verify(host.rig.waitForLine("SETD^i.2.mute^1", 3000))
            host.rig.mixerSays("SETD^i.2.mute^0")
            tryCompare(mute, "checked", false, 3000)
        }

        function test_loadingAPresetAsksTheMixerForIt() {
            mixerModel.onPresetNameList("ch", ["f:Kick Drum", "u:Mine"])
            var popup = findChild(strip, "channelPresetsPopup")
            mouseClick(findChild(strip, "presetControl"))
            tryCompare(popup, "opened", true)
            popup.presetListView.currentIndex = popup.presetListModel.indexOf("Kick Drum")
            verify(popup.presetListView.currentIndex >= 0)
            popup.loadLabelClicked()
            verify(host.rig.waitForLine("READPRESET^ch^f:Kick Drum", 3000))
            compare(findChild(strip, "presetControl").text, "Kick Drum")
            popup.close()
        }

        function test_theMeterShowsTheChannelsLevelWhileConnected() {
            verify(!mixerModel.isDisconnected)
            host.mixerChannel.vuPostFader = 0.5
            fuzzyCompare(strip.chControl.vuMeter.level, 0.5, 1e-9)
        }
    }
}
