import QtQuick 2.12
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The effects screens in the row of strips at the window's scale (1366 x 768), on a mixer model
// connected to the fake mixer, pressed and dragged with the mouse as a user does:
//  - a drag that starts on the track of any effects slider, away from its handle, moves that
//    slider and sends its value, and the row of strips stays where it was;
//  - before the mixer reports its effects engines (or on one that never does) the channel's
//    effects tab waits for them: its tiles take no input and send nothing, it shows no panel
//    and no preset selector; when the engines come, the selection stays where it was.
MixerHost {
    id: host
    linked: true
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
        name: "FxScreensDrawn"
        when: windowShown

        readonly property var panelNames: ["reverbGlobalControlsRect", "delayGlobalControlsRect",
                                           "chorusGlobalControlsRect", "roomGlobalControlsRect"]
        readonly property var returnPanelNames: ["ReverbGlobalSettings", "DelayGlobalSettings",
                                                 "ChorusGlobalSettings", "RoomGlobalSettings"]
        // The settings rows of each engine type (reverb, delay, chorus, room).
        readonly property var rowsOfType: [5, 4, 3, 5]

        // The input strip whose effects tab the cases use, and its row in the list.
        readonly property int input: 3

        // Row `index` of the list, laid out, with its strip's left edge `left` pixels into the
        // view (or as near as the row's ends allow); the strip.
        function stripAt(index, left) {
            row.positionViewAtIndex(index, ListView.Beginning)
            var item = row.itemAtIndex(index)
            verify(item, "row " + index + " is made")
            var end = row.originX + Math.max(0, row.contentWidth - row.width)
            row.contentX = Math.max(row.originX, Math.min(end, item.x - left))
            waitForRendering(row)
            return findChild(item, "stripLoader").item
        }

        function tab() { return findChild(row.itemAtIndex(input), "MixerFxPanel") }
        function named(name) { return findChild(tab(), name) }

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
        }

        // The channel's effects tab with no engine in any slot, as before the mixer reports them.
        function dropEngines() {
            mixerModel.fxModel1 = null
            mixerModel.fxModel2 = null
            mixerModel.fxModel3 = null
            mixerModel.fxModel4 = null
        }

        // The sliders that take input inside `item`.
        function slidersIn(item) {
            var found = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var child = it.children[i]
                    if (!child.visible)
                        continue
                    if (typeof child.holdsFromTrack === "boolean")
                        found.push(child)
                    else
                        walk(child)
                }
            }
            walk(item)
            return found
        }

        // A point of `slider` (its own coordinates) whose pointer value is f: on the track for
        // a horizontal slider, x = f (W + s/2) - s/2; for a vertical one, y = H - f (H + s/2).
        function pointOf(slider, f) {
            var horizontal = slider.width > slider.height
            if (horizontal) {
                var s = slider.height
                return Qt.point(f * (slider.width + s / 2) - s / 2, slider.height / 2)
            }
            var side = slider.width
            return Qt.point(slider.width / 2, slider.height - f * (slider.height + side / 2))
        }

        // Presses `slider` on its track, on the far side from its handle, and drags it 0.2 of its
        // length further away from the handle, the pointer drifting 20 px across as a hand
        // does; the line of the new value reaches the mixer, and the row does not move.
        function dragFromTheTrack(slider, what) {
            var from = slider.position >= 0.5 ? 0.1 : 0.9
            var to = from + (from < 0.5 ? 0.2 : -0.2)
            var horizontal = slider.width > slider.height
            var contentX = row.contentX
            host.rig.takeLines()
            var start = pointOf(slider, from)
            mousePress(slider, start.x, start.y)
            pressedOn = slider
            for (var step = 1; step <= 4; ++step) {
                var p = pointOf(slider, from + (to - from) * step / 4)
                mouseMove(slider, p.x + (horizontal ? 0 : 5 * step), p.y + (horizontal ? 5 * step : 0))
            }
            // (A row at its end may settle on its last whole pixel; a scroll is a drag long.)
            verify(Math.abs(row.contentX - contentX) < 1, what + ": the row stays, at " + row.contentX
                   + " from " + contentX)
            verify(slider.pressed, what + ": held from its track")
            // The pointer stands on whole pixels: the value lies within a pixel of `to`.
            var held = slider.position
            verify(Math.abs(held - to) < 0.02, what + ": at " + held + " for " + to)
            var sent = function() {
                return host.rig.sentLines().some(function(line) {
                    var fields = line.split("^")
                    return fields[0] === "SETD" && Math.abs(Number(fields[fields.length - 1]) - held) < 1e-6
                })
            }
            if (!waitFor(sent))
                fail(what + ": " + held + " reaches the mixer, got " + host.rig.sentLines())
            var end = pointOf(slider, to)
            mouseRelease(slider, end.x + (horizontal ? 0 : 20), end.y + (horizontal ? 20 : 0))
            pressedOn = null
            // (A row at its end may settle on its last whole pixel; a scroll is a drag long.)
            verify(Math.abs(row.contentX - contentX) < 1, what + ": the row stays, at " + row.contentX
                   + " from " + contentX)
            verify(!row.moving, what + ": the row stays")
            compare(mixerModel.pressedSlidersCount, 0, what + ": let go")
            tryVerify(function() { return Math.abs(slider.value - held) < 1e-6 }, 5000,
                      what + ": the slider stays at " + held)
        }

        // Runs the event loop until check() holds, at most 5 s; whether it did.
        function waitFor(check) {
            for (var i = 0; i < 200 && !check(); ++i)
                wait(25)
            return check()
        }

        // Whether `item` lies wholly inside the row's view.
        function inView(item) {
            var p = item.mapToItem(row, 0, 0)
            return p.x >= -0.5 && p.x + item.width <= row.width + 0.5
        }

        // A text shows all of it at its own size inside `box`.
        function verifyWhole(text, box, what) {
            verify(text.visible && text.text !== "", what + ": shown")
            compare(text.fontInfo.pixelSize, text.font.pixelSize, what + ": at its own size")
            verify(!text.truncated, what + ": not cut")
            verify(text.contentWidth <= box.width, what + ": " + text.contentWidth + " px wide in " + box.width)
        }

        // The tab shows every slot as waiting for its engine, and no panel or preset selector.
        function verifyWaiting() {
            var tiles = tab().tiles
            compare(tab().selectedFxType, -1)
            for (var n = 0; n < 4; ++n) {
                compare(tiles[n].button.text, "Waiting", "tile " + (n + 1))
                verify(!tiles[n].enabled, "tile " + (n + 1) + " takes no input")
                compare(tiles[n].opacity, 0.3, "tile " + (n + 1) + " is dimmed")
                verifyWhole(tiles[n].button.buttonText, tiles[n].button, "tile " + (n + 1) + "'s text")
            }
            var caption = named("globalLabel")
            compare(caption.text, "Waiting for the mixer")
            verifyWhole(caption, tab(), "the caption")
            for (var p = 0; p < panelNames.length; ++p)
                verify(!named(panelNames[p]).visible, panelNames[p] + " is hidden")
            verify(!named("fxPresetControl").visible, "no preset selector")
        }

        // The item a drag pressed and has not let go yet: a case that fails mid-drag lets go.
        property Item pressedOn: null
        function cleanup() {
            if (pressedOn)
                mouseRelease(pressedOn)
            pressedOn = null
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            // The fake mixer reports no engines of its own: the tab starts as a mixer's tab
            // does before its report, or without one.
            for (var i = 1; i <= 4; ++i)
                compare(mixerModel["fxModel" + i], null, "slot " + i + " before the report")
            var channel = mixerModel.channelAt(input)
            channel.channelView = ChannelInfo.DynamicView
            var strip = stripAt(input, 80)
            findChild(strip, "advancedTab").currentIndex = 2
            tryVerify(function() { return tab() !== null }, 5000, "the effects tab is made")
            waitForRendering(row)
            // Made before the mixer reports any engine, the tab waits for them.
            compare(tab().selectedFxIndex, 0)
            verifyWaiting()
        }

        function test_aDragFromTheTrackOfTheEffectsTabsSlidersMovesThem_data() {
            return [{ tag: "reverb", tile: 0 }, { tag: "delay", tile: 1 }, { tag: "chorus", tile: 2 },
                    { tag: "room", tile: 3 }]
        }

        // The tile's send slider and each row of its engine's panel, dragged from the track.
        function test_aDragFromTheTrackOfTheEffectsTabsSlidersMovesThem(data) {
            reportEngines([0, 1, 2, 3])
            stripAt(input, 80)
            verify(inView(tab()), "the effects tab lies in view")
            var n = data.tile
            var tile = tab().tiles[n]
            mouseClick(tile.button)
            compare(tab().selectedFxType, n)
            dragFromTheTrack(tile.slider, "send " + (n + 1))
            var rows = slidersIn(named(panelNames[n]))
            compare(rows.length, rowsOfType[n], panelNames[n] + "'s sliders")
            for (var r = 0; r < rows.length; ++r)
                dragFromTheTrack(rows[r], panelNames[n] + " row " + (r + 1))
            verify(inView(tab()), "the effects tab still lies in view")
            if (n === 3)
                shoot("fx-track-drag")
        }

        function test_aDragFromTheTrackOfTheReturnsSlidersMovesThem_data() {
            return [{ tag: "FX 1, reverb", ret: 0 }, { tag: "FX 2, delay", ret: 1 }, { tag: "FX 3, chorus", ret: 2 },
                    { tag: "FX 4, room", ret: 3 }]
        }

        // Each row of the return's settings page, dragged from its track.
        function test_aDragFromTheTrackOfTheReturnsSlidersMovesThem(data) {
            reportEngines([0, 1, 2, 3])
            // The row ends with the four returns.
            var first = row.count - 4
            var n = data.ret
            stripAt(first + n, 80)
            var ret = row.itemAtIndex(first + n).channel
            compare(ret.channelType, ChannelInfo.FxRetunsChannel, "row " + (first + n))
            ret.channelView = ChannelInfo.DynamicView
            var strip = stripAt(first + n, 80)
            var page = null
            tryVerify(function() {
                page = findChild(strip, returnPanelNames[n])
                return page !== null && page.visible
            }, 5000, returnPanelNames[n] + " is shown")
            waitForRendering(row)
            var rows = slidersIn(page)
            compare(rows.length, rowsOfType[n], returnPanelNames[n] + "'s sliders")
            for (var r = 0; r < rows.length; ++r)
                dragFromTheTrack(rows[r], returnPanelNames[n] + " row " + (r + 1))
            verify(inView(page), returnPanelNames[n] + " still lies in view")
            if (n === 0)
                shoot("fx-return-track-drag")
            ret.channelView = ChannelInfo.NormalView
        }

        function test_theEffectsTabWaitsForTheEnginesAndKeepsItsSelectionWhenTheyCome() {
            // No slider is held anywhere: a press is refused only for what this case shows.
            compare(mixerModel.pressedSlidersCount, 0)
            verify(mixerModel.enableMultiTouch)
            // The first tile picked while the engines are there; then they go, as before a
            // mixer's report.
            reportEngines([0, 1, 2, 3])
            stripAt(input, 80)
            var tiles = tab().tiles
            mouseClick(tiles[0].button)
            verify(host.rig.waitForLine("PRESETLIST^fxrev", 5000), "the pick asks for the presets")
            dropEngines()
            compare(tab().selectedFxIndex, 0)
            verifyWaiting()
            var caption = named("globalLabel")
            shoot("fx-tab-waiting")

            // Presses on every tile's name, mute and slider: nothing is sent, nothing moves.
            host.rig.takeLines()
            for (var n = 0; n < 4; ++n) {
                var tile = tiles[n]
                var level = tile.slider.value
                var muted = tile.muteButton.checked
                mouseClick(tile.button)
                mouseClick(tile.muteButton)
                var start = pointOf(tile.slider, 0.5)
                mousePress(tile.slider, start.x, start.y)
                pressedOn = tile.slider
                verify(!tile.slider.pressed, "tile " + (n + 1) + "'s slider is not held")
                mouseMove(tile.slider, start.x, start.y - 40)
                mouseRelease(tile.slider, start.x, start.y - 40)
                pressedOn = null
                compare(tile.slider.value, level, "tile " + (n + 1) + "'s level")
                compare(tile.muteButton.checked, muted, "tile " + (n + 1) + "'s mute")
            }
            compare(tab().selectedFxIndex, 0)
            compare(caption.text, "Waiting for the mixer")

            // The engines arrive one after the other: the first tile stays selected, and asks
            // for its presets. What the presses would have sent went before that request.
            reportEngines([0, 1, 2, 3])
            verify(host.rig.waitForLine("PRESETLIST^fxrev", 5000), "the selected slot asks for its presets")
            var lines = host.rig.takeLines()
            compare(lines.filter(function(l) { return l.indexOf("SETD^i.") === 0 }), [], "sends and mutes")
            compare(lines.filter(function(l) { return l.indexOf("PRESETLIST^") === 0 }), ["PRESETLIST^fxrev"],
                    "preset requests")
            compare(tab().selectedFxIndex, 0)
            compare(tab().selectedFxType, 0)
            compare(caption.text, "Global Reverb")
            verify(named("reverbGlobalControlsRect").visible)
            compare(named("reverbGlobalControlsRect").fxModel, mixerModel.fxModel1)
            verify(named("fxPresetControl").visible)
            var names = ["Reverb", "Delay", "Chorus", "Room"]
            for (n = 0; n < 4; ++n) {
                compare(tiles[n].button.text, names[n])
                verify(tiles[n].enabled)
                compare(tiles[n].button.checked, n === 0)
                verifyWhole(tiles[n].button.buttonText, tiles[n].button, names[n])
            }
            shoot("fx-tab-engines")

            // A tile the user picked stays picked when the engines go and come again.
            mouseClick(tiles[2].button)
            compare(tab().selectedFxType, 2)
            dropEngines()
            compare(tab().selectedFxIndex, 2)
            compare(tab().selectedFxType, -1)
            compare(caption.text, "Waiting for the mixer")
            reportEngines([0, 1, 2, 3])
            compare(tab().selectedFxIndex, 2)
            compare(tab().selectedFxType, 2)
            verify(named("chorusGlobalControlsRect").visible)
            compare(named("chorusGlobalControlsRect").fxModel, mixerModel.fxModel3)
            compare(caption.text, "Global Chorus")
            for (n = 0; n < 4; ++n)
                compare(tiles[n].button.checked, n === 2)
        }
    }
}
