import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import QtQuick.Controls.Styles 1.4
import "qrc:///CustomControls"
import ChannelInfo 1.0
import DvControls 1.0
import QtQml 2.15

// The strip of the mixer's stereo line input ("LINE IN L-R"): both line inputs driven as
// one strip through the row's line-in model (mixerChannel), which sends every change to
// the left input and then to the right one. In aux-send mode fader, mute and meters act on
// the line input's send to the selected aux. The expanded strip adds a preset list.
ChannelStripBase {
    id: lineinStripRoot

    // The meters read the mixer's state through these: their levels change many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true
    readonly property bool metersOfAuxSend: mixerModel.auxSendMode

    height: parent ? parent.height : 0
    channelView: mixerChannel.channelView
    channelNumberText: "LINE LR"

    ChannelStripInfo {
        id: cStripInfo
        objectName: "lineInStripInfo"

        width: lineinStripRoot.channelView === ChannelInfo.ExpandedView ? lineinStripRoot.width
                                                                         : 137 * scaleFactor
        anchors.left: lineinStripRoot.left
        anchors.top: lineinStripRoot.top
        channelView: lineinStripRoot.channelView
        channelInfoImgSrc: "qrc:///Icons/Icon_Pair-Active.png"
        channelInstrumentText: "Line In"
        channelInputNameText: ""
        channelPresetText: mixerChannel.presetName
        channelNameText: mixerChannel.userName
        okButton.visible: false
        dragArea.enabled: false
        groupSelectButton.visible: false
        groupSelectButton.enabled: false

        onChannelNameTextChanged: mixerChannel.userName = cStripInfo.channelNameText

        Connections {
            target: cStripInfo.editButton
            function onClicked() { mixerChannel.channelView = ChannelInfo.ExpandedView }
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

    ColumnLayout {
        id: cStripControls

        width: 137 * scaleFactor
        spacing: 12 * scaleFactor
        anchors.left: lineinStripRoot.left
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: lineinStripRoot.bottom

        ChannelLabel {
            id: lineINLabel
            objectName: "lineInLabel"
            minimumWidth: 95 * scaleFactor
            Layout.preferredHeight: height
            Layout.alignment: Qt.AlignHCenter
            text: "LINE IN L-R"
        }

        // Where input strips have their preamp, so that the rows below line up with them.
        Item {
            width: 10 * scaleFactor
            height: 122 * scaleFactor
            Layout.preferredHeight: 122 * scaleFactor
            Layout.fillWidth: true
            Layout.fillHeight: false
        }

        Item {
            id: prePostHolderItem
            width: 110 * scaleFactor
            height: 45 * scaleFactor
            Layout.preferredHeight: 45 * scaleFactor
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter
            visible: mixerModel.auxSendMode

            ToggleButton {
                id: prePostBtn
                objectName: "lineInPrePost"
                anchors.centerIn: parent
                textChecked: "Post"
                textUnChecked: "Pre"
                colorChecked: "#50E3C2"
                colorUnChecked: "#50E3C2"
                visible: mixerModel.auxSendMode
                onCheckedChanged: mixerChannel.auxSendPrePost = prePostBtn.checked

                Binding {
                    target: prePostBtn
                    property: "checked"
                    value: mixerChannel.auxSendPrePost
                }
            }
        }

        Item {
            id: panHolderItem
            width: 75 * scaleFactor
            height: 52 * scaleFactor
            Layout.preferredWidth: 75 * scaleFactor
            Layout.preferredHeight: 52 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            visible: !mixerModel.auxSendMode

            PanZoom {
                id: balance
                objectName: "lineInBalance"
                from: 0
                to: 1
                stepSize: 0.01
                panControl.label: "Balance"
                panControl.value: mixerChannel.pan
                onPositionChanged: mixerChannel.pan = balance.position
            }
        }

        ImageButton {
            id: muteBtn
            objectName: "lineInMute"
            width: 42 * scaleFactor
            height: 50 * scaleFactor
            Layout.preferredHeight: 50 * scaleFactor
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
            onCheckedChanged: {
                if (mixerModel.auxSendMode)
                    mixerChannel.auxSendMute = muteBtn.checked
                else
                    mixerChannel.mute = muteBtn.checked
            }

            // Each of the two holds the button only in its mode; turning off restores nothing.
            Binding {
                target: muteBtn
                property: "checked"
                value: mixerChannel.mute
                when: !mixerModel.auxSendMode
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: muteBtn
                property: "checked"
                value: mixerChannel.auxSendMute
                when: mixerModel.auxSendMode
                restoreMode: Binding.RestoreNone
            }
        }

        Item {
            id: levelArea
            width: cStripControls.width
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            Layout.preferredHeight: 50

            Item {
                id: meterHolder
                width: levelArea.width / 2
                height: levelArea.height

                Row {
                    height: meterHolder.height
                    spacing: 5 * scaleFactor
                    anchors.horizontalCenter: meterHolder.horizontalCenter

                    Meter {
                        id: meterL
                        objectName: "lineInMeterL"
                        height: parent.height
                        level: !lineinStripRoot.metersLive || !lineinStripRoot.metersShown ? 0
                             : lineinStripRoot.metersOfAuxSend ? mixerChannel.auxSendVuPostL : mixerChannel.vuPostFaderL
                    }
                    Meter {
                        id: meterR
                        objectName: "lineInMeterR"
                        height: parent.height
                        level: !lineinStripRoot.metersLive || !lineinStripRoot.metersShown ? 0
                             : lineinStripRoot.metersOfAuxSend ? mixerChannel.auxSendVuPostR : mixerChannel.vuPostFaderR
                    }
                }
            }

            Item {
                width: levelArea.width / 2
                height: levelArea.height
                anchors.right: levelArea.right

                CustomSlider {
                    id: lineInFaderCtrl
                    objectName: "lineInFader"
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.centerIn: parent
                    orientation: Qt.Vertical
                    from: 0
                    to: 1
                    stepSize: 0.1
                    handleColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
                    backgroundColor: "#2e414f"

                    // Follows the model while it is not held.
                    Binding {
                        target: lineInFaderCtrl
                        property: "value"
                        value: mixerModel.auxSendMode ? mixerChannel.auxSendGain : mixerChannel.gain
                        when: !lineInFaderCtrl.pressed
                        restoreMode: Binding.RestoreNone
                    }
                    // A drag writes at most one level every 50 ms, and the last position on
                    // release; positions the model sets are not written back.
                    FaderPacer {
                        id: faderTimer
                        intervalMs: 50
                        pressed: lineInFaderCtrl.pressed
                        position: lineInFaderCtrl.position
                        onWrite: {
                            if (mixerModel.auxSendMode)
                                mixerChannel.auxSendGain = position
                            else
                                mixerChannel.gain = position
                        }
                    }
                }
            }
        }

        ImageButton {
            id: soloBtn
            objectName: "lineInSolo"
            width: 42 * scaleFactor
            height: 42 * scaleFactor
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 42 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/SoloONIcon.png" : "qrc:///Icons/SoloIcon.png"
            onCheckedChanged: mixerChannel.solo = soloBtn.checked

            Binding {
                target: soloBtn
                property: "checked"
                value: mixerChannel.solo
            }
        }
    }

    Image {
        width: 10 * scaleFactor
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: lineinStripRoot.bottom
        anchors.right: cStripControls.right
        source: "qrc:///Icons/Splitter.png"
        fillMode: Image.PreserveAspectFit
        visible: lineinStripRoot.channelView === ChannelInfo.ExpandedView
    }

    // The line input's channel presets (expanded view).
    StripPresetColumn {
        id: presetColumnLayout

        shown: lineinStripRoot.channelView === ChannelInfo.ExpandedView
        width: shown ? lineinStripRoot.width / 2 : 0
        anchors.top: cStripInfo.bottom
        anchors.right: lineinStripRoot.right
        anchors.bottom: lineinStripRoot.bottom
        anchors.margins: 2
        anchors.bottomMargin: 5 * scaleFactor
        title: "Select a Preset"
        presetListView.model: mixerChannel.preset ? mixerChannel.preset.presetNameList : []
        presetListView.currentIndex: mixerChannel.selectedPresetIndex
        onLoadRequested: mixerChannel.preset.loadPreset(presetName)
    }

    Connections {
        target: appState
        function onAppModeChanged() {
            if (appState.appMode === AppState.GoLiveMode && mixerChannel.channelView > ChannelInfo.NormalView)
                mixerChannel.channelView = ChannelInfo.NormalView
        }
    }
}
