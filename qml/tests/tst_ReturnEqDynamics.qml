import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "host"

// The equaliser and dynamics pages of an effects-return strip on the real mixer model: five
// bands without de-esser or low-pass, the compressor always at full size, and every change
// addressed to the return.
MixerHost {
    id: host

    width: 2000
    height: 1000

    StripsOfType {
        id: returns
        channelType: ChannelInfo.FxRetunsChannel
        source: "qrc:///Components/FxReturnsDelegate.qml"
        height: 900 * scaleFactor
    }

    TestCase {
        name: "ReturnEqDynamics"
        when: windowShown

        property int n: 1
        property var strip: null
        property var model: null

        function child(name) {
            var item = findChild(strip, name)
            verify(item !== null, name)
            return item
        }
        function openTab(title) {
            mouseClick(child("fxTab" + title))
            compare(child("fxPages").currentIndex, ["EQ", "DYNAMICS", "FX"].indexOf(title))
            waitForRendering(strip)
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

        function init() {
            strip = returns.strip(n)
            model = returns.model(n)
            model.channelView = ChannelInfo.DynamicView
            waitForRendering(strip)
            host.rig.takeLines()
        }
        function cleanup() {
            model.channelView = ChannelInfo.NormalView
        }

        function test_dynamicsTabOpensFullSizeAndSendsNothing() {
            openTab("DYNAMICS")
            var page = child("GlobalFxDynamics")
            var graph = findChild(page, "compressorGraph")
            compare(graph.width, 353 * scaleFactor)
            compare(graph.height, 353 * scaleFactor)
            verify(!findChild(page, "loadPresetBtn").visible)
            verify(!findChild(page, "savePresetBtn").visible)
            // Shown for a while, as long as a held handle takes to report twice.
            wait(3 * graph.reportInterval)
            compare(host.rig.sentLines(), [])
        }

        function test_dynamicsChangesAddressTheReturn() {
            openTab("DYNAMICS")
            var page = child("GlobalFxDynamics")
            var threshold = findChild(page, "thresholdSlider")
            var at = hold(threshold)
            mouseMove(threshold, threshold.width * 0.8, at.y)
            tryVerify(function () { return host.rig.sentLines().length > 0 }, 10000)
            mouseRelease(threshold, threshold.width * 0.8, at.y)
            var line = host.rig.sentLines()[0]
            verify(line.indexOf("SETD^f." + model.fxChannelIndex + ".dyn.threshold^") === 0, line)

            var knee = findChild(page, "softKnee")
            host.rig.takeLines()
            mouseClick(knee)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            for (var l of lines)
                compare(l, "SETD^f." + model.fxChannelIndex + ".dyn.softknee^" + (knee.checked ? 1 : 0))
            compare(knee.text, model.dynSoftKnee ? "Soft Knee" : "Hard Knee")
        }

        function test_equaliserHasFiveBandsAndNoDeesser() {
            openTab("EQ")
            var page = child("MixerPEQPanel")
            compare(page.peq.bandCount, 5)
            verify(!page.lpf.visible)
            verify(!page.deEsser.visible)
            mixerModel.rivoModelString = "rivoc"
            verify(!page.lpf.visible)
            compare(page.peq.bandCount, 5)
            mixerModel.rivoModelString = "rivob"

            var gain = findChild(page, "eqGainSlider")
            var at = hold(gain)
            mouseMove(gain, at.x, gain.height * 0.3)
            mouseRelease(gain, at.x, gain.height * 0.3)
            var line = host.rig.sentLines()[0]
            verify(line.indexOf("SETD^f." + model.fxChannelIndex + ".eq.b1.gain^") === 0, line)
        }
    }
}
