import QtQuick 2.6
import QtQuick.Controls 2.0
import ChannelInfo 1.0
import QtQml 2.15
import DvControls 1.0
import "../CustomControls"
import "../Components"
import "../Popups"

// The row of a stereo pair: the header with the pair's input name and preset, the pair's
// controls (PairMaster) and, expanded, the input-type and preset column with the pair's
// phantom switch. Its action popup expands the strip or dissolves the pair. Everything the
// user changes goes to the row's `pairModel`, which hands it to both members.
ChannelStripBase {
    id: pairRoot

    // The action popup, for whoever drives the strip from outside (tests, onboarding).
    readonly property alias actionPopup: pairActionPopup
    // Whether the pair's meters follow their levels.
    property bool metersShown: true

    // Expands the strip for editing and asks the mixer for the channel presets.
    function edit() {
        mixerModel.fetchPresetList(mixerChannel.channelIndex)
        mixerChannel.channelView = ChannelInfo.ExpandedView
        pairActionPopup.close()
    }

    channelView: mixerChannel.channelView

    Connections {
        target: appState
        function onAppModeChanged() {
            if (appState.appMode === AppState.GoLiveMode && mixerChannel.channelView > ChannelInfo.NormalView)
                mixerChannel.channelView = ChannelInfo.NormalView
        }
    }

    // The pair's bar runs beside its controls, from under its channels' labels to the strip's
    // foot: higher up it ran through the header's buttons and the labels.
    Image {
        id: grpStrip
        objectName: "grpStrip"
        source: "qrc:///Icons/Icon_Group_Strip.png"
        anchors.top: pairMaster.top
        anchors.topMargin: pairMaster.channelLabels.y + pairMaster.channelLabels.height + pairMaster.rowSpacing
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: 10 * scaleFactor
        visible: pairRoot.channelView === ChannelInfo.NormalView
    }

    ChannelStripInfo {
        id: pairInfo
        objectName: "pairInfo"
        width: parent.width
        channelInputNameText: pairModel.inputName
        channelPresetText: pairModel.presetText
        channelView: pairRoot.channelView
        channelInstrumentText: ""
        colorCoding: "transparent"
        channelInfoImgSrc: pairRoot.channelView === ChannelInfo.NormalView ? "qrc:///Icons/Icon_Pair-Active.png"
                                                                            : "qrc:///Icons/Icon_PairInactive.png"
        groupSelectButton.visible: false
        editShortcut.enabled: appState.appMode === AppState.SetupMode

        editButton.onClicked: pairActionPopup.open()
        closeButton.onClicked: mixerChannel.channelView = ChannelInfo.NormalView
        okButton.onClicked: mixerModel.unPair(pairModel.pairId)
        editShortcut.onDoubleClicked: pairRoot.edit()
    }

    PairMaster {
        id: pairMaster
        metersShown: pairRoot.metersShown
        objectName: "pairMaster"
        width: 137 * scaleFactor
        anchors.top: pairInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: parent.bottom
        channelView: mixerChannel.channelView
        phantomIcon.source: pairModel.phantom ? "qrc:///Icons/PhantomOn.png" : "qrc:///Icons/PhantomOff.png"
    }

    Image {
        objectName: "splitter"
        source: "qrc:///Icons/Splitter.png"
        fillMode: Image.PreserveAspectFit
        width: 10 * scaleFactor
        height: presetSelectionControls.height
        anchors.top: presetSelectionControls.top
        anchors.right: pairMaster.right
        anchors.rightMargin: 2 * scaleFactor
        visible: presetSelectionControls.visible
    }

    PresetSelection {
        id: presetSelectionControls
        objectName: "presetSelectionControls"
        anchors.top: pairInfo.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 2
        visible: pairRoot.channelView === ChannelInfo.ExpandedView
        opacity: visible ? 1 : 0
        width: visible ? parent.width / 2 : 0

        phantom.onClicked: pairModel.phantom = presetSelectionControls.phantom.checked
    }

    Binding {
        target: presetSelectionControls.phantom
        property: "checked"
        value: pairModel.phantom
        restoreMode: Binding.RestoreNone
    }

    PairChannelActionPopup {
        id: pairActionPopup
        x: pairInfo.x + pairInfo.width
        y: pairInfo.y

        editButton.onClicked: pairRoot.edit()
        // Closed first: dissolving the pair takes this strip out of the row.
        pairButton.onClicked: {
            pairActionPopup.close()
            mixerModel.unPair(pairModel.pairId)
        }
    }
}
