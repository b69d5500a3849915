import QtQuick 2.6

// The effects tab's send tile of slot 4: the channel's `fxRoom` and `fxRoomMute`.
FxSendTile {
    id: roomRect

    property alias roomButton: roomRect.button

    signal roomClicked()

    objectName: "roomRect"
    slotIndex: 3
    levelMember: "fxRoom"
    muteMember: "fxRoomMute"
    checkedTextColor: "white"
    button.objectName: "roomButton"
    button.checked: false
    muteButton.objectName: "roomMuteBtn"
    slider.objectName: "roomSlider"
    updateTimer.objectName: "roomUpdateTimer"
    onSelectRequested: roomClicked()
}
