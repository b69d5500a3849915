import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import MediaPlayer 1.0
import ChannelInfo 1.0
import DvControls 1.0
import QtQml 2.15
import "../CustomControls"

// The strip of the mixer's USB media player and recorder: the stick's state, the current
// playlist and track, the transport buttons and the player channel's balance, mute, fader,
// solo and meters. In aux-send mode mute, fader and meters work on the player's send to the
// selected aux. With a stick present the strip expands to the stick's playlists and tracks.
// Everything goes through `mediaPlayer`; the row's channel object is not used.
ChannelStripBase {
    id: cBase

    // The meters read the mixer's state through these: their levels change many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true
    readonly property bool metersOfAuxSend: mixerModel.auxSendMode

    // The play button shows pause while paused and play otherwise.
    function updatePlayerButtons() {
        if (mediaPlayer.playerState === MediaPlayer.PAUSE)
            playButton.backgroundImage.source = "qrc:///Icons/Icon_Pause.png"
        else if (mediaPlayer.playerState === MediaPlayer.STOP || mediaPlayer.playerState === MediaPlayer.PLAY)
            playButton.backgroundImage.source = "qrc:///Icons/Icon_Play.png"
    }

    function expand() {
        cBase.channelView = ChannelInfo.ExpandedView
        // Wide enough for the lists whatever the scale; holds until the next view change.
        cBase.width = 600
    }

    // Asks for the tracks of the selected playlist; the requests a selection change raises
    // at once (new row and new text) go out as one.
    function requestTracks() {
        mediaPlayer.getTracksForPlayList(playLists.selectedItemText)
    }

    channelView: ChannelInfo.NormalView

    Component.onCompleted: {
        mediaPlayer.usbMounts()
        updatePlayerButtons()
    }

    Connections {
        target: mediaPlayer
        function onPlayerStateChanged() {
            cBase.updatePlayerButtons()
        }
        function onIsRecordingActiveChanged() {
            if (!mediaPlayer.isRecordingActive && playLists.currentIndex !== -1)
                mediaPlayer.getTracksForPlayList(playLists.selectedItemText)
        }
        function onIsUSBPresentChanged() {
            if (!mediaPlayer.isUSBPresent)
                cBase.channelView = ChannelInfo.NormalView
        }
    }

    ChannelStripInfo {
        id: cStripInfo
        objectName: "cStripInfo"
        anchors.left: parent.left
        anchors.top: parent.top
        width: cBase.channelView === ChannelInfo.ExpandedView ? cBase.width : 137 * scaleFactor
        channelView: cBase.channelView
        channelInstrumentText: "Player L-R"
        channelInfoImgSrc: "qrc:///Icons/MusicPlayer.png"
        channelNameText: mediaPlayer.isUSBPresent ? "USB Present" : "USB Not Present"
        nameLineIsStatus: true
        channelInputNameText: mediaPlayer.currentPlayList
        channelPresetText: mediaPlayer.currentTrack
        groupSelectButton.visible: false
        groupSelectButton.enabled: false
        dragArea.enabled: false
        channelNameEdit.enabled: false
        okButton.visible: false
        editButton.enabled: mediaPlayer.isUSBPresent
        editShortcut.enabled: mediaPlayer.isUSBPresent

        editButton.onClicked: cBase.expand()
        editShortcut.onDoubleClicked: cBase.expand()
        closeButton.onClicked: cBase.channelView = ChannelInfo.NormalView
    }

    ColumnLayout {
        id: playerControls
        objectName: "playerControls"
        width: 137 * scaleFactor
        spacing: 12 * scaleFactor
        anchors.left: parent.left
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: parent.bottom

        ChannelLabel {
            id: lineINLabel
            objectName: "playerLabel"
            minimumWidth: 90 * scaleFactor
            Layout.preferredHeight: 25 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            text: "PLAYER L-R"
        }

        Item {
            id: filler
            Layout.fillWidth: true
            Layout.preferredHeight: 4 * scaleFactor
        }

        // The transport: play and record above, previous and next below, each button
        // centred in its half of the column.
        Grid {
            id: transportGrid

            readonly property real cellWidth: playerControls.width / 2

            columns: 2
            Layout.preferredWidth: playerControls.width
            Layout.preferredHeight: 122 * scaleFactor
            Layout.maximumHeight: childrenRect.height
            Layout.alignment: Qt.AlignHCenter

            Item {
                width: transportGrid.cellWidth
                height: 42 * scaleFactor
                ImageButton {
                    id: playButton
                    objectName: "playButton"
                    width: 42 * scaleFactor
                    height: 42 * scaleFactor
                    anchors.centerIn: parent
                    backgroundRect.opacity: 0.5
                    backgroundImage.source: "qrc:///Icons/Icon_Play.png"
                    onClicked: {
                        if (mediaPlayer.playerState === MediaPlayer.PLAY)
                            mediaPlayer.pause()
                        else
                            mediaPlayer.play()
                    }
                }
            }
            Item {
                width: transportGrid.cellWidth
                height: 42 * scaleFactor
                ImageButton {
                    id: recordButton
                    objectName: "recordButton"
                    width: 42 * scaleFactor
                    height: 42 * scaleFactor
                    anchors.centerIn: parent
                    backgroundRect.opacity: 0.5
                    enabled: mediaPlayer.recEnabled
                    backgroundImage.opacity: mediaPlayer.recEnabled ? 1 : 0.5
                    backgroundImage.source: !mediaPlayer.recEnabled ? "qrc:///Icons/Icon_RecordDisabled.png"
                                            : mediaPlayer.isRecordingActive ? "qrc:///Icons/Icon_RecordEnabledActive.png"
                                            : "qrc:///Icons/Icon_RecordEnabled.png"
                    onClicked: mediaPlayer.recordToggle()
                }
            }
            Item {
                width: transportGrid.cellWidth
                height: 42 * scaleFactor
                ImageButton {
                    id: prevButton
                    objectName: "prevButton"
                    width: 42 * scaleFactor
                    height: 42 * scaleFactor
                    anchors.centerIn: parent
                    backgroundRect.opacity: 0.5
                    backgroundImage.source: "qrc:///Icons/Icon_Prev.png"
                    onClicked: mediaPlayer.prev()
                }
            }
            Item {
                width: transportGrid.cellWidth
                height: 42 * scaleFactor
                ImageButton {
                    id: nextButton
                    objectName: "nextButton"
                    width: 42 * scaleFactor
                    height: 42 * scaleFactor
                    anchors.centerIn: parent
                    backgroundRect.opacity: 0.5
                    backgroundImage.source: "qrc:///Icons/Icon_Next.png"
                    onClicked: mediaPlayer.next()
                }
            }
        }

        Item {
            id: prePostHolderItem
            Layout.preferredWidth: 110 * scaleFactor
            Layout.preferredHeight: 45 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            visible: mixerModel.auxSendMode

            ToggleButton {
                id: prePostBtn
                objectName: "prePostBtn"
                anchors.centerIn: parent
                visible: mixerModel.auxSendMode
                textChecked: "Post"
                textUnChecked: "Pre"
                colorChecked: "#50E3C2"
                colorUnChecked: "#50E3C2"
                onCheckedChanged: mediaPlayer.auxSendPrePost = checked

                Binding {
                    target: prePostBtn
                    property: "checked"
                    value: mediaPlayer.auxSendPrePost
                    restoreMode: Binding.RestoreNone
                }
            }
        }

        PanZoom {
            id: pan
            objectName: "pan"
            Layout.alignment: Qt.AlignHCenter
            visible: !mixerModel.auxSendMode
            from: 0
            to: 1
            stepSize: 0.01
            panControl.label: "Balance"
            panControl.value: mediaPlayer.pan
            onPositionChanged: mediaPlayer.pan = position
        }

        ImageButton {
            id: muteBtn
            objectName: "muteBtn"
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 50 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
            onClicked: {
                if (mixerModel.auxSendMode)
                    mediaPlayer.auxSendMute = checked
                else
                    mediaPlayer.mute = checked
            }

            Binding {
                target: muteBtn
                property: "checked"
                value: mixerModel.auxSendMode ? mediaPlayer.auxSendMute : mediaPlayer.mute
                restoreMode: Binding.RestoreNone
            }
        }

        Item {
            objectName: "levelArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            Layout.preferredHeight: 50

            Item {
                id: meterHolderItem
                width: parent.width / 2
                height: parent.height

                Row {
                    height: parent.height
                    spacing: 5 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter

                    Meter {
                        id: meterL
                        objectName: "meterL"
                        height: parent.height
                        level: !cBase.metersLive || !cBase.metersShown ? 0
                               : cBase.metersOfAuxSend ? mediaPlayer.auxSendVuPostL : mediaPlayer.vuPostFaderL
                    }
                    Meter {
                        id: meterR
                        objectName: "meterR"
                        height: parent.height
                        level: !cBase.metersLive || !cBase.metersShown ? 0
                               : cBase.metersOfAuxSend ? mediaPlayer.auxSendVuPostR : mediaPlayer.vuPostFaderR
                    }
                }
            }

            Item {
                width: parent.width / 2
                height: parent.height
                anchors.right: parent.right

                CustomSlider {
                    id: mediaFader
                    objectName: "mediaFader"
                    orientation: Qt.Vertical
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.centerIn: parent
                    from: 0
                    to: 1
                    stepSize: 0.1
                    backgroundColor: "#2e414f"
                    handleColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"

                    // One write per 50 ms while held, and the last position when let go.
                    FaderPacer {
                        id: playerFaderPacer
                        intervalMs: 50
                        pressed: mediaFader.pressed
                        position: mediaFader.position
                        onWrite: {
                            if (mixerModel.auxSendMode)
                                mediaPlayer.auxSendGain = position
                            else
                                mediaPlayer.gain = position
                        }
                    }

                    // The model moves the fader only while neither the fader nor its pacer
                    // holds it, so the release is written before the model's value returns.
                    Binding {
                        target: mediaFader
                        property: "value"
                        value: mixerModel.auxSendMode ? mediaPlayer.auxSendGain : mediaPlayer.gain
                        when: !mediaFader.pressed && !playerFaderPacer.pressed
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }

        ImageButton {
            id: soloBtn
            objectName: "soloBtn"
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 42 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: mediaPlayer.solo ? "qrc:///Icons/SoloONIcon.png" : "qrc:///Icons/SoloIcon.png"
            onClicked: mediaPlayer.setSolo(checked)

            Binding {
                target: soloBtn
                property: "checked"
                value: mediaPlayer.solo
                restoreMode: Binding.RestoreNone
            }
        }
    }

    Image {
        id: splitterImage
        objectName: "splitterImage"
        source: "qrc:///Icons/Splitter.png"
        fillMode: Image.PreserveAspectFit
        width: 10 * scaleFactor
        anchors.top: cStripInfo.bottom
        anchors.bottom: parent.bottom
        anchors.right: playerControls.right
        anchors.rightMargin: -5 * scaleFactor
        visible: cBase.channelView === ChannelInfo.ExpandedView
    }

    ColumnLayout {
        id: listColumn
        objectName: "listColumn"
        clip: true
        spacing: 10 * scaleFactor
        anchors.top: cStripInfo.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5 * scaleFactor
        anchors.bottomMargin: 5 * scaleFactor
        width: cBase.width - playerControls.width - splitterImage.width
        visible: cBase.channelView === ChannelInfo.ExpandedView
        opacity: cBase.channelView === ChannelInfo.ExpandedView ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 1000 }
        }
        Behavior on width {
            NumberAnimation { duration: 300 }
        }

        Text {
            id: playListText
            Layout.fillWidth: true
            text: "Playlists"
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16 * fontFactor
        }

        Image {
            objectName: "playListsUp"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 10
            fillMode: Image.PreserveAspectFit
            clip: true
            source: "qrc:///Icons/UpArrow.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (playLists.currentIndex > 0)
                        playLists.currentIndex = playLists.currentIndex - 1
                }
            }
        }

        CustomListView {
            id: playLists
            objectName: "playLists"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 30
            Layout.preferredHeight: 30
            model: mediaPlayer.playList
            horizontalTextAlignment: Text.AlignLeft
            currentIndex: -1
            onCurrentIndexChanged: {
                if (currentIndex !== -1)
                    Qt.callLater(cBase.requestTracks)
            }
            // Also when the selection is cleared: the request then names no playlist.
            onSelectedItemTextChanged: Qt.callLater(cBase.requestTracks)
        }

        Image {
            objectName: "playListsDown"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 10
            fillMode: Image.PreserveAspectFit
            clip: true
            source: "qrc:///Icons/DownArrow.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (playLists.currentIndex < playLists.count - 1)
                        playLists.currentIndex = playLists.currentIndex + 1
                }
            }
        }

        Text {
            id: tracksText
            Layout.fillWidth: true
            text: "Tracks"
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16 * fontFactor
        }

        Image {
            objectName: "tracksUp"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 10
            fillMode: Image.PreserveAspectFit
            clip: true
            source: "qrc:///Icons/UpArrow.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (tracksList.currentIndex > 0)
                        tracksList.currentIndex = tracksList.currentIndex - 1
                }
            }
        }

        CustomListView {
            id: tracksList
            objectName: "tracksList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 30
            Layout.preferredHeight: 30
            model: mediaPlayer.tracks
            horizontalTextAlignment: Text.AlignLeft
            currentIndex: -1
            onModelChanged: currentIndex = -1
            onClicked: {
                // Paused or stopped: the pick is only remembered, the next play switches.
                if (mediaPlayer.playerState == MediaPlayer.PAUSE || mediaPlayer.playerState == MediaPlayer.STOP) {
                    mediaPlayer.setCurrentPlayList(playLists.selectedItemText)
                    mediaPlayer.setCurrentTrack(tracksList.selectedItemText)
                } else {
                    mediaPlayer.switchTrack(playLists.selectedItemText, tracksList.selectedItemText)
                }
            }
        }

        Image {
            objectName: "tracksDown"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 10
            fillMode: Image.PreserveAspectFit
            clip: true
            source: "qrc:///Icons/DownArrow.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (tracksList.currentIndex < tracksList.count - 1)
                        tracksList.currentIndex = tracksList.currentIndex + 1
                }
            }
        }
    }
}
