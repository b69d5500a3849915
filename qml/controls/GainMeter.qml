import QtQuick 2.6
import QtGraphicalEffects 1.0

// A static colour bar: red at the top, yellow at a quarter of the height, green at the bottom.
Rectangle {
    id: root

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "red"
    radius: 0.5 * width

    LinearGradient {
        objectName: "gradient"
        anchors.fill: parent
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: "red" }
            GradientStop { position: 0.24; color: "yellow" }
            GradientStop { position: 1; color: "green" }
        }
    }
}
