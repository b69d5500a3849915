import QtQuick 2.6

// The mini mode cell of the media player: the player model (not the row's channel), "PLAYER".
// The mute shows the player's main-mix mute, or in aux-send mode its send mute, and writes
// only what the user's tap toggled.
MiniModeStereoCell {
    id: miniModePlayerInInfo
    objectName: "miniModePlayerInInfo"

    channelInfoImgSrc: "qrc:///Icons/MusicPlayer.png"
    labelText: "PLAYER"
    source: mediaPlayer

    Binding {
        target: miniModePlayerInInfo.muteButton
        property: "checked"
        value: mixerModel.auxSendMode ? mediaPlayer.auxSendMute : mediaPlayer.mute
    }
    Connections {
        target: miniModePlayerInInfo.muteButton
        function onClicked() {
            if (mixerModel.auxSendMode)
                mediaPlayer.auxSendMute = miniModePlayerInInfo.muteButton.checked
            else
                mediaPlayer.mute = miniModePlayerInInfo.muteButton.checked
        }
    }
}
