import QtQuick 2.12
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The channel's effects tab of a mixer with three effects engines (a RivoA), in the row of
// strips at the window's scale (1366 x 768), on a mixer model connected to the fake mixer and
// pressed with the mouse as a user does: the fourth tile, a slot the mixer's model has no
// engine for, is an empty tile. It draws its frame alone, no control, takes no press, click or
// drag, and sends nothing; it stays so while the engines are awaited and when they come, unlike
// a tile waiting for its engine.
MixerHost {
    id: host
    linked: true
    mixerType: "rivoa"
    width: 1366
    height: 768

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    StripRow {
        id: row
        width: host.width
        height: host.height
        model: mixerModel
    }

    DrawnCase {
        name: "FxEmptyTileDrawn"
        when: windowShown

        // The input strip whose effects tab the case uses.
        readonly property int input: 1

        function tab() { return findChild(row.itemAtIndex(input), "MixerFxPanel") }

        // The mixer reports the engines' types, slot 1 first, and the tab shows them.
        function reportEngines(types) {
            var lines = []
            for (var i = 0; i < types.length; ++i)
                lines.push("SETD^f." + i + ".fxtype^" + types[i])
            host.rig.mixerSays(lines.join("\n"))
            tryVerify(function() {
                for (var i = 0; i < types.length; ++i) {
                    var model = tab().slotModel(i)
                    if (!model || model.type !== types[i])
                        return false
                }
                return true
            }, 5000, "the engines arrive")
            waitForRendering(row)
        }

        // The shown items under `item`, each named.
        function shownUnder(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.visible && child.opacity > 0)
                    found = found.concat([String(child) + " " + child.objectName], shownUnder(child))
            }
            return found
        }

        // The colours the screen shows inside the tile, less its rounded corners and its frame.
        function coloursInside(tile) {
            takePicture()
            var colours = {}
            var inset = Math.ceil(tile.radius + tile.border.width) + 1
            for (var y = inset; y < tile.height - inset; y += 3) {
                for (var x = inset; x < tile.width - inset; x += 3)
                    colours[screenPicture.colorAt(tile, x, y)] = true
            }
            return Object.keys(colours)
        }

        // Where a live tile draws its name button, mute and send slider, in the tile's coordinates.
        function controlPoints(live) {
            var points = []
            var controls = [live.button, live.muteButton, live.slider]
            for (var i = 0; i < controls.length; ++i)
                points.push(controls[i].mapToItem(live, controls[i].width / 2, controls[i].height / 2))
            return points
        }

        // The empty tile as the screen shows it, and its clicks and drags: it draws no control,
        // nothing takes the input, nothing is sent, the selection stays.
        function verifyEmpty(tile, live, what) {
            compare(tile.slotState, FxSendTile.Empty, what + ": the fourth tile is empty")
            verify(!tile.enabled, what + ": the empty tile takes no input")
            compare(shownUnder(tile), [], what + ": the empty tile shows nothing inside its frame")
            var colours = coloursInside(tile)
            compare(colours.length, 1, what + ": the screen shows the tile's colour alone inside it: " + colours)

            var selected = tab().selectedFxIndex
            var channel = mixerModel.channelAt(input)
            var level = channel.fxRoom
            var muted = channel.fxRoomMute
            host.rig.takeLines()
            var points = controlPoints(live)
            for (var i = 0; i < points.length; ++i) {
                mouseClick(tile, points[i].x, points[i].y)
                mouseDoubleClick(tile, points[i].x, points[i].y)
            }
            // Up and down the slider's place, as a send level is dragged.
            var slider = points[2]
            mousePress(tile, slider.x, slider.y + 60)
            pressedOn = tile
            for (var step = 1; step <= 6; ++step)
                mouseMove(tile, slider.x + step, slider.y + 60 - 20 * step)
            mouseRelease(tile, slider.x + 6, slider.y - 60)
            pressedOn = null
            // A line the mixer is sent after the presses comes behind whatever they sent.
            channel.mute = true
            var mark = "SETD^i." + input + ".mute^1"
            verify(host.rig.waitForLine(mark, 5000), what + ": the mark reaches the mixer")
            compare(host.rig.takeLines(), [mark], what + ": the presses on the empty tile send nothing")
            channel.mute = false
            verify(host.rig.waitForLine("SETD^i." + input + ".mute^0", 5000))
            compare(tab().selectedFxIndex, selected, what + ": the selection stays")
            compare([channel.fxRoom, channel.fxRoomMute], [level, muted], what + ": the send is as it was")
            verify(!tile.button.checked, what + ": the empty tile is not selected")
            compare(shownUnder(tile), [], what + ": the empty tile still shows nothing")
        }

        property Item pressedOn: null
        function cleanup() {
            if (pressedOn)
                mouseRelease(pressedOn)
            pressedOn = null
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            compare(mixerModel.numFxReturns, 3)
            var channel = mixerModel.channelAt(input)
            channel.channelView = ChannelInfo.DynamicView
            row.positionViewAtIndex(input, ListView.Beginning)
            var item = row.itemAtIndex(input)
            verify(item, "the strip is made")
            findChild(findChild(item, "stripLoader").item, "advancedTab").currentIndex = 2
            tryVerify(function() { return tab() !== null }, 5000, "the effects tab is made")
            waitForRendering(row)
        }

        function test_theFourthSlotOfAMixerWithThreeEnginesIsAnEmptyTile() {
            var tiles = tab().tiles
            // Before the mixer reports its engines the three slots wait; the fourth is empty.
            for (var n = 0; n < 3; ++n) {
                compare(tiles[n].slotState, FxSendTile.Waiting, "tile " + (n + 1) + " before the report")
                verify(tiles[n].muteButton.visible && tiles[n].slider.visible, "tile " + (n + 1) + "'s controls")
            }
            verifyEmpty(tiles[3], tiles[2], "awaited")
            shoot("fx-empty-tile-waiting")

            reportEngines([0, 1, 2])
            var names = ["Reverb", "Delay", "Chorus"]
            for (n = 0; n < 3; ++n) {
                compare(tiles[n].slotState, FxSendTile.Live, names[n])
                compare(tiles[n].button.text, names[n])
            }
            // A live tile's mute, pressed beside the empty tile, still sends.
            host.rig.takeLines()
            mouseClick(tiles[2].muteButton)
            verify(host.rig.waitForLine("SETD^i." + input + ".fx.2.mute^1", 5000), "the chorus send's mute")
            mouseClick(tiles[2].muteButton)
            verify(host.rig.waitForLine("SETD^i." + input + ".fx.2.mute^0", 5000))
            compare(tab().selectedFxIndex, 2)
            verifyEmpty(tiles[3], tiles[2], "with the engines")
            // What the mixer would say of a fourth send is not read by the empty tile.
            host.rig.mixerSays("SETD^i." + input + ".fx.3.mute^1")
            compare(tab().selectedFxIndex, 2, "the selection stays")
            verify(!tiles[3].muteButton.checked, "the empty tile reads no mute")
            compare(shownUnder(tiles[3]), [], "the empty tile still shows nothing")
            shoot("fx-empty-tile")
        }
    }
}
