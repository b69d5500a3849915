import QtQuick 2.6
import QtQml 2.15

// A graphic equaliser as a row of equal columns, one per band: a thin centre line, a draggable
// touch point at the band's value and a bar between the two. Values are normalised: 1 puts the
// touch point's centre on the column's top edge, 0.5 on the centre line, 0 on the bottom edge.
// While the user holds a touch point the graph reports the band's value every 50 ms through
// bandMoved; dragging stores nothing. setValue stores a band's value and puts every touch point
// back on its stored value. The host gives the graph its colour, border and opacity.
Rectangle {
    id: rootGeqGraph

    property int bandCount: 31
    // How often a held touch point reports its value, in ms.
    property int reportInterval: 50

    signal bandMoved(var band, var value)

    function setValue(band, value) {
        var values = internal.bandValues
        values[band] = value
        internal.bandValues = values
    }
    // The stored value of a band; a band without one (added after completion) sits on the
    // centre line.
    function bandValue(band) {
        var v = internal.bandValues[band]
        return v === undefined ? 0.5 : v
    }

    clip: true

    Component.onCompleted: {
        var values = internal.bandValues
        for (var i = 0; i < bandCount; ++i)
            values[i] = 0.5
        internal.bandValues = values
    }

    QtObject {
        id: internal
        property var bandValues: []
    }

    Row {
        id: geqBars
        anchors.fill: parent
        anchors.margins: 5 * scaleFactor
        spacing: 0

        Repeater {
            id: bars
            model: rootGeqGraph.bandCount
            delegate: Rectangle {
                id: column
                objectName: "geqColumn" + index

                readonly property real inset: Math.max(1, 2 * scaleFactor)
                readonly property real middle: height * 0.5
                readonly property bool belowMiddle: touchPoint.y > middle - touchPoint.height * 0.5

                width: bars.count > 0 ? geqBars.width / bars.count : 0
                height: geqBars.height
                color: "transparent"

                Rectangle {
                    id: centerLine
                    width: column.width
                    height: 2
                    anchors.verticalCenter: column.verticalCenter
                    color: "#095571"
                }

                // Fills the gap between the centre line and the touch point.
                Rectangle {
                    id: bar
                    objectName: "geqBar"
                    readonly property real barTop: column.belowMiddle ? centerLine.y + centerLine.height
                                                                   : touchPoint.y + touchPoint.height
                    readonly property real barBottom: column.belowMiddle ? touchPoint.y : centerLine.y
                    x: column.inset
                    width: column.width - 2 * column.inset
                    y: barTop
                    height: Math.max(0, barBottom - barTop)
                    visible: height > 0
                    color: "#32B4E3"
                    opacity: 0.8
                }

                Rectangle {
                    id: touchPoint
                    objectName: "geqTouchPoint"
                    x: column.inset
                    width: column.width - 2 * column.inset
                    height: 30 * scaleFactor
                    onHeightChanged: column.place()
                    color: Qt.lighter("#32B4E3")
                    opacity: 0.8
                }
                // The stored value places the touch point again whenever the values are
                // published or the column or point changes height; a drag moves it in between.
                function place() {
                    touchPoint.y = height * (1 - rootGeqGraph.bandValue(index)) - touchPoint.height * 0.5
                }
                onHeightChanged: place()
                Component.onCompleted: place()
                Connections {
                    target: internal
                    function onBandValuesChanged() { column.place() }
                }

                MouseArea {
                    id: dragArea
                    objectName: "geqDragArea"
                    anchors.fill: parent
                    drag.target: touchPoint
                    drag.axis: Drag.YAxis
                    drag.minimumX: 0
                    drag.maximumX: 0
                    drag.minimumY: 0
                    drag.maximumY: column.height - touchPoint.height
                    drag.threshold: 0.01
                }

                Timer {
                    id: updateTimer
                    interval: rootGeqGraph.reportInterval
                    repeat: true
                    running: column.visible && dragArea.pressed
                    onTriggered: {
                        if (!dragArea.pressed)
                            return
                        var value = 1 - touchPoint.y / (column.height - touchPoint.height)
                        console.debug("GEQGraph new value: " + index + " : " + value)
                        rootGeqGraph.bandMoved(index, value)
                    }
                }
            }
        }
    }
}
