import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQml 2.15
import "qrc:///CustomControls"

// One column of a channel's effects tab: the name button of an effects slot, the mute of the
// channel's send to that slot and the send level. The button, the mute and a press on the
// slider ask the tab to select the slot (`selectRequested`); the mute and the level read and
// write the members `muteMember` and `levelMember` of the tab's `mixerChModel`. The tab names
// what its button says. The tile is in one of three states (`slotState`):
//  - Live: the slot's engine is there; the tile takes input.
//  - Waiting: the mixer has not reported the slot's engine (`fxModel`) yet; the tile is dimmed
//    and takes no input.
//  - Empty: the mixer's model has no engine in the slot (a RivoA's fourth); the tile draws its
//    frame alone, no control, and neither reads nor writes the channel's send.
// The four tiles (ReverbFxPanel, DelayFxPanel, ChorusFxPanel, RoomFxPanel) name their slot,
// members, ids and signal over this one.
Rectangle {
    id: tile

    enum SlotState { Live, Waiting, Empty }

    // The slot's engine model, set by the tab; null until the mixer reports the engine.
    property var fxModel
    readonly property bool hasEngine: !!fxModel
    // The slot the tile stands for, 0 to 3.
    property int slotIndex: 0
    readonly property int slotState: slotIndex >= mixerModel.numFxReturns ? FxSendTile.Empty
                                                                          : hasEngine ? FxSendTile.Live : FxSendTile.Waiting
    // Whether the tile shows its controls: in every state but Empty.
    readonly property bool hasControls: slotState !== FxSendTile.Empty
    property alias button: nameButton
    property alias muteButton: muteBtn
    property alias slider: sendSlider
    property alias updateTimer: sendTimer
    property string levelMember
    property string muteMember
    property color checkedTextColor: "#FFFFFF"

    signal selectRequested()

    // Selects the tile unless it is selected already or has no engine to select.
    function select() {
        if (tile.slotState === FxSendTile.Live && nameButton.checked === false) {
            nameButton.checked = true
            tile.selectRequested()
        }
    }

    color: "#040F18"
    radius: 3 * scaleFactor
    enabled: slotState === FxSendTile.Live
    opacity: nameButton.checked && enabled ? 1 : 0.3
    border.width: Math.max(1, scaleFactor)
    border.color: nameButton.checked && enabled ? "#095571" : "transparent"

    ImageButton {
        id: nameButton
        width: 70 * scaleFactor
        height: 44 * scaleFactor
        anchors.top: tile.top
        anchors.topMargin: 10 * scaleFactor
        anchors.horizontalCenter: tile.horizontalCenter
        visible: tile.hasControls
        checkable: true
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.color: checked ? "#095571" : "#082037"
        backgroundRect.border.width: 1
        backgroundRect.border.color: checked ? "transparent" : "#657280"
        buttonText.color: checked ? tile.checkedTextColor : "#657280"
        // The text of a slot without an engine is set smaller, to stand whole in every font.
        buttonText.font.pixelSize: (tile.hasEngine ? 16 : 12) * fontFactor
        buttonText.textFormat: Text.PlainText
        onClicked: {
            checked = true
            tile.selectRequested()
        }
    }

    ImageButton {
        id: muteBtn
        width: 42 * scaleFactor
        height: 42 * scaleFactor
        anchors.top: nameButton.bottom
        anchors.topMargin: 30 * scaleFactor
        anchors.horizontalCenter: tile.horizontalCenter
        visible: tile.hasControls
        checkable: true
        backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"

        Binding {
            target: muteBtn
            property: "checked"
            restoreMode: Binding.RestoreNone
            value: mixerChModel ? mixerChModel[tile.muteMember] : false
            when: !!mixerChModel && tile.hasControls
        }

        onCheckedChanged: {
            if (mixerChModel && tile.hasControls)
                mixerChModel[tile.muteMember] = checked
            tile.select()
        }
    }

    CustomSlider {
        id: sendSlider
        width: 40 * scaleFactor
        height: 250 * scaleFactor
        anchors.top: muteBtn.bottom
        anchors.topMargin: 30 * scaleFactor
        anchors.horizontalCenter: tile.horizontalCenter
        visible: tile.hasControls
        orientation: Qt.Vertical
        from: 0
        to: 1
        stepSize: 0.1
        enableMultiTouch: false
        holdsFromTrack: true

        Binding {
            target: sendSlider
            property: "value"
            restoreMode: Binding.RestoreNone
            value: mixerChModel ? mixerChModel[tile.levelMember] : 0
            when: !sendSlider.pressed && !!mixerChModel && tile.hasControls
        }

        onPressedChanged: {
            if (pressed)
                tile.select()
        }
        onPositionChanged: {
            if (pressed && !sendTimer.running)
                sendTimer.start()
        }

        Timer {
            id: sendTimer
            interval: 20
            repeat: false
            onTriggered: {
                if (mixerChModel && tile.hasControls)
                    mixerChModel[tile.levelMember] = sendSlider.position
            }
        }
    }
}
