import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// An input strip holding an instrument, on the real models connected to the fake mixer on
// loopback, with its equaliser or its effects page open: the mixer read again (the "INIT" the
// session asks when the link gave up waiting for its answers, or when they come back) reports
// every value it holds, the strip's instrument among them. The values follow the mixer; the page
// the user has open stays open, also while the user drags Reverb Time on it.
ChannelStripHost {
    id: host
    linked: true
    width: 1300
    height: 900
    scaleFactor: 1
    fontFactor: 1

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        name: "StripReadAgainLinked"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            host.mixerChannel = mixerModel.channelAt(1)
            // The desk names CH 2's instrument: the mixer holds it, and reports it again when read.
            host.rig.mixerSays("SETS^i.1.instrument^Vocal:Male")
            tryVerify(function() { return !host.mixerChannel.isEmpty }, 5000)
            host.rig.mixerSays("SETD^f.0.fxtype^0\nSETD^f.1.fxtype^1\nSETD^f.2.fxtype^2\nSETD^f.3.fxtype^3")
            tryVerify(function() { return mixerModel.fxModel1 !== null }, 5000)
        }

        function openPage(index, name) {
            host.mixerChannel.channelView = ChannelInfo.DynamicView
            var strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            findChild(strip, "advancedTab").currentIndex = index
            tryVerify(function() { return findChild(strip, name) !== null }, 5000)
            var page = findChild(strip, name)
            waitForRendering(page)
            return page
        }

        function test_aReadAgainLeavesTheEqualiserOpenAndMovesItsValues() {
            var page = openPage(0, "MixerPEQPanel")
            // The desk's own value of band 3's gain, held by the mixer: the re-read reports it.
            host.rig.mixerSays("SETD^i.1.eq.b3.gain^0.75")
            tryVerify(function() { return Math.abs(host.mixerChannel.eqGain(2) - 0.75) < 1e-9 }, 5000)
            verify(host.rig.readAgain())
            compare(host.mixerChannel.channelView, ChannelInfo.DynamicView)
            verify(page.visible)
            compare(Math.abs(host.mixerChannel.eqGain(2) - 0.75) < 1e-9, true)
            compare(host.mixerChannel.typeName !== "", true)
        }

        function test_aReadAgainWhileReverbTimeIsDraggedLeavesTheEffectsPageOpen() {
            var page = openPage(2, "MixerFxPanel")
            mouseClick(page.tiles[0].button)
            var slider = findChild(page, "reverbTimeSlider")
            verify(slider.visible)
            var W = slider.width, s = slider.height, y = s / 2
            var x = slider.position * (W + s / 2) - s / 2
            mousePress(slider, x, y)
            verify(slider.pressed)
            x = 0.6 * (W + s / 2) - s / 2
            mouseMove(slider, x, y)
            verify(host.rig.waitForLine("SETD^f.0.par1^0.6000000000", 5000), host.rig.sentLines())
            verify(host.rig.readAgain())
            compare(host.mixerChannel.channelView, ChannelInfo.DynamicView)
            verify(findChild(host, "MixerFxPanel") === page && page.visible)
            verify(slider.pressed)
            x = 0.7 * (W + s / 2) - s / 2
            mouseMove(slider, x, y)
            verify(host.rig.waitForLine("SETD^f.0.par1^0.7000000000", 5000), host.rig.sentLines())
            mouseRelease(slider, x, y)
            compare(host.mixerChannel.channelView, ChannelInfo.DynamicView)
        }
    }
}
