import QtQuick 2.6

// Where a channel's fader stands, in mini mode: a short line with a round knob at its right
// end that moves up and down over the channel's meters. Display only.
Item {
    id: rootItem

    property real value: 0
    property int markerWidth: 55 * scaleFactor
    property int markerHeight: 15 * scaleFactor
    property color markerColor: "#000000"

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Item {
        id: canvasHolder
        objectName: "canvasHolder"
        width: rootItem.markerWidth
        height: rootItem.markerHeight
        x: 0
        y: rootItem.height * (1 - rootItem.value) - rootItem.markerHeight * 0.5

        function drawMarker() {
            var s = scaleFactor
            var w = rootItem.markerWidth
            var h = rootItem.markerHeight
            var ctx = img.getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.lineWidth = 4 * s
            ctx.strokeStyle = rootItem.markerColor
            ctx.moveTo(0, h * 0.5)
            ctx.lineTo(w - 12 * s, h * 0.5)
            ctx.stroke()
            ctx.beginPath()
            ctx.fillStyle = rootItem.markerColor
            ctx.moveTo(w - 6 * s, h * 0.5)
            ctx.arc(w - 6 * s, h * 0.5, 6 * s, 0, 2 * Math.PI, false)
            ctx.fill()
        }

        Canvas {
            id: img
            x: 0
            y: 0
            width: rootItem.markerWidth
            height: rootItem.markerHeight
            onPaint: canvasHolder.drawMarker()
        }
    }
}
