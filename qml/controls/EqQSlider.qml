import QtQuick 2.6
import DvControls 1.0

// The Q (band width) control of the equaliser: one handle in a slot, at the left end for the
// widest band (normVal 0) and at the right end for the narrowest (normVal 1), with the slot
// coloured from its left end to the handle. Reads `scaleFactor` and `sliderWidth` from the
// enclosing scope.
Item {
    id: root

    property color slotBackground: "black"
    property real handleSize: orientation === 0 ? handleWidth : handleHeight
    property color handleColor: isBypassed ? Qt.darker("#33B5E5") : "#33B5E5"
    property color handleBorderColor: isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
    property real normVal: 0
    readonly property real minX: 0
    readonly property real maxX: width - handleSize
    property bool isBypassed: false
    property int orientation: 0
    property real handleWidth: 0
    property real handleHeight: 0

    readonly property alias handle: handleItem

    signal mousePressed()
    signal mouseReleased()

    // The handle's x for the current value.
    function xPosition() {
        return minX + normVal * (maxX - minX)
    }

    // A proposal of the drag area as a value; a slot with no travel proposes nothing.
    function fromPosition(x) {
        if (maxX - minX > 0)
            normVal = (x - minX) / (maxX - minX)
    }

    onMousePressed: mixerModel.mouseActive = true
    onMouseReleased: mixerModel.mouseActive = false

    Rectangle {
        id: horizslot
        width: root.width - root.handleSize
        height: sliderWidth
        anchors.centerIn: parent
        color: root.slotBackground
    }

    Rectangle {
        id: connector
        objectName: "connector"
        anchors.left: horizslot.left
        anchors.right: handleItem.horizontalCenter
        height: sliderWidth
        anchors.verticalCenter: parent.verticalCenter
        color: root.handleBorderColor
    }

    Rectangle {
        id: handleItem
        objectName: "handle"
        x: root.xPosition()
        width: root.orientation === 0 ? root.handleWidth : root.handleHeight
        height: root.orientation === 0 ? root.handleHeight : root.handleWidth
        radius: root.handleWidth
        anchors.horizontalCenter: root.orientation === 0 ? parent.horizontalCenter : undefined
        anchors.verticalCenter: root.orientation === 1 ? parent.verticalCenter : undefined
        color: root.handleColor

        HandleHalo { tint: root.handleColor }

        BallisticsArea {
            objectName: "handleArea"
            target: parent
            enabled: root.enabled
            isBallisticsMode: false
            drag.axis: Drag.XAxis
            drag.minimumX: root.minX
            drag.maximumX: root.maxX
            onPressed: root.mousePressed()
            onReleased: root.mouseReleased()
            onInternalPositionChanged: root.fromPosition(targetx)
        }
    }
}
