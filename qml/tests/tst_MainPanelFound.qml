import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "host"

// The main panel's prompts with a test loudspeaker found on loopback: placing it in a group
// asks whether it takes the group's settings, and the answer reaches the loudspeaker; coming back
// changed after it went away asks which settings win; the context menu's rematch prompt matches
// it to a saved slot.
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
        readonly property string bandPath: "Node/Peq/B_1_Gain"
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

        function test_aLoudspeakerThatComesBackChangedAsks_data() {
            return [
                {tag: "send", button: "okBtn", push: true},
                {tag: "keep", button: "currentSettingBtn", push: false}
            ]
        }

        // Placed, and in Go Live band 1 of the mains' equaliser raised; the loudspeaker goes away,
        // is turned to 3 dB meanwhile and comes back. Until the answer the equaliser keeps the
        // system's band and nothing is sent; "OK" sends the system's, "LEAVE CURRENT SETTINGS"
        // takes the loudspeaker's, and the equaliser and the loudspeaker then agree.
        function test_aLoudspeakerThatComesBackChangedAsks(data) {
            compare(host.rig.placeInGroup(found, QmlEnums.LeftMain), found)
            var clear = item("pushpullclear")
            tryCompare(clear, "opened", true)
            click(item("okBtn", clear))
            speakersModel.editSpeakers = false
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            var eq = speakersModel.eqModel
            verify(eq !== null)
            eq.setBandGain(0, 0.9)
            // Sent, and reported back.
            tryVerify(function() { return Math.abs(eq.getBandGain(0) - 0.9) < 0.01 }, 5000)
            tryVerify(function() { return host.rig.deviceValue(found, bandPath) !== "0" }, 5000)
            var held = host.rig.deviceValue(found, bandPath)
            var heldBand = eq.getBandGain(0)

            verify(host.rig.setLoudspeakerSilent(0, true))
            tryCompare(foundSpeakers, "count", 0, 20000)
            verify(host.rig.setLoudspeakerValue(0, bandPath, "3"))
            verify(host.rig.setLoudspeakerSilent(0, false))
            var prompt = item("pushpullreturn")
            tryCompare(prompt, "opened", true, 20000)
            compare(item("title", prompt).text, "Update Speaker Settings")
            compare(item("txt1", prompt).text, "Your loudspeaker settings are about to be changed. "
                    + "This will overwrite the current speaker settings.")
            compare(item("chkBtn", prompt).visible, false)
            compare(foundSpeakers.deviceAt(0), found)
            compare(speakersModel.eqModel, eq)
            compare(speakersModel.eqModel.getBandGain(0), heldBand)
            compare(host.rig.deviceValue(found, bandPath), "3")

            click(item(data.button, prompt))
            compare(prompt.visible, false)
            compare(speakersModel.waitingReturns, 0)
            verify(host.rig.waitForDeviceValue(found, bandPath, data.push ? held : "3"),
                   host.rig.deviceValue(found, bandPath))
            compare(speakersModel.eqModel, eq)
            if (data.push)
                compare(speakersModel.eqModel.getBandGain(0), heldBand)
            else
                verify(Math.abs(speakersModel.eqModel.getBandGain(0) - heldBand) > 0.01)
            host.rig.run(300)
            compare(host.rig.deviceValue(found, bandPath), data.push ? held : "3")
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

            // A push: the slot takes over the loudspeaker, which is sent the slot's settings at once,
            // while the layout is still being edited.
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
            compare(speakersModel.editSpeakers, true)
            tryVerify(function() { return host.rig.deviceValue(slot, gainPath) !== "-20" }, 5000)
        }
    }
}
