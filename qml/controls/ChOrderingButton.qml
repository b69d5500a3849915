import QtQuick 2.6
import DvControls 1.0

// The grip with which a strip of the older channel list is dragged to another place. While
// the finger moves it tells the list (`scrollView` of the enclosing panel) which gap between
// strips (hoverSlotIndex) or which strip (hoverChannelIndex) lies under it; on release it
// asks the mixer model to move the channel to that gap or to drop it onto that strip.
//
// The gaps and strips are taken from the list's content at the press: slot i runs from the
// three-quarter point of strip i - 1 (the list's visible left edge for slot 0) to the quarter
// point of strip i (the content's end for the last slot); channel i is the middle half of
// strip i.
Item {
    id: root

    property real btnSize: parent ? parent.height : 0
    property int curIndex
    // Declared for the strip's users; the handle never emits it.
    signal btnClicked()

    function drawimg() {
        var ctx = img.getContext("2d")
        ctx.strokeStyle = QmlColors.gray100
        ctx.lineWidth = 2
        ctx.beginPath()
        var xs = [2, root.btnSize / 2, root.btnSize - 2]
        for (var i = 0; i < xs.length; ++i) {
            ctx.moveTo(xs[i], 0)
            ctx.lineTo(xs[i], root.btnSize)
            ctx.stroke()
        }
        ctx.closePath()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Canvas {
        id: img
        objectName: "img"
        width: root.btnSize
        height: root.btnSize
        anchors.centerIn: parent
        onPaint: root.drawimg()
    }

    MouseArea {
        id: dragArea
        objectName: "dragArea"

        property int dragIndex: -1
        property var leftdividers: []
        property var rightdividers: []

        function contentXOf(item, fraction) {
            return scrollView.mapFromItem(item, fraction * item.width, 0).x + scrollView.contentX
        }

        function childIndexAt(mouse) {
            var p = scrollView.mapFromItem(root, mouse.x, mouse.y)
            var idx = scrollView.indexAt(p.x + scrollView.contentX, p.y + scrollView.contentY)
            if (idx === -1)
                return -1
            var left = []
            var right = [scrollView.contentX]
            var items = scrollView.contentItem.children
            for (var i = 0; i < items.length; ++i) {
                var item = items[i]
                if (item.objectName === "qmlMixerChannelRectangle" && item.width > 0 && item.height > 0) {
                    left.push(contentXOf(item, 0.25))
                    right.push(contentXOf(item, 0.75))
                }
            }
            left.push(scrollView.contentX + scrollView.contentWidth)
            leftdividers = left
            rightdividers = right
            return idx
        }

        function contentX(x, y) {
            return scrollView.mapFromItem(root, x, y).x + scrollView.contentX
        }

        function findTargSlot(x, y) {
            var px = contentX(x, y)
            for (var i = 0; i < leftdividers.length; ++i) {
                if (px < leftdividers[i] && px > rightdividers[i])
                    return i
            }
            return -1
        }

        function findTargChannel(x, y) {
            var px = contentX(x, y)
            for (var i = 0; i < leftdividers.length; ++i) {
                if (px > leftdividers[i] && i + 1 < rightdividers.length && px < rightdividers[i + 1])
                    return i
            }
            return -1
        }

        anchors.fill: parent
        propagateComposedEvents: true
        // The list must not take a drag of its grip for a flick of its own.
        preventStealing: true

        onPressed: dragIndex = childIndexAt(mouse)
        onPositionChanged: {
            if (dragIndex === -1) {
                mouse.accepted = false
                return
            }
            var slot = findTargSlot(mouse.x, mouse.y)
            if (slot !== scrollView.hoverSlotIndex) {
                scrollView.hoverSlotIndex = (slot === dragIndex + 1 || slot === dragIndex) ? -1 : slot
                if (slot !== -1) {
                    scrollView.hoverChannelIndex = -1
                    return
                }
            }
            var chan = findTargChannel(mouse.x, mouse.y)
            if (chan !== scrollView.hoverChannelIndex)
                scrollView.hoverChannelIndex = chan === dragIndex ? -1 : chan
        }
        onReleased: {
            if (dragIndex !== -1) {
                // Every slot shown as a target moves the strip there: the two gaps beside the
                // dragged strip are never shown, so any other one is a real move.
                var slot = scrollView.hoverSlotIndex
                var chan = scrollView.hoverChannelIndex
                if (slot !== -1) {
                    if (slot < dragIndex || slot > dragIndex + 1)
                        mixerModel.moveChannel(dragIndex, slot)
                } else if (chan !== -1 && chan !== dragIndex) {
                    mixerModel.dropChannel(dragIndex, chan)
                }
                dragIndex = -1
            } else {
                mouse.accepted = false
            }
            scrollView.hoverSlotIndex = -1
            scrollView.hoverChannelIndex = -1
        }
        onClicked: mouse.accepted = false
        onDoubleClicked: mouse.accepted = false
        onPressAndHold: mouse.accepted = false
    }
}
