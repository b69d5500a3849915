import QtQuick 2.6
import DvControls 1.0
import "qrc:/Components"

// A sideways-scrolling row with one input strip (bound to its row's channel model) for each
// row of the mixer model: eight strips across the width, seven while the mixer is edited. A
// strip being dragged marks the row it would take in `hoverSlotIndex`; the strip in that row
// makes room for it.
Item {
    id: mixerChannels

    property bool flickable: true
    property int curIndex: 0

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: parent ? 0.01 * parent.width : 0

    ListView {
        id: scrollView
        objectName: "scrollView"

        property real itemWidth: (mixerModel.editMixer ? 0.143 : 0.125) * width
        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1

        width: mixerChannels.width
        height: mixerChannels.height
        model: mixerModel
        delegate: channelDelegate
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    Component {
        id: channelDelegate

        Rectangle {
            id: cell
            objectName: "qmlMixerChannelRectangle"
            width: channel.visible ? scrollView.itemWidth : 0
            height: 0.98 * scrollView.height
            // Bottom edge 0.01 of the list's height above the list's bottom.
            y: 0.99 * scrollView.height - height
            color: "transparent"

            ChannelDelegate {
                id: channel
                objectName: "channel"
                height: cell.height
                z: scrollView.z + 2
                anchors.left: cell.left
                anchors.leftMargin: scrollView.hoverSlotIndex === index ? 0.33 * cell.width : 0
            }
        }
    }
}
