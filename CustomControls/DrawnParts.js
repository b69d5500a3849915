.pragma library
.import QtQuick 2.6 as QtQuick

// The parts of an item that draw something, as window rectangles { x, y, width, height, text }
// cut to the item's own box: each shown item of its tree (itself included) that paints, as far
// as it paints. A rectangle counts whole, a text by its lines (`text` true), a picture by the
// part its fill mode covers, a canvas, shader or painted item whole. Boxes that only lay out or
// take presses, and the transparent rest of an item, draw nothing. The tip bubble keeps off
// these, and further off the texts.
//
// The walk only reads: it never touches a member that makes something on its first reading. A
// rectangle's `border` is one: Qt makes the rectangle's frame when it is first read, and from
// then on, while the frame stays unset, the OpenGL renderer draws an unfilled rectangle as a
// black box (the software renderer draws nothing). So a rectangle is told by its type, and one
// without a fill is taken to draw its frame: whether it has one cannot be read.

// Qt's alignment flags.
var alignLeft = 1
var alignRight = 2
var alignHCenter = 4
var alignTop = 32
var alignBottom = 64
var alignVCenter = 128

function isRectangle(item) {
    return item instanceof QtQuick.Rectangle
}

// A text of lines (not a field one types into, which draws its whole box).
function isText(item) {
    return typeof item.text === "string" && item.contentWidth !== undefined && item.elide !== undefined
            && item.cursorPosition === undefined
}

function isImage(item) {
    return item.status !== undefined && item.source !== undefined && item.sourceSize !== undefined
}

// Where along one axis content of `size` lies in a box of `extent`: at the start, the end, or
// (`centred` or neither flag) in the middle.
function alignedStart(extent, size, flags, startFlag, endFlag, centred) {
    if (flags & startFlag)
        return 0
    if (flags & endFlag)
        return extent - size
    return centred ? (extent - size) / 2 : 0
}

// What the item paints itself, in its own coordinates; null when nothing. An item of another
// kind that paints (a canvas, a shader, an item that paints itself) counts whole.
function ownDrawing(item) {
    if (item.width <= 0 || item.height <= 0)
        return null
    var whole = { x: 0, y: 0, width: item.width, height: item.height }
    if (isRectangle(item))
        return whole
    if (isText(item)) {
        if (item.text === "")
            return null
        // A text's lines start at its box's top left unless its alignment moves them.
        var h = item.effectiveHorizontalAlignment
        var v = item.verticalAlignment
        var x = h & alignHCenter ? (item.width - item.contentWidth) / 2
                                 : (h & alignRight ? item.width - item.contentWidth : 0)
        var y = v & alignVCenter ? (item.height - item.contentHeight) / 2
                                 : (v & alignBottom ? item.height - item.contentHeight : 0)
        return { x: x, y: y, width: item.contentWidth, height: item.contentHeight }
    }
    if (isImage(item)) {
        if (item.status !== 1)
            return null
        if (item.paintedWidth === undefined)
            return whole
        var w = item.paintedWidth
        var ht = item.paintedHeight
        return { x: alignedStart(item.width, w, item.horizontalAlignment, alignLeft, alignRight, true),
                 y: alignedStart(item.height, ht, item.verticalAlignment, alignTop, alignBottom, true),
                 width: w, height: ht }
    }
    var paints = item.getContext !== undefined || item.fragmentShader !== undefined
            || (item.sourceItem !== undefined && item.live !== undefined)
            || (item.fillColor !== undefined && item.renderTarget !== undefined)
    return paints ? whole : null
}

function collect(item, box, into) {
    if (!item.visible || item.opacity <= 0)
        return
    var own = ownDrawing(item)
    if (own !== null) {
        var r = item.mapToItem(null, own.x, own.y, own.width, own.height)
        var x0 = Math.max(r.x, box.x)
        var y0 = Math.max(r.y, box.y)
        var x1 = Math.min(r.x + r.width, box.x + box.width)
        var y1 = Math.min(r.y + r.height, box.y + box.height)
        if (x1 > x0 && y1 > y0)
            into.push({ x: x0, y: y0, width: x1 - x0, height: y1 - y0, text: isText(item) })
    }
    var children = item.children
    for (var i = 0; i < children.length; ++i)
        collect(children[i], box, into)
}

// The drawn parts of `item`, in window coordinates.
function of(item) {
    var parts = []
    if (!item)
        return parts
    var box = item.mapToItem(null, 0, 0, item.width, item.height)
    collect(item, { x: box.x, y: box.y, width: box.width, height: box.height }, parts)
    return parts
}
