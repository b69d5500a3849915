import QtQuick 2.6
import QtGraphicalEffects 1.0

// The dark rounded panel with a soft shadow below it, behind the message popups and the tour's
// tip bubble. It is opaque: nothing of what the popup covers shows through its text. Named by its address where it is made, its shadow's types are read only
// when a first panel shows.
Item {
    property alias panelName: panel.objectName
    property alias samples: shadow.samples

    Rectangle {
        id: panel
        anchors.fill: parent
        color: "#000000"
        radius: 15
    }
    DropShadow {
        id: shadow
        anchors.fill: panel
        source: panel
        radius: panel.radius
        color: Qt.rgba(0, 0, 0, 0.35)
        spread: 0
        horizontalOffset: 0
        verticalOffset: 10
        opacity: 0.5
    }
}
