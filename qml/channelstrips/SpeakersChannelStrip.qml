import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The channel strip of the loudspeaker screen: a header naming the selection (the whole
// system, the mains pair, the subwoofer pair or one loudspeaker), the SETTINGS, EQ and DELAY
// buttons that toggle the processing panels, and the gain control of the selection. It keeps
// no state of its own: every value follows speakersModel and appState.
Item {
    id: stripRoot

    // The buttons and the gain control read these two names from this scope.
    property var groupType: speakersModel.selectedGroupType
    property var grpmodel: speakersModel.selectedGroup
    property var speaker: speakersModel.selectedSpeaker
    property real groupGain: grpmodel ? grpmodel.gain : 0
    property real speakerGain: speaker ? speaker.gain : 0
    property real modelGain: grpmodel ? groupGain : speakerGain
    property bool isMonitor: speaker ? speaker.isMonitor() : false

    readonly property alias settingButton: settingBtn
    readonly property alias eqButton: eqBtn
    readonly property alias delayButton: delayBtn
    readonly property alias gainControl: fadermeter
    readonly property alias header: typeTxt

    // The header text for the current selection.
    function typeStr() {
        if (groupType === QmlEnums.SystemGroup)
            return "SYSTEM"
        if (groupType === QmlEnums.MainsLR)
            return "L/R MAINS"
        if (groupType === QmlEnums.SubsLR)
            return "L/R SUBS"
        return speaker ? speaker.name : ""
    }

    // Opens `page`, or returns to the loudspeaker page when it is open already.
    function togglePage(button, page) {
        appState.setPageState(button.buttonUp ? page : AppState.Speakers)
    }

    // Sets the selection's gain: the group's when a group type is selected (the model acts on
    // the system, mains and subwoofer pair), else the shown loudspeaker's while it is still
    // the selected one. A fader that only followed the model's gain writes nothing: while the
    // selection changes, the gain shown can briefly be that of the previous selection, which
    // must never reach the new one.
    function applyGain(value) {
        if (value === fadermeter.faderExternalValue)
            return
        if (groupType !== QmlEnums.None) {
            speakersModel.setGroupGain(groupType, value)
        } else if (fadermeter.speaker === speakersModel.selectedSpeaker && fadermeter.speaker) {
            speakersModel.setSpeakerGain(fadermeter.speaker, value)
        }
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    enabled: groupType !== QmlEnums.None || !!speaker

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#051522"
        opacity: 1

        Rectangle {
            id: typeRect
            width: parent.width
            height: 0.05 * stripRoot.height
            anchors.top: parent.top
            anchors.topMargin: 10 * scaleFactor
            color: "transparent"

            Text {
                id: typeTxt
                anchors.fill: parent
                // Re-evaluated on every change of the selection or of the loudspeaker's name.
                text: {
                    stripRoot.groupType
                    stripRoot.speaker ? stripRoot.speaker.name : ""
                    return stripRoot.typeStr()
                }
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Connections {
            target: onBoardingWizard
            function onCurrentStepChanged(currentStep) {
                if (currentStep === "OB_MASTER_STRIP_EQ")
                    onboardingBase.hilitItem = eqBtn
            }
        }

        Rectangle {
            id: buttonRect
            width: 118 * scaleFactor
            height: 3 * 150 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: typeRect.bottom
            anchors.topMargin: 20 * scaleFactor
            color: "transparent"

            Column {
                spacing: 20 * scaleFactor

                SettingButton {
                    id: settingBtn
                    width: 118 * scaleFactor
                    height: 128 * scaleFactor
                    enabled: !!speakersModel.selectedSpeaker
                    buttonUp: appState.pageState !== AppState.SpeakerSetting
                    onBtnClicked: stripRoot.togglePage(settingBtn, AppState.SpeakerSetting)
                }

                EQButton {
                    id: eqBtn
                    objectName: "speakerEQButton"
                    width: 118 * scaleFactor
                    height: 128 * scaleFactor
                    enabled: (stripRoot.groupType === QmlEnums.SystemGroup
                              && (speakersModel.hasMainSpeakers || speakersModel.hasSubSpeakers))
                             || stripRoot.isMonitor
                    buttonUp: appState.pageState !== AppState.GroupEQ
                    onBtnClicked: stripRoot.togglePage(eqBtn, AppState.GroupEQ)
                }

                DelayButton {
                    id: delayBtn
                    width: 118 * scaleFactor
                    height: 128 * scaleFactor
                    enabled: stripRoot.groupType === QmlEnums.SubsLR
                             || stripRoot.groupType === QmlEnums.MainsLR
                    buttonUp: appState.pageState !== AppState.GroupDelay
                    onBtnClicked: {
                        if (delayBtn.buttonUp) {
                            appState.setPageState(AppState.GroupDelay)
                            appState.selectedChannel = null
                        } else {
                            appState.setPageState(AppState.Speakers)
                        }
                    }
                }
            }
        }

        Rectangle {
            id: faderRect
            width: parent.width
            anchors.top: buttonRect.bottom
            anchors.topMargin: 20 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25 * scaleFactor
            color: "transparent"

            SignalGainControl {
                id: fadermeter
                // The meter shows the loudspeaker's amplifier output in preference to the
                // group's level; the fader follows the group's gain in preference.
                property real ampOut: stripRoot.speaker ? stripRoot.speaker.ampOut
                                                        : (stripRoot.grpmodel ? stripRoot.grpmodel.rmsMeter : 0)
                width: parent.width
                height: parent.height - 25 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                faderExternalValue: stripRoot.modelGain
                rmsLevelInternal1: ampOut
                onFaderNormInternalValChanged: stripRoot.applyGain(faderNormInternalVal)
            }
        }
    }
}
