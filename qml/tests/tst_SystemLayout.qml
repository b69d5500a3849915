import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The system layout on the real loudspeaker system, without a network: the monitor groups the
// mixer model asks for, the group under a point, adding the selected loudspeaker to a group
// (a monitor the mixer lacks included), the clicks on the frame and the background in set-up
// and go-live mode, and the onboarding tips.
SystemLayoutHost {
    id: host

    TestCase {
        name: "SystemLayout"
        when: windowShown

        function cleanup() {
            host.idSpeakerRightColumn.visible = false
            mixerModel.rivoModelString = ""
            messageDialog.visible = false
            messageDialog.text = ""
            host.rig.reset()
        }

        // The centre of item, in the layout's coordinates.
        function centreOf(item) {
            return item.mapToItem(layout, item.width / 2, item.height / 2)
        }

        function test_monitorGroupsFollowTheMixer_data() {
            return [
                {tag: "RivoA", token: "rivoa", count: 2},
                {tag: "RivoB", token: "rivob", count: 4},
                {tag: "RivoC", token: "rivoc", count: 8},
                {tag: "no mixer", token: "", count: 8}
            ]
        }

        function test_monitorGroupsFollowTheMixer(data) {
            mixerModel.rivoModelString = "rivoa"
            mixerModel.rivoModelString = data.token
            compare(layout.modelCount, data.count)
            // The row places the new groups when it is next polished.
            var row = findChild(layout, "dropRow")
            waitForItemPolished(row)
            for (var n = 1; n <= 8; ++n) {
                var monitor = host.group("monitor" + n)
                compare(monitor !== null, n <= data.count, "monitor " + n)
                if (monitor === null)
                    continue
                compare(monitor.objectName, "monitor" + n)
                compare(monitor.model, speakersModeModel.monsAtAux(n))
                compare(monitor.labeltext, "Monitor  " + n)
                verify(monitor.isMonitor)
                // Each shown monitor is found under its own centre.
                var centre = centreOf(monitor)
                compare(layout.findGroupIn(layout, centre.x, centre.y), monitor)
            }
            // The row stays centred in the monitor area.
            var area = findChild(layout, "monitorRect")
            fuzzyCompare(row.x + row.width / 2, area.width / 2, 1)
        }

        function test_findGroupIn_data() {
            return [
                {tag: "left main", group: "leftMain"},
                {tag: "right main", group: "rightMain"},
                {tag: "left subwoofers", group: "leftSubs"},
                {tag: "right subwoofers", group: "rightSubs"},
                {tag: "monitor 8", group: "monitor8"}
            ]
        }

        function test_findGroupIn(data) {
            var target = host.group(data.group)
            // From the group's own coordinates and from the layout's.
            compare(layout.findGroupIn(target, 0, 0), target)
            compare(layout.findGroupIn(target, target.width - 0.5, target.height - 0.5), target)
            var centre = centreOf(target)
            compare(layout.findGroupIn(layout, centre.x, centre.y), target)
            compare(layout.findGroupIn(target, -1, target.height / 2), null)
            compare(layout.findGroupIn(target, target.width + 1, target.height / 2), null)
        }

        function test_findGroupInRefusesAPointOfTwoGroupsAndEmptySpace() {
            var frame = findChild(layout, "systemRect")
            compare(layout.findGroupIn(frame, 5, 5), null)
            compare(layout.findGroupIn(layout, 1, 1), null)
            // Widened to touch its neighbour, the left main shares the point with it.
            var left = host.group("leftMain")
            var right = host.group("rightMain")
            var gap = right.mapToItem(left, 0, 0).x
            left.width = gap
            compare(layout.findGroupIn(right, 0, 5), null)
            compare(layout.findGroupIn(right, 1, 5), right)
            var inner = findChild(layout, "innerSys")
            left.width = Qt.binding(function() { return inner.groupWidth })
        }

        function test_addSpeakerToGroup_data() {
            return [
                {tag: "left main", model: "TarnF3", type: QmlEnums.LeftMain, group: "leftMain"},
                {tag: "right main", model: "TarnF1", type: QmlEnums.RightMain, group: "rightMain"},
                {tag: "left subwoofers", model: "TarnS1", type: QmlEnums.LeftSubs, group: "leftSubs"},
                {tag: "right subwoofers", model: "TarnS2", type: QmlEnums.RightSubs, group: "rightSubs"},
                {tag: "monitor 3", model: "TarnF2", type: QmlEnums.Monitor3, group: "monitor3"},
                {tag: "monitor 8", model: "TarnF1", type: QmlEnums.Monitor8, group: "monitor8"}
            ]
        }

        function test_addSpeakerToGroup(data) {
            appState.devPanelState = AppState.Found
            var speaker = host.rig.addProduct(data.model)
            speakersModel.selectedSpeaker = speaker
            layout.addSpeakerToGroup(data.type)
            var target = host.group(data.group)
            compare(target.model.count, 1)
            compare(target.model.groupDeviceAt(0), speaker)
            compare(speaker.group, data.type)
            compare(speakersModel.selectedSpeaker, null)
        }

        function test_addSpeakerToGroupRefusesAFullGroupAndAnUnknownOne() {
            appState.devPanelState = AppState.Found
            for (var i = 0; i < 2; ++i)
                host.rig.placeInGroup(host.rig.addProduct("TarnS1"), QmlEnums.RightSubs)
            var extra = host.rig.addProduct("TarnS1")
            speakersModel.selectedSpeaker = extra
            layout.addSpeakerToGroup(QmlEnums.RightSubs)
            compare(subsRightGroupModel.count, 2)
            compare(messageDialog.text, "Only 2 allowed in this group")
            verify(messageDialog.visible)
            compare(speakersModel.selectedSpeaker, null)
            compare(extra.inGroup, false)

            speakersModel.selectedSpeaker = extra
            layout.addSpeakerToGroup(QmlEnums.SystemGroup)
            compare(extra.inGroup, false)
            compare(speakersModel.selectedSpeaker, null)
        }

        // The context menu offers all eight monitors whatever the mixer: a monitor the mixer
        // lacks has no group on screen, takes nothing and only clears the selection.
        function test_aMonitorTheMixerLacksTakesNothing() {
            mixerModel.rivoModelString = "rivoa"
            appState.devPanelState = AppState.Found
            var speaker = host.rig.addProduct("TarnF1")
            speakersModel.selectedSpeaker = speaker
            layout.addSpeakerToGroup(QmlEnums.Monitor5)
            compare(speakersModel.selectedSpeaker, null)
            compare(speakersModeModel.monsAtAux(5).count, 0)
            compare(speaker.inGroup, false)
            speakersModel.selectedSpeaker = speaker
            layout.addSpeakerToGroup(QmlEnums.Monitor2)
            compare(speakersModeModel.monsAtAux(2).count, 1)
        }

        // Clicks on the frame: in go-live mode with loudspeakers in the system it selects the
        // whole system and lights the frame; in set-up mode it returns to editing.
        function test_frameClick_data() {
            return [
                {tag: "go-live, system holds one", mode: AppState.GoLiveMode, placed: true, editBefore: true,
                    edit: false, type: QmlEnums.SystemGroup, border: "#32b5e4"},
                {tag: "go-live, empty system, editing", mode: AppState.GoLiveMode, placed: false, editBefore: true,
                    edit: true, type: QmlEnums.None, border: "#000000"},
                {tag: "go-live, empty system, not editing", mode: AppState.GoLiveMode, placed: false,
                    editBefore: false, edit: false, type: QmlEnums.SystemGroup, border: "#000000"},
                {tag: "set-up, not editing", mode: AppState.SetupMode, placed: true, editBefore: false,
                    edit: true, type: QmlEnums.None, border: "#000000"},
                {tag: "set-up, editing", mode: AppState.SetupMode, placed: true, editBefore: true,
                    edit: true, type: QmlEnums.None, border: "#000000"}
            ]
        }

        function test_frameClick(data) {
            var placed = data.placed ? host.rig.placeInGroup(host.rig.speakerByName("TarnF1"), QmlEnums.LeftMain)
                                     : null
            appState.appMode = data.mode
            speakersModel.editSpeakers = data.editBefore
            speakersModel.selectedSpeaker = placed ? placed : host.rig.speakerByName("TarnS1")
            var frame = findChild(layout, "systemRect")
            mouseClick(frame, 5, frame.height / 2)
            compare(speakersModel.editSpeakers, data.edit)
            compare(speakersModel.selectedGroupType, data.type)
            compare(speakersModel.selectedSpeaker, null)
            compare(frame.border.color.toString(), data.border)
        }

        function test_backgroundClick_data() {
            return [
                {tag: "set-up", mode: AppState.SetupMode, mixer: false, clears: true},
                {tag: "go-live", mode: AppState.GoLiveMode, mixer: false, clears: false},
                {tag: "mixer mode", mode: AppState.SetupMode, mixer: true, clears: false}
            ]
        }

        function test_backgroundClick(data) {
            appState.appMode = data.mode
            appState.inMixerMode = data.mixer
            speakersModel.editSpeakers = false
            var speaker = host.rig.speakerByName("TarnF2")
            speakersModel.selectedSpeaker = speaker
            mouseClick(layout, 2, 2)
            compare(speakersModel.editSpeakers, data.clears)
            compare(speakersModel.selectedSpeaker, data.clears ? null : speaker)
            appState.inMixerMode = false
        }

        function test_modeChanges() {
            host.rig.placeInGroup(host.rig.speakerByName("TarnF1"), QmlEnums.LeftMain)
            // Entering go-live with nothing selected controls the whole system.
            appState.appMode = AppState.GoLiveMode
            compare(speakersModel.selectedGroupType, QmlEnums.SystemGroup)
            compare(speakersModel.editSpeakers, false)
            compare(findChild(layout, "systemRect").border.color.toString(), "#32b5e4")
            // Back in set-up the system is no longer the controlled group.
            appState.appMode = AppState.SetupMode
            compare(speakersModel.selectedGroupType, QmlEnums.None)
            compare(speakersModel.editSpeakers, true)
        }

        function test_rightColumnWidensTheLayout() {
            var groups = findChild(layout, "dropGroups")
            var left = host.group("leftMain")
            var monitor = host.group("monitor1")
            fuzzyCompare(groups.width, layout.width * 0.94, 0.5)
            var narrowGroup = left.width
            var monitorWidth = monitor.width
            host.idSpeakerRightColumn.visible = true
            fuzzyCompare(groups.width, layout.width * 0.96, 0.5)
            verify(left.width / findChild(layout, "innerSys").width < 0.475)
            verify(monitor.width > monitorWidth)
            host.idSpeakerRightColumn.visible = false
            fuzzyCompare(left.width, narrowGroup, 0.01)
        }

        function test_onboardingTips_data() {
            return [
                {tag: "full system", step: "OB_FULL_SYSTEM", item: "systemRect"},
                {tag: "full system, no action", step: "OB_FULL_SYSTEM_NOACTION", item: "systemRect"},
                {tag: "loudspeaker in system, none placed", step: "OB_SPEAKER_IN_SYSTEM", item: "leftMain"},
                // The loudspeaker as its tile shows it: its picture and its name.
                {tag: "loudspeaker in system", step: "OB_SPEAKER_IN_SYSTEM", item: "speakerLook", placed: true},
                {tag: "main group", step: "OB_SPEAKER_MAIN_GROUP", item: "leftMain"},
                {tag: "placed", step: "OB_SPEAKER_PLACED", item: "leftMain"},
                // The row of monitor groups, not its Repeater: the Repeater has no size, so a
                // tip could not lie against it.
                {tag: "monitor", step: "OB_SPEAKER_IN_MONITOR", item: "dropRow"},
                {tag: "monitor area", step: "OB_MONITOR_AREA", item: "dropRow"},
                {tag: "another step", step: "OB_MASTER_STRIP", item: ""}
            ]
        }

        function test_onboardingTips(data) {
            onboardingBase.hilitItem = null
            var speaker = host.rig.speakerByName("TarnF1")
            var placed = data.placed ? host.rig.placeInGroup(speaker, QmlEnums.LeftMain) : null
            speakersModel.selectedSpeaker = speaker
            onBoardingWizard.show(data.step)
            var explained = onboardingBase.hilitItem
            compare(explained ? explained.objectName : "", data.item)
            if (data.placed) {
                var tile = host.tileOf(host.group("leftMain"), placed)
                verify(tile)
                compare(explained, findChild(tile, "speakerLook"))
                compare(findChild(explained, "speakerImage"), findChild(tile, "speakerImage"))
                compare(findChild(explained, "devName").text, placed.name)
            }
            var systemStep = data.item === "systemRect"
            compare(speakersModel.selectedSpeaker, systemStep ? null : speaker)
            compare(speakersModel.selectedGroupType, systemStep ? QmlEnums.SystemGroup : QmlEnums.None)
        }
    }
}
