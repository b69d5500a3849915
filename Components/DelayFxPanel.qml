import QtQuick 2.6

// The effects tab's send tile of slot 2: the channel's `fxDelay` and `fxDelayMute`.
FxSendTile {
    id: delayRect

    property alias delayButton: delayRect.button

    signal delayClicked()

    objectName: "delayRect"
    slotIndex: 1
    levelMember: "fxDelay"
    muteMember: "fxDelayMute"
    checkedTextColor: "#FFFFFF"
    button.objectName: "delayButton"
    button.checked: false
    muteButton.objectName: "delayMuteBtn"
    slider.objectName: "delaySlider"
    updateTimer.objectName: "delayUpdateTimer"
    onSelectRequested: delayClicked()
}
