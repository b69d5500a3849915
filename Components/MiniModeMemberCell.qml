import QtQuick 2.6

// A member channel of a group or pair in mini mode: the channel cell bound to the member row's
// `mixerChannel`, always on the main mix's mute and meter; the marker follows the send to the
// selected aux bus in aux-send mode.
MiniModeChannelInfo {
    id: memberCell
    objectName: "miniMemberChannel"

    readonly property QtObject channel: mixerChannel

    channelInfoImgSrc: channel ? channel.imageSource : ""
    colorCoding: channel ? channel.colorCoding : "#FFFFFF"
    channelNumber.text: channel ? "CH " + (channel.channelIndex + 1) : ""
    fader.value: !channel ? 0 : (mixerModel.auxSendMode ? channel.auxSendGain : channel.gain)
    fader.markerColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
    vuMeter.level: !channel || mixerModel.isDisconnected || mixerModel.inOfflineMode ? 0 : channel.vuPostFader
    vuMeterR.visible: false

    Connections {
        target: memberCell.mute
        function onCheckedChanged() {
            if (memberCell.channel)
                memberCell.channel.mute = memberCell.mute.checked
        }
    }

    Binding {
        target: memberCell.mute
        property: "checked"
        value: memberCell.channel ? memberCell.channel.mute : false
    }
}
