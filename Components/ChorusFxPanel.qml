import QtQuick 2.6

// The effects tab's send tile of slot 3: the channel's `fxChorus` and `fxChorusMute`.
FxSendTile {
    id: chorusRect

    property alias chorusButton: chorusRect.button

    signal chorusClicked()

    objectName: "chorusRect"
    slotIndex: 2
    levelMember: "fxChorus"
    muteMember: "fxChorusMute"
    checkedTextColor: "#FFFFFF"
    button.objectName: "chorusButton"
    button.checked: false
    muteButton.objectName: "chorusMuteBtn"
    slider.objectName: "chorusSlider"
    updateTimer.objectName: "chorusUpdateTimer"
    onSelectRequested: chorusClicked()
}
