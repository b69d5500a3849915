import QtQuick 2.6
import QtQml 2.15
import ChannelInfo 1.0
import DvControls 1.0

// One input channel of the strip row: the channel strip bound to the row's channel model
// `mixerChannel`. Controls follow the model through bindings and write the user's changes
// back through its setters, which drop unchanged values. In aux-send mode the fader, mute
// and meter act on the channel's send to the selected aux.
ChannelStrip {
    id: cStrip

    readonly property bool inSetupMode: appState.appMode === AppState.SetupMode
    readonly property bool inAuxSendMode: mixerModel.auxSendMode
    // The meter reads the mixer's state through this: its level changes many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true

    // The fader's level: the channel's own or, in aux-send mode, its send's.
    function writeFader(position) {
        if (inAuxSendMode)
            mixerChannel.auxSendGain = position
        else
            mixerChannel.gain = position
    }

    channelView: mixerChannel.channelView
    height: parent ? parent.height : 0

    cInfo.colorCoding: mixerChannel.colorCoding
    cInfo.channelInfoImgSrc: mixerChannel.imageSource
    cInfo.channelInstrumentText: mixerChannel.typeName
    cInfo.channelNameText: mixerChannel.userName
    cInfo.channelInputNameText: mixerChannel.inputName
    cInfo.channelPresetText: mixerChannel.presetName

    chControl.channelNumber.text: "CH " + (mixerChannel.channelIndex + 1)
    chControl.phantomIcon.source: mixerChannel.phantom ? "qrc:///Icons/PhantomOn.png" : "qrc:///Icons/PhantomOff.png"
    chControl.preAmp.value: mixerChannel.inputGain
    chControl.preAmp.displayValue: mixerChannel.inputGaininDb
    chControl.preAmp.visible: !inAuxSendMode
    chControl.pan.value: mixerChannel.pan
    chControl.pan.visible: !inAuxSendMode
    chControl.prePostHolder.visible: inAuxSendMode
    chControl.vuMeter.level: !metersLive || !metersShown ? 0 : (inAuxSendMode ? mixerChannel.auxSendVuPost : mixerChannel.vuPostFader)
    chControl.vuMeterR.visible: false
    chControl.fader.handleColor: inAuxSendMode ? "#F5A623" : "#33B5E5"
    chControl.fader.backgroundColor: "#2e414f"

    // ---- Header ------------------------------------------------------------------------

    Binding {
        target: cStrip.cInfo.groupSelectButton
        property: "visible"
        value: mixerModel.multiSelectMode && mixerChannel.group === -1
    }
    Binding {
        target: cStrip.cInfo.groupSelectButton
        property: "enabled"
        value: cStrip.cInfo.groupSelectButton.visible && mixerChannel.channelView !== ChannelInfo.EmptyView
    }
    Binding {
        target: cStrip.cInfo.groupSelectButton
        property: "checked"
        value: mixerChannel.selectedforGrouping
    }
    Binding {
        target: cStrip.cInfo.dragArea
        property: "enabled"
        value: cStrip.inSetupMode && mixerChannel.group === -1 && !mixerModel.multiSelectMode && !cStrip.inAuxSendMode
    }
    Binding {
        target: cStrip.cInfo.dragArea.drag
        property: "target"
        value: dragItem
    }
    Binding {
        target: cStrip.cInfo.okButton
        property: "visible"
        value: cStrip.inSetupMode
    }

    Connections {
        target: cStrip.cInfo
        // Every keystroke reaches the model; a name from the mixer writes back unchanged.
        function onChannelNameTextChanged() {
            mixerChannel.userName = cStrip.cInfo.channelNameText
        }
    }
    Connections {
        target: cStrip.cInfo.groupSelectButton
        function onCheckedChanged() {
            mixerChannel.selectedforGrouping = cStrip.cInfo.groupSelectButton.checked
        }
    }
    Connections {
        target: cStrip.cInfo.editButton
        function onClicked() {
            if (cStrip.inSetupMode && !cStrip.inAuxSendMode && mixerChannel.channelState === ChannelInfo.Normal
                    && mixerChannel.channelIndex === 0 && mixerChannel.group === -1 && !mixerChannel.isPaired())
                onBoardingWizard.show("OB_EDIT_ACTION", true)
            cStrip.channelActionPopup.open()
        }
    }
    Connections {
        target: cStrip.cInfo.okButton
        function onClicked() {
            cStrip.promptRemoval()
        }
    }
    Connections {
        target: cStrip.cInfo.closeButton
        function onClicked() {
            mixerChannel.channelView = ChannelInfo.NormalView
        }
    }
    Connections {
        target: cStrip.cInfo.editShortcut
        function onDoubleClicked() {
            mixerChannel.channelView = ChannelInfo.ExpandedView
            mixerModel.fetchPresetList(mixerChannel.channelIndex)
            cStrip.channelActionPopup.close()
        }
    }

    // Dragging the channel by its picture: the window's drag image carries the channel's
    // index, its lower-left corner at the pointer.
    Connections {
        target: cStrip.cInfo.dragArea
        function onPressed() {
            dragItem.reset()
            dragItem.imgSource = mixerChannel.imageSource
            dragItem.channelIndex = mixerChannel.channelIndex
            rootWindow.dragMouseArea = cStrip.cInfo.dragArea
            dragItem.Drag.start()
        }
        function onMouseXChanged(mouse) {
            dragItem.x = cStrip.cInfo.dragArea.mapToItem(null, mouse.x, mouse.y).x
        }
        function onMouseYChanged(mouse) {
            dragItem.y = cStrip.cInfo.dragArea.mapToItem(null, mouse.x, mouse.y).y - dragItem.height
        }
        function onReleased() {
            dragItem.Drag.drop()
        }
    }

    // ---- Action popup ---------------------------------------------------------------------

    function promptRemoval() {
        channelRemovePopup.channelIndex = mixerChannel.channelIndex
        channelRemovePopup.channelTypeName = mixerChannel.typeName
        channelRemovePopup.open()
    }

    Connections {
        target: cStrip.deleteActionButton
        function onClicked() {
            cStrip.promptRemoval()
            cStrip.channelActionPopup.close()
        }
    }

    // ---- Controls -----------------------------------------------------------------------

    Binding {
        target: cStrip.chControl.mute
        property: "checked"
        value: cStrip.inAuxSendMode ? mixerChannel.auxSendMute : mixerChannel.mute
    }
    Binding {
        target: cStrip.chControl.solo
        property: "checked"
        value: mixerChannel.solo
    }
    Binding {
        target: cStrip.chControl.prePostButton
        property: "checked"
        value: mixerChannel.auxSendPrePost
    }
    // The preset column is made when the expanded view first opens.
    Binding {
        target: cStrip.presetControls ? cStrip.presetControls.phantom : null
        property: "checked"
        value: mixerChannel.phantom
    }

    Connections {
        target: cStrip.chControl.mute
        function onCheckedChanged() {
            if (cStrip.inAuxSendMode)
                mixerChannel.auxSendMute = cStrip.chControl.mute.checked
            else
                mixerChannel.mute = cStrip.chControl.mute.checked
        }
    }
    Connections {
        target: cStrip.chControl.solo
        function onCheckedChanged() {
            mixerChannel.solo = cStrip.chControl.solo.checked
        }
    }
    Connections {
        target: cStrip.chControl.prePostButton
        function onCheckedChanged() {
            mixerChannel.auxSendPrePost = cStrip.chControl.prePostButton.checked
        }
    }
    Connections {
        target: cStrip.presetControls ? cStrip.presetControls.phantom : null
        function onCheckedChanged() {
            mixerChannel.phantom = cStrip.presetControls.phantom.checked
        }
    }
    Connections {
        target: cStrip.chControl.pan
        function onPositionChanged() {
            mixerChannel.pan = cStrip.chControl.pan.position
        }
    }

    // The preamp writes at most once per 50 ms while it turns, and its last position always.
    Timer {
        id: preAmpTimer
        interval: 50
        repeat: false
        onTriggered: mixerChannel.inputGain = cStrip.chControl.preAmp.position
    }
    Connections {
        target: cStrip.chControl.preAmp
        function onPositionChanged() {
            preAmpTimer.running = true
        }
    }

    // While held, the fader writes every move and once more on release; the model's
    // changes move it only while it is not held.
    Connections {
        target: cStrip.chControl.fader
        function onPositionChanged() {
            if (cStrip.chControl.fader.pressed)
                cStrip.writeFader(cStrip.chControl.fader.position)
        }
        function onPressedChanged() {
            if (!cStrip.chControl.fader.pressed)
                cStrip.writeFader(cStrip.chControl.fader.position)
        }
    }
    // While not held, the fader shows the level of the mode it stands for: the channel's
    // gain, or its send to the selected aux.
    Binding {
        target: cStrip.chControl.fader
        property: "value"
        value: cStrip.inAuxSendMode ? mixerChannel.auxSendGain : mixerChannel.gain
        when: !cStrip.chControl.fader.pressed
        restoreMode: Binding.RestoreNone
    }

    // Going live returns an expanded or dynamics view to the normal one.
    Connections {
        target: appState
        function onAppModeChanged(appMode) {
            if (appMode === AppState.GoLiveMode && mixerChannel.channelView > ChannelInfo.NormalView)
                mixerChannel.channelView = ChannelInfo.NormalView
        }
    }
}
