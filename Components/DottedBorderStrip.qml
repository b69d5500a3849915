import QtQuick 2.6

// One side of a dotted border (its parent): `length` is cut into as many cells of a dash
// and a gap as fit, and a dash sits in the middle of each cell. A strip too short for one
// cell, or dashes and gaps of no length, give no dashes.
Rectangle {
    id: strip

    readonly property Item border: parent
    property bool vertical: false
    property real length: 0
    readonly property real period: border.lineLength + border.lineSpacing
    readonly property int dashCount: period > 0 && length > 0 ? Math.floor(length / period) : 0
    readonly property real cellLength: dashCount > 0 ? length / dashCount : 0

    color: "transparent"
    implicitWidth: border.lineWidth
    implicitHeight: border.lineWidth

    Repeater {
        model: strip.dashCount

        Rectangle {
            color: "transparent"
            x: strip.vertical ? 0 : index * strip.cellLength
            y: strip.vertical ? index * strip.cellLength : 0
            width: strip.vertical ? strip.border.lineWidth : strip.cellLength
            height: strip.vertical ? strip.cellLength : strip.border.lineWidth

            Rectangle {
                objectName: "dash"
                anchors.centerIn: parent
                width: strip.vertical ? strip.border.lineWidth : strip.border.lineLength
                height: strip.vertical ? strip.border.lineLength : strip.border.lineWidth
                color: strip.border.dotColor
            }
        }
    }
}
