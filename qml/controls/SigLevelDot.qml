import QtQuick 2.6
import DvControls 1.0

// A round signal dot centred on the point where its user places the item: light blue, or
// dark blue while bypassed.
Rectangle {
    id: root
    objectName: "siglvldot"

    property bool isBypassed: false

    width: 15 * qResolution.visibleRatio
    height: 15 * qResolution.visibleRatio
    color: "transparent"

    Rectangle {
        objectName: "dot"
        width: root.width
        height: root.height
        radius: width / 2
        color: root.isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
        anchors.centerIn: root
        anchors.horizontalCenterOffset: -0.5 * root.width
        anchors.verticalCenterOffset: -0.5 * root.height
    }
}
