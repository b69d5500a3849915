import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The equaliser panel on a mixer channel's equaliser (the real mixer model): no filter-type box,
// four band buttons, the high-pass band's frequency fader spanning 20 Hz to 1 kHz, and the
// de-esser's threshold, frequency and ratio controls.
MixerHost {
    id: host

    // What the loudspeaker main panel gives the panel.
    property real defBtnHeight: 31.5 * scaleFactor
    property int faderHandleHeight: 66.7 * scaleFactor
    property int sliderWidth: 5 * scaleFactor
    function toFixed(number, precision) {
        var m = Math.pow(10, precision)
        return (Math.round(number * m) / m).toFixed(precision)
    }

    Component {
        id: panelComponent
        PEQPanel {
            x: 20
            width: 980
            height: 740
        }
    }

    TestCase {
        name: "PEQPanelMixer"
        when: windowShown

        property var panel: null
        property var eq: null

        function initTestCase() {
            // The graph's band knobs live under the root context, as in the application.
            rootContext.publish("appState", appState)
            rootContext.publish("mixerModel", mixerModel)
        }

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            appState.inMixerMode = true
            appState.selectedChannel = mixerModel.channelAt(1)
            appState.setPageState(AppState.ChEQ)
            eq = appState.eqModel
            verify(eq !== null && eq.isMixerEq)
            eq.isBypassed = false
            waitForRendering(panel)
        }

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }

        function dragRight(item, dx) {
            var c = item.mapToItem(host, item.width / 2, item.height / 2)
            mousePress(host, c.x, c.y)
            mouseMove(host, c.x + dx / 2, c.y)
            mouseMove(host, c.x + dx, c.y)
            mouseRelease(host, c.x + dx, c.y)
        }

        function test_channelLayout() {
            compare(panel.numBandpass, 4)
            compare(child("eqtypecb").parent.visible, false)
            eq.selectedBand = 4
            verify(panel.curBandIsHPF)
            compare(child("gainFader").parent.visible, false)
            eq.selectedBand = 2
            verify(!panel.curBandIsHPF && !panel.dsSelected)
            compare(child("gainFader").parent.visible, true)
        }

        // Fully right, the high-pass band's fader hands the graph 1 kHz.
        function test_highPassFrequencyStopsAtOneKilohertz() {
            eq.selectedBand = 4
            var fader = child("freqFader")
            dragRight(fader.handleItem, 2000)
            compare(fader.normInternalVal, 1)
            fuzzyCompare(child("peqgraph").curNormFreq, eq.norm1kHz, 1e-9)
            fuzzyCompare(fader.displayVal, 1000, 1e-6)
        }

        function test_deEsserControls() {
            // The de-esser's frequency row starts far right; low enough to stay in the window.
            eq.dsFreq = 0.2
            eq.selectedBand = 5
            verify(panel.dsSelected)
            fuzzyCompare(panel.graphNormFreq, eq.dsFreq, 1e-9)
            fuzzyCompare(panel.graphNormGain, eq.dsThreshold, 1e-9)
            var gain = child("gainFader")
            compare(gain.minDisplayVal, -90)
            compare(gain.maxDisplayVal, 24)
            verify(child("ratioFader").parent.parent.visible)

            // The faders write the de-esser directly; in mixer mode their handles follow at once.
            var c = gain.handleItem.mapToItem(host, 10, 10)
            mousePress(host, c.x, c.y)
            mouseMove(host, c.x, c.y - 2000)
            mouseRelease(host, c.x, c.y - 2000)
            compare(eq.dsThreshold, 1)
            compare(gain.normExternalVal, 1)
            dragRight(child("freqFader").handleItem, -2000)
            compare(eq.dsFreq, 0)
            compare(child("freqReadout").text, "2.0 kHz")
        }
    }
}
