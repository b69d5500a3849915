.pragma library

// Where the tip bubble goes beside the item it explains, and where along the bubble's edge its
// arrow sits. A pure function of rectangles, so that the rules can be checked without a window.
//
// The item is what it draws (`parts`, the rectangles its tree paints), not its box: a view
// whose cells leave gaps, or a box larger than its picture, is explained by the drawn cells.
// The bubble covers no drawn part where it can, and keeps `textClearance` pixels from the lines
// of a text (a part marked `text`), so that its arrow stands beside the text, not on it. The direction names the side the arrow points
// to: 0 up (the bubble below the item), 180 down (above it), -90 left (to its right), 90 right
// (to its left); any other value counts as up. The sides are tried in turn: the one asked for,
// the opposite one, then the two across. On a side the bubble comes from the window's edge
// towards the item until it meets a drawn part, and its arrow's tip lies on that part, at the
// point along the edge that the alignment names (the item's start, centre or end, moved by the
// screen's offset) or as near to it as a free place allows. The first side with such a free
// place wins; where no side has one, the place that covers the least. The bubble is always
// wholly inside the window, its left and top edges winning in a window too small for it.

var up = 0
var down = 180
var left = -90
var right = 90

// Qt's alignment flags that move the arrow from the item's start (left or top).
var alignRight = 2
var alignHCenter = 4
var alignBottom = 64
var alignVCenter = 128

// How far inside a drawn part's ends the arrow aims at the least, in pixels.
var endMargin = 4
// How near the arrow's tip comes to a drawn part, in pixels, after rounding to whole pixels.
var touch = 1.5
// How far the bubble, and so its arrow's tip, keeps from a text's lines, in pixels.
var textClearance = 6
// An item of many parts is placed quickly: at most so many points of it are aimed at, and so
// many places of the bubble weighed, on one side.
var aimsTried = 32
var placesTried = 160

function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high))
}

function opposite(side) {
    if (side === up)
        return down
    if (side === down)
        return up
    return side === left ? right : left
}

