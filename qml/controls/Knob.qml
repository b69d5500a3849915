import QtQuick 2.8

// The handle of one band on an equaliser graph. The item itself is a point (the band's
// frequency and gain, placed by the graph); the round handle is centred on it. A drag moves the
// point and reports where it stopped through knobmove, 100 ms after the last movement; a press
// or a click selects the band.
Item {
    id: knob

    property int index: 0
    property bool isCurrent: false
    property bool visibleIndex: true
    property bool isBypassed: false
    property real visibleRatio: 1.0

    signal knobmove(int index, real knobX, real knobY)
    signal knobSelect(int index)

    width: 0
    height: 0

    Rectangle {
        id: handle

        readonly property real size: 26 * knob.visibleRatio

        x: -width / 2
        y: -height / 2
        width: size
        height: size
        radius: size / 2
        color: knob.isCurrent ? "#33B5E5" : "#114966"
        opacity: knob.isBypassed ? 0.4 : 1.0
        border.color: "#FFFFFF"
        border.width: knob.isCurrent ? 2 : 1

        Text {
            anchors.centerIn: parent
            visible: knob.visibleIndex
            text: knob.index + 1
            color: "#FFFFFF"
            font.pixelSize: parent.size * 0.5
        }

        MouseArea {
            id: area

            property point pressedAt
            property point knobAt

            anchors.fill: parent
            onPressed: {
                pressedAt = mapToItem(knob.parent, mouse.x, mouse.y)
                knobAt = Qt.point(knob.x, knob.y)
                knob.knobSelect(knob.index)
            }
            onPositionChanged: {
                var at = mapToItem(knob.parent, mouse.x, mouse.y)
                knob.x = knobAt.x + at.x - pressedAt.x
                knob.y = knobAt.y + at.y - pressedAt.y
                settle.restart()
            }
            onClicked: knob.knobSelect(knob.index)
        }
    }

    Timer {
        id: settle
        interval: 100
        onTriggered: knob.knobmove(knob.index, knob.x, knob.y)
    }
}
