import QtQuick 2.6

// A dashed rectangular outline: four thin strips along the sides, each with short dashes
// spread evenly over its length. It has no input.
Rectangle {
    id: root

    property real lineWidth: 1
    property real lineLength: 4
    property real lineSpacing: 4
    property color dotColor: "#D1D1D1"
    property real scalingFactor: 1

    width: 300
    height: 150
    color: "transparent"
    smooth: true
    antialiasing: true

    DottedBorderStrip {
        id: leftBorder
        objectName: "leftBorder"
        vertical: true
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        length: leftBorder.height
    }
    DottedBorderStrip {
        objectName: "rightBorder"
        vertical: true
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        length: leftBorder.height
    }
    DottedBorderStrip {
        id: topBorder
        objectName: "topBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        length: topBorder.width
    }
    DottedBorderStrip {
        id: bottomBorder
        objectName: "bottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        length: topBorder.width
    }
}
