import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///CustomControls"
import "host"

// A held fader paced into a model, as the playback strip paces the player's fader.
TestHost {
    id: host

    // Stands in for the media player.
    QtObject {
        id: player
        property real gain: 0.5
    }

    Component {
        id: stripComponent
        Item {
            property alias fader: playerFader
            CustomSlider {
                id: playerFader
                x: 100
                y: 100
                width: 40
                height: 200
                orientation: Qt.Vertical
                from: 0
                to: 1
                value: player.gain
            }
            FaderPacer {
                // Longer than the test's drag: only the release can write it.
                intervalMs: 60000
                pressed: playerFader.pressed
                position: playerFader.position
                onWrite: player.gain = position
            }
        }
    }

    TestCase {
        name: "FaderPacer"
        when: windowShown

        function test_aFaderLetGoBeforeItsTickLeavesTheModelAtItsLastPosition() {
            player.gain = 0.5
            var slider = createTemporaryObject(stripComponent, host).fader
            var centreY = (1 - slider.position) * (slider.height - slider.width / 2) + slider.width / 4
            mousePress(slider, 20, centreY)
            mouseMove(slider, 20, 40)
            mouseRelease(slider, 20, 40)
            verify(!slider.pressed)
            verify(Math.abs(player.gain - 0.5) > 0.1)
            fuzzyCompare(player.gain, slider.position, 1e-6)
        }
    }
}
