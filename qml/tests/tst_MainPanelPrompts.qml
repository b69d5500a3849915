import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "qrc:///Popups"
import "host"

// The main panel's prompts on the real loudspeaker system, offline: when the venue matching
// prompt comes up and what its answers do, the settings-update prompts and the model calls
// their answers make, the mask, and the message box and update prompt on their own.
SpeakerHost {
    id: host

    width: 1024
    height: 768

    Component {
        id: panelComponent
        MainPanelController {
            height: host.height
        }
    }

    Component {
        id: messageBoxComponent
        StyledMessageBox {}
    }

    Component {
        id: updatePromptComponent
        PushPull2 {
            property var answers: []
            property var visibleAtAnswer: []
            width: 600
            height: 300
            onUpdateSVs: {
                answers = answers.concat([doPush])
                visibleAtAnswer = visibleAtAnswer.concat([visible])
            }
        }
    }

    TestCase {
        name: "MainPanelPrompts"
        when: windowShown

        property var panel: null

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            waitForRendering(panel)
        }

        function cleanup() {
            host.rig.reset()
            speakersModel.canAutomatch = false
        }

        function item(name, inside) {
            var found = findChild(inside === undefined ? panel : inside, name)
            verify(found !== null, name)
            return found
        }

        function click(target) {
            var p = target.mapToItem(host, target.width / 2, target.height / 2)
            mouseClick(host, p.x, p.y)
        }

        // A venue was read while nothing could be matched automatically yet.
        function readVenue() {
            speakersModel.canAutomatch = false
            fileService.venueChanged()
        }

        function test_venuePromptOnceForEachVenueRead() {
            var prompt = item("pushpull1")
            var mask = item("speakerDisableMask")
            readVenue()
            compare(prompt.visible, false)
            speakersModel.matchMode = SpeakersModeModel.None
            speakersModel.canAutomatch = true
            compare(prompt.visible, true)
            compare(mask.visible, true)
            compare(speakersModel.matchMode, SpeakersModeModel.Unknown)
            compare(prompt.width, 0.6 * panel.width)
            compare(prompt.height, 0.45 * panel.height)

            click(item("movedBtn"))
            compare(prompt.visible, false)
            compare(mask.visible, false)
            compare(speakersModel.matchMode, SpeakersModeModel.None)
            compare(item("movedBtn").buttonUp, false)

            // More announcements for the same venue bring nothing.
            speakersModel.canAutomatch = false
            speakersModel.canAutomatch = true
            compare(prompt.visible, false)

            // The next venue may ask again, at once when matching is possible already.
            click(item("movedBtn"))
            fileService.venueChanged()
            compare(prompt.visible, true)
            compare(speakersModel.matchMode, SpeakersModeModel.Unknown)
        }

        function test_venuePromptWaitsForTheMask() {
            var prompt = item("pushpull1")
            var mask = item("speakerDisableMask")
            readVenue()
            mask.visible = true
            speakersModel.canAutomatch = true
            compare(prompt.visible, false)
            compare(prompt.isWaiting, true)
            mask.visible = false
            compare(prompt.visible, true)
            compare(prompt.isWaiting, false)
            compare(mask.visible, true)
            // The drag marker paints above the mask and the prompt.
            verify(item("dragTarget").z > mask.z && item("dragTarget").z > prompt.z)
        }

        function test_maskSwallowsClicks() {
            var found = host.rig.addProduct("TarnF1")
            appState.devPanelState = AppState.Found
            var list = item("speakerInstrumentListItem")
            item("speakerDisableMask").visible = true
            mouseClick(list, list.width / 2, 40 * scaleFactor)
            compare(speakersModel.selectedSpeaker, null)
            item("speakerDisableMask").visible = false
        }

        function test_automatchAnswerHandsOverToThePushOrPullPrompt_data() {
            return [
                {tag: "push", button: "okBtn", mode: SpeakersModeModel.Push},
                {tag: "pull", button: "currentSettingBtn", mode: SpeakersModeModel.Pull}
            ]
        }

        function test_automatchAnswerHandsOverToThePushOrPullPrompt(data) {
            var prompt = item("pushpull1")
            var multiple = item("pushpullmultiple")
            readVenue()
            speakersModel.canAutomatch = true
            // "AUTOMATCH" stands right of the centre on its own line.
            compare(item("newSysBtn").buttonText.split("\n")[1], new Array(27).join(" ") + "AUTOMATCH")
            click(item("newSysBtn"))
            compare(prompt.visible, false)
            compare(item("speakerDisableMask").visible, false)
            compare(item("newSysBtn").buttonUp, false)
            compare(speakersModel.matchMode, SpeakersModeModel.Unknown)
            tryCompare(multiple, "opened", true)
            compare(item("txt1", multiple).text,
                    "Your loudspeaker settings are about to be changed. This will overwrite the current speaker settings.")
            compare(item("chkBtn", multiple).visible, false)
            click(item(data.button, multiple))
            compare(multiple.visible, false)
            compare(speakersModel.matchMode, data.mode)
        }

        function test_groupPromptAsksAndAppliesTheAnswer_data() {
            return [
                {tag: "clear, push", clearing: true, group: false, push: true},
                {tag: "inherit, push", clearing: false, group: true, push: true},
                {tag: "inherit, keep", clearing: false, group: true, push: false}
            ]
        }

        // An offline loudspeaker with its gain moved; a push resets it (the group's settings or,
        // without a group, the defaults), a keep leaves it.
        function test_groupPromptAsksAndAppliesTheAnswer(data) {
            var prompt = item("pushpullclear")
            var speaker = host.rig.addProduct("TarnS1")
            speakersModel.setSpeakerGain(speaker, 0.37)
            var moved = speaker.gain
            fuzzyCompare(moved, 0.37, 0.01)
            speakersModel.pushGroupSpeaker(data.group ? subsLeftGroupModel : null, speaker, data.clearing)
            tryCompare(prompt, "opened", true)
            compare(prompt.prompt, data.clearing ? "be cleared" : "inherit the group settings")
            compare(prompt.speaker, speaker)
            compare(item("chkBtn", prompt).visible, true)
            compare(prompt.width, 1050 * scaleFactor)
            click(item(data.push ? "okBtn" : "currentSettingBtn", prompt))
            compare(prompt.visible, false)
            compare(prompt.speaker, null)
            compare(prompt.group, null)
            compare(speaker.gain !== moved, data.push)
            // Editing stays on.
            compare(speakersModel.editSpeakers, true)
        }

        function test_groupPromptTakesTheLatestPair() {
            var prompt = item("pushpullclear")
            var first = host.rig.addProduct("TarnS1")
            var second = host.rig.addProduct("TarnS2")
            speakersModel.pushGroupSpeaker(null, first, true)
            speakersModel.pushGroupSpeaker(subsRightGroupModel, second, false)
            compare(prompt.speaker, second)
            compare(prompt.group, subsRightGroupModel)
            compare(prompt.prompt, "inherit the group settings")
            tryCompare(prompt, "opened", true)
            click(item("currentSettingBtn", prompt))
            compare(prompt.speaker, null)
        }

        function test_groupPromptCheckBoxKeepsItHiddenAndGivesItsAnswer_data() {
            return [
                {tag: "push", button: "okBtn", push: true},
                {tag: "keep", button: "currentSettingBtn", push: false}
            ]
        }

        // With the box ticked, the loudspeakers placed later are not asked: they get the answer
        // the box was ticked with.
        function test_groupPromptCheckBoxKeepsItHiddenAndGivesItsAnswer(data) {
            var prompt = item("pushpullclear")
            var speaker = host.rig.addProduct("TarnS1")
            speakersModel.pushGroupSpeaker(null, speaker, true)
            tryCompare(prompt, "opened", true)
            var box = item("chkBtn", prompt)
            click(box)
            compare(prompt.doNotShowAgain, true)
            compare(box.isChecked, true)
            click(item(data.button, prompt))

            var other = host.rig.addProduct("TarnS2")
            speakersModel.setSpeakerGain(other, 0.37)
            var moved = other.gain
            speakersModel.pushGroupSpeaker(subsLeftGroupModel, other, false)
            compare(prompt.visible, false)
            compare(prompt.prompt, "inherit the group settings")
            compare(prompt.speaker, null)
            compare(prompt.group, null)
            compare(other.gain !== moved, data.push)
        }

        function test_updatePromptOnlyItsButtonsClose() {
            var prompt = createTemporaryObject(updatePromptComponent, host, {prompt: ""})
            prompt.visible = true
            tryCompare(prompt, "opened", true)
            compare(item("title", prompt).text, "Update Speaker Settings")
            compare(item("txt1", prompt).text,
                    "Your loudspeaker settings are about to . This will overwrite the current speaker settings.")
            keyClick(Qt.Key_Escape)
            mouseClick(host, 2, 2)
            verify(prompt.visible)
            // An unbound check box shows only what isChecked says.
            click(item("chkBtn", prompt))
            compare(item("chkBtn", prompt).isChecked, false)

            click(item("currentSettingBtn", prompt))
            compare(prompt.answers, [false])
            compare(prompt.visibleAtAnswer, [false])
            prompt.visible = true
            tryCompare(prompt, "opened", true)
            click(item("okBtn", prompt))
            compare(prompt.answers, [false, true])
            compare(prompt.visibleAtAnswer, [false, false])
        }

        function test_messageBoxButtons_data() {
            return [
                {tag: "none", ok: false, cancel: false},
                {tag: "OK only", ok: true, cancel: false},
                {tag: "Cancel only", ok: false, cancel: true},
                {tag: "both", ok: true, cancel: true}
            ]
        }

        function test_messageBoxButtons(data) {
            var box = createTemporaryObject(messageBoxComponent, host, {okVis: data.ok, cancelVis: data.cancel})
            box.open()
            tryCompare(box, "opened", true)
            compare(box.width, 700 * scaleFactor)
            compare(box.height, 220 * scaleFactor)
            var ok = findChild(box.contentItem, "okBtn")
            var cancel = findChild(box.contentItem, "cancelBtn")
            compare(ok.visible, data.ok)
            compare(cancel.visible, data.cancel)
            var right = box.contentItem.width
            if (data.ok)
                compare(ok.x + ok.width, right)
            if (data.cancel)
                compare(cancel.x + cancel.width, data.ok ? ok.x : right)
            // Its own close policy: only the buttons close it.
            keyClick(Qt.Key_Escape)
            verify(box.visible)
        }
    }
}
