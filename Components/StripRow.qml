import QtQuick 2.6
import "qrc:///Components"

// A horizontal row of mixer strips, one CommonDelegate per row of its model. It can be
// flicked only while no fader, dial or pan control is held.
ListView {
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    clip: true
    interactive: !(mixerModel.pressedSlidersCount > 0)
    delegate: CommonDelegate {
        // "channelStrip1" for channel index 0.
        objectName: typeof mixerChannel !== "undefined" && mixerChannel
                    ? "channelStrip" + (mixerChannel.channelIndex + 1) : ""
    }
}
