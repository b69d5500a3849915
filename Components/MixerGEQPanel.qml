import QtQuick 2.6

// A mixer input channel's graphic equaliser page: the ON/OFF switch of the channel's
// equaliser bypass at the top right and, below it, the 31-band bar graph, full height only
// while `expanded`. The channel is `mixerChModel` of the host's scope. Dragging a band moves
// it on screen only: the graph's reports are not stored anywhere.
Rectangle {
    id: geqRect

    property int bandCount: 31
    property bool expanded: false

    anchors.fill: parent
    radius: 10 * scaleFactor
    color: "#061623"

    Item {
        id: bypassItem
        objectName: "bypassItem"
        width: bypass.width + 20 * scaleFactor
        height: bypass.height
        anchors.top: parent.top
        anchors.topMargin: 21 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 11 * scaleFactor

        EqOnOffSwitch {
            id: bypass
            objectName: "bypass"
            anchors.right: parent.right
            anchors.rightMargin: 5 * scaleFactor
            anchors.top: parent.top
            visible: geqGraph.visible
            bypassed: mixerChModel ? mixerChModel.eqBypass : false
            onToggled: {
                if (mixerChModel)
                    mixerChModel.setEqBypass(!mixerChModel.eqBypass)
            }
        }
    }

    GEQGraph {
        id: geqGraph
        objectName: "geqGraph"
        anchors.left: parent.left
        anchors.leftMargin: 21 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 21 * scaleFactor
        anchors.top: bypassItem.bottom
        anchors.topMargin: 21 * scaleFactor
        height: geqRect.expanded ? 500 * scaleFactor : 0
        color: "black"
        opacity: 0.6
        border.width: Math.max(1, 2 * scaleFactor)
        border.color: "#095571"
        bandCount: geqRect.bandCount
    }
}
