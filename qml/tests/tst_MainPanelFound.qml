import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "host"

// The main panel's prompts with a test loudspeaker found on loopback: placing it in a group
// asks whether it takes the group's settings, and the answer reaches the loudspeaker; the
// context menu's rematch prompt matches it to a saved slot.
SpeakerHost {
    id: host

    width: 1024
    height: 768
    loudspeakers: 1
    designs: ["TarnF1"]

    Component {
        id: panelComponent
        MainPanelController {
            height: host.height
        }
    }

    TestCase {
        name: "MainPanelFound"
        when: windowShown

        readonly property string gainPath: "Node/Output Gain/Channel_1_Gain"
        property var panel: null
        property var found: null

        function initTestCase() {
            verify(host.rig.waitForFound(1), "the test loudspeaker is found")
            found = host.rig.speakerByModel("TarnF1")
            verify(found.isNodeOnline)
        }

        function init() {
            found = host.rig.speakerByModel("TarnF1")
            panel = createTemporaryObject(panelComponent, host)
            waitForRendering(panel)
        }

        function cleanup() {
            host.rig.reset()
        }

        function item(name, inside) {
            var result = findChild(inside === undefined ? panel : inside, name)
            verify(result !== null, name)
            return result
        }

        function click(target) {
            var p = target.mapToItem(host, target.width / 2, target.height / 2)
            mouseClick(host, p.x, p.y)
        }

        function test_placingAsksAboutTheGroupSettings_data() {
            return [
                {tag: "push", button: "okBtn", push: true},
                {tag: "keep", button: "currentSettingBtn", push: false}
            ]
        }

        // The loudspeaker holds a gain of its own; a push sends the group's (default) settings
        // at once, a keep leaves the loudspeaker as it is.
        function test_placingAsksAboutTheGroupSettings(data) {
            var initial = host.rig.deviceValue(found, gainPath)
            verify(host.rig.setDeviceValue(found, gainPath, "-20"))
            var prompt = item("pushpullclear")
            compare(host.rig.placeInGroup(found, QmlEnums.LeftMain), found)
            tryCompare(prompt, "opened", true)
            compare(prompt.prompt, "be cleared")
            compare(prompt.speaker, found)
            compare(prompt.group, mainsLeftGroupModel)
            click(item(data.button, prompt))
            compare(prompt.speaker, null)
            compare(speakersModel.editSpeakers, true)
            if (data.push) {
                verify(host.rig.waitForDeviceValue(found, gainPath, initial), host.rig.deviceValue(found, gainPath))
            } else {
                host.rig.run(300)
                compare(host.rig.deviceValue(found, gainPath), "-20")
            }
        }

        // A saved slot (a new TarnF1 in the left main group) that the context menu offers to
        // match the selected found loudspeaker with.
        function test_singlePromptMatchesTheSelectionToTheNamedSlot() {
            var slot = host.rig.placeInGroup(host.rig.speakerByName("TarnF1"), QmlEnums.LeftMain)
            verify(slot !== null && slot !== found)
            var single = item("pushpullsingle")

            // Without a selection the answer is dropped.
            single.speakerId = slot.idString
            single.visible = true
            tryCompare(single, "opened", true)
            click(item("okBtn", single))
            compare(found.group, QmlEnums.DevicePool)

            // A push: the slot takes over the loudspeaker, which holds the slot's settings once the
            // show runs.
            verify(host.rig.setDeviceValue(found, gainPath, "-20"))
            speakersModel.selectedSpeaker = found
            single.visible = true
            tryCompare(single, "opened", true)
            click(item("okBtn", single))
            compare(single.visible, false)
            compare(foundSpeakers.deviceAt(0), slot)
            compare(slot.wasMatched, true)
            compare(slot.group, QmlEnums.LeftMain)
            compare(mainsLeftGroupModel.indexOfItem(slot), 0)
            compare(speakersModel.selectedSpeaker, null)
            speakersModel.editSpeakers = false
            tryVerify(function() { return host.rig.deviceValue(slot, gainPath) !== "-20" }, 5000)
        }
    }
}
