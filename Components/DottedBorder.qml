import QtQuick 2.6

// A dashed rectangular outline: along each side `lineWidth` thin dashes of `lineLength`,
// spread evenly: the side is cut into as many cells of a dash and a gap (`lineSpacing`) as
// fit, and a dash sits in the middle of each cell. A side too short for one cell, or dashes
// and gaps of no length, give no dashes. It has no input.
//
// The dashes are painted into one picture that reaches a pixel beyond the outline on every
// side. Drawn as items of their own, a dash one pixel thin at a position between pixels was
// lost by the software renderer whenever it redrew what lay over or under it (a drawer or a
// popup going away, a frame lighting up), and the outline stayed cut until the next full
// redraw; a redraw of the picture loses only its empty margin.
Rectangle {
    id: root

    property real lineWidth: 1
    property real lineLength: 4
    property real lineSpacing: 4
    property color dotColor: "#D1D1D1"
    property real scalingFactor: 1

    // Where the dashes of a side of this length start, in order from the side's start.
    function dashStarts(length) {
        var period = lineLength + lineSpacing
        var count = period > 0 && length > 0 ? Math.floor(length / period) : 0
        var cell = count > 0 ? length / count : 0
        var starts = []
        for (var i = 0; i < count; ++i)
            starts.push(i * cell + (cell - lineLength) / 2)
        return starts
    }

    width: 300
    height: 150
    color: "transparent"
    smooth: true
    antialiasing: true

    onLineWidthChanged: dashes.requestPaint()
    onLineLengthChanged: dashes.requestPaint()
    onLineSpacingChanged: dashes.requestPaint()
    onDotColorChanged: dashes.requestPaint()

    Canvas {
        id: dashes
        objectName: "dashes"

        // The empty margin around the outline, in pixels.
        readonly property int margin: 1

        // Whole pixels, painted and shown as they are: thin dashes stay sharp.
        x: -margin
        y: -margin
        width: Math.ceil(root.width) + 2 * margin
        height: Math.ceil(root.height) + 2 * margin
        smooth: false
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = root.dotColor
            var w = Math.max(1, Math.round(root.lineWidth))
            var l = Math.round(root.lineLength)
            var right = margin + Math.round(root.width) - w
            var bottom = margin + Math.round(root.height) - w
            var along = root.dashStarts(root.width)
            var down = root.dashStarts(root.height)
            var i
            for (i = 0; i < along.length; ++i) {
                ctx.fillRect(margin + Math.round(along[i]), margin, l, w)
                ctx.fillRect(margin + Math.round(along[i]), bottom, l, w)
            }
            for (i = 0; i < down.length; ++i) {
                ctx.fillRect(margin, margin + Math.round(down[i]), w, l)
                ctx.fillRect(right, margin + Math.round(down[i]), w, l)
            }
        }
    }
}
