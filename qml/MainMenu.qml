import QtQuick 2.6
import DvControls 1.0
import "controls"
import "qrc:/Components"
import "qrc:/CustomControls"

// The older interface's top bar: the current show's name in the middle (renamed in place
// while set-up is on), GO LIVE / SETUP and two icon buttons on the right, the loudspeaker and
// mixer mode icons left of them, the connected mixer's picture on the left in mixer mode, and
// the test buttons while test controls are on. Ending set-up saves the show; every click on
// the bar clears the channel and loudspeaker selection and is reported to the host.
Rectangle {
    id: root

    property bool wasInEditMode: false
    property bool inEditMode: workOffline
    property bool editingFileName: false

    signal mainMenuMouseClick(var mouse)

    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.094 : 0
    color: QmlColors.gray34

    onInEditModeChanged: {
        if (wasInEditMode && !inEditMode) {
            fileService.save()
            root.forceActiveFocus()
        }
        wasInEditMode = inEditMode
    }

    onEditingFileNameChanged: {
        if (editingFileName) {
            text1.forceActiveFocus()
            text1.selectAll()
        } else {
            text1.text = fileService.fileName
            root.forceActiveFocus()
        }
    }

    Component.onCompleted: text1.text = fileService.fileName

    Connections {
        target: fileService
        function onFileNameChanged() {
            if (!root.editingFileName)
                text1.text = fileService.fileName
        }
    }

    Item {
        id: venueNameRect
        anchors.centerIn: parent

        TextInput {
            id: text1
            objectName: "venueName"

            function loseFocusOnOutsideClick(src, mouse) {
                if (!text1.activeFocus)
                    return
                var point = text1.mapFromItem(src, mouse.x, mouse.y)
                if (!insideQuickItem(text1, point.x, point.y))
                    root.editingFileName = false
            }

            function namingError(message) {
                messageDialog.show(message)
            }

            anchors.centerIn: parent
            color: "white"
            font.pointSize: fs18
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData

            onAccepted: {
                if (hamMenuVis)
                    return
                var name = text1.text.trim()
                if (name === fileService.fileName)
                    return
                if (name === "") {
                    namingError("Name cannot be blank")
                } else if (!fileService.isAvailableName(name)) {
                    namingError(name + " is already being used. Please choose another name.")
                } else {
                    fileService.fileName = name
                    root.forceActiveFocus()
                }
                text1.text = fileService.fileName
            }

            onEditingFinished: {
                text1.accepted()
                root.editingFileName = false
            }

            Connections {
                target: window
                function onMainMouseClick(mouse) { text1.loseFocusOnOutsideClick(null, mouse) }
            }

            Connections {
                target: mainpanel
                function onMainPanelMouseClick(mouse) { text1.loseFocusOnOutsideClick(mainpanel, mouse) }
            }

            MouseArea {
                objectName: "venueNameArea"
                anchors.fill: parent
                onClicked: {
                    if (root.inEditMode)
                        root.editingFileName = true
                }
            }
        }
    }

    // The connected mixer's picture: the models in order, none while no mixer is connected. A
    // choice made in the chooser is not acted on.
    ImageComboBox {
        id: uiboxes
        objectName: "uiboxes"

        width: parent.width * 0.12
        height: parent.height * 0.4
        anchors.left: parent.left
        anchors.leftMargin: 25 * qResolution.visibleRatio
        anchors.verticalCenter: parent.verticalCenter
        visible: appState.inMixerMode
        model: ["qrc:/View/images/RivoALogo.png", "qrc:/View/images/RivoBLogo.png",
                "qrc:/View/images/RivoCLogo.png"]
        selectedIndex: mixerModel.rivoModel - 1
    }

    Row {
        id: idButtons
        objectName: "idButtons"

        property bool allow: showTestControls ? fakes.online : false

        spacing: 2 * fs8
        anchors.right: mixerMode.left
        anchors.rightMargin: root.width * 0.03
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            // Each test button: its letter, whether it is allowed, what it shows as active and
            // what triggering it inverts.
            model: [
                { text: "M", restricted: true, owner: appState, member: "subscribeMeters" },
                { text: "F", restricted: true, owner: tarnFirmware, member: "forceFWUpdate" },
                { text: "X", restricted: false, owner: appState, member: "allowMixers" }
            ]

            TestingButton {
                objectName: "testButton" + modelData.text
                buttonText: modelData.text
                isAllowed: !modelData.restricted || idButtons.allow
                isActive: modelData.owner[modelData.member] === true
                onTriggered: modelData.owner[modelData.member] = !modelData.owner[modelData.member]
            }
        }
    }

    Item {
        id: mixerMode
        objectName: "mixerMode"
        width: 24 * qResolution.visibleRatio
        height: 28 * qResolution.visibleRatio
        anchors.right: speakerMode.left
        anchors.rightMargin: root.width * 0.03
        anchors.verticalCenter: parent.verticalCenter
        visible: appState.allowMixers
        opacity: appState.inMixerMode ? 1 : 0.5

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/View/images/MixerMode.svg"
        }

        FingerMouseArea {
            anchors.fill: parent
            onClicked: {
                appState.pageState = appState.initialMixer ? AppState.MixerLanding : AppState.Mixer
                appState.inMixerMode = true
            }
        }
    }

    Item {
        id: speakerMode
        objectName: "speakerMode"
        width: 20 * qResolution.visibleRatio
        height: 28 * qResolution.visibleRatio
        // Just left of the right-hand controls (their own spacing apart), so that the chain
        // keeps clear of the show's name in the middle.
        x: rightCtrls.x + discoBtn.x - rightCtrls.spacing - width
        anchors.verticalCenter: parent.verticalCenter
        visible: appState.allowMixers
        opacity: appState.inMixerMode ? 0.5 : 1

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/View/images/SpeakerMode.png"
        }

        FingerMouseArea {
            anchors.fill: parent
            onClicked: {
                appState.inMixerMode = false
                appState.pageState = AppState.Speakers
                popup.close()
            }
        }
    }

    Row {
        id: rightCtrls
        anchors.fill: parent
        anchors.margins: 2
        layoutDirection: Qt.RightToLeft
        spacing: 5

        Toggle {
            id: setupLiveToggle
            objectName: "setupLiveToggle"
            anchors.verticalCenter: parent.verticalCenter
            textUnChecked: "GO LIVE"
            textChecked: "SETUP"
            onCheckedChanged: {
                if (!enabled)
                    return
                if (appState.inMixerMode) {
                    mixerModel.setEditMixer(checked)
                    if (!checked)
                        mixerModel.unSelectAllChannels()
                } else {
                    speakersModel.setEditSpeakers(checked)
                    speakersModel.turnOffLocates()
                    speakersModel.selectedSpeaker = null
                    speakersModel.setSelectedGroupType(QmlEnums.SystemGroup)
                }
            }
        }

        ImageButton {
            objectName: "wifiBtn"
            height: rightCtrls.height
            width: height
            anchors.verticalCenter: parent.verticalCenter
            backgroundImage.source: "qrc:///Icons/Wifi.png"
        }

        ImageButton {
            id: discoBtn
            objectName: "discoBtn"
            height: rightCtrls.height
            width: height
            anchors.verticalCenter: parent.verticalCenter
            backgroundImage.source: "qrc:///Icons/Disco.png"
        }
    }

    MouseArea {
        objectName: "barClicks"
        anchors.fill: parent
        propagateComposedEvents: true
        onClicked: {
            if (appState.inChannelControls) {
                mouse.accepted = true
                return
            }
            appState.setSelectedChannel(null)
            root.mainMenuMouseClick(mouse)
            speakersModel.selectedSpeaker = null
            mouse.accepted = false
        }
    }
}
