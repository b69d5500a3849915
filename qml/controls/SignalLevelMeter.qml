import QtQuick 2.6
import DvControls 1.0

// A vertical pill-shaped level meter: over the background a bar rises from the bottom to
// `level` (0 to 1) of the height. The bar is cut from a fixed gradient, green at the bottom,
// yellow at 0.76 and red at the top, so the colour at its top tells how near full scale the
// level is. No smoothing or peak hold; values outside 0 to 1 are clipped by the window.
Rectangle {
    id: root

    property real level: 0
    property real maxLevel: 1
    property real minLevel: 0
    property color backgndColor: QmlColors.gray45
    property bool isBypassed: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: backgndColor
    radius: width / 2

    Rectangle {
        id: idMaskRectangle
        objectName: "window"
        color: "transparent"
        clip: true
        width: parent.width
        height: Math.max(0, parent.height * root.level)
        anchors.bottom: root.bottom

        Rectangle {
            id: meter
            objectName: "bar"
            width: parent.width
            height: root.height
            anchors.bottom: idMaskRectangle.bottom
            radius: width / 2
            // Top to bottom; a rectangle's own gradient draws alike with every renderer.
            gradient: Gradient {
                GradientStop { position: 0; color: "red" }
                GradientStop { position: 0.24; color: "yellow" }
                GradientStop { position: 1; color: "green" }
            }
        }
    }
}
