import QtQuick 2.6
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0

// Input gain knob of the channel strips: a small dial that shows the value, and an enlarged
// one on a dark disc, with a caption and a value label, that takes the drag. While the
// enlarged one is held the disc moves into the window's content, above the page.
Item {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0.1
    property string displayValue: dialControlZoomed.value.toFixed(2)
    property string controlName: "Preamp"
    property string units: ""
    property alias position: dialControlZoomed.position

    width: 75 * scaleFactor
    height: 52 * scaleFactor

    Item {
        id: background
        objectName: "dialZoomOverlay"
        width: 188 * scaleFactor
        height: 188 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        z: 2000
        opacity: dialControlZoomed.mousePressed ? 1 : 0

        Rectangle {
            id: valueLabel
            objectName: "valueLabel"
            width: 99 * scaleFactor
            height: 31 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            radius: 8
            color: "#32B5E4"
            border.width: 1
            border.color: "#095571"
            clip: true
            visible: dialControlZoomed.mousePressed

            Text {
                objectName: "valueText"
                anchors.centerIn: parent
                color: "#1F2C41"
                font.pixelSize: 20 * fontFactor
                text: root.displayValue + " " + root.units
            }
        }

        // The shadow shows only with the disc, while the dial is held: made then, it costs
        // the idle strips nothing.
        Loader {
            objectName: "dialZoomShadow"
            anchors.fill: content
            active: dialControlZoomed.mousePressed
            sourceComponent: Component {
                DropShadow {
                    source: content
                    horizontalOffset: 0
                    verticalOffset: 10
                    radius: 13
                    spread: 0
                    color: Qt.rgba(0, 0, 0, 0.35)
                }
            }
        }

        Rectangle {
            id: content
            width: 188 * scaleFactor
            height: 188 * scaleFactor
            radius: width
            // Drawn only while held: the hidden disc costs the frames of its strip nothing.
            color: dialControlZoomed.mousePressed ? Qt.rgba(0, 0, 0, 0.5) : "transparent"
            border.width: dialControlZoomed.mousePressed ? 1 : 0
            border.color: "#000000"
            clip: true

            DialControl {
                id: dialControlZoomed
                objectName: "dialControlZoomed"
                anchors.centerIn: parent
                width: 111
                height: 109
                zoom: true
                faceShown: mousePressed
                from: root.from
                to: root.to
                value: root.value
                stepSize: root.stepSize

                onMousePressedChanged: {
                    var point
                    if (mousePressed) {
                        point = root.mapToItem(rootWindow.contentItem, background.x, background.y)
                        background.parent = rootWindow.contentItem
                        background.x = point.x
                        background.y = point.y
                        console.log("newX: " + background.x + " newY " + background.y)
                    } else {
                        console.log("oldX: " + background.x + " oldY " + background.y)
                        point = rootWindow.contentItem.mapToItem(root, background.x, background.y)
                        background.parent = root
                        background.x = point.x
                        background.y = point.y
                    }
                }
            }

            Text {
                visible: dialControlZoomed.mousePressed
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 9 * scaleFactor
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                text: root.controlName
            }
        }
    }

    DialControl {
        id: dialControl
        objectName: "dialControl"
        anchors.fill: parent
        from: root.from
        to: root.to
        stepSize: root.stepSize
        value: dialControlZoomed.value
        enabled: false
        opacity: dialControlZoomed.mousePressed ? 0 : 1
    }
}
