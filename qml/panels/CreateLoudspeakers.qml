import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///qml/panels"

// The system layout of loudspeaker mode: the "Full System" frame with the left and right mains
// and subwoofers, and below it one monitor group per aux output of the mixer (2 for a RivoA,
// 4 for a RivoB, 8 otherwise). It names the drop group under a point for the drag code, adds
// the selected loudspeaker to a group for the context menu, and turns clicks on the frame and
// the background into selection changes: in go-live mode the frame selects the whole system,
// in set-up mode clicks return to editing with nothing selected.
//
// It reads the main panel's isInMapped and right column (idSpeakerRightColumn) by plain name.
Rectangle {
    id: layoutRoot

    property var selectedGrpType: speakersModel.selectedGroupType
    property int fullSystemDeviceCount: speakersModel.fullSystemDevicesCount
    property int modelCount: monitorCountOf(mixerModel.rivoModel)

    readonly property bool columnShown: idSpeakerRightColumn.visible
    readonly property bool smallMixer: mixerModel.rivoModel === MixerModel.RIVOA
                                       || mixerModel.rivoModel === MixerModel.RIVOB

    // The number of monitor outputs of a mixer model.
    function monitorCountOf(rivoModel) {
        if (rivoModel === MixerModel.RIVOA)
            return 2
        if (rivoModel === MixerModel.RIVOB)
            return 4
        return 8
    }

    // The monitor group of aux output number (from 1), or null when it is not on screen. The
    // Repeater holds only the groups the mixer has, and none while it rebuilds them.
    function monitorGroup(number) {
        if (number < 1 || number > dropRowRepeater.count)
            return null
        return dropRowRepeater.itemAt(number - 1)
    }

    // The drop group under the point (x, y) given in src's coordinates; null when none or
    // more than one (a shared edge) holds it.
    function findGroupIn(src, x, y) {
        var candidates = [leftMain, rightMain, leftSubs, rightSubs]
        var monitors = monitorCountOf(mixerModel.rivoModel)
        for (var n = 1; n <= monitors; ++n) {
            var monitor = monitorGroup(n)
            if (monitor !== null)
                candidates.push(monitor)
        }
        var found = null
        for (var i = 0; i < candidates.length; ++i) {
            if (!isInMapped(src, candidates[i], x, y))
                continue
            if (found !== null)
                return null
            found = candidates[i]
        }
        return found
    }

    // The group that takes a loudspeaker of that kind when it is placed for the user.
    function findValidGroup(isSubSpeaker) {
        return isSubSpeaker ? leftSubs : leftMain
    }

    // Adds the selected loudspeaker to the group of the type (a full group shows its message),
    // then clears the selection. A monitor the mixer does not have takes nothing.
    function addSpeakerToGroup(group) {
        var target = null
        if (group === QmlEnums.LeftMain)
            target = leftMain
        else if (group === QmlEnums.RightMain)
            target = rightMain
        else if (group === QmlEnums.LeftSubs)
            target = leftSubs
        else if (group === QmlEnums.RightSubs)
            target = rightSubs
        else if (group >= QmlEnums.Monitor1 && group <= QmlEnums.Monitor8) {
            target = monitorGroup(group - QmlEnums.Monitor1 + 1)
            if (target === null)
                console.log("No monitor group " + (group - QmlEnums.Monitor1 + 1) + " for this mixer")
        }
        if (target !== null)
            target.addSpeaker()
        speakersModel.selectedSpeaker = null
    }

    color: "transparent"

    Connections {
        target: appState
        function onAppModeChanged() {
            if (speakersModel.selectedGroupType === QmlEnums.SystemGroup && appState.appMode === AppState.SetupMode)
                speakersModel.selectedGroupType = QmlEnums.None
            if (!appState.inMixerMode && appState.appMode === AppState.GoLiveMode)
                speakersModel.refreshFullSystemGrpModel()
        }
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_FULL_SYSTEM" || currentStep === "OB_FULL_SYSTEM_NOACTION") {
                onboardingBase.offsetY = 5 * scaleFactor
                onboardingBase.hilitItem = systemRect
                if (speakersModel.selectedSpeaker) {
                    speakersModel.selectedSpeaker = null
                    speakersModel.selectedGroupType = QmlEnums.SystemGroup
                }
            } else if (currentStep === "OB_SPEAKER_IN_SYSTEM") {
                // The tip about one loudspeaker explains the first one in Left Main, its picture
                // and its name, or the group while it holds none.
                onboardingBase.hilitItem = leftMain.firstLoudspeaker() || leftMain
            } else if (currentStep === "OB_SPEAKER_MAIN_GROUP" || currentStep === "OB_SPEAKER_PLACED") {
                onboardingBase.hilitItem = leftMain
            } else if (currentStep === "OB_SPEAKER_IN_MONITOR" || currentStep === "OB_MONITOR_AREA") {
                onboardingBase.hilitItem = dropRow
            }
        }
    }

    // Clicks outside the frame and the monitor groups.
    MouseArea {
        objectName: "backgroundMouse"
        anchors.fill: parent
        onClicked: {
            console.log("Full System outside area Clicked " + speakersModel.editSpeakers)
            if (appState.appMode === AppState.SetupMode && !appState.inMixerMode) {
                speakersModel.editSpeakers = true
                speakersModel.selectedGroupType = QmlEnums.None
                speakersModel.selectedSpeaker = null
            }
        }
    }

    Rectangle {
        id: dropGroups
        objectName: "dropGroups"
        anchors.centerIn: parent
        width: parent.width * (layoutRoot.columnShown ? 0.96 : 0.94)
        height: parent.height * 0.94
        color: "transparent"

        Rectangle {
            id: systemRect
            objectName: "systemRect"
            anchors.top: parent.top
            width: parent.width
            height: parent.height * 0.65
            radius: 10 * scaleFactor
            color: "#071623"
            border.width: 2 * scaleFactor
            border.color: layoutRoot.selectedGrpType === QmlEnums.SystemGroup
                          && appState.appMode === AppState.GoLiveMode && layoutRoot.fullSystemDeviceCount > 0
                          ? "#32B5E4" : "#000000"

            MouseArea {
                id: systemMouse
                objectName: "systemMouse"
                anchors.fill: parent
                z: -1
                onClicked: {
                    console.log("onSystemClicked:" + speakersModel.editSpeakers)
                    var goLive = appState.appMode === AppState.GoLiveMode
                    if (goLive && layoutRoot.fullSystemDeviceCount > 0)
                        speakersModel.editSpeakers = false
                    if (!speakersModel.editSpeakers && goLive) {
                        speakersModel.selectedGroupType = QmlEnums.SystemGroup
                    } else if (!speakersModel.editSpeakers && appState.appMode === AppState.SetupMode) {
                        speakersModel.editSpeakers = true
                        speakersModel.selectedGroupType = QmlEnums.None
                    }
                    speakersModel.selectedSpeaker = null
                }
            }

            Rectangle {
                id: syslabelRect
                objectName: "syslabelRect"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 30 * scaleFactor
                color: "transparent"
                border.width: 0

                Label {
                    id: systemlabel
                    objectName: "systemlabel"
                    text: qsTr("Full System")
                    color: "#FFFFFF"
                    font.family: "Helvetica-Light"
                    font.pixelSize: 18 * fontFactor
                    width: 141 * scaleFactor
                    height: 22 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 7 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 13 * scaleFactor
                }
            }

            Rectangle {
                id: innerSys
                objectName: "innerSys"
                color: "transparent"
                border.width: 0
                anchors.top: syslabelRect.bottom
                anchors.topMargin: 10 * scaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 40 * scaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 41 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 39 * scaleFactor

                readonly property real groupWidth: width * (layoutRoot.columnShown ? 0.47 : 0.48)
                readonly property real groupHeight: height * 0.46

                DropGroup {
                    id: leftMain
                    objectName: "leftMain"
                    width: innerSys.groupWidth
                    height: innerSys.groupHeight
                    anchors.top: parent.top
                    anchors.topMargin: 3 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 3 * scaleFactor
                    model: mainsLeftGroupModel
                    labeltext: qsTr("Left Main")
                    keysList: ["TarnF1", "TarnF2", "TarnF3", "TarnF4"]
                }
                DropGroup {
                    id: rightMain
                    objectName: "rightMain"
                    width: innerSys.groupWidth
                    height: innerSys.groupHeight
                    anchors.top: parent.top
                    anchors.topMargin: 3 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 3 * scaleFactor
                    model: mainsRightGroupModel
                    labeltext: qsTr("Right Main")
                    keysList: ["TarnF1", "TarnF2", "TarnF3", "TarnF4"]
                }
                DropGroup {
                    id: leftSubs
                    objectName: "leftSubs"
                    width: innerSys.groupWidth
                    height: innerSys.groupHeight
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 3 * scaleFactor
                    model: subsLeftGroupModel
                    labeltext: qsTr("Left Sub")
                    keysList: ["TarnS1", "TarnS2"]
                }
                DropGroup {
                    id: rightSubs
                    objectName: "rightSubs"
                    width: innerSys.groupWidth
                    height: innerSys.groupHeight
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 3 * scaleFactor
                    model: subsRightGroupModel
                    labeltext: qsTr("Right Sub")
                    keysList: ["TarnS1", "TarnS2"]
                }
            }
        }

        Rectangle {
            id: monsRect
            objectName: "monitorRect"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: systemRect.bottom
            anchors.topMargin: dropGroups.width * 0.032
            anchors.bottom: parent.bottom
            anchors.bottomMargin: dropGroups.width * 0.01
            width: parent.width
            color: "transparent"

            Row {
                id: dropRow
                objectName: "dropRow"
                anchors.centerIn: parent
                height: parent.height
                spacing: monsRect.width * (layoutRoot.smallMixer ? (layoutRoot.columnShown ? 0.04 : 0.03)
                                                                 : (layoutRoot.columnShown ? 0.009 : 0.011))
                width: layoutRoot.modelCount * dropRowRepeater.monitorWidth + (layoutRoot.modelCount - 1) * spacing

                Repeater {
                    id: dropRowRepeater
                    objectName: "dropRowRepeater"

                    property real monitorWidth: monsRect.width * (layoutRoot.columnShown ? 0.117 : 0.115)

                    model: layoutRoot.modelCount

                    DropGroup {
                        objectName: "monitor" + (index + 1)
                        width: dropRowRepeater.monitorWidth
                        height: monsRect.height
                        border.width: 2 * scaleFactor
                        model: speakersModeModel.monsAtAux(index + 1)
                        labeltext: qsTr("Monitor  " + (index + 1))
                        keysList: ["TarnF1", "TarnF2"]
                    }
                }
            }
        }
    }
}
