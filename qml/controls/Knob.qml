import QtQuick 2.6

// The marker of one equaliser band on the equaliser graph: a disc centred on the item's (x, y),
// the band's point, carrying the band's number. It never moves itself: its creator places it
// and sets visible and isCurrent. A press or a click selects the band (knobSelect); a drag
// reports the position proposed for the knob's centre (knobmove), at most once per
// moveInterval and always once after the last move.
//
// The graph item creates knobs under the engine's root context, so a knob reads only its own
// members and the published appState, mixerModel and screenInfo.
Item {
    id: root
    objectName: "knob"

    property int index: 0
    property color hiText: "white"
    property color loText: "#32B5E4"
    property color hiBorder: "#32B5E4"
    property color loBorder: Qt.darker("#32B5E4", 2)
    property color hiFill: "#095571"
    property color loFill: "#213746"
    property bool isCurrent: false
    property bool visibleIndex: false
    // The graph's bypass state; the look does not depend on it.
    property bool isBypassed: false
    property real visibleRatio: 1
    // Throttling of knobmove while the pointer moves, in milliseconds.
    property alias moveInterval: knobUpdateTimer.interval

    signal knobmove(int index, real knobX, real knobY)
    signal knobSelect(int index)
    signal mousePressed()
    signal mouseReleased()

    function buttonText() {
        if (appState.inMixerMode && index === 4)
            return "HPF"
        if (appState.inMixerMode && index === 5)
            return "DS"
        return index + 1
    }

    width: parent ? Math.max(visibleRatio * 30, Math.min(parent.width, parent.height) * 0.1) : 0
    height: width

    onMousePressed: mixerModel.mouseActive = true
    onMouseReleased: mixerModel.mouseActive = false

    Rectangle {
        id: disc
        objectName: "disc"
        width: root.width
        height: root.height
        anchors.horizontalCenter: root.horizontalCenter
        anchors.horizontalCenterOffset: -0.5 * root.width
        anchors.verticalCenter: root.verticalCenter
        anchors.verticalCenterOffset: -0.5 * root.height
        color: root.isCurrent ? root.hiFill : root.loFill
        radius: Math.min(width, height) * 0.5
        border.width: screenInfo.scaleFactor * 2
        border.color: root.isCurrent ? root.hiBorder : root.loBorder

        Text {
            objectName: "label"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.buttonText()
            color: root.isCurrent ? root.hiText : root.loText
            visible: root.visibleIndex
            font.pointSize: root.visibleRatio * 9
        }

        BallisticsArea {
            id: mouseArea
            objectName: "knobArea"
            target: root
            isBallisticsMode: false
            propagateComposedEvents: true
            drag.axis: Drag.XAndYAxis
            onPressed: {
                root.mousePressed()
                root.knobSelect(root.index)
            }
            onReleased: root.mouseReleased()
            onClicked: root.knobSelect(root.index)
            onInternalPositionChanged: {
                if (!knobUpdateTimer.running)
                    knobUpdateTimer.start()
            }

            Timer {
                id: knobUpdateTimer
                interval: 100
                repeat: false
                running: false
                onTriggered: root.knobmove(root.index, mouseArea.targetx, mouseArea.targety)
            }
        }
    }
}
