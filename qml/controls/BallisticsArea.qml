import QtQuick 2.6

// The touch area under a fine-drag control. While the pointer is held it proposes where its
// target would stand if it followed the pointer (at `scale` of the pointer's travel), clamped
// to the bounds of its drag group, in the coordinates of the target's parent: `targetx`,
// `targety` and internalPositionChanged() on every move. It moves nothing itself; the owner
// turns the proposal into a value. The drag group is read as configuration only (axis and
// bounds); its target stays unset.
//
// The pointer is measured in the target's parent, so a target that follows the proposal does
// not feed its own movement back into the next proposal.
FingerMouseArea {
    id: area

    property var target: parent
    property var targetx
    property var targety
    property real ballisticsScale: 0.2
    // Fine mode; read once at each press.
    property bool isBallisticsMode: false
    property real pressedPosX: 0
    property real pressedPosY: 0
    property real startX: 0
    property real startY: 0
    property bool isDragging: false
    // Speed factor of the drag under way. Hides the item's visual scale: the area is never
    // drawn scaled.
    property real scale: 1
    // A missing target is reported once per press.
    property bool targetMissingReported: false

    signal internalPositionChanged()

    function clamp(val, min, max) {
        return Math.max(min, Math.min(max, val))
    }

    // The pointer in the target's parent's coordinates; null (with a warning) without a target.
    function mapToTargetParent(mx, my) {
        if (!target || !target.parent) {
            if (!targetMissingReported)
                console.warn("BallisticsArea: no target to drag (target is " + target + ")")
            targetMissingReported = true
            return null
        }
        return target.parent.mapFromItem(area, mx, my)
    }

    propagateComposedEvents: true

    onPressed: {
        scale = isBallisticsMode ? ballisticsScale : 1
        isDragging = true
        targetMissingReported = false
        var p = mapToTargetParent(mouse.x, mouse.y)
        if (!p)
            return
        pressedPosX = p.x
        pressedPosY = p.y
        startX = target.x
        startY = target.y
    }

    onPositionChanged: {
        if (!isDragging)
            return
        var p = mapToTargetParent(mouse.x, mouse.y)
        if (!p)
            return
        if (drag.axis !== Drag.YAxis)
            targetx = clamp(startX + (p.x - pressedPosX) * scale, drag.minimumX, drag.maximumX)
        if (drag.axis !== Drag.XAxis)
            targety = clamp(startY + (p.y - pressedPosY) * scale, drag.minimumY, drag.maximumY)
        internalPositionChanged()
    }

    onReleased: {
        isDragging = false
        scale = 1
    }
}
