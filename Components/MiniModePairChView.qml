import QtQuick 2.6
import "qrc:///CustomControls"

// The mini mode cell of a stereo pair: a header with the pair picture and the pair's own
// mute, a green underline, and the two member channel cells side by side. The row's
// `pairModel` gives the members and the pair mute.
Item {
    id: miniModePairRootItem

    readonly property QtObject pair: pairModel

    width: miniModePairChannelItem.width
    height: 450 * scaleFactor

    Rectangle {
        id: pairInfo
        width: parent.width
        height: 50 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 2 * scaleFactor
        color: "transparent"

        Rectangle {
            id: pairInfoImgRect
            width: 120 * scaleFactor
            height: 35 * scaleFactor
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"

            Image {
                width: 35 * scaleFactor
                height: 35 * scaleFactor
                anchors.left: parent.left
                fillMode: Image.PreserveAspectFit
                source: parent.visible ? "qrc:///Icons/Icon_Pair-Active.png" : ""
                visible: parent.visible
            }

            ImageButton {
                id: pairMuteBtn
                objectName: "pairMuteBtn"
                width: 35 * scaleFactor
                height: 35 * scaleFactor
                anchors.right: parent.right
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
                Component.onCompleted: checked = miniModePairRootItem.pair.mute
                // Writes only what the user's tap toggled.
                onClicked: miniModePairRootItem.pair.mute = checked

                Connections {
                    target: miniModePairRootItem.pair
                    function onMuteChanged() {
                        pairMuteBtn.checked = miniModePairRootItem.pair.mute
                    }
                }
            }
        }

        Rectangle {
            id: clrRect
            width: pairInfo.width - 5 * scaleFactor
            height: 2 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#1E7929"
            opacity: 0.6
        }
    }

    Item {
        id: miniModePairChannelItem
        objectName: "miniModePairChannelItem"

        property real delegateWidth: 70 * scaleFactor
        property real delegateHeight: 395 * scaleFactor
        readonly property int members: miniModePairChInfoRepeater.count

        height: delegateHeight
        width: members > 0 ? members * delegateWidth + (members - 1) * miniModePairChnnels.spacing : 0
        anchors.bottom: parent.bottom

        Flow {
            id: miniModePairChnnels
            width: parent.width
            height: parent.height
            spacing: 5 * scaleFactor

            Repeater {
                id: miniModePairChInfoRepeater
                model: miniModePairRootItem.pair
                delegate: MiniModeMemberCell {
                    width: miniModePairChannelItem.delegateWidth
                    height: miniModePairChannelItem.delegateHeight
                }
            }
        }
    }
}
