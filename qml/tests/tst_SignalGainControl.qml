import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

TestHost {
    id: host

    // The selection and the mute setters of the loudspeaker system model; calls are recorded.
    property QtObject speakersModel: QtObject {
        property var selectedSpeaker: null
        property var selectedGroup: null
        property var calls: []
        function setGroupMute(type, mute) { calls = calls.concat(["group " + type + " " + mute]) }
        function setSpeakerMute(speaker, mute) { calls = calls.concat(["speaker " + speaker.name + " " + mute]) }
    }

    Component {
        id: muteOwnerComponent
        QtObject {
            property string name: ""
            property bool mute: false
        }
    }

    Component {
        id: controlComponent
        Item {
            property alias control: gain
            property var groupType
            // What a strip writes to the model: the fader's positions as they come.
            property var positions: []
            x: 50
            y: 20
            width: 120
            height: 500
            SignalGainControl {
                id: gain
                readonly property var groupType: parent.groupType
                onFaderNormInternalValChanged: {
                    var list = parent.positions.slice()
                    list.push(faderNormInternalVal)
                    parent.positions = list
                }
            }
        }
    }

    TestCase {
        name: "SignalGainControl"
        when: windowShown

        function init() {
            mixerModel.mouseActive = false
            mixerModel.pressedSlidersCount = 0
            mixerModel.enableMultiTouch = true
        }

        function holder(properties) {
            return createTemporaryObject(controlComponent, host, properties || {})
        }

        function fader(control) { return findChild(control, "fader") }

        // The centre of the fader's handle, in the fader's coordinates.
        function handleCentre(slider) {
            var s = slider.width
            return Qt.point(s / 2, (1 - slider.position) * (slider.height - s / 2) + s / 4)
        }

        function test_faderValueIsCheckedAndRoundedToHalfDecibels_data() {
            return [
                { tag: "too high", value: 20, result: 20, bad: true },
                { tag: "just below the top", value: 19.7, result: 19.5, bad: false },
                { tag: "rounds up", value: 0.3, result: 0.5, bad: false },
                { tag: "half rounds up", value: -0.25, result: 0, bad: false },
                { tag: "too low", value: -101.2, result: -101, bad: true },
                { tag: "lowest", value: -101, result: -101, bad: false }
            ]
        }

        function test_faderValueIsCheckedAndRoundedToHalfDecibels(data) {
            var control = holder().control
            if (data.bad)
                ignoreWarning("bad value")
            control.faderValue = data.value
            compare(control.faderValue, data.result)
        }

        function test_faderValueThatIsNoNumberIsReportedAndLeft() {
            var control = holder().control
            ignoreWarning("bad value")
            control.faderValue = NaN
            verify(isNaN(control.faderValue))
        }

        function test_externalValueMovesTheFaderUnlessHeld() {
            var h = holder()
            var control = h.control
            control.faderExternalValue = 0.75
            compare(control.faderNormInternalVal, 0.75)
            compare(h.positions[h.positions.length - 1], 0.75)

            var slider = fader(control)
            var p = handleCentre(slider)
            mousePress(slider, p.x, p.y)
            verify(slider.pressed)
            var held = control.faderNormInternalVal
            control.faderExternalValue = 0.2
            compare(control.faderNormInternalVal, held)
            mouseRelease(slider, p.x, p.y)
            // A change that came while the fader was held is not applied later.
            compare(control.faderNormInternalVal, held)
            control.faderExternalValue = 0.4
            compare(control.faderNormInternalVal, 0.4)
        }

        function test_externalValuesOutsideTheRangeNeverReachTheStrip_data() {
            return [
                { tag: "above", value: 3, position: 1 },
                { tag: "below", value: -2, position: 0 },
                { tag: "no number", value: NaN, position: 0.5 },
                { tag: "infinite", value: Infinity, position: 0.5 }
            ]
        }

        function test_externalValuesOutsideTheRangeNeverReachTheStrip(data) {
            var h = holder()
            h.control.faderExternalValue = 0.5
            h.control.faderExternalValue = data.value
            compare(h.control.faderNormInternalVal, data.position)
            for (var i = 0; i < h.positions.length; ++i)
                verify(h.positions[i] >= 0 && h.positions[i] <= 1, "position " + h.positions[i])
        }

        function test_holdingRaisesMouseActiveAndTheGroupsMoving() {
            var group = { isSpeaker: false, isMoving: false }
            var control = holder().control
            control.selectedModel = group
            var slider = fader(control)
            var p = handleCentre(slider)
            mousePress(slider, p.x, p.y)
            verify(mixerModel.mouseActive)
            verify(group.isMoving)
            mouseRelease(slider, p.x, p.y)
            verify(!mixerModel.mouseActive)
            verify(!group.isMoving)

            // A loudspeaker's model is not marked as moving.
            var speaker = { isSpeaker: true, isMoving: false }
            control.selectedModel = speaker
            mousePress(slider, p.x, p.y)
            verify(mixerModel.mouseActive)
            verify(!speaker.isMoving)
            mouseRelease(slider, p.x, p.y)
        }

        function test_dragOnAControlOfNoHeightGivesNoBrokenPosition() {
            var h = holder({ height: 0 })
            var control = h.control
            control.faderExternalValue = 0.5
            var slider = fader(control)
            verify(slider.height <= 0)
            mousePress(slider, slider.width / 2, 0)
            mouseMove(slider, slider.width / 2, -30)
            mouseMove(slider, slider.width / 2, 40)
            mouseRelease(slider, slider.width / 2, 40)
            for (var i = 0; i < h.positions.length; ++i)
                verify(isFinite(h.positions[i]) && h.positions[i] >= 0 && h.positions[i] <= 1,
                       "position " + h.positions[i])
        }

        function muteOwner(name, mute) {
            return createTemporaryObject(muteOwnerComponent, host, { name: name, mute: mute })
        }

        function muteButton(control) { return findChild(control, "muteBtn") }

        function test_muteButtonShowsTheSelection_data() {
            return [
                { tag: "muted loudspeaker", speaker: true, speakerMute: true, group: false, groupMute: false, muted: true },
                { tag: "loudspeaker before the group", speaker: true, speakerMute: false, group: true, groupMute: true, muted: false },
                { tag: "unmuted group", speaker: false, speakerMute: false, group: true, groupMute: false, muted: false },
                { tag: "muted group", speaker: false, speakerMute: false, group: true, groupMute: true, muted: true },
                { tag: "nothing", speaker: false, speakerMute: false, group: false, groupMute: false, muted: false }
            ]
        }

        function test_muteButtonShowsTheSelection(data) {
            var control = holder().control
            speakersModel.selectedSpeaker = data.speaker ? muteOwner("A", data.speakerMute) : null
            speakersModel.selectedGroup = data.group ? muteOwner("G", data.groupMute) : null
            var button = muteButton(control)
            compare(button.checked, data.muted)
            compare(button.backgroundImage.source.toString(),
                    data.muted ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png")
            compare(control.isButtonUp, !data.muted)
            speakersModel.selectedSpeaker = null
            speakersModel.selectedGroup = null
        }

        function test_clickSetsTheMuteOfTheGroupOrTheLoudspeaker_data() {
            return [
                { tag: "group type", groupType: QmlEnums.MainsLR, speaker: false, mixer: false, calls: ["group 15 true"] },
                { tag: "loudspeaker", groupType: QmlEnums.None, speaker: true, mixer: false, calls: ["speaker A true"] },
                { tag: "no group type in scope", groupType: undefined, speaker: true, mixer: false, calls: ["speaker A true"] },
                { tag: "nothing selected", groupType: QmlEnums.None, speaker: false, mixer: false, calls: [] },
                { tag: "mixer mode", groupType: QmlEnums.MainsLR, speaker: true, mixer: true, calls: [] }
            ]
        }

        function test_clickSetsTheMuteOfTheGroupOrTheLoudspeaker(data) {
            speakersModel.calls = []
            appState.inMixerMode = data.mixer
            speakersModel.selectedSpeaker = data.speaker ? muteOwner("A", false) : null
            var control = holder({ groupType: data.groupType }).control
            var button = muteButton(control)
            mouseClick(button)
            compare(speakersModel.calls, data.calls)
            // Without a model to follow, the button keeps its toggled look.
            verify(button.checked)
            appState.inMixerMode = false
            speakersModel.selectedSpeaker = null
        }

        // The fault: a state the button takes from the selection is never written back, so
        // selecting a group with one muted loudspeaker does not mute the whole group.
        function test_followingTheSelectionWritesNoMute() {
            speakersModel.calls = []
            var h = holder({ groupType: QmlEnums.MainsLR })
            var button = muteButton(h.control)
            speakersModel.selectedGroup = muteOwner("G", true)
            verify(button.checked)
            var speaker = muteOwner("A", true)
            speakersModel.selectedGroup = null
            speakersModel.selectedSpeaker = speaker
            speaker.mute = false
            speaker.mute = true
            h.groupType = QmlEnums.None
            speakersModel.selectedSpeaker = null
            compare(speakersModel.calls, [])
        }

        function test_levelAreaWidthAndMeter_data() {
            return [
                { tag: "single", isLR: false, fraction: 0.55 },
                { tag: "left and right", isLR: true, fraction: 0.7 }
            ]
        }

        function test_levelAreaWidthAndMeter(data) {
            var control = holder().control
            control.isLR = data.isLR
            var level = findChild(control, "level")
            fuzzyCompare(level.width, data.fraction * control.width, 1e-6)
            var meter = findChild(control, "meter1")
            control.rmsLevelInternal1 = 0.6
            compare(meter.level, 0.6)
            compare(meter.opacity, 1)
            control.enabled = false
            compare(meter.opacity, 0.2)
        }
    }
}
