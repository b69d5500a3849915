import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.3
import QtQuick.Controls.Styles 1.4
import "qrc:///CustomControls"
import "qrc:///Components"
import ChannelInfo 1.0
import DvControls 1.0
import FXChannel 1.0
import PEQGraphItem 1.0
import QtQml 2.15

// The strip of one effects return ("FX 1" to "FX 4"): whatever effect the return's engine
// runs, its look, presets and settings page come from the row's model (mixerChannel).
// Normal view: header and controls; expanded view: the engine's effects presets beside
// them; dynamics view: the return's equaliser, dynamics and effect settings with the
// channel presets. In aux-send mode fader, mute and left meter act on the return's send to
// the selected aux.
ChannelStripBase {
    id: fxStripRoot

    // The meters read the mixer's state through these: their levels change many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true
    readonly property bool metersOfAuxSend: mixerModel.auxSendMode

    height: parent ? parent.height : 0
    channelView: mixerChannel.channelView
    channelNumberText: "FX"

    ChannelStripInfo {
        id: cStripInfo
        objectName: "fxStripInfo"

        width: fxStripRoot.channelView === ChannelInfo.ExpandedView ? fxStripRoot.width : 137 * scaleFactor
        anchors.left: fxStripRoot.left
        anchors.top: fxStripRoot.top
        channelView: fxStripRoot.channelView
        channelNameText: mixerChannel.userName
        channelPresetText: mixerChannel.fxReturnsPreset ? mixerChannel.fxReturnsPreset.presetName : ""
        channelInputNameText: "Oxilent"
        channelInstrumentText: mixerChannel.typeName
        channelInfoImgSrc: mixerChannel.imageSource
        colorCoding: mixerChannel.colorCoding
        groupSelectButton.visible: false
        groupSelectButton.enabled: false
        dragArea.enabled: false
        okButton.visible: false

        onChannelNameTextChanged: mixerChannel.userName = cStripInfo.channelNameText

        Connections {
            target: cStripInfo.editButton
            function onClicked() { channelActionPopupItem.open() }
        }
        Connections {
            target: cStripInfo.editShortcut
            function onDoubleClicked() { mixerChannel.channelView = ChannelInfo.ExpandedView }
        }
        Connections {
            target: cStripInfo.closeButton
            function onClicked() { mixerChannel.channelView = ChannelInfo.NormalView }
        }
    }

    ChannelStripControls {
        id: chControls
        objectName: "fxStripControls"

        width: 137 * scaleFactor
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: fxStripRoot.bottom
        channelView: mixerChannel.channelView
        visible: mixerChannel.channelView !== ChannelInfo.EmptyView
        opacity: mixerChannel.channelView !== ChannelInfo.EmptyView ? 1 : 0

        channelNumber.text: "FX " + (mixerChannel.fxChannelIndex + 1)
        preAmp.visible: false
        pan.value: mixerChannel.pan
        pan.visible: !mixerModel.auxSendMode
        pan.panControl.label: "Balance"
        prePostHolder.visible: mixerModel.auxSendMode
        vuMeterL.level: !fxStripRoot.metersLive || !fxStripRoot.metersShown ? 0
                      : fxStripRoot.metersOfAuxSend ? mixerChannel.auxSendVuPostL : mixerChannel.vuPostFaderL
        vuMeterR.level: !fxStripRoot.metersLive || !fxStripRoot.metersShown ? 0 : mixerChannel.vuPostFaderR
        vuMeterR.visible: !mixerModel.auxSendMode
        fader.handleColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
        fader.backgroundColor: "#2e414f"

        Binding {
            target: chControls.prePostButton
            property: "checked"
            // The row's channel is gone while the mixer model rebuilds its strips.
            value: mixerChannel ? mixerChannel.auxSendPrePost : false
        }
        Binding {
            target: chControls.mute
            property: "checked"
            value: mixerModel.auxSendMode ? mixerChannel.auxSendMute : mixerChannel.mute
        }
        Binding {
            target: chControls.solo
            property: "checked"
            value: mixerChannel.solo
        }
        // While not held, the fader shows the level of the mode it stands for: the return's
        // gain, or its send to the selected aux.
        Binding {
            target: chControls.fader
            property: "value"
            value: mixerModel.auxSendMode ? mixerChannel.auxSendGain : mixerChannel.gain
            when: !chControls.fader.pressed
            restoreMode: Binding.RestoreNone
        }
        // While held, every position goes to the model; the last one stays there on release.
        Binding {
            target: mixerChannel
            property: mixerModel.auxSendMode ? "auxSendGain" : "gain"
            value: chControls.fader.position
            when: chControls.fader.pressed
            restoreMode: Binding.RestoreNone
        }
        Connections {
            target: chControls.pan
            function onPositionChanged() { mixerChannel.pan = chControls.pan.position }
        }
        Connections {
            target: chControls.prePostButton
            function onCheckedChanged() { mixerChannel.auxSendPrePost = chControls.prePostButton.checked }
        }
        Connections {
            target: chControls.mute
            function onCheckedChanged() {
                if (mixerModel.auxSendMode)
                    mixerChannel.auxSendMute = chControls.mute.checked
                else
                    mixerChannel.mute = chControls.mute.checked
            }
        }
        Connections {
            target: chControls.solo
            function onCheckedChanged() { mixerChannel.solo = chControls.solo.checked }
        }
    }

    Image {
        width: 10 * scaleFactor
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: fxStripRoot.bottom
        anchors.right: chControls.right
        source: "qrc:///Icons/Splitter.png"
        fillMode: Image.PreserveAspectFit
        visible: fxStripRoot.channelView == ChannelInfo.ExpandedView
    }

    // The effects presets of the return's engine (expanded view).
    StripPresetColumn {
        id: presetColumnLayout

        shown: fxStripRoot.channelView === ChannelInfo.ExpandedView
        width: shown ? fxStripRoot.width / 2 : 0
        anchors.top: cStripInfo.bottom
        anchors.right: fxStripRoot.right
        anchors.bottom: fxStripRoot.bottom
        anchors.margins: 2
        anchors.bottomMargin: 5 * scaleFactor
        // The row of the engine's preset in the list; the highlight goes back to it whenever it
        // changes, also after the user moved it.
        readonly property var fxPreset: mixerChannel ? mixerChannel.fxReturnsPreset : null
        readonly property int presetRow: fxPreset ? fxPreset.presetNameList.indexOf(fxPreset.presetName) : -1

        title: "Select Fx Preset"
        presetListView.model: fxPreset ? fxPreset.presetNameList : []
        presetListView.currentIndex: presetRow
        onPresetRowChanged: presetListView.currentIndex = presetRow
        onLoadRequested: mixerChannel.fxReturnsPreset.loadPreset(presetName)
    }

    Connections {
        target: appState
        function onAppModeChanged() {
            if (appState.appMode === AppState.GoLiveMode && mixerChannel.channelView > ChannelInfo.NormalView)
                mixerChannel.channelView = ChannelInfo.NormalView
        }
    }

    // Expand the strip or open its dynamics view.
    Popup {
        id: channelActionPopupItem
        objectName: "fxActionPopup"

        x: cStripInfo.x + cStripInfo.width
        y: cStripInfo.y
        width: 60 * scaleFactor
        modal: false
        dim: false
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        onOpened: height = 120 * scaleFactor

        background: Rectangle {
            id: pRect
            width: 60 * scaleFactor
            height: channelActionPopupItem.height
            color: "#095571"
            radius: 7

            Rectangle {
                id: arwBtn
                width: pRect.width / 2
                height: width
                anchors.top: pRect.top
                anchors.topMargin: height / 2
                anchors.left: pRect.left
                anchors.leftMargin: -10 * scaleFactor
                color: pRect.color
                rotation: 45
            }
            ColumnLayout {
                id: btnColumn
                width: pRect.width
                height: channelActionPopupItem.height
                anchors.top: pRect.top
                anchors.topMargin: 5 * scaleFactor
                spacing: 5 * scaleFactor
                clip: true

                ImageButton {
                    id: editActionBtn
                    objectName: "editActionBtn" + (mixerChannel.channelIndex + 1)
                    width: 40 * scaleFactor
                    height: 40 * scaleFactor
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 5 * scaleFactor
                    Layout.rightMargin: 5 * scaleFactor
                    Layout.maximumWidth: 40 * scaleFactor
                    Layout.maximumHeight: 40 * scaleFactor
                    Layout.fillWidth: true
                    Layout.fillHeight: false
                    backgroundImage.source: "qrc:///Icons/Edit.png"
                    onClicked: {
                        mixerChannel.channelView = ChannelInfo.ExpandedView
                        channelActionPopupItem.visible = false
                    }
                }
                ImageButton {
                    id: dynamicsActionBtn
                    objectName: "dynamicsActionBtn" + (mixerChannel.channelIndex + 1)
                    width: 40 * scaleFactor
                    height: 40 * scaleFactor
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 5 * scaleFactor
                    Layout.rightMargin: 5 * scaleFactor
                    Layout.bottomMargin: 5 * scaleFactor
                    Layout.maximumWidth: 40 * scaleFactor
                    Layout.maximumHeight: 40 * scaleFactor
                    Layout.fillWidth: true
                    Layout.fillHeight: false
                    backgroundImage.source: "qrc:///Icons/Dynamics.png"
                    onClicked: {
                        mixerChannel.channelView = ChannelInfo.DynamicView
                        channelActionPopupItem.visible = false
                    }
                }
            }
        }
    }

    // ---- Dynamics view: the return's equaliser, dynamics and effect settings ----

    // The equaliser and dynamics panels of the dynamics view are not built yet: each stands
    // in by its name, in its place and size, drawn as the panels are drawn.
    component PanelPlaceholder: Rectangle {
        color: "#061623"
        radius: 10 * scaleFactor
        Text {
            anchors.centerIn: parent
            text: parent.objectName
            color: "#657280"
            font.pixelSize: 16 * fontFactor
        }
    }

    Component {
        id: reverbComponent
        ReverbGlobalSettings {}
    }
    Component {
        id: delayComponent
        DelayGlobalSettings {}
    }
    Component {
        id: chorusComponent
        ChorusGlobalSettings {}
    }
    Component {
        id: roomComponent
        RoomGlobalSettings {}
    }

    Rectangle {
        id: advancedTabRect
        objectName: "fxAdvancedTab"

        anchors.fill: fxStripRoot
        anchors.leftMargin: 145 * scaleFactor
        color: "black"
        radius: 20 * scaleFactor
        visible: fxStripRoot.channelView === ChannelInfo.DynamicView
        opacity: visible ? 1 : 0

        TabBar {
            id: advancedTab
            objectName: "fxTabs"

            property var tabs: ["EQ", "DYNAMICS", "FX"]

            currentIndex: tabs.indexOf("FX")
            background: Item {}

            Repeater {
                id: tabRepeater
                model: advancedTab.tabs
                delegate: TabButton {
                    id: btn1
                    objectName: "fxTab" + modelData
                    width: Math.max(implicitWidth + 4, 80 * scaleFactor)
                    height: 61 * scaleFactor
                    text: modelData
                    contentItem: Text {
                        text: btn1.text
                        font.pixelSize: 18 * scaleFactor
                        color: btn1.checked ? "#FFFFFF" : "#657280"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        id: tabStyleRe
                        height: 50 * scaleFactor
                        color: "transparent"
                        radius: 5
                        opacity: 0.6
                    }
                }
            }
        }

        StackLayout {
            id: advancedPages
            objectName: "fxPages"
            width: advancedTabRect.width
            height: advancedTabRect.height - advancedTab.height
            anchors.bottom: advancedTabRect.bottom
            currentIndex: advancedTab.currentIndex

            // Each page is made the first time its tab shows, and kept.

            // The equaliser: four peaking bands and the high-pass filter, no de-esser, no
            // low-pass.
            KeptLoader {
                objectName: "fxEqPage"
                sourceComponent: Component {
                    MixerPEQPanel {
                        objectName: "MixerPEQPanel"
                        expanded: true
                        mixerChModel: mixerChannel
                        lpf.visible: false
                        deEsser.visible: false
                        peq.bandCount: 5
                        peq.bandFilters: [PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking,
                            PEQGraphItem.Peaking, PEQGraphItem.HighPass2]
                        peq.selectBandColors: ["#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3"]
                    }
                }
            }
            KeptLoader {
                objectName: "fxDynamicsPage"
                sourceComponent: Component {
                    GlobalFxDynamics {
                        objectName: "GlobalFxDynamics"
                    }
                }
            }
            KeptLoader {
                id: globalSettingsLoader
                objectName: "fxSettingsPage"
                width: advancedPages.width
                height: advancedPages.height
                sourceComponent: {
                    switch (mixerChannel.fxType) {
                    case FXChannel.FXReverb:
                        return reverbComponent
                    case FXChannel.FXDelay:
                        return delayComponent
                    case FXChannel.FXChorus:
                        return chorusComponent
                    case FXChannel.FXRoom:
                        return roomComponent
                    default:
                        return null
                    }
                }
            }
        }

        ImageButton {
            id: collapseButton
            objectName: "fxCollapseButton"
            width: 30 * scaleFactor
            height: 30 * scaleFactor
            anchors.right: advancedTabRect.right
            anchors.rightMargin: 15 * scaleFactor
            anchors.top: advancedTabRect.top
            anchors.topMargin: 15 * scaleFactor
            backgroundImage.source: "qrc:///Icons/Icon_Collapse.png"
            onClicked: mixerChannel.channelView = ChannelInfo.NormalView
        }
    }

    // The return's whole-channel presets.
    Rectangle {
        id: presetControlRect

        width: 200 * scaleFactor
        height: 40 * scaleFactor
        anchors.top: advancedTabRect.top
        anchors.topMargin: 6 * scaleFactor
        anchors.right: advancedTabRect.right
        anchors.rightMargin: 70 * scaleFactor
        color: "transparent"
        visible: mixerChannel.channelView === ChannelInfo.DynamicView

        function togglePopup() {
            if (presetsPopup.visible)
                presetsPopup.close()
            else
                presetsPopup.open()
        }

        ImageButton {
            id: presetControl
            objectName: "fxChannelPresetControl"
            width: presetControlRect.width
            height: presetControlRect.height
            text: presetsPopup.selectedPresetName
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: "#071c28"
            buttonText.text: presetControl.text
            buttonText.color: "#9B9B9B"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: presetControlRect.togglePopup()
        }
        ImageButton {
            id: arrowButton
            objectName: "fxChannelPresetArrow"
            width: 18 * scaleFactor
            height: 11 * scaleFactor
            anchors.right: presetControlRect.right
            anchors.rightMargin: 15 * scaleFactor
            anchors.verticalCenter: presetControlRect.verticalCenter
            backgroundImage.source: "qrc:///Icons/Path.png"
            rotation: presetsPopup.visible ? 180 : 0
            onClicked: presetControlRect.togglePopup()
        }
    }

    PresetPopup {
        id: presetsPopup
        objectName: "fxChannelPresetPopup"

        property QtObject preset: mixerChannel.preset

        parent: presetControlRect
        x: 0
        y: presetControlRect.height
        width: 250 * scaleFactor
        height: 500 * scaleFactor
        selectedPresetName: mixerChannel.presetName

        onOpened: {
            presetListModel = preset.filteredFactoryPresetList
            factoryButton.checked = true
            factoryButton.clicked()
        }
        onFactoryButtonClicked: presetsPopup.presetListModel = mixerChannel.preset.filteredFactoryPresetList
        onUserButtonClicked: presetsPopup.presetListModel = mixerChannel.preset.userPresetList
        // With no row there is no preset to load: the channel keeps its preset.
        onLoadLabelClicked: {
            var name = presetsPopup.presetListView.selectedItemText
            if (name === "")
                return
            mixerChannel.presetName = name
            mixerChannel.preset.loadPreset(selectedPresetName)
        }
        onOpenPresetSavePopup: chPresetSaveWindow.open()
    }

    PresetSaveWindow {
        id: chPresetSaveWindow
        objectName: "fxChannelPresetSaveWindow"

        parent: rootWindow.contentItem
        width: 450 * scaleFactor
        height: 250 * scaleFactor
        x: rootWindow.width / 2 - width / 2
        y: 200 * scaleFactor
        dialogTitle: "Save channel preset"

        Connections {
            target: chPresetSaveWindow.savePresetButton
            function onClicked() {
                mixerChannel.preset.savePreset(chPresetSaveWindow.presetTextField.text)
                // Every channel preset lists the kind "ch": asking through the return's own
                // preset refreshes all of them, the returns beyond the input rows included.
                mixerChannel.preset.presetList()
                chPresetSaveWindow.close()
            }
        }
    }
}
