import QtQuick 2.6
import DvControls 1.0
import "../channelstrips"

// The four group strips of the older mixer, for groups 1 to 4 of the mixer model. The panel
// fills its parent.
Item {
    id: groupChannels

    property real channelWidth: 0.125 * width
    // The mixer's group models in group order; a group without one gets a strip without a model.
    readonly property var groupModels: mixerModel.groupChannels()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Row {
        id: channels
        objectName: "channels"
        width: 4 * groupChannels.channelWidth
        height: groupChannels.height
        spacing: 0.02 * groupChannels.width
        anchors.horizontalCenter: groupChannels.horizontalCenter

        GroupChannel { id: grp1; objectName: "grp1"; width: groupChannels.channelWidth; height: channels.height; channel: 1; grpModel: groupChannels.groupModels[0] }
        GroupChannel { id: grp2; objectName: "grp2"; width: groupChannels.channelWidth; height: channels.height; channel: 2; grpModel: groupChannels.groupModels[1] }
        GroupChannel { id: grp3; objectName: "grp3"; width: groupChannels.channelWidth; height: channels.height; channel: 3; grpModel: groupChannels.groupModels[2] }
        GroupChannel { id: grp4; objectName: "grp4"; width: groupChannels.channelWidth; height: channels.height; channel: 4; grpModel: groupChannels.groupModels[3] }
    }
}
