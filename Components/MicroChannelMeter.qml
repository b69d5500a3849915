import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import ChannelInfo 1.0
import "../CustomControls"
import "../Components"

// One thin row naming a channel and showing its level: the channel's tag at the left, inset
// from the strip's edge as the strip's other boxes are, and a horizontal meter filling the
// rest. The tag is taller than the row and hangs below it; the meter is centred on the row.
Item {
    id: microRootItem

    property string text: ""
    property alias meter: chMeter

    width: parent ? parent.width : 0
    height: 17 * scaleFactor

    ChannelLabel {
        id: channelLabel
        objectName: "memberTag"
        anchors.left: parent.left
        anchors.leftMargin: 5 * scaleFactor
        text: microRootItem.text
    }

    Meter {
        id: chMeter
        orientation: Qt.Horizontal
        width: microRootItem.width - channelLabel.width - channelLabel.anchors.leftMargin - 10 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 5 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
    }
}
