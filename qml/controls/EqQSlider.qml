import QtQuick 2.6
import DvControls 1.0

// The Q (band width) control of the equaliser: two handles in a slot that move mirror-wise
// towards the middle (narrow band, normVal 1) or to the ends (wide band, normVal 0), joined by
// a connector. Either handle drags both. Reads `scaleFactor` and `sliderWidth` from the
// enclosing scope.
Item {
    id: root

    property color slotBackground: "black"
    property real handleSize: orientation === 0 ? handleWidth : handleHeight
    property color handleColor: isBypassed ? Qt.darker("#33B5E5") : "#33B5E5"
    property color handleBorderColor: isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
    property real normVal: 0
    readonly property real minX: 0
    readonly property real maxXl: width * 0.5 - handleSize
    readonly property real minXr: width * 0.5 + scaleFactor * 6
    readonly property real maxX: width - handleSize
    property bool isBypassed: false
    property int orientation: 0
    property real handleWidth: 0
    property real handleHeight: 0

    readonly property alias leftHandle: handleleft
    readonly property alias rightHandle: handleright

    signal mousePressed()
    signal mouseReleased()

    function xLeftPosition() {
        return normVal * maxXl
    }

    function xRightPosition() {
        return minXr + (maxX - minXr) * (1 - normVal)
    }

    // A proposal of either drag area as a value; a side with no travel proposes nothing.
    function fromLeft(x) {
        if (maxXl > 0)
            normVal = x / maxXl
    }

    function fromRight(x) {
        if (maxX - minXr > 0)
            normVal = 1 - (x - minXr) * (1 / (maxX - minXr))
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
        anchors.left: handleleft.right
        anchors.right: handleright.left
        height: sliderWidth
        anchors.verticalCenter: parent.verticalCenter
        color: root.handleBorderColor
    }

    Rectangle {
        id: handleleft
        objectName: "handleleft"
        x: root.xLeftPosition()
        width: root.orientation === 0 ? root.handleWidth : root.handleHeight
        height: root.orientation === 0 ? root.handleHeight : root.handleWidth
        radius: root.handleWidth
        anchors.horizontalCenter: root.orientation === 0 ? parent.horizontalCenter : undefined
        anchors.verticalCenter: root.orientation === 1 ? parent.verticalCenter : undefined
        color: root.handleColor

        HandleHalo { tint: root.handleColor }

        BallisticsArea {
            objectName: "leftArea"
            target: parent
            enabled: root.enabled
            isBallisticsMode: false
            drag.axis: Drag.XAxis
            drag.minimumX: root.minX
            drag.maximumX: root.maxXl
            onPressed: root.mousePressed()
            onReleased: root.mouseReleased()
            onInternalPositionChanged: root.fromLeft(targetx)
        }
    }

    Rectangle {
        id: handleright
        objectName: "handleright"
        x: root.xRightPosition()
        width: handleleft.width
        height: handleleft.height
        radius: root.handleWidth
        anchors.horizontalCenter: root.orientation === 0 ? parent.horizontalCenter : undefined
        anchors.verticalCenter: root.orientation === 1 ? parent.verticalCenter : undefined
        color: root.handleColor

        HandleHalo { tint: root.handleColor }

        BallisticsArea {
            objectName: "rightArea"
            target: parent
            enabled: root.enabled
            isBallisticsMode: false
            drag.axis: Drag.XAxis
            drag.minimumX: root.minXr
            drag.maximumX: root.maxX
            onPressed: root.mousePressed()
            onReleased: root.mouseReleased()
            onInternalPositionChanged: root.fromRight(targetx)
        }
    }
}
