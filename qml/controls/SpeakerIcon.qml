import QtQuick 2.6
import DvControls 1.0

// A small light-grey plate standing for a loudspeaker inside a larger item: docked at the
// middle of the parent's bottom edge, or turned by 90 degrees at the middle of its right edge.
Rectangle {
    id: idRoot

    property int base: parent ? (parent.width + parent.height) * 0.1 : 0
    property real size: 8
    property real marginSize: Math.max(7, size * 0.5)
    property bool isRotated: false

    // Docks at the right edge (turned) or at the bottom edge, with the margin of the moment.
    function dock() {
        if (isRotated) {
            anchors.bottom = undefined
            anchors.bottomMargin = 0
            anchors.horizontalCenter = undefined
            anchors.rightMargin = marginSize
            anchors.right = parent.right
            anchors.verticalCenter = parent.verticalCenter
        } else {
            anchors.right = undefined
            anchors.rightMargin = 0
            anchors.verticalCenter = undefined
            anchors.bottomMargin = marginSize
            anchors.bottom = parent.bottom
            anchors.horizontalCenter = parent.horizontalCenter
        }
    }

    width: size
    height: 0.9 * size
    color: QmlColors.halfWhite
    rotation: isRotated ? 90 : 0
    anchors.bottom: parent.bottom
    anchors.bottomMargin: marginSize
    anchors.horizontalCenter: parent.horizontalCenter

    // Set once the plate has its parent; a change of isRotated before that waits for it.
    property bool complete: false

    onIsRotatedChanged: {
        if (complete)
            dock()
    }
    Component.onCompleted: {
        complete = true
        if (isRotated)
            dock()
    }
}
