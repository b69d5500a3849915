import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "host"

// The main panel at the window's scale (1366 x 768) with the real loudspeaker system and a test
// loudspeaker on loopback, as the screen shows it: a loudspeaker matched to its saved slot by the
// automatic match's "OK" ("Open Show", then "Update Speaker Settings") is connected, and its tile
// in the layout and its entry in the found list show the active picture; "Open Show" shows its
// answers whole inside their buttons.
SpeakerHost {
    id: host

    width: 1366
    height: 768
    loudspeakers: 1
    designs: ["TarnF1"]

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Component {
        id: panelComponent
        MainPanelController {
            height: host.height
            width: host.width
        }
    }

    DrawnCase {
        name: "MainPanelAutomatchDrawn"
        when: windowShown

        readonly property string active: "qrc:///Icons/Icons/Icon_TarnF1-Active.png"
        readonly property string gainPath: "Node/Output Gain/Channel_1_Gain"
        property var panel: null

        function initTestCase() {
            verify(host.rig.waitForFound(1), "the test loudspeaker is found")
            appState.inMixerMode = false
            appState.devPanelState = AppState.Found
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

        // The picture of the found list's entry in a row.
        function listedPicture(row) {
            var grid = item("devicesGrid", item("speakers"))
            var entry = grid.itemAtIndex(row)
            verify(entry !== null, "the entry is made")
            return item("gridImage", entry).source.toString()
        }

        // Each answer of "Open Show" shows its lines whole inside its button's frame, clear of
        // the frame's top and bottom; the automatch answer in its two lines.
        function verifyAnswersInsideTheirButtons(prompt) {
            var answers = [{ name: "newSysBtn", lines: 2 }, { name: "movedBtn", lines: 1 }]
            for (var i = 0; i < answers.length; ++i) {
                var button = item(answers[i].name, prompt)
                var text = item("idText", button)
                var face = item("face", button)
                compare(text.lineCount, answers[i].lines, answers[i].name + ": its lines")
                var painted = paintedBounds(text)
                verify(painted, answers[i].name + ": its text is painted")
                // Inside the frame's line, and clear of it by a quarter of the text's size.
                var inner = sceneBox(face, -(face.border.width + text.fontInfo.pixelSize / 4))
                var where = answers[i].name + ": the text " + JSON.stringify(painted) + ", inside the frame "
                        + JSON.stringify(inner)
                verify(painted.y >= inner.y && painted.y + painted.height <= inner.y + inner.height, where)
                verify(painted.x >= inner.x && painted.x + painted.width <= inner.x + inner.width, where)
            }
        }

        // Placed, and taken out of its slot again (the slot keeps an offline copy holding the
        // loudspeaker's key); then matched back by the automatic match, answered "OK".
        function test_theAutomaticMatchsOKDrawsTheLoudspeakerActive() {
            var found = host.rig.speakerByModel("TarnF1")
            panel = createTemporaryObject(panelComponent, host)
            waitForRendering(panel)
            compare(host.rig.placeInGroup(found, QmlEnums.LeftMain), found)
            var clear = item("pushpullclear")
            tryCompare(clear, "opened", true)
            click(item("okBtn", clear))
            speakersModeModel.unmatch(found, mainsLeftGroupModel)
            var slot = mainsLeftGroupModel.groupDeviceAt(0)
            verify(slot !== found && slot !== null)
            tryCompare(speakersModel, "canAutomatch", true)
            // The loudspeaker holds a gain of its own; the slot's (default) one is sent by "OK".
            verify(host.rig.setLoudspeakerValue(0, gainPath, "-20"))

            var open = item("pushpull1")
            tryCompare(open, "visible", true)
            waitForRendering(panel)
            verifyAnswersInsideTheirButtons(open)
            shoot("drawn-automatch-open-show")
            click(item("newSysBtn", open))
            var update = item("pushpullmultiple")
            tryCompare(update, "opened", true)
            compare(item("title", update).text, "Update Speaker Settings")
            click(item("okBtn", update))
            tryCompare(update, "visible", false)

            // The slot's model now stands for the loudspeaker, connected.
            tryVerify(function() { return foundSpeakers.deviceAt(0) === slot }, 5000)
            verify(slot.wasMatched)
            tryVerify(function() { return host.rig.loudspeakerValue(0, gainPath) !== "-20" }, 5000)
            var tile = item("speakerImage", item("leftMain"))
            tryCompare(tile, "source", active)
            compare(slot.deviceStatus, true)
            compare(listedPicture(0), active)
            waitForRendering(panel)
            shoot("drawn-automatch-ok")
        }
    }
}
