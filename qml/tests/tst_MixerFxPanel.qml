import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The effects tab of an input channel over the real mixer model (offline: the lines the
// models hand to the link are recorded, and the mixer's lines are applied at once).
MixerHost {
    id: host
    width: 900
    height: 700
    scaleFactor: 1
    fontFactor: 1

    Component {
        id: tabComponent
        Item {
            width: 900
            height: 700
            property alias tab: fxTab
            MixerFxPanel {
                id: fxTab
                mixerChModel: mixerModel.channelAt(2)
            }
        }
    }

    SignalSpy { id: tileClicks }

    TestCase {
        name: "MixerFxPanel"
        when: windowShown

        property var tab: null

        // The mixer reports the engines' types, slot 1 first.
        function reportTypes(types) {
            for (var i = 0; i < types.length; ++i)
                host.rig.mixerSays("SETD^f." + i + ".fxtype^" + types[i])
        }

        function tile(n) { return tab.tiles[n] }
        function named(name) { return findChild(tab, name) }

        // The x in a horizontal slider whose pointer value is v (on the handle for its own value).
        function xOf(slider, v) {
            return v * (slider.width + slider.height / 2) - slider.height / 2
        }

        // Holds the horizontal slider, moves it to v and lets go once the model has it.
        function dragRow(slider, v, modelValue) {
            var y = slider.height / 2
            mousePress(slider, xOf(slider, slider.position), y)
            verify(slider.pressed)
            mouseMove(slider, xOf(slider, v), y)
            tryVerify(function() { return Math.abs(modelValue() - v) < 1e-9 }, 5000)
            mouseRelease(slider, xOf(slider, v), y)
        }

        // The mute, level and tempo lines since the last call (selections also ask for presets).
        function setdLines() {
            return host.rig.takeLines().filter(function(l) { return l.indexOf("SETD^") === 0 })
        }

        function init() {
            reportTypes([0, 1, 2, 3])
            tab = createTemporaryObject(tabComponent, host).tab
            verify(tab)
            waitForRendering(tab)
            host.rig.takeLines()
        }

        function test_atFirstTheFirstTileIsSelectedAndItsPresetsAsked() {
            compare(tab.selectedFxIndex, 0)
            compare(tab.selectedFxType, 0)
            verify(tile(0).button.checked)
            verify(!tile(1).button.checked && !tile(2).button.checked && !tile(3).button.checked)
            compare(named("reverbGlobalControlsRect").fxModel, mixerModel.fxModel1)
            compare(named("globalLabel").text, "Global Reverb")
            compare(tile(0).opacity, 1)
            compare(tile(1).opacity, 0.3)
            // A slot the mixer reports again shows its new engine on its tile; the selection
            // stays where the user left it.
            host.rig.mixerSays("SETD^f.2.fxtype^3")
            compare(tile(2).button.text, "Room")
            compare(tab.selectedFxIndex, 0)
            compare(tab.selectedFxType, 0)
            verify(tile(0).button.checked && !tile(2).button.checked)
            mouseClick(tile(2).button)
            compare(tab.selectedFxType, 3)
            compare(named("roomGlobalControlsRect").fxModel, mixerModel.fxModel3)
            // The selected slot reported again: its panel edits the new engine.
            host.rig.mixerSays("SETD^f.2.fxtype^2")
            compare(tab.selectedFxIndex, 2)
            compare(tab.selectedFxType, 2)
            compare(named("chorusGlobalControlsRect").fxModel, mixerModel.fxModel3)
            verify(named("chorusGlobalControlsRect").visible && !named("roomGlobalControlsRect").visible)
            compare(named("globalLabel").text, "Global Chorus")
        }

        function test_tilesShowTheirSlotsEffectAndSelectThePanelOfIts_data() {
            return [
                { tag: "reverb, reverb, delay, room", types: [0, 0, 1, 3],
                  names: ["Reverb", "Reverb", "Delay", "Room"],
                  panels: ["reverbGlobalControlsRect", "reverbGlobalControlsRect", "delayGlobalControlsRect",
                           "roomGlobalControlsRect"],
                  captions: ["Global Reverb", "Global Reverb", "Global Delay", "Global Room"] },
                { tag: "reverb, delay, chorus, room", types: [0, 1, 2, 3],
                  names: ["Reverb", "Delay", "Chorus", "Room"],
                  panels: ["reverbGlobalControlsRect", "delayGlobalControlsRect", "chorusGlobalControlsRect",
                           "roomGlobalControlsRect"],
                  captions: ["Global Reverb", "Global Delay", "Global Chorus", "Global Room"] },
                // A room and a chorus engine away from the slots they usually take get their own
                // panels, with their own engines.
                { tag: "room, chorus, delay, reverb", types: [3, 2, 1, 0],
                  names: ["Room", "Chorus", "Delay", "Reverb"],
                  panels: ["roomGlobalControlsRect", "chorusGlobalControlsRect", "delayGlobalControlsRect",
                           "reverbGlobalControlsRect"],
                  captions: ["Global Room", "Global Chorus", "Global Delay", "Global Reverb"] },
            ]
        }

        function test_tilesShowTheirSlotsEffectAndSelectThePanelOfIts(data) {
            reportTypes(data.types)
            // The slots reported again leave the selection on the first tile.
            compare(tab.selectedFxIndex, 0)
            var allPanels = ["reverbGlobalControlsRect", "delayGlobalControlsRect", "chorusGlobalControlsRect",
                             "roomGlobalControlsRect"]
            for (var n = 0; n < 4; ++n) {
                compare(tile(n).button.text, data.names[n])
                mouseClick(tile(n).button)
                compare(tab.selectedFxIndex, n)
                compare(tab.selectedFxType, data.types[n])
                compare(named("globalLabel").text, data.captions[n])
                for (var p = 0; p < allPanels.length; ++p)
                    compare(named(allPanels[p]).visible, allPanels[p] === data.panels[n], data.tag + " tile " + n)
                compare(named(data.panels[n]).fxModel, tab.slotModel(n))
                for (var t = 0; t < 4; ++t)
                    compare(tile(t).button.checked, t === n)
            }
        }

        function test_aRoomAndAChorusAwayFromTheirUsualSlotsSendUnderTheirOwnIndex() {
            reportTypes([3, 2, 1, 0])
            host.rig.takeLines()
            mouseClick(tile(0).button)
            dragRow(named("roomTimeSlider"), 0.5, function() { return mixerModel.fxModel1.roomTime })
            mouseClick(tile(1).button)
            dragRow(named("chorusTimeSlider"), 0.25, function() { return mixerModel.fxModel2.chorusDetune })
            var lines = host.rig.takeLines()
            verify(lines.indexOf("SETD^f.0.par1^0.5000000000") >= 0, lines)
            verify(lines.indexOf("SETD^f.1.par1^0.25") >= 0, lines)
            for (var i = 0; i < lines.length; ++i)
                verify(lines[i].indexOf("SETD^f.2.") !== 0 && lines[i].indexOf("SETD^f.3.") !== 0, lines[i])
            compare(named("roomTimeText").text, "316 ms")
            compare(named("chorusTimeText").text, "-50 c")
        }

        function test_reverbTimeOfEngineOneAtTheMiddle() {
            reportTypes([0, 0, 1, 3])
            mouseClick(tile(1).button)
            host.rig.takeLines()
            var slider = named("reverbTimeSlider")
            dragRow(slider, 0.5, function() { return mixerModel.fxModel2.reverbTime })
            var lines = host.rig.takeLines()
            compare(lines[lines.length - 1], "SETD^f.1.par1^0.5000000000")
            compare(named("reverbTimeText").text, "1549 ms")
            // The mixer moves the slider and the box while the slider is not held.
            host.rig.mixerSays("SETD^f.1.par1^0.25")
            compare(slider.value, 0.25)
            compare(named("reverbTimeText").text, "681 ms")
            compare(host.rig.takeLines(), [])
        }

        function test_aHeldSliderIsNotMovedByTheMixerButItsTextIs() {
            reportTypes([0, 1, 2, 3])
            mouseClick(tile(0).button)
            host.rig.mixerSays("SETD^f.0.par2^0.5")
            var slider = named("reverbHfSlider")
            var x = xOf(slider, 0.5), y = slider.height / 2
            mousePress(slider, x, y)
            verify(slider.pressed)
            host.rig.mixerSays("SETD^f.0.par2^0.25")
            compare(slider.value, 0.5)
            compare(named("reverbHfText").text, "25%")
            mouseRelease(slider, x, y)
            compare(slider.value, 0.25)
        }

        function test_valueTexts_data() {
            return [
                { tag: "LPF at 0", tile: 0, line: "SETD^f.0.par4^0", text: "reverbLPFText", shows: "400Hz" },
                { tag: "LPF at 1", tile: 0, line: "SETD^f.0.par4^1", text: "reverbLPFText", shows: "22.0kHz" },
                { tag: "HPF at 1", tile: 0, line: "SETD^f.0.par5^1", text: "reverbHPFText", shows: "5.00kHz" },
                { tag: "HPF at 0.25", tile: 0, line: "SETD^f.0.par5^0.25", text: "reverbHPFText", shows: "79Hz" },
                { tag: "bass", tile: 0, line: "SETD^f.0.par3^0.75", text: "reverbBassText", shows: "75%" },
                { tag: "length 0", tile: 1, line: "SETD^f.1.par1^0", text: "delayTimeText", shows: "*DIV*" },
                { tag: "length 0.5", tile: 1, line: "SETD^f.1.par1^0.5", text: "delayTimeText", shows: "562 ms" },
                { tag: "subdivision 0.25", tile: 1, line: "SETD^f.1.par2^0.25", text: "delayDivText", shows: "1/2" },
                { tag: "subdivision 0.3", tile: 1, line: "SETD^f.1.par2^0.3", text: "delayDivText", shows: "60.0%" },
                { tag: "subdivision 0.5", tile: 1, line: "SETD^f.1.par2^0.5", text: "delayDivText", shows: "1/1" },
                { tag: "feedback", tile: 1, line: "SETD^f.1.par3^0.42", text: "delayFeedbackText", shows: "42%" },
                { tag: "delay LPF", tile: 1, line: "SETD^f.1.par4^0.5", text: "delayLPFText", shows: "664Hz" },
                { tag: "tempo", tile: 1, line: "SETD^f.1.bpm^97", text: "delayBPMText", shows: "97" },
                { tag: "detune 0", tile: 2, line: "SETD^f.2.par1^0", text: "chorusTimeText", shows: "-100 c" },
                { tag: "detune 0.75", tile: 2, line: "SETD^f.2.par1^0.75", text: "chorusTimeText", shows: "50 c" },
                { tag: "density", tile: 2, line: "SETD^f.2.par2^0.42", text: "chorusBassText", shows: "42%" },
                { tag: "chorus LPF", tile: 2, line: "SETD^f.2.par3^0", text: "chorusLPFText", shows: "400Hz" },
                { tag: "room time 0", tile: 3, line: "SETD^f.3.par1^0", text: "roomTimeText", shows: "100 ms" },
                { tag: "room time 1", tile: 3, line: "SETD^f.3.par1^1", text: "roomTimeText", shows: "1000 ms" },
                { tag: "room damping", tile: 3, line: "SETD^f.3.par2^0.5", text: "roomHfText", shows: "50%" },
                { tag: "room HPF", tile: 3, line: "SETD^f.3.par5^0.5", text: "roomHPFText", shows: "316Hz" },
            ]
        }

        function test_valueTexts(data) {
            mouseClick(tile(data.tile).button)
            host.rig.mixerSays(data.line)
            compare(named(data.text).text, data.shows)
        }

        // A value from the mixer outside 0..1 or not a number moves nothing and sends nothing.
        function test_aReportOutOfRangeMovesNothing_data() {
            return [
                { tag: "above 1", value: "1.5" },
                { tag: "below 0", value: "-0.5" },
                { tag: "not a number", value: "nan" },
                { tag: "a word", value: "loud" },
            ]
        }

        function test_aReportOutOfRangeMovesNothing(data) {
            mouseClick(tile(0).button)
            host.rig.mixerSays("SETD^f.0.par1^0.25")
            host.rig.takeLines()
            host.rig.mixerSays("SETD^f.0.par1^" + data.value)
            compare(named("reverbTimeSlider").value, 0.25)
            compare(named("reverbTimeText").text, "681 ms")
            compare(mixerModel.fxModel1.reverbTime, 0.25)
            compare(host.rig.takeLines(), [])
        }

        function test_pressingAnUnselectedTilesSliderSelectsItBeforeTheFirstLevel() {
            var linesAtClick = []
            var delay = tile(1)
            tileClicks.clear()
            tileClicks.target = delay
            tileClicks.signalName = "delayClicked"
            function onClicked() { linesAtClick.push(host.rig.sentLines().slice()) }
            delay.delayClicked.connect(onClicked)
            var slider = delay.slider
            var H = slider.height, s = slider.width
            var handleY = (1 - slider.position) * (H - s / 2) + s / 4
            mousePress(slider, s / 2, handleY)
            verify(slider.pressed)
            compare(tileClicks.count, 1)
            mouseMove(slider, s / 2, handleY - 60)
            mouseMove(slider, s / 2, handleY - 120)
            tryVerify(function() { return mixerModel.channelAt(2).fxDelay > 0 }, 5000)
            mouseRelease(slider, s / 2, handleY - 120)
            delay.delayClicked.disconnect(onClicked)
            compare(tileClicks.count, 1)
            compare(linesAtClick.length, 1)
            for (var i = 0; i < linesAtClick[0].length; ++i)
                verify(linesAtClick[0][i].indexOf("SETD^i.2.fx.1.value^") !== 0)
            var lines = host.rig.takeLines()
            verify(lines.some(function(l) { return l.indexOf("SETD^i.2.fx.1.value^") === 0 }), lines)
            compare(tab.selectedFxIndex, 1)

            // Pressing the selected tile's slider emits nothing.
            mousePress(slider, s / 2, (1 - slider.position) * (H - s / 2) + s / 4)
            verify(slider.pressed)
            mouseRelease(slider, s / 2, (1 - slider.position) * (H - s / 2) + s / 4)
            compare(tileClicks.count, 1)
        }

        function test_aMuteChangeSendsItAndSelectsTheTile() {
            var room = tile(3)
            mouseClick(room.muteButton)
            compare(setdLines(), ["SETD^i.2.fx.3.mute^1"])
            compare(tab.selectedFxIndex, 3)
            verify(room.muteButton.backgroundImage.source.toString().indexOf("MuteOFFIcon") >= 0)
            // The mixer's own mute change on another send selects that tile and sends nothing back.
            host.rig.mixerSays("SETD^i.2.fx.2.mute^1")
            verify(tile(2).muteButton.checked)
            compare(tab.selectedFxIndex, 2)
            compare(setdLines(), [])
            mouseClick(tile(2).muteButton)
            mouseClick(room.muteButton)
            compare(setdLines(), ["SETD^i.2.fx.2.mute^0", "SETD^i.2.fx.3.mute^0"])
        }

        function test_clickingTheSelectedTileSelectsItAgain() {
            mouseClick(tile(2).button)
            host.rig.takeLines()
            mouseClick(tile(2).button)
            verify(tile(2).button.checked)
            compare(host.rig.takeLines(), ["PRESETLIST^fxcho"])
        }

        function test_aSlotWithoutAnEngineWaitsForIt() {
            // A mixer with three engines: the fourth slot has none.
            mixerModel.fxModel4 = null
            var room = tile(3)
            compare(room.button.text, "Waiting")
            verify(!room.enabled)
            compare(room.opacity, 0.3)
            host.rig.takeLines()
            mouseClick(room.button)
            mouseClick(room.muteButton)
            mousePress(room.slider, room.slider.width / 2, room.slider.height / 2)
            verify(!room.slider.pressed)
            mouseRelease(room.slider, room.slider.width / 2, room.slider.height / 2)
            compare(host.rig.takeLines(), [])
            compare(tab.selectedFxIndex, 0)
            verify(!room.button.checked && !room.muteButton.checked)
            // The engine arrives: the tile is named and takes input; the selection stays.
            host.rig.mixerSays("SETD^f.3.fxtype^3")
            compare(room.button.text, "Room")
            verify(room.enabled)
            compare(tab.selectedFxIndex, 0)
            mouseClick(room.muteButton)
            compare(setdLines(), ["SETD^i.2.fx.3.mute^1"])
            compare(tab.selectedFxIndex, 3)
            compare(tab.selectedFxType, 3)
            mouseClick(room.muteButton)
        }

        // Taps timed by the tab's clock, which the case sets.
        function tapAt(times) {
            var now = 0
            tab.tapClock = function() { return now }
            var button = named("tapButton")
            for (var i = 0; i < times.length; ++i) {
                now = times[i]
                mouseClick(button)
            }
        }

        function bpmLines() {
            return host.rig.takeLines().filter(function(l) { return l.indexOf("SETD^f.1.bpm^") === 0 })
        }

        function test_tapTempo_data() {
            return [
                { tag: "three taps 500 ms apart", taps: [0, 500, 1000], sent: ["120"] },
                { tag: "the window widens to five intervals, then slides",
                  taps: [0, 1000, 1500, 2000, 2500, 3000, 3500], sent: ["80", "90", "96", "100", "120"] },
                { tag: "a mean of 960 ms rounds up", taps: [0, 960, 1920], sent: ["63"] },
                { tag: "4000 ms apart continue the series", taps: [0, 4000, 8000], sent: ["15"] },
                { tag: "4001 ms apart start a new one", taps: [0, 500, 4501, 5001, 5501], sent: ["120"] },
                { tag: "the clock set back gives no tempo", taps: [10000, 10500, 9000, 8000], sent: [] },
            ]
        }

        function test_tapTempo(data) {
            mouseClick(tile(1).button)
            tab.bpmTapArray = []
            mixerModel.fxModel2.delayBPM = 1
            host.rig.takeLines()
            tapAt(data.taps)
            compare(bpmLines(), data.sent.map(function(b) { return "SETD^f.1.bpm^" + b }))
            if (data.sent.length > 0)
                compare(named("delayBPMText").text, data.sent[data.sent.length - 1])
        }

        function test_aTappedTempoEqualToTheStoredOneSendsNothing() {
            mouseClick(tile(1).button)
            tab.bpmTapArray = []
            mixerModel.fxModel2.delayBPM = 120
            host.rig.takeLines()
            tapAt([0, 500, 1000])
            compare(bpmLines(), [])
        }

        function test_theTapIsTimedAtTheRelease() {
            mouseClick(tile(1).button)
            tab.bpmTapArray = []
            var button = named("tapButton")
            mousePress(button)
            compare(button.backgroundRect.border.width, 2)
            compare(button.buttonText.font.pixelSize, 18)
            compare(tab.bpmTapArray.length, 0)
            mouseRelease(button)
            compare(button.backgroundRect.border.width, 1)
            compare(tab.bpmTapArray.length, 1)
        }

        // The Global Reverb list opens on the engine's preset, also after the user's click moved
        // the highlight: once the return strip picked another preset, and once a new engine came
        // (a new system's) with the preset the effects state holds.
        function test_theGlobalReverbListOpensOnTheEnginesPreset() {
            host.rig.mixerSays("PRESETLIST^fxrev^f:Cathedral^f:Default Reverb^f:Large Hall^u:Mine")
            var control = named("fxPresetControl")
            var popup = control.presetsPopup
            var list = popup.presetListView
            mouseClick(control.button)
            tryCompare(popup, "opened", true)
            list.positionViewAtIndex(0, ListView.Contain)
            waitForRendering(list)
            mouseClick(list.itemAtIndex(0))
            mouseClick(findChild(popup.contentItem, "loadButton"))
            tryCompare(popup, "visible", false)
            compare(control.button.buttonText.text, "Cathedral")

            mixerModel.globFXModel(0).fxReturnsPreset.loadPreset("Large Hall")
            compare(control.button.buttonText.text, "Large Hall")
            mouseClick(control.button)
            tryCompare(popup, "opened", true)
            compare(list.currentIndex, 2)
            compare(list.selectedItemText, "Large Hall")
            popup.close()
            tryCompare(popup, "visible", false)

            host.rig.mixerSays("SETD^f.0.fxtype^0")
            control = named("fxPresetControl")
            mouseClick(control.button)
            tryCompare(control.presetsPopup, "opened", true)
            compare(control.presetsPopup.presetListView.selectedItemText, control.preset.presetName)
            control.presetsPopup.close()
        }

        function test_loadingAPresetOnTheThirdSlot() {
            host.rig.mixerSays("PRESETLIST^fxcho^f:Default Chorus^f:Wide Chorus^u:Mine")
            mouseClick(tile(2).button)
            var control = named("fxPresetControl")
            var popup = control.presetsPopup
            mouseClick(control.button)
            tryCompare(popup, "opened", true)
            verify(popup.factoryButton.checked)
            compare(popup.presetListModel, ["Default Chorus", "Wide Chorus"])
            popup.userButtonClicked()
            compare(popup.presetListModel, ["Mine"])
            popup.presetListView.currentIndex = 0
            host.rig.takeLines()
            popup.loadLabelClicked()
            compare(host.rig.takeLines(), ["READPRESET^fxcho^u:Mine"])
            compare(control.button.buttonText.text, "Mine")
            compare(mixerModel.fxPresetName3, "Mine")
            popup.close()
            tryCompare(popup, "visible", false)
            // Every opening starts on the mixer's list again.
            mouseClick(control.arrow)
            tryCompare(popup, "opened", true)
            compare(popup.presetListModel, ["Default Chorus", "Wide Chorus"])
            popup.close()
        }

        function test_savingAPresetAsksForTheListsAgain() {
            mouseClick(tile(3).button)
            var control = named("fxPresetControl")
            var window = control.saveWindow
            control.presetsPopup.openPresetSavePopup()
            tryCompare(window, "opened", true)
            window.presetTextField.text = "My Room"
            host.rig.takeLines()
            mouseClick(window.savePresetButton)
            var lines = host.rig.takeLines()
            compare(lines.length, 2)
            verify(lines[0].indexOf("WRITEPRESET^fxroom^u:My Room^") === 0, lines[0])
            compare(lines[1], "PRESETLIST^fxroom")
            tryCompare(window, "visible", false)
        }
    }
}
