import QtQuick 2.6
import "qrc:///CustomControls"

// The mini mode cell of a group: a header with the group's own mute and a coloured underline,
// and below it one channel cell per member, side by side. The row's `groupModel` gives the
// members and the group mute.
Item {
    id: groupRootItem

    readonly property QtObject group: groupModel

    width: miniModeGrpChannelItem.width
    height: 450 * scaleFactor

    Rectangle {
        id: grpInfo
        width: parent.width
        height: 50 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 2 * scaleFactor
        color: "transparent"

        Rectangle {
            id: grpInfoImgRect
            width: grpInfo.width - 10 * scaleFactor
            height: 35 * scaleFactor
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"

            Text {
                id: grpName
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Group")
                color: "#657280"
                font.family: "HelveticaNeue-Light"
                font.pixelSize: 14 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            ImageButton {
                id: grpMuteBtn
                objectName: "grpMuteBtn"
                width: 35 * scaleFactor
                height: 35 * scaleFactor
                anchors.right: parent.right
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
                onCheckedChanged: groupRootItem.group.mute = checked
            }

            Binding {
                target: grpMuteBtn
                property: "checked"
                value: groupRootItem.group.mute
            }
        }

        Hairline {
            id: clrRect
            width: grpInfo.width - 5 * scaleFactor
            height: 2 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#095571"
        }
    }

    Item {
        id: miniModeGrpChannelItem
        objectName: "miniModeGrpChannelItem"

        property real delegateWidth: 70 * scaleFactor
        property real delegateHeight: 395 * scaleFactor
        readonly property int members: miniModeGrpChInfoRepeater.count

        height: delegateHeight
        width: members > 0 ? 5 * scaleFactor + members * delegateWidth + (members - 1) * miniModeGrpChnnels.spacing : 0
        anchors.bottom: parent.bottom

        Flow {
            id: miniModeGrpChnnels
            width: parent.width
            height: parent.height
            spacing: 5 * scaleFactor

            Repeater {
                id: miniModeGrpChInfoRepeater
                model: groupRootItem.group
                delegate: MiniModeMemberCell {
                    width: miniModeGrpChannelItem.delegateWidth
                    height: miniModeGrpChannelItem.delegateHeight
                }
            }
        }
    }
}