// The sides in the order they are tried.
function sidesFrom(wanted) {
    if (wanted === up || wanted === down)
        return [wanted, opposite(wanted), left, right]
    return [wanted, opposite(wanted), up, down]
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

// A rectangle { x, y, width, height } seen from a side: `as`..`ae` along the edge the arrow
// aims at, `cs`..`ce` across it.
function toAxes(rect, acrossHorizontal) {
    return acrossHorizontal ? { as: rect.y, ae: rect.y + rect.height, cs: rect.x, ce: rect.x + rect.width }
                            : { as: rect.x, ae: rect.x + rect.width, cs: rect.y, ce: rect.y + rect.height }
}

// The drawn parts inside the item's box and the window, a text's grown by its clearance (within
// the window), without those another one holds.
function visibleParts(parts, item, area) {
    var clipped = []
    for (var i = 0; i < parts.length; ++i) {
        var p = parts[i]
        var x0 = Math.max(p.x, item.x, 0)
        var y0 = Math.max(p.y, item.y, 0)
        var x1 = Math.min(p.x + p.width, item.x + item.width, area.width)
        var y1 = Math.min(p.y + p.height, item.y + item.height, area.height)
        if (x1 <= x0 || y1 <= y0)
            continue
        if (p.text) {
            x0 = Math.max(0, x0 - textClearance)
            y0 = Math.max(0, y0 - textClearance)
            x1 = Math.min(area.width, x1 + textClearance)
            y1 = Math.min(area.height, y1 + textClearance)
        }
        clipped.push({ x: x0, y: y0, width: x1 - x0, height: y1 - y0 })
    }
    clipped.sort(function(a, b) { return b.width * b.height - a.width * a.height })
    var kept = []
    for (var j = 0; j < clipped.length; ++j) {
        var c = clipped[j]
        var held = false
        for (var k = 0; k < kept.length && !held; ++k) {
            var o = kept[k]
            held = c.x >= o.x && c.y >= o.y && c.x + c.width <= o.x + o.width && c.y + c.height <= o.y + o.height
        }
        if (!held)
            kept.push(c)
    }
    return kept
}

// How much of the parts the rectangle (in axes) covers, less what only touches its edges.
function coverage(parts, box) {
    var covered = 0
    for (var i = 0; i < parts.length; ++i) {
        var p = parts[i]
        var along = Math.min(p.ae, box.ae) - Math.max(p.as, box.as)
        var across = Math.min(p.ce, box.ce) - Math.max(p.cs, box.cs)
        if (along > 0.5 && across > 0.5)
            covered += along * across
    }
    return covered
}

function touchesPart(parts, along, across) {
    for (var i = 0; i < parts.length; ++i) {
        var p = parts[i]
        if (along >= p.as - touch && along <= p.ae + touch && across >= p.cs - touch && across <= p.ce + touch)
            return true
    }
    return false
}

// item: { x, y, width, height } in window coordinates; offset: { x, y }, added to the point
// the arrow aims at; bubble: { width, height }; area: { width, height } of the window;
// lane: the width of the bubble's strip that holds the icon, at its left edge or, when the
// bubble is mirrored, at its right edge; parts: the rectangles the item draws, in window
// coordinates (the whole box when not given or when none of them is in the window).
//
// Returns { x, y } (whole pixels), `direction` (where the arrow points), `mirrored` (the icon
// strip at the bubble's right edge), `arrow` (the arrow's position along the bubble's edge,
// from the bubble's left or top), `tip` { x, y }, the arrow's tip in window coordinates, and
// `covered`, the area of drawn parts the bubble lies over (0 where it found a free place).
function place(item, offset, bubble, area, direction, alignment, lane, parts) {
    if (direction !== down && direction !== left && direction !== right)
        direction = up
    var drawn = visibleParts(parts && parts.length > 0 ? parts : [item], item, area)
    // Nothing drawn in the window: the arrow aims at the box, from the window's nearest edge.
    var offScreen = drawn.length === 0
    if (offScreen)
        drawn = [{ x: item.x, y: item.y, width: item.width, height: item.height }]

    var sides = sidesFrom(direction)
    var best = null
    for (var s = 0; s < sides.length; ++s) {
        var found = bestOnSide(sides[s], s, item, offset, bubble, area, alignment, lane, drawn, offScreen)
        if (found && found.covered === 0 && found.tipOnPart)
            return found.result
        if (found && (best === null || better(found, best)))
            best = found
    }
    // A window smaller than the bubble: its top left corner.
    if (best === null)
        return { x: 0, y: 0, direction: direction, mirrored: false, arrow: lane / 2,
                 tip: { x: lane / 2, y: 0 }, covered: 0 }
    return best.result
}

// Whether candidate a beats b: a tip on a drawn part, then less covered, then an earlier side,
// then nearer the point the alignment names, then the earlier of the bubble's places.
function better(a, b) {
    if (a.tipOnPart !== b.tipOnPart)
        return a.tipOnPart
    if (a.covered !== b.covered)
        return a.covered < b.covered
    if (a.sideIndex !== b.sideIndex)
        return a.sideIndex < b.sideIndex
    if (a.distance !== b.distance)
        return a.distance < b.distance
    return a.order < b.order
}

function bestOnSide(side, sideIndex, item, offset, bubble, area, alignment, lane, drawn, offScreen) {
    var acrossHorizontal = side === left || side === right
    var box = toAxes(item, acrossHorizontal)
    var parts = []
    for (var i = 0; i < drawn.length; ++i)
        parts.push(toAxes(drawn[i], acrossHorizontal))
    var extent = acrossHorizontal ? area.height : area.width
    var size = acrossHorizontal ? bubble.height : bubble.width
    var acrossExtent = acrossHorizontal ? area.width : area.height
    var acrossSize = acrossHorizontal ? bubble.width : bubble.height
    var laneCentre = lane / 2
    var reach = acrossHorizontal ? size / 2 : laneCentre

    var wanted = alignedAim(box.as, box.ae, reach, alignment) + (acrossHorizontal ? offset.y : offset.x)
    wanted = clamp(wanted, 0, extent)

    // The points the arrow may aim at: on each drawn part, the one nearest the wanted point.
    var aims = []
    for (var p = 0; p < parts.length; ++p) {
        var part = parts[p]
        var margin = Math.min(endMargin, (part.ae - part.as) / 2)
        var aim = offScreen ? clamp(wanted, 0, extent) : clamp(wanted, part.as + margin, part.ae - margin)
        var known = false
        for (var a = 0; a < aims.length && !known; ++a)
            known = Math.abs(aims[a] - aim) < 0.01
        if (!known)
            aims.push(aim)
    }
    aims.sort(function(m, n) { return Math.abs(m - wanted) - Math.abs(n - wanted) })
    aims = fewAims(aims)

    var context = {
        side: side, sideIndex: sideIndex, acrossHorizontal: acrossHorizontal, parts: parts,
        extent: extent, size: size, acrossExtent: acrossExtent, acrossSize: acrossSize,
        laneCentre: laneCentre, wanted: wanted, offScreen: offScreen
    }
    var best = null
    var budget = placesTried
    var consider = function(aim, start, order) {
        if (--budget < 0)
            return true // enough weighed: the best so far stands
        var found = evaluate(context, aim, start, order)
        if (found && (best === null || better(found, best)))
            best = found
        return found && found.covered === 0 && found.tipOnPart
    }
    // First the bubble's usual places around each aim; then, beside the aim, places that end
    // where a drawn part begins, for a bubble that can slide along its edge.
    for (var q = 0; q < aims.length; ++q) {
        var starts = usualStarts(context, aims[q])
        for (var r = 0; r < starts.length; ++r) {
            if (consider(aims[q], starts[r], r))
                return best
        }
    }
    if (!acrossHorizontal)
        return best
    for (var t = 0; t < aims.length; ++t) {
        var low = aims[t] - size + laneCentre
        var high = aims[t] - laneCentre
        for (var u = 0; u < parts.length; ++u) {
            var edges = [parts[u].ae, parts[u].as - size]
            for (var v = 0; v < edges.length; ++v) {
                if (edges[v] >= low && edges[v] <= high && consider(aims[t], edges[v], 3 + v))
                    return best
            }
        }
    }
    return best
}

// The nearest aims, and a spread of the farther ones, so that an item of many parts is placed
// quickly: at most `aimsTried`.
function fewAims(sorted) {
    var near = aimsTried / 2
    if (sorted.length <= aimsTried)
        return sorted
    var kept = sorted.slice(0, near)
    var step = (sorted.length - near) / (aimsTried - near)
    for (var i = 0; i < aimsTried - near; ++i)
        kept.push(sorted[near + Math.floor(i * step)])
    return kept
}

// Where the bubble starts along its edge for an arrow at `aim`. Above or below the item the
// icon's strip is at one end: the bubble spreads towards the roomier half of the window first.
// Beside it, the bubble is centred on the arrow first, then reaches down, then up.
function usualStarts(c, aim) {
    if (c.acrossHorizontal)
        return [aim - c.size / 2, aim - c.laneCentre, aim - c.size + c.laneCentre]
    var plain = aim - c.laneCentre
    var mirrored = aim - (c.size - c.laneCentre)
    return aim > c.extent / 2 ? [mirrored, plain] : [plain, mirrored]
}

// The bubble starting at `start` along its edge with its arrow at `aim`, brought from the
// window's edge to the nearest drawn part on its side.
function evaluate(c, aim, start, order) {
    var side = c.side
    var size = c.size
    // Whole pixels, rounded towards the icon's edge of the bubble, so that the icon keeps clear
    // of the buttons beside its strip.
    var along = c.acrossHorizontal || aim - start > size / 2 ? Math.floor(start) : Math.ceil(start)
    along = Math.floor(Math.max(0, Math.min(along, c.extent - size)))
    var spanEnd = along + size

    // The first drawn part the bubble meets coming towards the item.
    var towardsLarger = side === down || side === right
    var contact = null
    for (var i = 0; i < c.parts.length; ++i) {
        var p = c.parts[i]
        // Off the window the item is met wherever it lies along the edge.
        if (!c.offScreen && (p.ae <= along || p.as >= spanEnd))
            continue
        if (towardsLarger)
            contact = contact === null ? p.cs : Math.min(contact, p.cs)
        else
            contact = contact === null ? p.ce : Math.max(contact, p.ce)
    }
    if (contact === null)
        return null
    // Whole pixels, rounded away from the item so that the bubble never covers a sliver of it.
    var across = towardsLarger ? Math.floor(contact - c.acrossSize) : Math.ceil(contact)
    across = Math.floor(Math.max(0, Math.min(across, c.acrossExtent - c.acrossSize)))
    var tipAcross = towardsLarger ? across + c.acrossSize : across
    var covered = coverage(c.parts, { as: along, ae: spanEnd, cs: across, ce: across + c.acrossSize })

    var x = c.acrossHorizontal ? across : along
    var y = c.acrossHorizontal ? along : across
    var arrow = aim - along
    var mirrored = c.acrossHorizontal ? side === right : arrow > size / 2
    var tip = c.acrossHorizontal ? { x: tipAcross, y: aim } : { x: aim, y: tipAcross }
    return {
        result: { x: x, y: y, direction: side, mirrored: mirrored, arrow: arrow, tip: tip, covered: covered },
        tipOnPart: touchesPart(c.parts, aim, tipAcross),
        covered: covered,
        sideIndex: c.sideIndex,
        distance: Math.abs(aim - c.wanted),
        order: order
    }
}
