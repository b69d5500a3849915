import QtQuick 2.6

// The mini mode cell of the stereo line input: its row's channel model, "LINE IN". The mute
// shows and sets the main-mix mute, or in aux-send mode the send mute; each side gets its line.
MiniModeStereoCell {
    id: miniModeLineInInfo
    objectName: "miniModeLineInInfo"

    readonly property QtObject channel: mixerChannel

    channelInfoImgSrc: "qrc:///Icons/Icon_PairInactive.png"
    labelText: "LINE IN"
    source: channel

    Binding {
        target: miniModeLineInInfo.muteButton
        property: "checked"
        value: miniModeLineInInfo.channel.mute
        when: !mixerModel.auxSendMode
    }
    Binding {
        target: miniModeLineInInfo.muteButton
        property: "checked"
        value: miniModeLineInInfo.channel.auxSendMute
        when: mixerModel.auxSendMode
    }
    Connections {
        target: miniModeLineInInfo.muteButton
        function onCheckedChanged() {
            if (mixerModel.auxSendMode)
                miniModeLineInInfo.channel.auxSendMute = miniModeLineInInfo.muteButton.checked
            else
                miniModeLineInInfo.channel.mute = miniModeLineInInfo.muteButton.checked
        }
    }
}
