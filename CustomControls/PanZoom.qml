import QtQuick 2.6
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0

// Pan or balance control of a mixer strip: a small, passive pan control, and an enlarged
// one centred on the same spot that takes the drag. While the enlarged one is held it moves
// into the window's content, above the neighbouring strips, and shows in a dark box.
Item {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0.1
    property alias panControl: panCtrlZoomed
    property alias position: panCtrlZoomed.position

    width: 75 * scaleFactor
    height: 52 * scaleFactor

    Item {
        id: background
        objectName: "panZoomOverlay"
        width: 172 * scaleFactor
        height: 86 * scaleFactor
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        z: 2000
        opacity: panCtrlZoomed.mousePressed ? 1 : 0

        Rectangle {
            id: bkRect
            anchors.fill: parent
            color: "#000000"
            radius: 8
            opacity: 0.5
            border.width: 1
            border.color: "#000000"
            // Drawn only while held: the hidden box costs the frames of its strip nothing.
            visible: panCtrlZoomed.mousePressed
        }
        Rectangle {
            visible: panCtrlZoomed.mousePressed
            anchors.fill: parent
            color: "transparent"
            radius: bkRect.radius
            border.width: 1
            border.color: "#000000"
        }
        // The shadow shows only with the box, while the control is held: made then, it costs
        // the idle strips nothing.
        Loader {
            objectName: "panZoomShadow"
            anchors.fill: bkRect
            active: panCtrlZoomed.mousePressed
            sourceComponent: Component {
                DropShadow {
                    source: bkRect
                    horizontalOffset: 0
                    verticalOffset: 10
                    radius: 13
                    spread: 0
                    color: "#000000"
                    opacity: 0.35
                }
            }
        }

        PanControl {
            id: panCtrlZoomed
            objectName: "panCtrlZoomed"
            zoom: true
            faceShown: mousePressed
            width: 129 * scaleFactor
            height: 70 * scaleFactor
            anchors.centerIn: parent
            from: root.from
            to: root.to
            value: root.value
            stepSize: root.stepSize

            onMousePressedChanged: {
                var point
                if (mousePressed) {
                    point = root.mapToItem(rootWindow.contentItem, background.x, background.y)
                    background.parent = rootWindow.contentItem
                } else {
                    point = rootWindow.contentItem.mapToItem(root, background.x, background.y)
                    background.parent = root
                }
                background.x = point.x
                background.y = point.y
            }
        }
    }

    PanControl {
        id: panCtrl
        objectName: "panCtrl"
        anchors.fill: parent
        from: root.from
        to: root.to
        stepSize: root.stepSize
        value: panCtrlZoomed.value
        label: panCtrlZoomed.label
        enabled: false
        opacity: panCtrlZoomed.mousePressed ? 0 : 1
    }
}
