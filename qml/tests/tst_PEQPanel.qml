import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The equaliser panel on the real loudspeaker system model with an offline loudspeaker
// selected: band buttons select bands; the gain and frequency faders, the Q slider and the
// graph write the selected band of appState.eqModel and move back from it; the filter type,
// ON/OFF and FLATTEN write the model; the close button returns to the loudspeakers page.
SpeakerHost {
    id: host

    Component {
        id: panelComponent
        PEQPanel {
            x: 20
            width: 980
            height: 740
        }
    }

    TestCase {
        id: testCase
        name: "PEQPanel"
        when: windowShown

        property var panel: null
        property var eq: null

        // The panel first, then an offline loudspeaker placed, selected and its equaliser opened.
        function initTestCase() {
            // The graph's band knobs live under the root context, as in the application.
            rootContext.publish("appState", appState)
            rootContext.publish("mixerModel", mixerModel)
        }

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            var speaker = host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            verify(speaker !== null)
            speakersModel.selectedSpeaker = speaker
            appState.setPageState(AppState.GroupEQ)
            eq = appState.eqModel
            verify(eq !== null, "the selected loudspeaker's equaliser is published")
            compare(panel.eqModel, eq)
            eq.isBypassed = false
            waitForRendering(panel)
        }

        function cleanup() {
            host.rig.reset()
        }

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }

        function centre(item) {
            return item.mapToItem(host, item.width / 2, item.height / 2)
        }

        function clickItem(item) {
            var c = centre(item)
            mouseClick(host, c.x, c.y)
        }

        function drag(item, dx, dy) {
            var c = centre(item)
            mousePress(host, c.x, c.y)
            for (var i = 1; i <= 5; ++i)
                mouseMove(host, c.x + dx * i / 5, c.y + dy * i / 5)
            mouseRelease(host, c.x + dx, c.y + dy)
        }

        function selectBand(index) {
            clickItem(child("band" + index))
            compare(eq.selectedBand, index)
        }

        function test_aNewModelStartsWithNoBandSelected() {
            compare(eq.selectedBand, -1)
            compare(panel.selectedBand, -1)
            compare(child("eqtypecb").currentIndex, -1)
            compare(child("eqtypecb").enabled, false)
            compare(child("gainFader").enabled, false)
            compare(child("freqFader").enabled, false)
            // Neither the filter-type box nor the Q readout is left blank.
            compare(child("eqtypecb").displayText, "SELECT A BAND")
            compare(child("qReadout").text, "\u2014")
            selectBand(0)
            compare(child("eqtypecb").displayText, "PARAMETRIC EQ")
            verify(child("qReadout").text !== "\u2014")
        }

        function test_bandButtonsSelectBands_data() {
            return [{ tag: "band 1", index: 0 }, { tag: "band 3", index: 2 }, { tag: "band 8", index: 7 }]
        }

        function test_bandButtonsSelectBands(data) {
            compare(panel.numBandpass, 8)
            selectBand(data.index)
            for (var i = 0; i < panel.numBandpass; ++i)
                compare(findChild(child("band" + i), "bandButton").buttonUp, i !== data.index, "button " + (i + 1))
            // The controls show the band's values.
            fuzzyCompare(child("gainFader").normExternalVal, eq.getBandGain(data.index), 1e-4)
            fuzzyCompare(child("freqFader").normExternalVal, eq.getBandFreq(data.index), 1e-4)
            compare(child("eqtypecb").currentIndex, 0)
            compare(child("qSlider").enabled, true)
            verify(child("gainFader").enabled)
            // Clicking the selected band again changes nothing.
            selectBand(data.index)
        }

        // A drag writes the selected band through the graph; the control then moves to the
        // value the model holds.
        function test_controlsWriteTheSelectedBand_data() {
            return [
                { tag: "gain up", control: "gainFader", dx: 0, dy: -60, read: "getBandGain", rises: true },
                { tag: "gain down", control: "gainFader", dx: 0, dy: 60, read: "getBandGain", rises: false },
                { tag: "frequency up", control: "freqFader", dx: 80, dy: 0, read: "getBandFreq", rises: true },
                { tag: "frequency down", control: "freqFader", dx: -80, dy: 0, read: "getBandFreq", rises: false },
            ]
        }

        function test_controlsWriteTheSelectedBand(data) {
            selectBand(3)
            var fader = child(data.control)
            var before = eq[data.read](3)
            drag(fader.handleItem, data.dx, data.dy)
            var after = eq[data.read](3)
            verify(data.rises ? after > before + 0.01 : after < before - 0.01, before + " -> " + after)
            fuzzyCompare(after, fader.normInternalVal, 0.002)
            fuzzyCompare(fader.normExternalVal, after, 1e-4)
            // The other bands keep their values.
            compare(eq.getBandGain(2), 0.5)
        }

        function test_frequencyReadout_data() {
            return [
                { tag: "250 Hz", hz: 250, text: "250 Hz" },
                { tag: "999.6 Hz", hz: 999.6, text: "1000 Hz" },
                { tag: "2.5 kHz", hz: 2500, text: "2.5 kHz" },
                { tag: "9999 Hz", hz: 9999, text: "10.0 kHz" },
                { tag: "12.5 kHz", hz: 12500, text: "12.50 kHz" },
                { tag: "20 kHz", hz: 20000, text: "20.00 kHz" },
            ]
        }

        function test_frequencyReadout(data) {
            child("freqFader").normExternalVal = Math.log(data.hz / 20) / Math.log(1000)
            fuzzyCompare(child("freqFader").displayVal, data.hz, data.hz * 1e-9)
            compare(child("freqReadout").text, data.text)
        }

        function test_gainReadout_data() {
            return [
                { tag: "0 dB", db: 0, text: "0.0 dB" },
                { tag: "+0.25 dB", db: 0.25, text: "0.3 dB" },
                { tag: "-0.25 dB", db: -0.25, text: "-0.2 dB" },
                { tag: "-3.5 dB", db: -3.5, text: "-3.5 dB" },
                { tag: "+24 dB", db: 24, text: "24.0 dB" },
            ]
        }

        function test_gainReadout(data) {
            var fader = child("gainFader")
            fader.normExternalVal = 0.9
            fader.normExternalVal = (data.db + 24) / 48
            compare(child("gainReadout").text, data.text)
        }

        function test_gainReadoutShowsTheModelsGain() {
            selectBand(1)
            compare(child("gainReadout").text, "0.0 dB")
            drag(child("gainFader").handleItem, 0, -1000)
            // The loudspeaker's gain stops at +20 dB of the fader's +24 dB.
            compare(child("gainReadout").text, "20.0 dB")
        }

        function test_qSliderWritesTheBandsQ() {
            selectBand(0)
            var slider = child("qSlider")
            var before = eq.getBandQ(0)
            drag(slider.handle, 40, 0)
            var after = eq.getBandQ(0)
            verify(after > before + 0.01, before + " -> " + after)
            fuzzyCompare(after, slider.normVal, 0.002)
            verify(child("qReadout").text.length > 0)
        }

        // A chosen band's Q shows as one handle, where the value stands on the slot; the slot
        // is coloured up to it.
        function test_theQSliderShowsOneHandleWhereTheBandsQIs_data() {
            return [
                { tag: "Q of 1", q: 1 },
                { tag: "Q of 10", q: 10 },
                { tag: "narrowest", q: 35 },
            ]
        }

        function test_theQSliderShowsOneHandleWhereTheBandsQIs(data) {
            selectBand(0)
            var slider = child("qSlider")
            eq.setBandQ(0, (data.q - 0.1) / (35 - 0.1), true)
            tryVerify(function() { return Math.abs(slider.normVal - eq.getBandQ(0)) < 1e-6 })
            waitForRendering(slider)
            var handles = []
            for (var i = 0; i < slider.children.length; ++i) {
                var item = slider.children[i]
                if (item.visible && item.objectName.indexOf("handle") === 0)
                    handles.push(item)
            }
            compare(handles.length, 1)
            var travel = slider.width - handles[0].width
            fuzzyCompare(handles[0].x, slider.normVal * travel, 0.5)
            var connector = findChild(slider, "connector")
            fuzzyCompare(connector.x + connector.width, handles[0].x + handles[0].width / 2, 0.5)
        }

        function test_dragOnTheZeroLineAddsABandAndPullsIt() {
            var graph = child("peqgraph").graph
            var zero = graph.mapToItem(host, graph.width / 2, graph.height / 2)
            mousePress(host, zero.x, zero.y)
            compare(eq.selectedBand, 0)
            for (var i = 1; i <= 4; ++i)
                mouseMove(host, zero.x + 10 * i, zero.y - 15 * i)
            mouseRelease(host, zero.x + 40, zero.y - 60)
            verify(eq.getBandGain(0) > 0.6, "gain " + eq.getBandGain(0))
            fuzzyCompare(eq.getBandFreq(0), (graph.width / 2 + 40) / graph.width, 0.01)
            fuzzyCompare(child("gainFader").normExternalVal, eq.getBandGain(0), 1e-4)
        }

        function test_dragOffTheZeroLineChangesNothing() {
            var graph = child("peqgraph").graph
            var above = graph.mapToItem(host, graph.width / 2, graph.height * 0.2)
            ignoreWarning(/BallisticsArea: no target/)
            mousePress(host, above.x, above.y)
            mouseMove(host, above.x + 30, above.y + 30)
            mouseRelease(host, above.x + 30, above.y + 30)
            compare(eq.selectedBand, -1)
            for (var b = 0; b < eq.numKnobs; ++b)
                compare(eq.getBandGain(b), 0.5)
        }

        function test_knobDragWritesTheBand() {
            selectBand(2)
            var graph = child("peqgraph").graph
            var knob = null
            for (var i = 0; i < graph.children.length; ++i) {
                var c = graph.children[i]
                if (c.objectName === "knob" && c.index === 2)
                    knob = c
            }
            verify(knob !== null && knob.visible)
            var from = graph.mapToItem(host, knob.x, knob.y)
            mousePress(host, from.x, from.y)
            mouseMove(host, from.x + 20, from.y - 20)
            mouseMove(host, from.x + 40, from.y - 40)
            mouseRelease(host, from.x + 40, from.y - 40)
            tryVerify(function() { return eq.getBandGain(2) > 0.55 }, 1000)
            fuzzyCompare(knob.y, graph.height / 2 - 40, 1)
            fuzzyCompare(child("gainFader").normExternalVal, eq.getBandGain(2), 1e-4)
        }

        function test_filterTypeWritesTheBand_data() {
            return [
                { tag: "low shelf", index: 1, type: 0.1, qEnabled: false },
                { tag: "high shelf", index: 2, type: 0.2, qEnabled: false },
                { tag: "parametric", index: 0, type: 0, qEnabled: true },
            ]
        }

        function test_filterTypeWritesTheBand(data) {
            selectBand(4)
            var box = child("eqtypecb")
            box.currentIndex = data.index === 0 ? 1 : 0
            box.currentIndex = data.index
            fuzzyCompare(eq.getBandFilterType(4), data.type, 1e-6)
            compare(child("qSlider").enabled, data.qEnabled)
            // Another band and back: the box shows the band's type.
            selectBand(5)
            selectBand(4)
            compare(box.currentIndex, data.index)
        }

        function test_onOffSwitchesTheEqualiser() {
            var pill = child("bypassSwitch")
            var toggle = child("toggle")
            compare(child("toggleText").text, "ON")
            compare(toggle.x + toggle.width, pill.width)
            clickItem(pill)
            compare(eq.isBypassed, true)
            compare(child("toggleText").text, "OFF")
            compare(toggle.x, 0)
            selectBand(0)
            compare(child("gainFader").enabled, false)
            clickItem(pill)
            compare(eq.isBypassed, false)
            compare(child("gainFader").enabled, true)
        }

        // Offline the loudspeaker's flatten switch resets every band at once and falls back.
        function test_flattenClearsTheBandsAndTheSelection() {
            var button = child("restoreButton")
            selectBand(0)
            drag(child("gainFader").handleItem, 0, -60)
            verify(eq.getBandGain(0) > 0.55)
            compare(button.buttonText.text, "FLATTEN")
            clickItem(button)
            compare(eq.selectedBand, -1)
            compare(eq.getBandGain(0), 0.5)
            compare(eq.isFlattened, false)
            compare(button.checked, false)
            compare(button.buttonText.text, "FLATTEN")
        }

        function test_closeReturnsToTheLoudspeakers() {
            compare(appState.pageState, AppState.GroupEQ)
            clickItem(child("closeButton"))
            compare(appState.pageState, AppState.Speakers)
        }

        function test_withoutAModelNothingIsWritten() {
            speakersModel.selectedSpeaker = null
            appState.setPageState(AppState.GroupEQ)
            compare(appState.eqModel, null)
            compare(panel.numBandpass, 4)
            compare(child("restoreButton").enabled, false)
            clickItem(child("band1"))
            clickItem(child("bypassSwitch"))
            compare(child("toggleText").text, "ON")
            compare(panel.selectedBand, -1)
        }
    }
}
