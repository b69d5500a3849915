import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The media player's strip over a real connection to the fake mixer on loopback: the stick is
// asked for once, the mixer's answers make it expandable and fill its lists, and a fader
// let go before its tick still reaches the mixer.
MixerHost {
    id: host
    linked: true

    Component {
        id: stripComponent
        PlayBackStrip {
            x: 20
            y: 20
            height: 900
        }
    }

    TestCase {
        name: "PlayBackStripLinked"
        when: windowShown

        function handleY(fader) {
            return (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        function test_theStripTalksToTheMixerOverTheConnection() {
            // The session asked for the sticks as it opened; the strip made while that query is
            // unanswered asks nothing more.
            verify(host.rig.waitForConnection(5000))
            var strip = createTemporaryObject(stripComponent, host)
            mediaPlayer.getPlaylist()
            verify(host.rig.waitForLine("MEDIA_GET_PLISTS", 3000))
            compare(host.rig.takeLines().filter(function (line) { return line === "USBMOUNTS" }).length, 0)

            host.rig.mixerSays("USBMOUNTS^/media/usb0")
            tryCompare(mediaPlayer, "isUSBPresent", true, 3000)
            host.rig.mixerSays("PLISTS^Rehearsal^Show")
            tryCompare(findChild(strip, "playLists"), "count", 2, 3000)
            var info = findChild(strip, "cStripInfo")
            compare(info.channelNameText, "USB Present")
            mouseClick(info.editButton)
            compare(strip.channelView, ChannelInfo.ExpandedView)

            var fader = findChild(strip, "mediaFader")
            mousePress(fader, fader.width / 2, handleY(fader))
            verify(fader.pressed)
            mouseMove(fader, fader.width / 2, fader.height * 0.2)
            mouseRelease(fader, fader.width / 2, fader.height * 0.2)
            var level = Number(fader.position.toPrecision(6))
            verify(host.rig.waitForLine("SETD^p.1.mix^" + level, 3000))
            host.rig.mixerSays("SETD^p.0.mix^0.25")
            tryCompare(fader, "value", 0.25, 3000)
        }
    }
}
