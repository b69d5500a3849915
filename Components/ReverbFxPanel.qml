import QtQuick 2.6

// The effects tab's send tile of slot 1: the channel's `fxReverb` and `fxReverbMute`.
FxSendTile {
    id: reverbRect

    property alias reverbButton: reverbRect.button

    signal reverbClicked()

    objectName: "reverbRect"
    slotIndex: 0
    levelMember: "fxReverb"
    muteMember: "fxReverbMute"
    checkedTextColor: "white"
    button.objectName: "reverbButton"
    button.checked: true
    muteButton.objectName: "muteBtn"
    slider.objectName: "reverbSlider"
    updateTimer.objectName: "reverbUpdateTimer"
    onSelectRequested: reverbClicked()
}
