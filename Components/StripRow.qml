import QtQuick 2.6
import "qrc:///Components"

// A horizontal row of mixer strips, one CommonDelegate per row of its model. It can be
// flicked only while no fader, dial or pan control is held. When its rows change (a system
// with fewer strips loaded) it keeps its place where that still shows strips; a place past
// either end of the new strips gives way to the nearest end.
ListView {
    id: stripRow

    // Brings a view that lies past the strips' start or end back to that end, once the
    // changed rows are laid out. The list does so itself only while it is not moving, and a turn
    // of the wheel at the row's end, which it reaches only to a fraction of a pixel, leaves it
    // moving until something else moves it.
    function keepStripsInView() {
        if (!visible || count === 0)
            return
        forceLayout()
        var start = originX
        var end = originX + Math.max(0, contentWidth - width)
        if (contentX > end + 0.5)
            positionViewAtEnd()
        else if (contentX < start - 0.5)
            positionViewAtBeginning()
    }

    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    clip: true
    interactive: !(mixerModel.pressedSlidersCount > 0)
    onCountChanged: afterRowsChanged.restart()
    onVisibleChanged: afterRowsChanged.restart()
    // Once the change that set it off is done: a load removes and adds rows one at a time.
    Timer {
        id: afterRowsChanged
        interval: 0
        onTriggered: stripRow.keepStripsInView()
    }

    delegate: CommonDelegate {
        // "channelStrip1" for channel index 0.
        objectName: typeof mixerChannel !== "undefined" && mixerChannel
                    ? "channelStrip" + (mixerChannel.channelIndex + 1) : ""
    }
}
