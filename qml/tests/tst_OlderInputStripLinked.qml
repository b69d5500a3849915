import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "host"

// An older input strip of a mixer model connected to the fake mixer on loopback: the mixer's
// lines move the strip's fader and solo, and the strip sends nothing back for them; the
// user's fader move reaches the mixer.
OlderStripHost {
    id: host
    linked: true

    scrollView: channelList

    ListView {
        id: channelList

        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1

        x: 10
        y: 10
        width: 160
        height: 740
        orientation: ListView.Horizontal
        delegate: Rectangle {
            objectName: "qmlMixerChannelRectangle"
            color: "transparent"
            width: 160
            height: 0.98 * channelList.height
            property alias strip: strip
            MixerChannel {
                id: strip
                model: modelData
                listvw: channelList
            }
        }
    }

    TestCase {
        name: "OlderInputStripLinked"
        when: windowShown

        property var channel: null
        property var strip: null

        function linesFor(prefix) {
            return host.rig.sentLines().filter(function(line) { return line.indexOf(prefix) === 0 })
        }

        // The mixer says line until check() holds: right after the connection the link may
        // still be taking the mixer's state.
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
            appState.inMixerMode = true
            channel = mixerModel.channelAt(2)
            channel.isVisible = true
            channelList.model = [channel]
            tryVerify(function() { return channelList.itemAtIndex(0) !== null })
            strip = channelList.itemAtIndex(0).strip
            waitForRendering(strip)
        }

        function init() {
            mixerModel.setEditMixer(false)
            appState.setPageState(AppState.Mixer)
        }

        function test_aStripMovedByTheMixerSendsNothingBack() {
            var fader = findChild(findChild(strip, "fadermeter"), "fader")
            host.rig.takeLines()
            verify(mixerMoves("SETD^i.2.mix^0.4", function() { return Math.abs(fader.position - 0.4) < 1e-9 }))
            verify(mixerMoves("SETD^i.2.solo^1", function() { return !findChild(strip, "solobtn").buttonUp }))
            // Give a line sent back time to arrive at the mixer.
            host.rig.mixerSays("SETD^i.2.pan^0.5")
            wait(300)
            compare(linesFor("SETD^i.2."), [])
        }

        function test_theUsersFaderMoveReachesTheMixer() {
            var fader = findChild(findChild(strip, "fadermeter"), "fader")
            var grip = fader.handle.mapToItem(fader, fader.handle.width / 2, fader.handle.height / 2)
            var x = grip.x
            var handleY = grip.y
            mousePress(fader, x, handleY)
            mouseMove(fader, x, 0.2 * fader.height)
            mouseRelease(fader, x, 0.2 * fader.height)
            tryVerify(function() {
                var lines = linesFor("SETD^i.2.mix^")
                return lines.length > 0
                       && Math.abs(Number(lines[lines.length - 1].split("^")[2]) - fader.position) < 1e-5
            }, 3000)
        }
    }
}
