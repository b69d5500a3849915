import QtQuick 2.6
import QtQuick.Controls 2.0
import "../CustomControls"
import "../Components"

// The row of a view group: the group's master strip and, unfolded by its button, the member
// channels as ordinary input strips. A member moved on its own makes the group recompute its
// fader and the members' distances below it; the members' moves that the held group fader
// causes do not.
Item {
    id: groupRootItem

    property bool expanded: false
    // Whether the meters follow their levels; the members' only while they are unfolded.
    property bool metersShown: true

    height: parent ? parent.height : 0
    width: grpMaster.width + grpChannelItem.width

    Image {
        id: grpStrip
        objectName: "grpStrip"
        source: "qrc:///Icons/Icon_Group_Strip.png"
        height: parent.height
        anchors.right: parent.right
        anchors.rightMargin: 10 * scaleFactor
        visible: !groupRootItem.expanded
        z: grpChannels.z + 100
    }

    GroupMaster {
        id: grpMaster
        objectName: "grpMaster"
        expanded: groupRootItem.expanded
        metersShown: groupRootItem.metersShown

        function recalculateGRatio() {
            groupModel.recalculateGRatio()
        }
    }

    // The fold button stands on the group's own strip, beside its icon, folded and unfolded:
    // at the row's end it lay over the last member's header.
    Image {
        id: grpExpCollapse
        objectName: "grpExpCollapse"
        height: 45 * scaleFactor
        width: height
        anchors.top: parent.top
        anchors.topMargin: 112 * scaleFactor
        anchors.right: grpMaster.right
        anchors.rightMargin: 15 * scaleFactor
        z: grpChannels.z + 100
        source: groupRootItem.expanded ? "qrc:///Icons/Icon_CollapseGrp.png" : "qrc:///Icons/Icon_ExpandGrp.png"

        MouseArea {
            anchors.fill: parent
            onClicked: groupRootItem.expanded = !groupRootItem.expanded
        }
    }

    Item {
        id: grpChannelItem
        objectName: "grpChannelItem"
        anchors.left: grpMaster.right
        height: parent.height
        width: childrenRect.width
        visible: grpChannels.width !== 0
        opacity: visible ? 1 : 0

        ListView {
            id: grpChannels
            objectName: "grpChannels"
            orientation: ListView.Horizontal
            model: groupModel
            interactive: false
            // Every member strip is made, so the list can be as wide as all of them.
            cacheBuffer: 10000
            spacing: Math.max(1, scaleFactor)
            height: parent.height
            width: groupRootItem.expanded ? contentWidth : 0
            opacity: groupRootItem.expanded ? 1 : 0

            delegate: ChannelDelegate {
                id: cd
                metersShown: groupRootItem.metersShown && groupRootItem.expanded

                Connections {
                    target: cd.chControl.fader
                    function onValueChanged() {
                        if (!grpMaster.groupMasterFader.pressed)
                            grpMaster.recalculateGRatio()
                    }
                }
            }
        }
    }
}
