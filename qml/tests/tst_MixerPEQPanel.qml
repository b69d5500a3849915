import QtQuick 2.6
import QtTest 1.2
import PEQGraphItem 1.0
import "qrc:///Components"
import "host"

// The mixer equaliser panel on an input channel of the real mixer model (offline: the rig
// records the lines and echoes them back as the link does).
MixerHost {
    id: host

    width: 1300
    height: 900

    Component {
        id: panelComponent
        MixerPEQPanel {
            width: 1000 * scaleFactor
            height: 820 * scaleFactor
            expanded: true
        }
    }

    TestCase {
        name: "MixerPEQPanel"
        when: windowShown

        property var panel: null
        property var channel: null

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }
        function text(name) {
            return child(name).text
        }
        // Presses the slider where its value lies, so that the press itself moves nothing.
        function hold(slider) {
            var horizontal = slider.orientation === Qt.Horizontal
            var s = horizontal ? slider.height : slider.width
            var x = horizontal ? slider.position * (slider.width + s / 2) - s / 2 : s / 2
            var y = horizontal ? s / 2 : (1 - slider.position) * (slider.height + s / 2) - s / 2
            mousePress(slider, x, y)
            verify(slider.pressed)
            return { x: x, y: y }
        }
        function linesStartingWith(prefix) {
            return host.rig.sentLines().filter(function (l) { return l.indexOf(prefix) === 0 })
        }

        function init() {
            mixerModel.rivoModelString = "rivob"
            channel = mixerModel.channelAt(1)
            channel.resetEq()
            channel.setDSEnabled(false)
            host.rig.echoSentLines()
            panel = createTemporaryObject(panelComponent, host, { mixerChModel: channel })
            verify(panel)
            waitForRendering(panel)
            host.rig.takeLines()
        }

        function test_readouts_data() {
            return [
                { tag: "gain 0.5", line: "SETD^i.1.eq.b1.gain^0.5", field: "eqGainTextField", text: "0.0 dB" },
                { tag: "q 0.5", line: "SETD^i.1.eq.b1.q^0.5", field: "eqQTextField", text: "0.87" },
                { tag: "freq 0.5", line: "SETD^i.1.eq.b1.freq^0.5", field: "eqFreqTextField", text: "664 Hz" },
                { tag: "freq 1", line: "SETD^i.1.eq.b2.freq^1", field: "eqFreqTextField", text: "22.05 kHz" },
                { tag: "freq 0", line: "SETD^i.1.eq.b3.freq^0", field: "eqFreqTextField", text: "20 Hz" },
                { tag: "gain just under 0 dB", line: "SETD^i.1.eq.b1.gain^0.4999", field: "eqGainTextField", text: "-0.0 dB" },
                { tag: "de-esser threshold 0.5", line: "SETD^i.1.deesser.threshold^0.5", field: "eqDsThresholdTextField", text: "-42.0 dB" },
                { tag: "de-esser freq 0.5", line: "SETD^i.1.deesser.freq^0.5", field: "eqDsFreq", text: "5.48 kHz" },
                { tag: "de-esser freq 1", line: "SETD^i.1.deesser.freq^1", field: "eqDsFreq", text: "15.00 kHz" },
                { tag: "de-esser ratio 0.6", line: "SETD^i.1.deesser.ratio^0.6", field: "eqRatioText", text: "1.67" },
                { tag: "de-esser ratio 0.5", line: "SETD^i.1.deesser.ratio^0.5", field: "eqRatioText", text: "2.0" },
                { tag: "de-esser ratio 1/60", line: "SETD^i.1.deesser.ratio^0.0166667", field: "eqRatioText", text: "60.0" },
                { tag: "de-esser ratio 0", line: "SETD^i.1.deesser.ratio^0", field: "eqRatioText", text: "\u221E" },
            ]
        }
        function test_readouts(data) {
            // The mixer reports the value twice apart, so that each line is a change.
            host.rig.echo(data.line.replace(/\^[^^]*$/, "^0.123"))
            host.rig.echo(data.line)
            compare(text(data.field), data.text)
            verify(child(data.field).visible)
        }

        function test_fiveBandsAndNoLowPassUnlessTheMixerHasTwentyInputs() {
            compare(panel.peq.bandCount, 5)
            verify(!child("lpfButton").visible)
            compare(panel.peq.bandFilters[4], PEQGraphItem.HighPass2)
            mixerModel.rivoModelString = "rivoc"
            compare(panel.peq.bandCount, 6)
            verify(child("lpfButton").visible)
            compare(panel.peq.bandFilters[5], PEQGraphItem.LowPass2)
            // The graph is set up again for six bands and shows the channel's values.
            tryVerify(function () { return findChild(panel, "bandTouchPoint5") !== null })
            compare(findChild(findChild(panel, "bandTouchPoint5"), "touchPointLabel").text, "LPF")
            compare(panel.peq.selectedBand, 0)
            mixerModel.rivoModelString = "rivob"
            compare(panel.peq.bandCount, 5)
            // The mixer's model reported again changes nothing.
            mouseClick(child("threeButton"))
            mixerModel.rivoModelString = "rivob"
            wait(0)
            compare(panel.peq.selectedBand, 2)
        }

        function test_bandButtonsSelectBandsAndPassBandsHideGainAndQ() {
            compare(panel.peq.selectedBand, 0)
            verify(child("oneButton").checked)
            mouseClick(child("threeButton"))
            compare(panel.peq.selectedBand, 2)
            verify(child("threeButton").checked && !child("oneButton").checked)
            verify(child("eqGainSlider").visible && child("eqQSlider").visible)
            mouseClick(child("hpfButton"))
            compare(panel.peq.selectedBand, 4)
            verify(child("eqFreqSlider").visible)
            verify(!child("eqGainSlider").visible && !child("eqQSlider").visible)
            verify(!child("eqDsFreqSlider").visible)
            compare(host.rig.sentLines(), [])
        }

        function test_deesserButton() {
            mouseClick(child("threeButton"))
            mouseClick(child("deesserButton"))
            compare(host.rig.takeLines(), ["SETD^i.1.deesser.enabled^1"])
            compare(panel.peq.selectedBand, -1)
            verify(child("eqDsFreqSlider").visible && !child("eqFreqSlider").visible)
            verify(!child("threeButton").checked)
            // A band button leaves the de-esser on.
            mouseClick(child("twoButton"))
            compare(panel.peq.selectedBand, 1)
            verify(child("deesserButton").checked)
            // Off while a band is selected: the band stays.
            mouseClick(child("deesserButton"))
            compare(host.rig.takeLines(), ["SETD^i.1.deesser.enabled^0"])
            compare(panel.peq.selectedBand, 1)
            // Off while the de-esser is selected: band "1".
            mouseClick(child("deesserButton"))
            mouseClick(child("deesserButton"))
            compare(host.rig.takeLines(), ["SETD^i.1.deesser.enabled^1", "SETD^i.1.deesser.enabled^0"])
            compare(panel.peq.selectedBand, 0)
        }

        function test_resetSendsOnReleaseAndLeavesTheDeesser() {
            channel.setEqGain(1, 0.8)
            channel.setDSThreshold(0.7)
            host.rig.echoSentLines()
            host.rig.takeLines()
            var reset = child("resetButton")
            mousePress(reset)
            compare(reset.backgroundRect.border.width, 2 * scaleFactor)
            compare(host.rig.sentLines(), [])
            mouseRelease(reset)
            compare(reset.backgroundRect.border.width, 1 * scaleFactor)
            // Only what the reset changes goes: the band moved since, not the values it holds already.
            var lines = host.rig.sentLines()
            verify(lines.indexOf("SETD^i.1.eq.b2.gain^0.5") >= 0, lines)
            compare(linesStartingWith("SETD^i.1.eq.b1.freq").length, 0)
            compare(linesStartingWith("SETD^i.1.eq.lpf").length, 0)
            compare(linesStartingWith("SETD^i.1.deesser").length, 0)
            host.rig.echoSentLines()
            compare(channel.eqGain(1), 0.5)
        }

        function test_bandSlidersSendWhileHeldAndIgnoreReportsMeanwhile() {
            var gain = child("eqGainSlider")
            var at = hold(gain)
            mouseMove(gain, at.x, gain.height * 0.25)
            var sent = linesStartingWith("SETD^i.1.eq.b1.gain^")
            verify(sent.length > 0)
            var held = gain.value
            // The mixer's report of another value moves neither the held slider nor its text.
            host.rig.echo("SETD^i.1.eq.b1.gain^0.1")
            compare(gain.value, held)
            compare(text("eqGainTextField"), (40 * held - 20).toFixed(1) + " dB")
            mouseRelease(gain, at.x, gain.height * 0.25)
            host.rig.takeLines()
            host.rig.echo("SETD^i.1.eq.b1.gain^0.25")
            compare(gain.value, 0.25)
            compare(text("eqGainTextField"), "-10.0 dB")
            compare(host.rig.sentLines(), [])
        }

        function test_deesserSliderSendsItsLastPlaceOnceItsTimerFires() {
            mouseClick(child("deesserButton"))
            host.rig.takeLines()
            var ratio = child("eqDsRatioSlider")
            var at = hold(ratio)
            mouseMove(ratio, ratio.width * 0.3, at.y)
            mouseMove(ratio, ratio.width * 0.5, at.y)
            mouseRelease(ratio, ratio.width * 0.5, at.y)
            var last = ratio.position
            tryVerify(function () { return linesStartingWith("SETD^i.1.deesser.ratio^").length > 0 })
            var lines = linesStartingWith("SETD^i.1.deesser.ratio^")
            fuzzyCompare(Number(lines[lines.length - 1].split("^")[2]), last, 1e-5)
        }

        function test_modelReportsReachTheGraph() {
            host.rig.echo("SETD^i.1.deesser.ratio^1")
            compare(panel.peq.dsOpacity, 0.5)
            compare(panel.peq.selectedBand, -1)
            host.rig.echo("SETD^i.1.eq.bypass^1")
            compare(panel.peq.opacity, 0.5)
            verify(child("eqBypass").checked)
            compare(host.rig.sentLines(), [])
            host.rig.echo("SETD^i.1.eq.b3.gain^0.75")
            compare(panel.peq.selectedBand, 2)
            compare(text("eqGainTextField"), "10.0 dB")
            mouseClick(child("eqBypass"))
            compare(host.rig.takeLines(), ["SETD^i.1.eq.bypass^0"])
        }

        function test_aDraggedBandReachesTheModel() {
            var point = findChild(panel, "bandTouchPoint1")
            var c = point.width / 2
            mousePress(point, c, c)
            mouseMove(point, c + 40, c - 30)
            mouseMove(point, c + 80, c - 60)
            tryVerify(function () {
                return linesStartingWith("SETD^i.1.eq.b2.freq^").length > 0
                    && linesStartingWith("SETD^i.1.eq.b2.gain^").length > 0
            }, 10000)
            mouseRelease(point, c, c)
            host.rig.echoSentLines()
            verify(channel.eqGain(1) > 0.5)
        }

        function test_lowPassSliderStopsAtOneKilohertz() {
            mixerModel.rivoModelString = "rivoc"
            tryVerify(function () { return child("lpfButton").visible })
            wait(0)  // the graph is set up again for six bands
            mouseClick(child("lpfButton"))
            compare(panel.peq.selectedBand, 5)
            var freq = child("eqFreqSlider")
            var at = hold(freq)
            mouseMove(freq, freq.width * 0.2, at.y)
            verify(freq.position < 0.3)
            var lines = linesStartingWith("SETD^i.1.eq.lpf.freq^")
            verify(lines.length > 0)
            compare(lines[lines.length - 1], "SETD^i.1.eq.lpf.freq^0.5588")
            mouseRelease(freq, freq.width * 0.2, at.y)
            fuzzyCompare(freq.value, 0.5588, 1e-9)
            compare(text("eqFreqTextField"), "1.00 kHz")
            mixerModel.rivoModelString = "rivob"
        }

        function test_anotherChannelModelIsFollowed() {
            var other = mixerModel.channelAt(3)
            other.resetEq()
            host.rig.echoSentLines()
            panel.mixerChModel = other
            host.rig.echo("SETD^i.1.eq.b1.gain^0.9")
            compare(text("eqGainTextField"), "0.0 dB")
            host.rig.echo("SETD^i.3.eq.b1.gain^0.9")
            compare(text("eqGainTextField"), "16.0 dB")
        }

        function test_presetSaveSendsTheTypedName() {
            child("savePresetBtn").clicked()
            var window = child("presetSaveWindow")
            tryCompare(window, "opened", true)
            verify(!window.savePresetButton.enabled)
            window.presetTextField.text = "Warm Vox"
            verify(window.savePresetButton.enabled)
            host.rig.takeLines()
            mouseClick(window.savePresetButton)
            tryCompare(window, "visible", false)
            var lines = host.rig.takeLines()
            compare(lines.length, 1)
            verify(lines[0].indexOf("WRITEPRESET^eqch^u:Warm Vox^{") === 0, lines[0])
        }

        function test_presetLoadNeedsAPickedRow() {
            mixerModel.onPresetNameList("eqch", ["f:Flat", "u:Mine"])
            child("loadPresetBtn").clicked()
            var popup = child("eqPresetPopup")
            tryCompare(popup, "opened", true)
            host.rig.takeLines()
            mouseClick(child("loadBtn"))
            tryCompare(popup, "visible", false)
            compare(host.rig.sentLines(), [])

            child("loadPresetBtn").clicked()
            tryCompare(popup, "opened", true)
            host.rig.takeLines()
            var list = child("presetListView")
            tryVerify(function () { return list.count === 2 })
            mouseClick(list.itemAtIndex(0))
            mouseClick(child("loadBtn"))
            compare(host.rig.takeLines(), ["READPRESET^eqch^f:Flat"])
        }
    }
}
