import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "host"

// The settings pages of the four effects returns over the real mixer model (offline): each
// return's "FX" page shows the panel of its engine's type, reads and writes the return's
// engine parameters and loads and saves its presets.
MixerHost {
    id: host
    width: 2400
    height: 800
    scaleFactor: 1
    fontFactor: 1

    StripsOfType {
        id: returns
        height: 760
        channelType: ChannelInfo.FxRetunsChannel
        source: "qrc:///Components/FxReturnsDelegate.qml"
    }

    TestCase {
        name: "FxReturnSettings"
        when: windowShown

        readonly property var panelNames: ["ReverbGlobalSettings", "DelayGlobalSettings", "ChorusGlobalSettings",
                                           "RoomGlobalSettings"]

        function panel(n) {
            return findChild(returns.strip(n), panelNames[returns.model(n).fxType])
        }
        function inPanel(n, name) { return findChild(panel(n), name) }

        function initTestCase() {
            compare(returns.count(), 4)
            for (var i = 0; i < 4; ++i) {
                host.rig.mixerSays("SETD^f." + i + ".fxtype^" + i)
                returns.model(i).channelView = ChannelInfo.DynamicView
            }
        }

        function test_eachReturnShowsThePanelOfItsType() {
            var titles = ["Global Reverb", "Global Delay", "Global Chorus", "Global Room"]
            var rows = [5, 4, 3, 5]
            for (var n = 0; n < 4; ++n) {
                var p = panel(n)
                verify(p, panelNames[n])
                verify(p.visible)
                compare(p.title, titles[n])
                compare(p.holder.width, 500)
                compare(p.holder.height, 410)
            }
            verify(inPanel(0, "reverbControlsHolder"))
            verify(inPanel(1, "delayControlHolder"))
            verify(inPanel(2, "chorusControlHolder"))
            verify(inPanel(3, "roomControlHolder"))
            // A return whose engine changes loads the panel of the new type.
            host.rig.mixerSays("SETD^f.3.fxtype^2")
            tryVerify(function() { return findChild(returns.strip(3), "ChorusGlobalSettings") !== null })
            compare(findChild(returns.strip(3), "RoomGlobalSettings"), null)
            host.rig.mixerSays("SETD^f.3.fxtype^3")
            tryVerify(function() { return findChild(returns.strip(3), "RoomGlobalSettings") !== null })
        }

        function test_readouts_data() {
            return [
                { tag: "reverb time", ret: 0, line: "SETD^f.0.par1^0.5", slider: "reverbTimeSlider", shows: "1549ms" },
                { tag: "damping", ret: 0, line: "SETD^f.0.par2^0.5", slider: "reverbHFSlider", shows: "50%" },
                { tag: "reverb LPF 0", ret: 0, line: "SETD^f.0.par4^0", slider: "reverbLPFSlider", shows: "400Hz" },
                { tag: "reverb HPF 1", ret: 0, line: "SETD^f.0.par5^1", slider: "reverbHPFSlider", shows: "5.00kHz" },
                { tag: "delay length 0", ret: 1, line: "SETD^f.1.par1^0", slider: "delayTimeSlider", shows: "*DIV*" },
                { tag: "delay length 1", ret: 1, line: "SETD^f.1.par1^1", slider: "delayTimeSlider", shows: "1000ms" },
                { tag: "subdivision 0.25", ret: 1, line: "SETD^f.1.par2^0.25", slider: "delayLengthSlider", shows: "1/2" },
                { tag: "subdivision 0.3", ret: 1, line: "SETD^f.1.par2^0.3", slider: "delayLengthSlider", shows: "60.0%" },
                { tag: "subdivision 0.5", ret: 1, line: "SETD^f.1.par2^0.5", slider: "delayLengthSlider", shows: "1/1" },
                { tag: "subdivision 1", ret: 1, line: "SETD^f.1.par2^1", slider: "delayLengthSlider", shows: "2/1" },
                { tag: "subdivision 0", ret: 1, line: "SETD^f.1.par2^0", slider: "delayLengthSlider", shows: "0.0%" },
                { tag: "feedback", ret: 1, line: "SETD^f.1.par3^1", slider: "delayFeedbackSlider", shows: "100%" },
                { tag: "delay LPF", ret: 1, line: "SETD^f.1.par4^0", slider: "delayLPFSlider", shows: "20Hz" },
                { tag: "detune 0", ret: 2, line: "SETD^f.2.par1^0", slider: "chorusDetuneSlider", shows: "-100c" },
                { tag: "detune 0.5", ret: 2, line: "SETD^f.2.par1^0.5", slider: "chorusDetuneSlider", shows: "0c" },
                { tag: "detune 1", ret: 2, line: "SETD^f.2.par1^1", slider: "chorusDetuneSlider", shows: "100c" },
                { tag: "density", ret: 2, line: "SETD^f.2.par2^1", slider: "chorusDensitySlider", shows: "100%" },
                { tag: "chorus LPF", ret: 2, line: "SETD^f.2.par3^1", slider: "chorusLPFSlider", shows: "22.0kHz" },
                { tag: "room time", ret: 3, line: "SETD^f.3.par1^0", slider: "roomTimeSlider", shows: "100ms" },
                { tag: "room damping is the room's", ret: 3, line: "SETD^f.3.par2^0.25", slider: "reverbHFSlider", shows: "25%" },
                { tag: "room LPF", ret: 3, line: "SETD^f.3.par4^1", slider: "roomLPFSlider", shows: "22.0kHz" },
                { tag: "room HPF", ret: 3, line: "SETD^f.3.par5^0.25", slider: "roomHPFSlider", shows: "79Hz" },
            ]
        }

        function test_readouts(data) {
            host.rig.mixerSays(data.line)
            var value = Number(data.line.split("^")[2])
            compare(inPanel(data.ret, data.slider).value, value)
            compare(inPanel(data.ret, data.slider + "Readout").text, data.shows)
        }

        function test_aReportOutOfRangeMovesNothing() {
            host.rig.mixerSays("SETD^f.2.par2^0.25")
            host.rig.mixerSays("SETD^f.2.par2^1.25")
            host.rig.mixerSays("SETD^f.2.par2^-1")
            compare(inPanel(2, "chorusDensitySlider").value, 0.25)
            compare(inPanel(2, "chorusDensitySliderReadout").text, "25%")
        }

        function test_aDragSendsTheRowsOwnParameter_data() {
            return [
                { tag: "reverb time", ret: 0, slider: "reverbTimeSlider", member: "reverbTime", line: "SETD^f.0.par1^" },
                { tag: "room damping", ret: 3, slider: "reverbHFSlider", member: "roomHF", line: "SETD^f.3.par2^" },
                { tag: "delay subdivision", ret: 1, slider: "delayLengthSlider", member: "delayDiv", line: "SETD^f.1.par2^" },
                { tag: "chorus LPF", ret: 2, slider: "chorusLPFSlider", member: "chorusLPF", line: "SETD^f.2.par3^" },
            ]
        }

        function test_aDragSendsTheRowsOwnParameter(data) {
            var model = returns.model(data.ret)
            host.rig.mixerSays(data.line + "0.5")
            host.rig.takeLines()
            var slider = inPanel(data.ret, data.slider)
            var W = slider.width, s = slider.height, y = s / 2
            mousePress(slider, slider.position * (W + s / 2) - s / 2, y)
            verify(slider.pressed)
            var x = 0.75 * (W + s / 2) - s / 2
            mouseMove(slider, x, y)
            tryVerify(function() { return Math.abs(model[data.member] - slider.position) < 1e-9 }, 5000)
            mouseRelease(slider, x, y)
            var lines = host.rig.takeLines()
            verify(lines.length >= 1)
            for (var i = 0; i < lines.length; ++i)
                verify(lines[i].indexOf(data.line) === 0, lines[i])
            fuzzyCompare(Number(lines[lines.length - 1].split("^")[2]), slider.value, 1e-6)
        }

        function test_presetHeaderLoadsAndSavesTheReturnsPresets() {
            host.rig.mixerSays("PRESETLIST^fxdel^f:PA Default^f:Slap Back^u:Long Tail")
            var control = inPanel(1, "fxReturnPresetControl")
            var popup = control.presetsPopup
            compare(control.button.buttonText.text, returns.model(1).fxReturnsPreset.presetName)
            mouseClick(control.button)
            tryCompare(popup, "opened", true)
            compare(popup.presetListModel, ["PA Default", "Slap Back"])
            popup.presetListView.currentIndex = 1
            host.rig.takeLines()
            popup.loadLabelClicked()
            compare(host.rig.takeLines(), ["READPRESET^fxdel^f:Slap Back"])
            compare(control.button.buttonText.text, "Slap Back")
            popup.close()
            tryCompare(popup, "visible", false)

            var window = control.saveWindow
            popup.openPresetSavePopup()
            tryCompare(window, "opened", true)
            window.presetTextField.text = "Echo Two"
            mouseClick(window.savePresetButton)
            var lines = host.rig.takeLines()
            compare(lines.length, 2)
            verify(lines[0].indexOf("WRITEPRESET^fxdel^u:Echo Two^") === 0, lines[0])
            compare(lines[1], "PRESETLIST^fxdel")
        }
    }
}
