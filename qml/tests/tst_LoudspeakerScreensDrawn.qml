import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The loudspeaker screen's list and SETTINGS page at the window's scale (1366 x 768), on the
// real loudspeaker system with two test loudspeakers, as the screen shows them: the selected
// tile's frame is whole on its four sides around the picture and the name, the SETTINGS page's
// read-only note stands clear of the input columns, and its switches' position names stand
// inside their boxes.
SpeakerHost {
    id: host

    width: 1366
    height: 768
    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]
    createSpeakersPanel: Item {}
    idDeviceMenu: Item {
        property var dropGroup: null
        function set(tile, group) {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Rectangle {
        id: listStrip
        width: 177 * scaleFactor
        height: host.height
        color: "transparent"

        SpeakersPanel {
            id: speakers
            anchors.fill: parent
        }
    }

    // Where the main panel slides the page in: its central area, less the margin it keeps.
    Item {
        x: listStrip.width + 60 * scaleFactor
        y: 70
        width: host.width - listStrip.width - columnWidth - 60 * scaleFactor
        height: host.height - 70

        SpeakerBackPanelSetting {
            id: settings
        }
    }

    DrawnCase {
        name: "LoudspeakerScreensDrawn"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            appState.inMixerMode = false
            appState.devPanelState = AppState.Found
        }

        function cleanup() {
            speakersModel.selectedSpeaker = null
            listStrip.height = host.height
        }

        // The rows of a side of the frame: how many points along its straight part show the
        // frame's white within a pixel of the border's middle.
        function whiteAlong(frame, side) {
            var border = frame.border.width
            var vertical = side === "left" || side === "right"
            var length = vertical ? frame.height : frame.width
            var count = 0, points = 0
            for (var t = frame.radius + 1; t < length - frame.radius - 1; ++t) {
                ++points
                var hit = false
                for (var d = -1; d <= 1 && !hit; ++d) {
                    var across = border / 2 + d
                    var x = side === "left" ? across : side === "right" ? frame.width - across : t
                    var y = side === "top" ? across : side === "bottom" ? frame.height - across : t
                    var c = screenPicture.colorAt(frame, x, y)
                    hit = c !== "" && parseInt(c.substr(1, 2), 16) > 200 && parseInt(c.substr(3, 2), 16) > 200
                }
                if (hit)
                    ++count
            }
            return count / points
        }

        // The last row in a list too short for both, flicked to its end.
        function test_theSelectedTilesFrameIsWholeAroundItsPictureAndName_data() {
            return [ { tag: "first", row: 0, height: host.height }, { tag: "last", row: 1, height: 200 } ]
        }

        function test_theSelectedTilesFrameIsWholeAroundItsPictureAndName(data) {
            listStrip.height = data.height
            var grid = findChild(speakers, "devicesGrid")
            tryCompare(grid, "count", 2)
            // Flicked as far as it goes, as a user reaches the last row.
            grid.flick(0, data.row === 0 ? 5000 : -5000)
            tryCompare(grid, "moving", false)
            speakersModel.selectedSpeaker = grid.model.deviceAt(data.row)
            var tile = grid.itemAtIndex(data.row)
            var frame = findChild(tile, "selectionRect")
            tryVerify(function() { return frame.visible })
            var inner = frame.mapToItem(host, frame.border.width, frame.border.width)
            var innerBox = { x: inner.x, y: inner.y, width: frame.width - 2 * frame.border.width,
                             height: frame.height - 2 * frame.border.width }
            var parts = ["gridImage", "nametext"]
            for (var i = 0; i < parts.length; ++i) {
                var b = paintedBounds(findChild(tile, parts[i]))
                verify(b, parts[i] + " painted")
                verify(b.x >= innerBox.x && b.y >= innerBox.y && b.x + b.width <= innerBox.x + innerBox.width
                       && b.y + b.height <= innerBox.y + innerBox.height,
                       parts[i] + " " + JSON.stringify(b) + " inside the frame " + JSON.stringify(innerBox))
            }
            takePicture()
            var sides = { top: whiteAlong(frame, "top"), bottom: whiteAlong(frame, "bottom"),
                          left: whiteAlong(frame, "left"), right: whiteAlong(frame, "right") }
            for (var side in sides)
                verify(sides[side] > 0.95, side + " side drawn: " + JSON.stringify(sides))
            shoot("drawn-list-frame-" + data.tag)
        }

        // Every switch's position names, in both views, stand inside the switch's box, clear of
        // its edges (its rounded corners included): "BOOST" and "FLIPPED" the longest.
        function test_theSwitchesNamesStandInsideTheirBoxes_data() {
            return [
                { tag: "full-range", model: "TarnF1", state: "MainSpeaker",
                  rows: ["tuningToggle", "mixToggle", "frontLedToggle", "subFilterToggle"] },
                { tag: "subwoofer", model: "TarnS1", state: "SubSpeaker",
                  rows: ["polarityToggle", "hiPassToggle", "subSpeakerfrontLedToggle"] }
            ]
        }

        function test_theSwitchesNamesStandInsideTheirBoxes(data) {
            speakersModel.selectedSpeaker = host.rig.speakerByModel(data.model)
            tryCompare(settings, "state", data.state)
            for (var r = 0; r < data.rows.length; ++r) {
                var row = findChild(settings, data.rows[r])
                verify(row && row.visible, data.rows[r] + " is shown")
                // The box less its corners' radius at either side.
                var box = sceneBox(row, -row.radius / 3)
                var names = [findChild(row, "offText"), findChild(row, "onText")]
                for (var n = 0; n < names.length; ++n) {
                    var painted = paintedBounds(names[n])
                    verify(painted, data.rows[r] + ": \"" + names[n].text + "\" is painted")
                    verify(painted.x >= box.x && painted.x + painted.width <= box.x + box.width,
                           data.rows[r] + ": \"" + names[n].text + "\" " + JSON.stringify(painted)
                           + " inside the box " + JSON.stringify(box))
                    verify(!overlap(painted, sceneBox(row.toggleButton, 0)),
                           data.rows[r] + ": \"" + names[n].text + "\" clear of the toggle")
                }
            }
            shoot("drawn-settings-switches-" + data.tag)
        }

        function test_theReadOnlyNoteStandsClearOfTheInputColumns() {
            speakersModel.selectedSpeaker = host.rig.speakerByModel("TarnF1")
            tryCompare(settings, "state", "MainSpeaker")
            var note = paintedBounds(findChild(settings, "readOnlyNote"), 60)
            verify(note, "the note is painted")
            var columns = [settings.inputLeft, settings.inputRight, findChild(settings, "rcaMeterRect")]
            for (var i = 0; i < columns.length; ++i) {
                var c = sceneBox(columns[i], 0)
                verify(!overlap(note, c), "the note " + JSON.stringify(note) + " meets column " + i + " "
                       + JSON.stringify(c))
            }
            var view = sceneBox(settings.mainView, 0)
            verify(note.y + note.height <= view.y + view.height, "the note ends inside the page")
            shoot("drawn-settings-note")
        }
    }
}
