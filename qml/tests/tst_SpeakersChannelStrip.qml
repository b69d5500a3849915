import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "host"

// The loudspeaker channel strip on the real loudspeaker system with offline loudspeakers: the
// header and the buttons follow the selection, the buttons toggle the processing panels through
// the page state, and the gain control moves the selected group's or loudspeaker's gain and mute.
SpeakerHost {
    id: host

    Component {
        id: stripComponent
        Item {
            property alias strip: theStrip
            x: 10
            y: 10
            width: 157 * scaleFactor
            height: 740
            SpeakersChannelStrip {
                id: theStrip
                objectName: "speakerMasterStrip"
            }
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "btnClicked"
    }

    TestCase {
        name: "SpeakersChannelStrip"
        when: windowShown

        property var strip: null

        function init() {
            appState.setPageState(AppState.Speakers)
            strip = createTemporaryObject(stripComponent, host).strip
            waitForRendering(strip)
        }

        function cleanup() {
            speakersModel.selectedGroupType = QmlEnums.None
            speakersModel.selectedSpeaker = null
            appState.setPageState(AppState.Speakers)
            host.rig.reset()
            clickSpy.clear()
        }

        // An offline loudspeaker of the model placed in the group.
        function place(model, group) {
            var placed = host.rig.placeInGroup(host.rig.addProduct(model), group)
            verify(placed !== null, model + " placed")
            return placed
        }

        function fader() {
            return findChild(strip.gainControl, "fader")
        }

        function muteButton() {
            return findChild(strip.gainControl, "muteBtn")
        }

        // Drags the gain fader's handle by dy pixels (negative: up).
        function dragFader(dy) {
            var slider = fader()
            var handle = findChild(slider, "sliderHandle")
            var centre = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
            mousePress(slider, centre.x, centre.y)
            for (var i = 1; i <= 4; ++i)
                mouseMove(slider, centre.x, centre.y + dy * i / 4)
            mouseRelease(slider, centre.x, centre.y + dy)
        }

        function activeLook(button) {
            return Qt.colorEqual(button.border.color, "#32B5E4")
        }

        // What each selection shows and enables. `select` names the selection: a group type,
        // or "main", "monitor" for a placed loudspeaker of that kind.
        function test_selection_data() {
            return [
                { tag: "nothing", select: QmlEnums.None, layout: true, header: "", enabled: false,
                  settings: false, eq: false, delay: false },
                { tag: "system with mains", select: QmlEnums.SystemGroup, layout: true, header: "SYSTEM",
                  enabled: true, settings: false, eq: true, delay: false },
                { tag: "system, empty layout", select: QmlEnums.SystemGroup, layout: false, header: "SYSTEM",
                  enabled: true, settings: false, eq: false, delay: false },
                { tag: "mains pair", select: QmlEnums.MainsLR, layout: true, header: "L/R MAINS",
                  enabled: true, settings: false, eq: false, delay: true },
                { tag: "subwoofer pair", select: QmlEnums.SubsLR, layout: true, header: "L/R SUBS",
                  enabled: true, settings: false, eq: false, delay: true },
                { tag: "main loudspeaker", select: "main", layout: true, header: "Stage left",
                  enabled: true, settings: true, eq: false, delay: false },
                { tag: "monitor loudspeaker", select: "monitor", layout: true, header: "Wedge",
                  enabled: true, settings: true, eq: true, delay: false },
                { tag: "a monitor group", select: QmlEnums.Monitor1, layout: true, header: "",
                  enabled: true, settings: false, eq: false, delay: false }
            ]
        }

        function test_selection(data) {
            if (data.layout) {
                var main = place("TarnF1", QmlEnums.LeftMain)
                main.editableName = "Stage left"
                var monitor = place("TarnF2", QmlEnums.Monitor1)
                monitor.editableName = "Wedge"
            }
            if (data.select === "main")
                speakersModel.selectedSpeaker = main
            else if (data.select === "monitor")
                speakersModel.selectedSpeaker = monitor
            else
                speakersModel.selectedGroupType = data.select

            compare(strip.header.text, data.header)
            compare(strip.typeStr(), data.header)
            compare(strip.enabled, data.enabled)
            var buttons = [strip.settingButton, strip.eqButton, strip.delayButton]
            var expected = [data.settings, data.eq, data.delay]
            var hints = ["To adjust, select LOUDSPEAKER", "To adjust, select FULL SYSTEM",
                         "To adjust, select MAIN or SUB"]
            for (var i = 0; i < buttons.length; ++i) {
                var b = buttons[i]
                compare(b.enabled, expected[i], hints[i])
                // A button's look follows the same condition as its enabled state.
                compare(activeLook(b), expected[i], hints[i])
                verify(Qt.colorEqual(b.label.color, expected[i] ? "#FFFFFF" : "#9B9B9B"), hints[i])
                compare(b.hint.visible, !expected[i], hints[i])
                compare(b.hint.text, hints[i])
            }
            // A disabled strip's buttons do not react.
            clickSpy.target = strip.eqButton
            mouseClick(strip.eqButton)
            compare(clickSpy.count, data.eq ? 1 : 0)
        }

        // EQ follows the layout while the system stays selected.
        function test_eqFollowsTheLayoutOfTheSelectedSystem() {
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            verify(!strip.eqButton.enabled)
            var sub = place("TarnS1", QmlEnums.RightSubs)
            verify(strip.eqButton.enabled)
            verify(activeLook(strip.eqButton))
            speakersModel.removeDeviceFromDropGroups(sub.idString)
            verify(!strip.eqButton.enabled)
        }

        function test_eqTwiceOpensTheGroupEqualiserThenTheLoudspeakers() {
            place("TarnF1", QmlEnums.LeftMain)
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            verify(strip.eqButton.buttonUp)
            mouseClick(strip.eqButton)
            compare(appState.pageState, AppState.GroupEQ)
            verify(!strip.eqButton.buttonUp)
            compare(appState.eqModel, speakersModel.eqModel)
            verify(appState.eqModel !== null)
            compare(strip.eqButton.eqmdl, appState.eqModel)
            mouseClick(strip.eqButton)
            compare(appState.pageState, AppState.Speakers)
        }

        function test_delayOnTheMainsPairSwitchesFromTheEqualiser() {
            place("TarnF1", QmlEnums.LeftMain)
            place("TarnF1", QmlEnums.RightMain)
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            appState.setPageState(AppState.GroupEQ)
            mouseClick(strip.delayButton)
            compare(appState.pageState, AppState.GroupDelay)
            compare(appState.selectedChannel, null)
            verify(appState.delayModel !== null)
            compare(strip.delayButton.mdl, appState.delayModel)
            mouseClick(strip.delayButton)
            compare(appState.pageState, AppState.Speakers)
        }

        function test_settingsTogglesTheBackPanelPage() {
            speakersModel.selectedSpeaker = place("TarnF1", QmlEnums.LeftMain)
            mouseClick(strip.settingButton)
            compare(appState.pageState, AppState.SpeakerSetting)
            mouseClick(strip.settingButton)
            compare(appState.pageState, AppState.Speakers)
        }

        // The delay bar shows the pair's delay and is never moved by the pointer.
        function test_delayBarShowsThePairsDelay() {
            place("TarnS1", QmlEnums.LeftSubs)
            place("TarnS1", QmlEnums.RightSubs)
            speakersModel.selectedGroupType = QmlEnums.SubsLR
            appState.setPageState(AppState.GroupDelay)
            var delay = appState.delayModel
            verify(delay !== null)
            var bar = strip.delayButton.bar
            var track = bar.background
            delay.delay = 0.5
            compare(strip.delayButton.delayValue, delay.delay)
            fuzzyCompare(track.children[0].width, track.width * delay.delay, 0.5)
            delay.delay = 1
            compare(track.children[0].width, track.width)
            compare(bar.handle.x, bar.leftPadding + bar.availableWidth - bar.handle.width)

            clickSpy.target = strip.delayButton
            mouseDrag(strip.delayButton, 10, strip.delayButton.height / 2, -60, 0)
            compare(bar.value, 1)
            mouseClick(strip.delayButton, 5, 5)
            compare(clickSpy.count, 1)

            // Another selection has no delay model: the bar goes to 0.
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            compare(strip.delayButton.delayValue, 0)
            compare(track.children[0].width, 0)
        }

        function test_theFaderSetsTheSelectionsGain_data() {
            return [
                { tag: "mains pair", group: QmlEnums.MainsLR },
                { tag: "system", group: QmlEnums.SystemGroup },
                { tag: "one loudspeaker", group: QmlEnums.None }
            ]
        }

        function test_theFaderSetsTheSelectionsGain(data) {
            var left = place("TarnF1", QmlEnums.LeftMain)
            var right = place("TarnF1", QmlEnums.RightMain)
            if (data.group === QmlEnums.None)
                speakersModel.selectedSpeaker = left
            else
                speakersModel.selectedGroupType = data.group
            var model = data.group === QmlEnums.None ? left : speakersModel.selectedGroup
            var before = model.gain
            var rightBefore = right.gain
            compare(fader().value, before)

            dragFader(80)
            verify(model.gain < before, "gain " + model.gain + " after " + before)
            fuzzyCompare(fader().value, model.gain, 0.01)
            if (data.group === QmlEnums.None)
                compare(right.gain, rightBefore)
            else
                verify(right.gain < rightBefore, "the group's gain reaches its loudspeakers")
        }

        // The fader follows the group's gain in preference, the meter the loudspeaker's output.
        function test_gainAndMeterFollowTheModel() {
            var left = place("TarnF1", QmlEnums.LeftMain)
            speakersModel.setSpeakerGain(left, 0.25)
            speakersModel.selectedSpeaker = left
            fuzzyCompare(left.gain, 0.25, 0.01)
            compare(strip.modelGain, left.gain)
            compare(fader().value, left.gain)
            left.ampOut = 0.4
            compare(strip.gainControl.rmsLevelInternal1, left.ampOut)
            verify(left.ampOut > 0)
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            speakersModel.setGroupGain(QmlEnums.MainsLR, 0.6)
            fuzzyCompare(fader().value, 0.6, 0.01)
            compare(strip.modelGain, speakersModel.selectedGroup.gain)
            compare(strip.gainControl.rmsLevelInternal1, speakersModel.selectedGroup.rmsMeter)
        }

        // Moving between selections moves the fader but never writes one selection's gain into
        // the next one.
        function test_aSelectionChangeWritesNoGain() {
            var left = place("TarnF1", QmlEnums.LeftMain)
            var right = place("TarnF1", QmlEnums.RightMain)
            speakersModel.setSpeakerGain(left, 0.2)
            speakersModel.setSpeakerGain(right, 0.7)
            var leftGain = left.gain
            var rightGain = right.gain
            speakersModel.selectedSpeaker = left
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            var mainsGain = speakersModel.selectedGroup.gain
            speakersModel.selectedSpeaker = right
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            speakersModel.selectedGroupType = QmlEnums.None
            compare(left.gain, leftGain)
            compare(right.gain, rightGain)
        }

        // One muted loudspeaker shows its group as muted; taking that state into the mute button
        // must not mute the rest of the group. Only a click does.
        function test_aMutedLoudspeakerNeverMutesItsGroup() {
            var left = place("TarnF1", QmlEnums.LeftMain)
            var right = place("TarnF1", QmlEnums.RightMain)
            speakersModel.setSpeakerMute(left, true)
            speakersModel.selectedSpeaker = left
            verify(muteButton().checked)
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            verify(speakersModel.selectedGroup.mute)
            verify(muteButton().checked)
            verify(!right.mute, "the other loudspeaker of the pair stays unmuted")
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            verify(!right.mute)

            // A click unmutes the whole system, a second one mutes it.
            mouseClick(muteButton())
            verify(!left.mute)
            verify(!right.mute)
            mouseClick(muteButton())
            verify(left.mute)
            verify(right.mute)
        }

        // A click on the mute button mutes what is selected: the pair, or the one loudspeaker.
        function test_muteClickReachesTheSelection_data() {
            return [
                { tag: "mains pair", group: QmlEnums.MainsLR, both: true },
                { tag: "one loudspeaker", group: QmlEnums.None, both: false }
            ]
        }

        function test_muteClickReachesTheSelection(data) {
            var left = place("TarnF1", QmlEnums.LeftMain)
            var right = place("TarnF1", QmlEnums.RightMain)
            if (data.group === QmlEnums.None)
                speakersModel.selectedSpeaker = left
            else
                speakersModel.selectedGroupType = data.group
            verify(!muteButton().checked)
            mouseClick(muteButton())
            verify(left.mute)
            compare(right.mute, data.both)
            verify(muteButton().checked)
        }

        // A group type without a group gain of its own: the fader's move changes nothing.
        function test_aMonitorGroupsFaderChangesNothing() {
            var monitor = place("TarnF2", QmlEnums.Monitor1)
            var gain = monitor.gain
            speakersModel.selectedGroupType = QmlEnums.Monitor1
            dragFader(80)
            compare(monitor.gain, gain)
        }

        function test_onboardingPointsAtTheEqButton() {
            onboardingBase.hilitItem = null
            onBoardingWizard.show("OB_SPEAKER_IN_SYSTEM")
            compare(onboardingBase.hilitItem, null)
            onBoardingWizard.show("OB_MASTER_STRIP_EQ")
            compare(onboardingBase.hilitItem, strip.eqButton)
            compare(strip.eqButton.objectName, "speakerEQButton")
        }

        function test_theHeaderFollowsTheLoudspeakersName() {
            var left = place("TarnF1", QmlEnums.LeftMain)
            speakersModel.selectedSpeaker = left
            left.editableName = "Front fill"
            compare(strip.header.text, "Front fill")
        }
    }
}
