import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The equaliser page of an effects return on the real mixer model connected to the fake mixer:
// its readouts, the bypass knob, band and de-esser selection, values moved on the page reaching
// the mixer and the mixer's values showing, the presets, and a page that lets go of a return
// it no longer shows.
OlderEqualiserPanelsHost {
    id: host

    width: 1100
    height: 900

    Component {
        id: panelComponent
        GlobalFxPEQ {
            width: 1000
            height: 800
        }
    }

    TestCase {
        name: "OlderEqualiserPanelsReturn"
        when: windowShown

        property var panel: null

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }
        function graph() { return child("peqGraph") }
        function lastLineStartingWith(prefix) {
            var lines = host.rig.sentLines()
            for (var i = lines.length - 1; i >= 0; --i) {
                if (lines[i].indexOf(prefix) === 0)
                    return lines[i]
            }
            return ""
        }
        function lineValue(line) { return Number(line.split("^")[2]) }
        // The mixer says line until check() holds (right after the connection the link may
        // still be taking the mixer's state).
        function mixerMoves(line, check) {
            for (var attempt = 0; attempt < 10; ++attempt) {
                host.rig.mixerSays(line)
                for (var i = 0; i < 20 && !check(); ++i)
                    wait(25)
                if (check())
                    return true
            }
            return false
        }
        // Presses the slider where its value lies, drags it to fraction and returns the
        // release.
        function dragSlider(slider, fraction) {
            var horizontal = slider.orientation === Qt.Horizontal
            var s = horizontal ? slider.height : slider.width
            var x = horizontal ? slider.position * (slider.width - s / 2) + s / 4 : s / 2
            var y = horizontal ? s / 2 : (1 - slider.position) * (slider.height - s / 2) + s / 4
            mousePress(slider, x, y)
            verify(slider.pressed)
            var tx = horizontal ? fraction * slider.width : x
            var ty = horizontal ? y : (1 - fraction) * slider.height
            mouseMove(slider, (x + tx) / 2, (y + ty) / 2)
            mouseMove(slider, tx, ty)
            return function () { mouseRelease(slider, tx, ty) }
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            tryVerify(function () { return host.effectsReturn(1, host.stripCount()) !== null })
            host.mixerChannel = host.effectsReturn(0, host.stripCount())
            verify(host.mixerChannel)
        }
        function init() {
            host.mixerChannel = host.effectsReturn(0, host.stripCount())
            // Every case starts with the return's equaliser working and its de-esser off.
            var ch = host.mixerChannel
            if (ch.eqBypass) {
                ch.setEqBypass(false)
                verify(host.rig.waitForLine("SETD^f.0.eq.bypass^0", 5000))
            }
            if (ch.dsEnabled) {
                ch.setDSEnabled(false)
                verify(host.rig.waitForLine("SETD^f.0.deesser.enabled^0", 5000))
            }
            panel = createTemporaryObject(panelComponent, host)
            verify(panel)
            waitForRendering(panel)
            host.rig.takeLines()
        }

        function test_readouts_data() {
            return [
                { tag: "0", v: 0, gain: "-20.0 dB", q: "0.05", freq: "20 Hz", dsFreq: "2.00 kHz",
                  threshold: "-90.0 dB", ratio: "\u221E" },
                { tag: "0.5", v: 0.5, gain: "0.0 dB", q: "0.87", freq: "664 Hz", dsFreq: "5.48 kHz",
                  threshold: "-42.0 dB", ratio: "2.0" },
                { tag: "1", v: 1, gain: "20.0 dB", q: "15.00", freq: "22.05 kHz", dsFreq: "15.00 kHz",
                  threshold: "6.0 dB", ratio: "1.00" },
            ]
        }
        function test_readouts(data) {
            var sliders = ["eqGainSlider", "eqQSlider", "eqFreqSlider", "eqDsFreqSlider", "eqDsThresholdSlider",
                           "eqDsRatioSlider"]
            // Away from the value first, so that each slider moves.
            for (var i = 0; i < sliders.length; ++i)
                child(sliders[i]).value = data.v === 0.5 ? 0.2 : 0.5
            for (i = 0; i < sliders.length; ++i)
                child(sliders[i]).value = data.v
            compare(child("eqGainTextField").text, data.gain)
            compare(child("eqQTextField").text, data.q)
            compare(child("eqFreqTextField").text, data.freq)
            compare(child("eqDsFreq").text, data.dsFreq)
            compare(child("eqDsThresholdTextField").text, data.threshold)
            compare(child("eqRatioText").text, data.ratio)
            // Sliders the user does not hold send nothing.
            wait(60)
            compare(host.rig.sentLines(), [])
        }

        function test_theBypassKnobSendsAndFollowsTheMixer() {
            var sw = child("eqBypassKnobSwitch")
            verify(sw.visible)
            var label = findChild(sw, "knobText")
            verify(mixerMoves("SETD^f.0.eq.bypass^1", function () { return host.mixerChannel.eqBypass }))
            tryCompare(label, "text", "OFF")
            compare(findChild(sw, "toggle").x, 0)
            fuzzyCompare(graph().opacity, 0.5, 1e-9)
            host.rig.takeLines()
            mouseClick(sw)
            verify(host.rig.waitForLine("SETD^f.0.eq.bypass^0", 5000))
            tryCompare(label, "text", "ON")
            compare(String(findChild(sw, "knob").color), "#6ea62a")
            fuzzyCompare(graph().opacity, 1, 1e-9)
        }

        function test_bandAndDeEsserSelection() {
            compare(graph().selectedBand, 0)
            verify(child("oneButton").checked)
            // Five bands on this mixer: no low-pass button, De-Esser and Reset at the graph's end.
            verify(!child("lpfButton").visible)
            var g = graph()
            var de = child("deesserButton")
            fuzzyCompare(de.mapToItem(panel, de.width, 0).x, g.mapToItem(panel, g.width, 0).x, 1e-6)
            mouseClick(child("threeButton"))
            compare(g.selectedBand, 2)
            verify(child("threeButton").checked)
            verify(!child("oneButton").checked)
            verify(child("eqGainSlider").visible)
            verify(!child("eqDsThresholdSlider").visible)

            // The de-esser on: selected, every band button released, its rows shown.
            mouseClick(de)
            verify(host.rig.waitForLine("SETD^f.0.deesser.enabled^1", 5000))
            compare(g.selectedBand, -1)
            var buttons = ["hpfButton", "oneButton", "twoButton", "threeButton", "fourButton", "lpfButton"]
            for (var i = 0; i < buttons.length; ++i)
                verify(!child(buttons[i]).checked, buttons[i])
            verify(child("eqDsThresholdSlider").visible)
            verify(child("eqDsRatioSlider").visible)
            verify(!child("eqGainSlider").visible)
            verify(!child("eqQSlider").visible)
            // Off while selected: band 1.
            mouseClick(de)
            verify(host.rig.waitForLine("SETD^f.0.deesser.enabled^0", 5000))
            compare(g.selectedBand, 0)
            verify(child("oneButton").checked)
            // Off while a band is selected leaves the band.
            mouseClick(de)
            mouseClick(child("twoButton"))
            mouseClick(de)
            compare(g.selectedBand, 1)
        }

        function test_valuesMovedOnThePageReachTheMixerAndTheMixersShow() {
            mouseClick(child("twoButton"))
            var release = dragSlider(child("eqGainSlider"), 0.25)
            release()
            tryVerify(function () {
                var line = lastLineStartingWith("SETD^f.0.eq.b2.gain^")
                return line !== "" && Math.abs(lineValue(line) - 0.25) < 0.05
            }, 10000)
            release = dragSlider(child("eqQSlider"), 0.8)
            release()
            tryVerify(function () { return lastLineStartingWith("SETD^f.0.eq.b2.q^") !== "" }, 10000)
            // The de-esser's threshold goes out through its timer.
            mouseClick(child("deesserButton"))
            release = dragSlider(child("eqDsThresholdSlider"), 0.75)
            release()
            tryVerify(function () {
                var line = lastLineStartingWith("SETD^f.0.deesser.threshold^")
                return line !== "" && Math.abs(lineValue(line) - 0.75) < 0.05
            }, 10000)

            // The mixer's own values select their band or the de-esser and show.
            verify(mixerMoves("SETD^f.0.eq.b4.gain^0.75", function () {
                return graph().selectedBand === 3 && child("eqGainTextField").text === "10.0 dB"
            }))
            verify(child("fourButton").checked)
            // The mixer reports no de-esser of a return; a value the return reports selects
            // the de-esser and shows.
            host.mixerChannel.setDSFreq(0.25, true)
            compare(graph().selectedBand, -1)
            compare(child("eqDsFreq").text, "3.31 kHz")
            verify(!child("fourButton").checked)
        }

        function test_resetHappensOnRelease() {
            var ch = host.mixerChannel
            ch.setEqGain(2, 0.9)
            verify(host.rig.waitForLine("SETD^f.0.eq.b3.gain^0.9", 5000))
            // The return stores what comes back through the link.
            tryVerify(function () { return ch.eqGain(2) === 0.9 }, 5000)
            host.rig.takeLines()
            var reset = child("resetButton")
            mousePress(reset)
            compare(reset.backgroundRect.border.width, 2 * scaleFactor)
            fuzzyCompare(reset.buttonText.font.pixelSize, 18 * fontFactor, 1)
            wait(50)
            compare(ch.eqGain(2), 0.9)
            mouseRelease(reset)
            compare(reset.backgroundRect.border.width, 1 * scaleFactor)
            fuzzyCompare(reset.buttonText.font.pixelSize, 16 * fontFactor, 1)
            verify(host.rig.waitForLine("SETD^f.0.eq.b3.gain^0.5", 5000))
            tryVerify(function () { return ch.eqGain(2) === 0.5 }, 5000)
        }

        function test_presetsLoadAndSaveUnderAName() {
            child("loadPresetBtn").clicked()
            verify(host.rig.waitForLine("PRESETLIST^eqch", 5000))
            var popup = child("eqPresetPopup")
            tryCompare(popup, "opened", true)
            host.rig.mixerSays("PRESETLIST^eqch^f:Bright^u:Mine")
            var list = child("presetListView")
            tryCompare(list, "count", 2, 5000)
            // Load before a row is chosen has no name to load: it asks for nothing.
            host.rig.takeLines()
            mouseClick(child("loadBtn"))
            tryCompare(popup, "opened", false)
            wait(100)
            compare(lastLineStartingWith("READPRESET^"), "")
            child("loadPresetBtn").clicked()
            tryCompare(popup, "opened", true)
            mouseClick(list.itemAtIndex(1))
            host.rig.takeLines()
            mouseClick(child("loadBtn"))
            verify(host.rig.waitForLine("READPRESET^eqch^u:Mine", 5000))
            tryCompare(popup, "opened", false)
            // The mixer's answer sets the return's bands.
            host.rig.mixerSays('READPRESET^eqch^u:Mine^{".eq.b4.gain":0.6}')
            verify(host.rig.waitForLine("SETD^f.0.eq.b4.gain^0.6", 5000))
            tryVerify(function () { return Math.abs(host.mixerChannel.eqGain(3) - 0.6) < 1e-9 }, 5000)

            child("savePresetBtn").clicked()
            var window = child("presetSaveWindow")
            tryCompare(window, "opened", true)
            compare(window.dialogTitle, "Save eq preset")
            // A blank name is refused: nothing is stored and the window stays.
            window.presetTextField.text = "   "
            verify(!window.savePresetButton.enabled)
            host.rig.takeLines()
            window.savePresetButton.clicked()
            wait(100)
            compare(lastLineStartingWith("WRITEPRESET^"), "")
            verify(window.opened)
            window.presetTextField.text = "Warm Hall"
            mouseClick(window.savePresetButton)
            tryVerify(function () { return lastLineStartingWith("WRITEPRESET^eqch^u:Warm Hall^") !== "" }, 5000)
            tryCompare(window, "opened", false)
        }

        function test_aPageLetsGoOfAReturnItNoLongerShows() {
            var first = host.mixerChannel
            var second = host.effectsReturn(1, host.stripCount())
            host.mixerChannel = second
            compare(graph().selectedBand, 0)
            var shown = child("eqGainTextField").text
            // The first return's changes no longer reach the page; the second's do.
            verify(mixerMoves("SETD^f.0.eq.b3.gain^0.8", function () { return Math.abs(first.eqGain(2) - 0.8) < 1e-9 }))
            wait(50)
            compare(graph().selectedBand, 0)
            compare(child("eqGainTextField").text, shown)
            verify(mixerMoves("SETD^f.1.eq.b3.gain^0.25", function () {
                return graph().selectedBand === 2 && child("eqGainTextField").text === "-10.0 dB"
            }))
            // The page writes the return it shows.
            host.rig.takeLines()
            mouseClick(child("eqBypassKnobSwitch"))
            verify(host.rig.waitForLine("SETD^f.1.eq.bypass^1", 5000))
            verify(!first.eqBypass)
            mouseClick(child("eqBypassKnobSwitch"))
            verify(host.rig.waitForLine("SETD^f.1.eq.bypass^0", 5000))

            // A page that is gone hears nothing more (a handler left behind would fail here
            // on its missing page).
            panel.destroy()
            wait(0)
            verify(mixerMoves("SETD^f.1.eq.b1.gain^0.3", function () { return Math.abs(second.eqGain(0) - 0.3) < 1e-9 }))
            host.rig.mixerSays("SETD^f.1.eq.bypass^1")
            tryVerify(function () { return second.eqBypass })
            second.setDSFreq(0.75, true)
            second.setDSEnabled(true, true)
            second.setDSEnabled(false, true)
        }
    }
}
