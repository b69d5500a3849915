import QtQuick 2.6

// The translucent ring round a fader or slider handle: a disc twice the handle's height,
// centred on it, with a thin outline.
Rectangle {
    property color tint: "#33B5E5"

    height: parent ? 2 * parent.height : 0
    width: height
    radius: width
    anchors.centerIn: parent
    color: tint
    opacity: 0.5
    border.width: 1
    border.color: tint

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: 1
        border.color: parent.tint
    }
}
