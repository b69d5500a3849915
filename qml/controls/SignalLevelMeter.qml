import QtQuick 2.6
import DvControls 1.0

// A vertical level meter with rounded ends: the lower `level` fraction of the bar shows a
// gradient as tall as the whole bar (green at the bottom, yellow a quarter from the top, red
// at the top), so the colour at the bar's top tells how close the level is to full scale.
Rectangle {
    id: root

    property color backgndColor: QmlColors.gray45
    property real level: 0
    // Accepted for the hosts that dim their controls; the meter looks the same.
    property bool isBypassed: false

    readonly property real shownLevel: Math.max(0, Math.min(1, level))

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: width / 2
    color: backgndColor
    clip: true

    Item {
        id: window
        objectName: "levelWindow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.height * root.shownLevel
        clip: true

        Rectangle {
            width: root.width
            height: root.height
            anchors.bottom: parent.bottom
            radius: root.radius
            gradient: Gradient {
                GradientStop { position: 0; color: QmlColors.red }
                GradientStop { position: 0.24; color: QmlColors.yellow }
                GradientStop { position: 1; color: QmlColors.green }
            }
        }
    }
}
