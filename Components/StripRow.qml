import QtQuick 2.6
import "qrc:///Components"

// A horizontal row of mixer strips, one CommonDelegate per row of its model. It can be
// flicked only while no fader, dial or pan control is held. When its rows change (a system
// with fewer strips loaded) it keeps its place where that still shows strips; a place past
// either end of the new strips gives way to the nearest end. A strip that opens a wider view
// is brought wholly into view.
ListView {
    id: stripRow

    // Brings a view that lies past the strips' start or end back to that end, once the
    // changed rows are laid out. The list does so itself only while it is not moving (a flick
    // under way when a load lands).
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

    // Scrolls as little as needed for the whole of `item`, a strip in the row, to lie in view;
    // of one wider than the view, its start.
    function showWhole(item) {
        if (!visible || !item)
            return
        forceLayout()
        var left = item.mapToItem(contentItem, 0, 0).x
        var right = left + item.width
        var target = contentX
        if (right > target + width)
            target = right - width
        if (left < target)
            target = left
        if (Math.abs(target - contentX) < 0.5)
            return
        cancelFlick()
        contentX = target
    }

    // Sets a view that has come to rest within a pixel of either end on that end: the wheel
    // reaches an end only to a fraction of a pixel, and a view left there would not count as
    // at its end.
    function restOnNearEnd() {
        var end = originX + Math.max(0, contentWidth - width)
        if (contentX !== end && Math.abs(contentX - end) < 1)
            contentX = end
        else if (contentX !== originX && Math.abs(contentX - originX) < 1)
            contentX = originX
    }

    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    clip: true
    interactive: !(mixerModel.pressedSlidersCount > 0)
    // A turn of the wheel towards an end the view has reached only to a fraction of a pixel
    // starts a flick shorter than a pixel that never ends: the row would count as moving until
    // a press or something else moves it, and the list skips its own fix-ups while it moves. A
    // flick that has stood still for a while is over; the view goes to the end it stands at,
    // where a further turn starts none. A flick that ends by itself that close to an end (as it
    // does when frames come slowly) is set on the end too.
    Timer {
        interval: 200
        running: stripRow.flicking && stripRow.horizontalVelocity === 0
        onTriggered: {
            stripRow.cancelFlick()
            stripRow.restOnNearEnd()
        }
    }
    onMovementEnded: restOnNearEnd()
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
