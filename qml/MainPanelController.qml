import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///qml/panels"
import "qrc:///qml/menus"
import "qrc:///qml/channelstrips"
import "qrc:///CustomControls"
import "qrc:///Popups"
import "qrc:///qml/PanelHelpers.js" as PanelHelpers

// The loudspeaker-mode page of the main window: the found loudspeakers on the left, the
// system layout in the centre, a right column with the selected loudspeaker's details or
// the channel strip, and the equaliser, delay and back-panel panels that slide over the
// centre. It is the naming context of everything inside it: the components read the sizes,
// z levels, selection mirrors and geometry functions below by plain name and reach the
// children named in the comments by id. Above the regions lie the overlays: a pass-through
// mouse area, the context menu host, the drag marker, the dimming mask and the prompts.
Rectangle {
    id: mainPanelRoot

    // Font sizes.
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property real fs14: 14 * fontFactor
    property real fs16: 16 * fontFactor
    property real fs18: 18 * fontFactor
    // Sizes of the processing panels and the columns.
    property real defBtnHeight: 31.5 * scaleFactor
    property int faderHandleHeight: 66.7 * scaleFactor
    property int sliderWidth: 5 * scaleFactor
    property real columnWidth: 157 * scaleFactor
    property real delBtnSize: 0.029 * createSpeakersPanel.width
    // One scale of z levels for the whole screen.
    property int zmuting: 3
    property int zcombobox: 5
    property int zselection: 8
    property int zforemost: 10
    // Mirrors of the selection.
    property var selectedSpeaker: speakersModel.selectedSpeaker
    property var speaker: speakersModel.selectedSpeaker
    readonly property bool showFlyout: false
    // True while a loudspeaker is selected (the found-loudspeakers panel follows the model).
    readonly property bool speakerSelected: !!speakers.selectedDevice

    signal mainPanelMouseClick(var mouse)

    function toFixed(number, precision) {
        return PanelHelpers.toFixed(number, precision)
    }

    function insideQuickItem(dest, x, y) {
        return PanelHelpers.insideQuickItem(dest, x, y)
    }

    function isInMapped(src, dest, x, y) {
        return PanelHelpers.isInMapped(src, dest, x, y)
    }

    // What an update prompt's "OK" promises: the settings held back for the loudspeakers marked
    // for sending go to them now, also while the layout is edited.
    function sendMarkedSettingsNow() {
        if (speakersModel.editSpeakers) {
            speakersModel.refreshSpeakerSetting(false)
            speakersModel.editSpeakers = true
        }
    }

    width: rootWindow.width
    color: "transparent"

    onMainPanelMouseClick: {
        if (speakersModel.editSpeakers)
            speakersModel.selectedSpeaker = null
    }

    Rectangle {
        id: idSpeakerSlidingPanel
        objectName: "idSpeakerSlidingPanel"
        anchors.fill: parent
        color: "transparent"
        visible: !mixerModel.inDeviceView && !appState.inMixerMode

        Rectangle {
            id: idSpeakerCentralArea
            objectName: "idSpeakerCentralArea"
            anchors.left: speakerInstrumentListItem.right
            anchors.right: idSpeakerRightColumn.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            color: "transparent"

            CreateLoudspeakers {
                id: createSpeakersPanel
                objectName: "createSpeakersPanel"
                anchors.fill: parent

                StyledMessageBox {
                    id: messageDialog
                    objectName: "messageDialog"

                    function show(inText) {
                        text = inText
                        visible = true
                    }

                    okVis: true
                    visible: false
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                    x: (Qt.platform.os === "android" || Qt.platform.os === "ios" ? 0.2 : 0.26) * parent.width
                    y: 0.5 * parent.height
                }
            }

            PEQPanel {
                id: speakereqpanel
                objectName: "speakereqpanel"

                property bool isShown: appState.pageState === AppState.ChEQ || appState.pageState === AppState.GroupEQ

                width: idSpeakerCentralArea.width - 60 * scaleFactor
                height: idSpeakerCentralArea.height
                // Centred in the central area, whatever the panel anchors itself.
                anchors.top: undefined
                anchors.bottom: undefined
                anchors.verticalCenter: idSpeakerCentralArea.verticalCenter
                anchors.left: idSpeakerCentralArea.right
                anchors.leftMargin: 60 * scaleFactor
                onIsShownChanged: idPEQPanelSlider.state = isShown ? "SHOWLEFT" : "HIDELEFT"

                SlidabilityControl {
                    id: idPEQPanelSlider
                    objectName: "idPEQPanelSlider"
                    sliderTarget: speakereqpanel
                    sliderLeftHide: idSpeakerCentralArea.right
                    sliderLeftShow: idSpeakerCentralArea.left
                    Component.onCompleted: state = speakereqpanel.isShown ? "SHOWLEFT" : "HIDELEFT"
                }
            }

            DelayPanel {
                id: delaypanel
                objectName: "delaypanel"

                property bool isShown: appState.pageState === AppState.GroupDelay

                width: idSpeakerCentralArea.width - 60 * scaleFactor
                height: idSpeakerCentralArea.height
                // Centred in the central area, whatever the panel anchors itself.
                anchors.top: undefined
                anchors.bottom: undefined
                anchors.verticalCenter: idSpeakerCentralArea.verticalCenter
                anchors.left: idSpeakerCentralArea.right
                anchors.leftMargin: 60 * scaleFactor
                onIsShownChanged: idDelayPanelSlider.state = isShown ? "SHOWLEFT" : "HIDELEFT"

                SlidabilityControl {
                    id: idDelayPanelSlider
                    objectName: "idDelayPanelSlider"
                    sliderTarget: delaypanel
                    sliderLeftHide: idSpeakerCentralArea.right
                    sliderLeftShow: idSpeakerCentralArea.left
                    Component.onCompleted: state = delaypanel.isShown ? "SHOWLEFT" : "HIDELEFT"
                }
            }

            SpeakerBackPanelSetting {
                id: speakerSettingPanel
                objectName: "speakerSettingPanel"

                property bool isShown: appState.pageState === AppState.SpeakerSetting

                width: idSpeakerCentralArea.width - 60 * scaleFactor
                height: idSpeakerCentralArea.height
                // Centred in the central area, whatever the panel anchors itself.
                anchors.top: undefined
                anchors.bottom: undefined
                anchors.verticalCenter: idSpeakerCentralArea.verticalCenter
                anchors.left: idSpeakerCentralArea.right
                anchors.leftMargin: 60 * scaleFactor
                onIsShownChanged: idspeakerSettingPanel.state = isShown ? "SHOWLEFT" : "HIDELEFT"

                SlidabilityControl {
                    id: idspeakerSettingPanel
                    objectName: "idspeakerSettingPanel"
                    sliderTarget: speakerSettingPanel
                    sliderLeftHide: idSpeakerCentralArea.right
                    sliderLeftShow: idSpeakerCentralArea.left
                    Component.onCompleted: state = speakerSettingPanel.isShown ? "SHOWLEFT" : "HIDELEFT"
                }
            }

            // Leaving for the mixer hides every processing panel.
            Connections {
                target: appState
                function onInMixerModeChanged(mixerMode) {
                    if (mixerMode)
                        appState.pageState = AppState.Speakers
                }
            }
        }

        Rectangle {
            id: idSpeakerRightColumn
            objectName: "idSpeakerRightColumn"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: visible ? columnWidth : 0
            color: "transparent"
            visible: mainPanelRoot.speakerSelected
                     || (appState.appMode === AppState.GoLiveMode && !appState.inMixerMode
                         && speakersModel.fullSystemDevicesCount > 0)

            SpeakerEdit {
                id: speakerEdit
                objectName: "speakerEdit"
                isMon: true
                typeStr: selectedSpeaker ? selectedSpeaker.modelName : ""
                anchors.fill: parent
                visible: mainPanelRoot.speakerSelected && appState.appMode === AppState.SetupMode
            }

            SpeakersChannelStrip {
                id: channelStrip
                objectName: "speakerMasterStrip"
                anchors.fill: parent
                visible: appState.appMode === AppState.GoLiveMode && !appState.inMixerMode
                         && (speakersModel.fullSystemDevicesCount > 0 || mainPanelRoot.speakerSelected)
            }
        }

        Rectangle {
            id: speakerInstrumentListItem
            objectName: "speakerInstrumentListItem"
            anchors.left: parent.left
            anchors.top: parent.top
            width: 177 * scaleFactor
            height: parent.height
            color: "transparent"

            SpeakersPanel {
                id: speakers
                objectName: "speakers"
                anchors.fill: parent
                visible: appState.appMode === AppState.SetupMode
            }
        }

        Connections {
            target: onBoardingWizard
            function onCurrentStepChanged(currentStep) {
                if (currentStep === "OB_DISCOVERED_SPEAKERS" || currentStep === "OB_SPEAKER_DRAG_DROP") {
                    onboardingBase.offsetY = Math.floor(30 * scaleFactor)
                    onboardingBase.hilitItem = speakerInstrumentListItem
                } else if (currentStep === "OB_MASTER_STRIP") {
                    onboardingBase.hilitItem = channelStrip
                }
            }
        }
    }

    // Declines every press, so it takes part in no gesture.
    MouseArea {
        id: mainPanelMouse
        objectName: "mainPanelMouse"
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: mouse.accepted = false
        onPositionChanged: mouse.accepted = false
        onPressAndHold: mouse.accepted = false
        onReleased: mouse.accepted = false
        onClicked: {
            mainPanelRoot.mainPanelMouseClick(mouse)
            mouse.accepted = false
        }
    }

    DeviceMenu {
        id: idDeviceMenu
        objectName: "idDeviceMenu"
        visible: showMenu
    }

    // The drag marker that the found-loudspeakers panel and the drop groups move during a
    // drag; while `allowed` is false it carries a no-entry sign.
    Rectangle {
        id: dragTarget
        objectName: "dragTarget"

        property bool allowed: true

        width: 20 * qResolution.visibleRatio
        height: 40 * qResolution.visibleRatio
        radius: 4 * qResolution.visibleRatio
        color: QmlColors.speakerColor
        opacity: 0.5
        z: zselection
        visible: false

        Item {
            id: noEntry
            objectName: "noEntry"
            anchors.centerIn: parent
            width: Math.max(dragTarget.width, dragTarget.height)
            height: width
            visible: !dragTarget.allowed

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: "white"
                border.width: 3 * qResolution.visibleRatio
            }

            Canvas {
                id: ximg
                objectName: "ximg"

                property real side: width * 0.5 / Math.SQRT2
                property real offset: width * 0.5 - side

                width: parent.width
                height: parent.height
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.strokeStyle = "white"
                    ctx.lineWidth = 3
                    ctx.beginPath()
                    ctx.moveTo(offset, offset)
                    ctx.lineTo(height - offset, height - offset)
                    ctx.stroke()
                    ctx.closePath()
                }
            }
        }
    }

    // Dims the panel and swallows every click while a prompt holds it.
    Rectangle {
        id: disableMask
        objectName: "speakerDisableMask"
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: false
        onVisibleChanged: {
            if (!visible && pushpull1.isWaiting) {
                pushpull1.isWaiting = false
                pushpull1.visible = true
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: mouse.accepted = true
        }
    }

    // Asked once per opened venue, as soon as automatching is possible and the mask is free.
    PushPull1 {
        id: pushpull1
        objectName: "pushpull1"

        property bool isWaiting: false
        property bool isHandled: false

        function maybeShowDialog() {
            if (!isHandled && speakersModel.canAutomatch && !visible) {
                isHandled = true
                if (!disableMask.visible)
                    visible = true
                else
                    isWaiting = true
            }
        }

        anchors.centerIn: parent
        width: 0.6 * parent.width
        height: 0.45 * parent.height
        visible: false
        // The page is made when the user first opens it, perhaps after the venue opened.
        Component.onCompleted: maybeShowDialog()

        Connections {
            target: fileService
            function onVenueChanged() {
                pushpull1.isHandled = false
                pushpull1.maybeShowDialog()
            }
        }

        Connections {
            target: speakersModel
            function onCanAutomatchChanged() {
                pushpull1.maybeShowDialog()
            }
        }
    }

    PushPull2 {
        id: pushpullsingle
        objectName: "pushpullsingle"
        prompt: "be changed"
        visible: false
        chkBtn.visible: false
        width: rootWindow.width / 1.5
        height: rootWindow.height / 3
        x: rootWindow.width / 5.5
        y: rootWindow.height / 3
        onUpdateSVs: {
            if (speakersModel.selectedSpeaker && speakerId) {
                speakersModeModel.matchSpeaker(speakersModel.selectedSpeaker, speakerId, doPush)
                if (doPush)
                    mainPanelRoot.sendMarkedSettingsNow()
            }
        }
    }

    PushPull2 {
        id: pushpullmultiple
        objectName: "pushpullmultiple"
        prompt: "be changed"
        visible: false
        chkBtn.visible: false
        width: rootWindow.width / 1.5
        height: rootWindow.height / 3
        x: rootWindow.width / 5.5
        y: rootWindow.height / 3
        onUpdateSVs: {
            speakersModel.matchMode = doPush ? SpeakersModeModel.Push : SpeakersModeModel.Pull
            speakersModeModel.doAutomatch(speakersModel.matchMode === SpeakersModeModel.Push)
            if (doPush)
                mainPanelRoot.sendMarkedSettingsNow()
        }
    }

    // Asks about the placed loudspeakers that came back holding other settings than the system
    // holds for them: "OK" sends them the system's, "LEAVE CURRENT SETTINGS" takes theirs. It
    // goes when they have gone away again unanswered.
    PushPull2 {
        id: pushpullreturn
        objectName: "pushpullreturn"
        prompt: "be changed"
        visible: false
        chkBtn.visible: false
        width: rootWindow.width / 1.5
        height: rootWindow.height / 3
        x: rootWindow.width / 5.5
        y: rootWindow.height / 3
        onUpdateSVs: speakersModeModel.settleReturns(doPush)

        function follow() {
            visible = speakersModel.waitingReturns > 0
        }

        // The page is made when the user first opens it, perhaps after a loudspeaker came back.
        Component.onCompleted: follow()

        Connections {
            target: speakersModel
            function onWaitingReturnsChanged() {
                pushpullreturn.follow()
            }
        }
    }

    // Asks whether a loudspeaker just placed in a group takes the group's settings.
    PushPull2 {
        id: pushpullclear
        objectName: "pushpullclear"

        property var group: null
        property var speaker: null
        // The answer given with "Don't show this message again" ticked, which the loudspeakers
        // placed after it get without asking.
        property bool keptAnswer: true
        readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"

        visible: false
        chkBtn.isChecked: doNotShowAgain
        width: mobile ? rootWindow.width / 1.5 : 1050 * scaleFactor
        height: mobile ? rootWindow.height / 3 : 350 * scaleFactor
        x: mobile ? rootWindow.width / 5.5 : 0.22 * mainPanelRoot.width
        y: mobile ? rootWindow.height / 3 : 0.45 * mainPanelRoot.height
        onUpdateSVs: {
            keptAnswer = doPush
            answer(doPush)
        }

        function answer(doPush) {
            if (!speaker)
                return
            if (doPush) {
                if (group)
                    group.pushGroupData(speaker)
                else
                    speaker.reset()
                speakersModeModel.sendOnRunShow(speaker)
                mainPanelRoot.sendMarkedSettingsNow()
            } else {
                speakersModeModel.keepPlacedSettings(group, speaker)
            }
            group = null
            speaker = null
        }

        Connections {
            target: pushpullclear.chkBtn
            function onCheckClicked() {
                pushpullclear.doNotShowAgain = !pushpullclear.doNotShowAgain
            }
        }

        Connections {
            target: speakersModel
            function onPushGroupSpeaker(group, speaker, justClearingSpeaker) {
                pushpullclear.prompt = justClearingSpeaker ? "be cleared" : "inherit the group settings"
                pushpullclear.group = group
                pushpullclear.speaker = speaker
                if (pushpullclear.doNotShowAgain)
                    pushpullclear.answer(pushpullclear.keptAnswer)
                else
                    pushpullclear.visible = true
            }
        }
    }
}
