import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The equaliser graph view: its frequency and de-esser mappings, the filter type it reports to
// the panel, the axis of a high-pass drag, and the de-esser knob and hump that write the model.
SpeakerHost {
    id: host

    // What the enclosing equaliser panel gives the view.
    property real graphNormFreq: 0
    property real graphNormGain: 0
    property real graphNormQ: 0
    property real graphNormFilterType: 0
    property bool curBandIsHPF: false
    property Item eqtypecb: Item {
        property int currentIndex: -1
    }
    function log10(val) {
        return Math.log(val) / Math.LN10
    }

    Component {
        id: viewComponent
        Item {
            x: 50
            y: 50
            width: 600
            height: 300
            property alias view: view
            PEQGraphView {
                id: view
            }
        }
    }

    Component {
        id: modelComponent
        EqModel {}
    }

    TestCase {
        name: "PEQGraphView"
        when: windowShown

        property var view: null

        function init() {
            host.curBandIsHPF = false
            host.eqtypecb.currentIndex = -1
            view = createTemporaryObject(viewComponent, host).view
        }

        function cleanup() {
            host.rig.reset()
        }

        function test_mappings_data() {
            return [
                { tag: "20 Hz", fn: "freqToX", arg: 20, result: 0 },
                { tag: "2 kHz", fn: "freqToX", arg: 2000, result: 400 },
                { tag: "20 kHz", fn: "freqToX", arg: 20000, result: 600 },
                { tag: "below 20 Hz", fn: "freqToX", arg: 10, result: 0 },
                { tag: "above 20 kHz", fn: "freqToX", arg: 30000, result: 600 },
                { tag: "de-esser low", fn: "dsNormValToFreq", arg: 0, result: 2000 },
                { tag: "de-esser high", fn: "dsNormValToFreq", arg: 1, result: 15000 },
                { tag: "left of 2 kHz", fn: "dsXtoNormFreq", arg: 300, result: 0 },
                { tag: "right of 15 kHz", fn: "dsXtoNormFreq", arg: 590, result: 1 },
                { tag: "threshold 0", fn: "dsNormValToY", arg: 0, result: 300 },
                { tag: "threshold 1", fn: "dsNormValToY", arg: 1, result: 150 },
                { tag: "bottom edge", fn: "dsYtoNormThreshold", arg: 300, result: 0 },
                { tag: "half height", fn: "dsYtoNormThreshold", arg: 150, result: 1 },
                { tag: "top", fn: "dsYtoNormThreshold", arg: 0, result: 1 },
                { tag: "below the bottom", fn: "dsYtoNormThreshold", arg: 320, result: 0 },
            ]
        }

        function test_mappings(data) {
            fuzzyCompare(view[data.fn](data.arg), data.result, 1e-9)
        }

        // The graph item's filter type reaches the panel and selects the type box's entry.
        function test_reportedFilterTypeSelectsTheEntry_data() {
            return [
                { tag: "parametric", type: 0, index: 0 },
                { tag: "low shelf", type: 0.1, index: 1 },
                { tag: "high shelf", type: 0.2, index: 2 },
                { tag: "0.3 is index 3", type: 0.3, index: 3 },
            ]
        }

        function test_reportedFilterTypeSelectsTheEntry(data) {
            view.graph.curInternalFilterType = 0.5
            view.graph.curInternalFilterType = data.type
            fuzzyCompare(host.graphNormFilterType, data.type, 1e-9)
            compare(host.eqtypecb.currentIndex, data.index)
        }

        function test_highPassBandDragsOnlySideways() {
            compare(view.graphArea.drag.axis, Drag.XAndYAxis)
            host.curBandIsHPF = true
            compare(view.graphArea.drag.axis, Drag.XAxis)
        }

        function test_deEsserKnobAndHump() {
            var eq = createTemporaryObject(modelComponent, host)
            view.eqmdl = eq
            var knob = view.deEsserKnob
            var hump = findChild(view, "deEsserHump")
            compare(knob.visible, false)
            compare(hump.visible, false)
            eq.dsEnabled = true
            compare(knob.visible, true)
            compare(hump.visible, true)
            compare(knob.index, 5)
            fuzzyCompare(knob.x, view.dsNormValToX(eq.dsFreq), 1e-6)
            fuzzyCompare(knob.y, view.dsNormValToY(eq.dsThreshold), 1e-6)

            // A proposal writes the model's threshold and frequency and the panel's values;
            // the knob follows the model.
            knob.knobmove(5, view.freqToX(2000) + (view.freqToX(15000) - view.freqToX(2000)) / 4, 225)
            fuzzyCompare(eq.dsThreshold, 0.5, 1e-9)
            fuzzyCompare(eq.dsFreq, 0.25, 1e-9)
            fuzzyCompare(host.graphNormGain, 0.5, 1e-9)
            fuzzyCompare(host.graphNormFreq, 0.25, 1e-9)
            fuzzyCompare(knob.y, 225, 1e-6)
            knob.knobSelect(5)
            compare(eq.selectedBand, 5)

            view.flattenAll()
            compare(eq.dsEnabled, false)
            compare(knob.visible, false)
        }
    }
}
