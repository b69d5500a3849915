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

        // The mixer says line until check() holds. Right after the connection the link may
        // still be taking the mixer's state, and the strip's own line comes back to the model
        // on its way out: a loaded machine can order either after the mixer's line, so the
        // mixer says it again, as it would after a change of its own.
        function mixerMoves(line, check) {
            for (var attempt = 0; attempt < 10; ++attempt) {
                host.rig.mixerSays(line)
                for (var i = 0; i < 20 && !check(); ++i)
                    wait(25)
                if (check())
                    return true
            }
            return false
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

            verify(mixerMoves("SETD^i.2.mix^0.25", function() { return Math.abs(fader.value - 0.25) < 1e-9 }))
        }

        function test_muteReachesTheMixerAndTheMixerUnmutes() {
            var mute = strip.chControl.mute
            mouseClick(mute)
            verify(host.rig.waitForLine("SETD^i.2.mute^1", 3000))
            verify(mixerMoves("SETD^i.2.mute^0", function() { return !mute.checked }))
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

        // A name the mixer holds, longer than the name field lets a user type and wider than
        // the header: the header shows all of it that fits, at the size of the other lines,
        // ending in an ellipsis, and nothing goes back to the mixer.
        function test_aLongNameFromTheMixerIsElidedAndKept() {
            var name = "Bass DI long name here"
            var line = findChild(strip, "channelNameLine")
            host.rig.takeLines()
            verify(mixerMoves("SETS^i.2.name^" + name, function() { return line.text === name }))
            compare(host.mixerChannel.userName, name)
            compare(line.font.pixelSize, findChild(strip, "channelPresetName").font.pixelSize)
            tryVerify(function() { return line.truncated }, 2000, "elided to " + line.width + " px")
            verify(line.contentWidth <= line.width + 1, line.contentWidth + " px in " + line.width)
            wait(300)
            compare(host.rig.sentLines().filter(function(l) { return l.indexOf("SETS^i.2.name^") === 0 }), [])
        }

        // Out of its list's view the meter stands still; back in, it shows the level at once.
        function test_theMeterStandsStillWhileItsStripIsOutOfView() {
            host.mixerChannel.vuPostFader = 0.5
            strip.metersShown = false
            compare(strip.chControl.vuMeter.level, 0)
            host.mixerChannel.vuPostFader = 0.7
            compare(strip.chControl.vuMeter.level, 0)
            strip.metersShown = true
            fuzzyCompare(strip.chControl.vuMeter.level, 0.7, 1e-9)
            host.mixerChannel.vuPostFader = 0.4
            fuzzyCompare(strip.chControl.vuMeter.level, 0.4, 1e-9)
        }
    }
}
