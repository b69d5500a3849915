import QtQuick 2.6
import DvControls 1.0

// The grey brand plate on a loudspeaker picture: at the bottom centre, or turned by 90
// degrees at the middle of the right edge.
Rectangle {
    id: idRoot

    property real size: 8 * qResolution.visibleRatio
    property real marginSize: Math.max(7 * qResolution.visibleRatio, 0.5 * size)
    property bool isRotated: false

    // Ties the plate to the right edge (turned) or to the bottom edge, never to both.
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
    color: QmlColors.gray100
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
