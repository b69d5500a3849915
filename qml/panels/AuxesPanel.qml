import QtQuick 2.6
import DvControls 1.0
import "../channelstrips"
import "../controls"

// The aux masters of the older mixer, two by two: one pair for every two aux buses of the
// connected mixer, read when the panel is made. The panel fills its parent.
Item {
    id: auxMasters

    property real channelWidth: 0.125 * width
    property int numAuxPair: mixerModel.numAux * 0.5
    property real channelSpacing: 0.005 * width

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Row {
        id: channels
        objectName: "channels"
        width: auxMasters.channelWidth * mixerModel.numAux
        height: auxMasters.height
        spacing: auxMasters.channelSpacing
        anchors.horizontalCenter: auxMasters.horizontalCenter

        Repeater {
            objectName: "pairs"
            model: auxMasters.numAuxPair
            AuxChannelPair {
                width: 2 * auxMasters.channelWidth + auxMasters.channelSpacing
                height: channels.height
                channelStart: 2 * index
            }
        }
    }
}
