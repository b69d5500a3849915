.pragma library

// Where the tip bubble goes beside the item it explains, and where along the bubble's edge its
// arrow sits. A pure function of rectangles, so that the rules can be checked without a window.
//
// The bubble lies against one side of the item, never over it, with its arrow's tip on the
// bubble's edge facing the item, so the tip touches the item. The direction names the side the
// arrow points to: 0 up (the bubble below the item), 180 down (above it), -90 left (to its
// right), 90 right (to its left); any other value counts as up. A bubble that does not fit on
// that side goes to the opposite side when that one has room, and its arrow turns round. Along
// the item's edge the arrow aims where the alignment says (the item's start, centre or end),
// moved by the screen's offset, and always at a point of the item inside the window; the
// bubble takes the place its arrow asks for and is then kept wholly inside the window, its left
// and top edges winning in a window too small for it.

var up = 0
var down = 180
var left = -90
var right = 90

// Qt's alignment flags that move the arrow from the item's start (left or top).
var alignRight = 2
var alignHCenter = 4
var alignBottom = 64
var alignVCenter = 128

// How far inside the item's visible ends the arrow aims at the least, in pixels.
var endMargin = 4

function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high))
}

// The side the bubble takes: the one asked for where the bubble fits, else the opposite one
// where it fits, else the roomier of the two.
function chooseSide(wanted, room, opposite, oppositeRoom, needed) {
    if (room >= needed || (oppositeRoom < needed && room >= oppositeRoom))
        return wanted
    return opposite
}

// The point along the item's edge (from `start` to `end`) the alignment names; `reach` is how
// far from its start the bubble's arrow sits when the bubble starts with the item.
function alignedAim(start, end, reach, alignment) {
    var half = (end - start) / 2
    if (alignment === alignHCenter || alignment === alignVCenter)
        return start + half
    if (alignment === alignRight || alignment === alignBottom)
        return end - Math.min(reach, half)
    // The start's own flags, and a value that names no single flag: no shift from the start.
    return start + Math.min(reach, half)
}

// item: { x, y, width, height } in window coordinates; offset: { x, y }, added to the point
// the arrow aims at; bubble: { width, height }; area: { width, height } of the window;
// lane: the width of the bubble's strip that holds the icon, at its left edge or, when the
// bubble is mirrored, at its right edge.
//
// Returns { x, y } (whole pixels), `direction` (where the arrow points), `mirrored` (the icon
// strip at the bubble's right edge), `arrow` (the arrow's position along the bubble's edge,
// from the bubble's left or top) and `tip` { x, y }, the arrow's tip in window coordinates.
function place(item, offset, bubble, area, direction, alignment, lane) {
    if (direction !== down && direction !== left && direction !== right)
        direction = up
    var itemRight = item.x + item.width
    var itemBottom = item.y + item.height
    var side
    if (direction === up || direction === down) {
        var below = area.height - itemBottom
        side = direction === up ? chooseSide(up, below, down, item.y, bubble.height)
                                : chooseSide(down, item.y, up, below, bubble.height)
    } else {
        var rightRoom = area.width - itemRight
        side = direction === left ? chooseSide(left, rightRoom, right, item.x, bubble.width)
                                  : chooseSide(right, item.x, left, rightRoom, bubble.width)
    }

    var acrossHorizontal = side === left || side === right
    // Along the edge: x for a bubble above or below, y for one beside the item.
    var start = acrossHorizontal ? item.y : item.x
    var end = acrossHorizontal ? itemBottom : itemRight
    var extent = acrossHorizontal ? area.height : area.width
    var size = acrossHorizontal ? bubble.height : bubble.width
    var laneCentre = lane / 2
    var reach = acrossHorizontal ? size / 2 : laneCentre

    var aim = alignedAim(start, end, reach, alignment)
    aim += acrossHorizontal ? offset.y : offset.x
    var visibleStart = Math.max(start, 0)
    var visibleEnd = Math.min(end, extent)
    if (visibleEnd >= visibleStart) {
        var margin = Math.min(endMargin, (visibleEnd - visibleStart) / 2)
        aim = clamp(aim, visibleStart + margin, visibleEnd - margin)
    } else {
        aim = clamp(aim, 0, extent)
    }

    // Above or below, the bubble spreads towards the roomier half of the window; the icon strip
    // stays at the end nearest the item's arrow point.
    var mirrored
    if (acrossHorizontal) {
        mirrored = side === right
    } else {
        mirrored = aim > extent / 2
        var fitsUnmirrored = aim - laneCentre + size <= extent
        var fitsMirrored = aim - (size - laneCentre) >= 0
        if (mirrored && !fitsMirrored && fitsUnmirrored)
            mirrored = false
        else if (!mirrored && !fitsUnmirrored && fitsMirrored)
            mirrored = true
    }
    var nominal = acrossHorizontal ? size / 2 : (mirrored ? size - laneCentre : laneCentre)
    // Whole pixels, rounded towards the icon's edge of the bubble, so that the icon keeps clear
    // of the buttons beside its strip.
    var along = aim - nominal
    along = !acrossHorizontal && !mirrored ? Math.ceil(along) : Math.floor(along)
    along = Math.floor(Math.max(0, Math.min(along, extent - size)))

    var across
    if (side === up)
        across = itemBottom
    else if (side === down)
        across = item.y - bubble.height
    else if (side === left)
        across = itemRight
    else
        across = item.x - bubble.width
    var acrossExtent = acrossHorizontal ? area.width : area.height
    var acrossSize = acrossHorizontal ? bubble.width : bubble.height
    // Whole pixels, rounded away from the item so that the bubble never covers a sliver of it.
    across = side === up || side === left ? Math.ceil(across) : Math.floor(across)
    across = Math.floor(Math.max(0, Math.min(across, acrossExtent - acrossSize)))

    var x = acrossHorizontal ? across : along
    var y = acrossHorizontal ? along : across
    var arrow = aim - along
    var tip
    if (side === up)
        tip = { x: aim, y: y }
    else if (side === down)
        tip = { x: aim, y: y + bubble.height }
    else if (side === left)
        tip = { x: x, y: aim }
    else
        tip = { x: x + bubble.width, y: aim }
    return { x: x, y: y, direction: side, mirrored: mirrored, arrow: arrow, tip: tip }
}
