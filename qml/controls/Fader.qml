import QtQuick 2.6
import DvControls 1.0

// A one-axis fader: a slot, a travel fill on the low side of the handle and a round handle with
// a halo, vertical (orientation 0) or horizontal (1).
//
// Two normalised values: normInternalVal is what the user's drag proposes; normExternalVal is
// what the owner sets from its model, and it alone places the handle and gives displayVal (by a
// linear, logarithmic or inverse law). In loudspeaker mode the owner writes its model from
// normInternalVal and normExternalVal from the model's report; in mixer mode the fader copies
// the internal value into the external one itself.
//
// Needs `sliderWidth` (the slot's thickness) from the enclosing scope, and appState and
// mixerModel from the context.
Rectangle {
    id: root

    property int orientation: 0
    property real handleWidth: 0
    property real handleHeight: 0
    property color handleColor: isBypassed ? Qt.darker("#33B5E5") : "#33B5E5"
    property color slotBackground: "black"
    property real displayVal: 0
    property real normInternalVal: 0
    property real normExternalVal: 0
    property real maxDisplayVal: 0
    property real minDisplayVal: 0
    property real minNormVal: 0
    property real maxNormVal: 1
    property bool isBypassed: false
    property bool showHandleTravel: true
    property color travelColor: isBypassed ? Qt.darker("#33B5E5") : "#33B5E5"
    property real handleCenter: orientation === 0 ? handle.y + 0.5 * handle.height
                                                  : handle.x + 0.5 * handle.width
    property bool refToCenter: false
    property int type: 0
    property bool isLinear: type == 0
    property bool isLogarithmic: type == 1
    property bool isInverseLaw: type == 2
    readonly property real minX: orientation === 1 ? 0 : -1000000
    property real maxX: orientation === 1 ? width - handleHeight : 1000000
    readonly property real minY: orientation === 0 ? 0 : -100000
    readonly property real maxY: orientation === 0 ? height - handle.height : 100000
    readonly property real maxCoord: orientation === 0 ? maxY : maxX
    readonly property real minCoord: orientation === 0 ? minY : minX

    // Exposed for tests and owners that place things beside the handle.
    readonly property alias handleItem: handle
    readonly property alias dragArea: idBallistics

    signal mousePressed()
    signal mouseReleased()

    // The external value as a fraction of the span; 0 for an empty span, which has no
    // positions to speak of.
    function externalFraction() {
        var span = maxNormVal - minNormVal
        return span !== 0 ? normExternalVal / span : 0
    }

    // Low end at the bottom of a vertical fader whenever the display runs upwards.
    function upwards() {
        return maxDisplayVal > minDisplayVal || isInverseLaw
    }

    function xPosition() {
        if (orientation !== 1)
            return 0
        return (maxX - minX) * externalFraction() + minX
    }

    function yPosition() {
        if (orientation !== 0)
            return 0
        var p = externalFraction()
        if (upwards())
            p = 1 - p
        return p * (maxY - minY) + minY
    }

    function displayValFromExternalNormlVal() {
        var x = externalFraction()
        if (isLinear) {
            if (maxDisplayVal > minDisplayVal)
                x = 1 - x
            return maxDisplayVal - x * (maxDisplayVal - minDisplayVal)
        }
        if (isLogarithmic)
            return Math.pow(10, minDisplayVal + x * (maxDisplayVal - minDisplayVal))
        // Inverse law: 1 / x between maxDisplayVal (low) and minDisplayVal (high); at x = 0 the
        // quotient is unbounded and the upper bound holds.
        var inverse = x !== 0 ? 1 / x : minDisplayVal
        return Math.max(maxDisplayVal, Math.min(inverse, minDisplayVal))
    }

    // The drag's proposal as a normalised value; a travel of no length proposes nothing.
    function internalFromProposal() {
        var travel = maxCoord - minCoord
        if (!(travel > 0))
            return
        var k = (maxNormVal - minNormVal) / travel
        var value
        if (orientation === 1) {
            value = k * (idBallistics.targetx - minCoord)
        } else if (upwards()) {
            value = 1 - k * (idBallistics.targety - minCoord)
        } else {
            value = k * (idBallistics.targety - minCoord)
        }
        // A drag that ends where an earlier one left the internal value, while the handle shows
        // another value, is still a proposal: announce it although the property is unchanged.
        if (value === normInternalVal && value !== normExternalVal)
            normInternalValChanged()
        else
            normInternalVal = value
    }

    color: "transparent"

    // Placing the handle ends its position binding: from then on it moves only here (and, for a
    // horizontal fader, when its travel changes). The cross axis stays with the anchor.
    onNormExternalValChanged: {
        if (orientation === 1)
            handle.x = xPosition()
        else
            handle.y = yPosition()
        displayVal = displayValFromExternalNormlVal()
    }
    onNormInternalValChanged: {
        if (appState.inMixerMode)
            normExternalVal = normInternalVal
    }
    // A change of the travel re-places the handle for the current external value.
    onMaxXChanged: {
        if (orientation === 1)
            handle.x = xPosition()
    }
    onMaxYChanged: {
        if (orientation === 0)
            handle.y = yPosition()
    }
    onMousePressed: mixerModel.mouseActive = true
    onMouseReleased: mixerModel.mouseActive = false
    Component.onCompleted: displayVal = displayValFromExternalNormlVal()

    Rectangle {
        id: vertslot
        objectName: "vertslot"
        visible: root.orientation === 0
        width: sliderWidth
        height: parent.height - handle.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 0.5 * handle.height
        color: root.slotBackground
    }

    Rectangle {
        id: vertSlotTravel
        objectName: "vertSlotTravel"
        visible: root.orientation === 0 && root.showHandleTravel
        width: sliderWidth
        height: vertslot.height - root.handleCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: vertslot.bottom
        color: root.travelColor
    }

    Rectangle {
        id: horizslot
        objectName: "horizslot"
        visible: root.orientation === 1
        width: parent.width - handle.width
        height: sliderWidth
        anchors.centerIn: parent
        color: root.slotBackground
    }

    Rectangle {
        id: horizSlotTravel
        objectName: "horizSlotTravel"
        visible: root.orientation === 1 && root.showHandleTravel
        height: sliderWidth
        anchors.left: horizslot.left
        anchors.right: handle.left
        anchors.verticalCenter: parent.verticalCenter
        color: root.travelColor
    }

    Rectangle {
        id: handle
        objectName: "handle"
        width: root.orientation === 0 ? root.handleWidth : root.handleHeight
        height: root.orientation === 0 ? root.handleHeight : root.handleWidth
        x: root.xPosition()
        y: root.yPosition()
        anchors.horizontalCenter: root.orientation === 0 ? parent.horizontalCenter : undefined
        anchors.verticalCenter: root.orientation === 1 ? parent.verticalCenter : undefined
        color: root.handleColor
        radius: root.handleWidth

        HandleHalo {
            tint: root.handleColor
        }

        BallisticsArea {
            id: idBallistics
            objectName: "faderArea"
            target: handle
            isBallisticsMode: false
            drag.axis: root.orientation === 0 ? Drag.YAxis : Drag.XAxis
            drag.minimumX: root.minX
            drag.maximumX: root.maxX
            drag.minimumY: root.minY
            drag.maximumY: root.maxY
            onPressed: root.mousePressed()
            onReleased: root.mouseReleased()
            onInternalPositionChanged: root.internalFromProposal()
        }
    }
}
