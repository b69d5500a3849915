import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older effects panel on a mixer model connected to the fake mixer: the settings box
// switches between the three effects, its sliders follow the first effects return's reports
// of the effect shown only, the tempo goes out as beats per minute, and the send faders
// follow the selected channel only.
OlderMixerPanelsHost {
    id: host

    width: 1024
    height: 768

    Component {
        id: fxComponent
        Item { x: 0; y: 0; width: 1000; height: 700; property alias panel: panel; FXPanel { id: panel } }
    }

    TestCase {
        name: "OlderMixerPanelsEffects"
        when: windowShown

        function linesFor(prefix) {
            return host.rig.sentLines().filter(function(line) { return line.indexOf(prefix) === 0 })
        }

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

        function settle() {
            host.rig.mixerSays("SETD^i.7.pan^0.5")
            wait(300)
        }

        function make() {
            var holder = createTemporaryObject(fxComponent, host)
            verify(holder)
            return holder.panel
        }

        function slider(panel, n) {
            return findChild(panel, "slider" + n)
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            appState.inMixerMode = true
        }

        function init() {
            appState.selectedChannel = null
        }

        function test_choosingAnEffectRelabelsTheBox() {
            var panel = make()
            compare(panel.globalStr, "GLOBAL\nREVERB")
            compare(slider(panel, 1).name, "REVERB TIME")
            panel.selGlobal = 1
            compare(panel.globalStr, "GLOBAL\nDELAY")
            var captions = []
            for (var i = 1; i <= 5; ++i)
                captions.push(slider(panel, i).name)
            compare(captions, ["DELAY LENGTH", "LENGTH SUBDIVISION", "FEEDBACK AMOUNT", "LOWPASS FILTER", "BPM"])
            compare([slider(panel, 1).minval, slider(panel, 1).maxval, slider(panel, 1).unitstr], [100, 1000, "ms"])
            verify(!findChild(panel, "delayFader").faderOff)
            verify(findChild(panel, "reverbFader").faderOff)
            panel.selGlobal = 2
            compare(panel.globalStr, "GLOBAL\nCHORUS")
            verify(!slider(panel, 3).visible)
            verify(!slider(panel, 5).visible)
            panel.selGlobal = 0
            verify(slider(panel, 3).visible)
            verify(slider(panel, 5).visible)
        }

        // The first return's settings: the effect shown follows the mixer's reports of its engine,
        // the other effect's reports do not move its sliders; a moved slider goes out.
        function test_settingsFollowTheEffectShown() {
            var fx = mixerModel.globFXModel(0)
            var panel = make()
            verify(mixerMoves("SETD^f.0.fxtype^0", function() { return mixerModel.fxModel1 !== null }))
            verify(mixerMoves("SETD^f.0.par1^0.4", function() { return Math.abs(slider(panel, 1).normVal - 0.4) < 1e-9 }))
            host.rig.takeLines()
            slider(panel, 2).normVal = 0.3
            tryVerify(function() { return linesFor("SETD^f.0.par2^").length === 1 })
            compare(Number(linesFor("SETD^f.0.par2^")[0].split("^")[2]), 0.3)

            // Shown delay: a reverb report leaves slider 1 where the delay puts it.
            verify(mixerMoves("SETD^f.0.fxtype^1", function() { return fx.fxType === 1 }))
            panel.selGlobal = 1
            var shown = slider(panel, 1).normVal
            compare(shown, fx.delayLength)
            verify(mixerMoves("SETD^f.0.par1^0.6", function() { return Math.abs(slider(panel, 1).normVal - 0.6) < 1e-9 }))
            compare(fx.delayLength, 0.6)
            panel.selGlobal = 0
            compare(slider(panel, 1).normVal, fx.reverbTime)
            verify(mixerMoves("SETD^f.0.par2^0.7", function() { return Math.abs(fx.delayDiv - 0.7) < 1e-9 }))
            compare(slider(panel, 2).normVal, fx.reverbHF)
            verify(mixerMoves("SETD^f.0.fxtype^0", function() { return fx.fxType === 0 }))
        }

        // The tempo slider's position is a tempo between its ends, sent as a whole number.
        function test_tempoGoesOutAsBeatsPerMinute() {
            var fx = mixerModel.globFXModel(0)
            var panel = make()
            panel.selGlobal = 1
            host.rig.takeLines()
            compare([slider(panel, 5).minval, slider(panel, 5).maxval], [panel.minBpm, panel.maxBpm])
            slider(panel, 5).normVal = 0.5
            compare(fx.delayBPM, Math.round(panel.minBpm + 0.5 * (panel.maxBpm - panel.minBpm)))
            verify(host.rig.waitForLine("SETD^f.0.bpm^" + fx.delayBPM, 3000))
            // Showing the delay again loads the tempo without sending it back.
            panel.selGlobal = 0
            host.rig.takeLines()
            panel.selGlobal = 1
            compare(slider(panel, 5).normVal, (fx.delayBPM - panel.minBpm) / (panel.maxBpm - panel.minBpm))
            compare(Math.round(slider(panel, 5).displayVal), fx.delayBPM)
            settle()
            compare(linesFor("SETD^f.0.bpm^"), [])
        }

        function test_sendsFollowTheSelectedChannelOnly() {
            var first = mixerModel.channelAt(1)
            var second = mixerModel.channelAt(2)
            appState.selectedChannel = first
            var panel = make()
            var reverb = findChild(panel, "reverbFader")
            verify(mixerMoves("SETD^i.1.fx.0.value^0.35", function() { return Math.abs(reverb.faderNormVal - 0.35) < 1e-9 }))
            host.rig.takeLines()
            findChild(panel, "delayFader").faderNormVal = 0.6
            verify(host.rig.waitForLine("SETD^i.1.fx.1.value^0.6", 3000))

            appState.selectedChannel = second
            compare(reverb.faderNormVal, second.fxReverb)
            host.rig.mixerSays("SETD^i.1.fx.0.value^0.9")
            tryVerify(function() { return Math.abs(first.fxReverb - 0.9) < 1e-9 })
            compare(reverb.faderNormVal, second.fxReverb)

            // No channel: the faders stay, and moving one writes nothing.
            appState.selectedChannel = null
            host.rig.takeLines()
            reverb.faderNormVal = 0.05
            settle()
            compare(linesFor("SETD^i."), [])
        }
    }
}
