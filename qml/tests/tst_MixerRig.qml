import QtQuick 2.6
import QtQml 2.14
import QtTest 1.2
import "qrc:///CustomControls"
import "host"

// The rig's own checks, and the pattern of a strip case: a fader linked both ways to the
// first input channel's level, moved by the user and by the mixer.
MixerHost {
    id: host

    Component {
        id: faderComponent
        CustomSlider {
            id: fader
            property var channel: mixerModel.channelAt(0)
            x: 100
            y: 100
            width: 40
            height: 200
            orientation: Qt.Vertical
            from: 0
            to: 1
            onPositionChanged: if (pressed) channel.gain = position
            // Follows the model while not held; keeps its position when let go.
            Binding on value {
                value: fader.channel.gain
                when: !fader.pressed
                restoreMode: Binding.RestoreNone
            }
        }
    }

    TestCase {
        name: "MixerRig"
        when: windowShown

        function init() {
            host.rig.takeLines()
        }

        function test_theHostPublishesTheRealModels() {
            verify(mixerModel.numInputs > 0)
            compare(mixerModel, host.rig.mixerModel)
            compare(appState.appMode, 0)
            verify(mixerModel.channelAt(0) !== null)
            compare(mediaPlayer, host.rig.mediaPlayer)
            compare(appState.mixerModel, mixerModel)
            compare(mixerModel.numAux, 4)
            // The player follows the aux the mixer screen selects, as in the application.
            mixerModel.selectedAuxIndex = 2
            compare(mediaPlayer.selectedAuxIndex, 2)
            mixerModel.selectedAuxIndex = -1
        }

        function test_aFaderMoveReachesTheLinkAndTheMixerMovesItBack() {
            var fader = createTemporaryObject(faderComponent, host)
            // A press takes hold only on the handle.
            var handleY = (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
            mousePress(fader, 20, handleY)
            mouseMove(fader, 20, 40)
            mouseRelease(fader, 20, 40)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            var last = lines[lines.length - 1]
            compare(last.indexOf("SETD^i.0.mix^"), 0)
            fuzzyCompare(Number(last.split("^")[2]), fader.position, 1e-5)

            host.rig.mixerSays("SETD^i.0.mix^0.25")
            fuzzyCompare(fader.value, 0.25, 1e-9)
            compare(host.rig.sentLines(), [])
        }

        function test_waitForLineFindsALineAndGivesUpOnAnAbsentOne() {
            mixerModel.channelAt(1).mute = true
            verify(host.rig.waitForLine("SETD^i.1.mute^1", 100))
            verify(!host.rig.waitForLine("SETD^i.1.mute^0", 50))
        }
    }
}
