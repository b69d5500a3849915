import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "qrc:///Components/Utils.js" as Utils
import "host"

// The effects screens' value conversions: the script library and the effects tab's own
// copies, which must agree (the tab's delay time alone puts a blank before "ms").
MixerHost {
    id: host
    width: 900
    height: 700

    MixerFxPanel {
        id: tab
    }

    TestCase {
        name: "FxUtils"
        when: windowShown

        // Worked values of the sweeps at 0, 0.25, 0.5, 0.75 and 1.
        function test_sweeps_data() {
            return [
                { tag: "vToReverbTime", values: [300, 681, 1549, 3520, 8000] },
                { tag: "vToRoomTime", values: [100, 177, 316, 562, 1000] },
                { tag: "vToDelayTime", values: ["*DIV*", "273ms", "562ms", "865ms", "1000ms"] },
                { tag: "vToLPF", values: [400, "1.08k", "2.96k", "8.09k", "22.0k"] },
                { tag: "vToHPF", values: [20, 79, 316, "1.25k", "5.00k"] },
                { tag: "vToDelayLPF", values: [20, 115, 664, "3.82k", "22.0k"] },
                { tag: "vToDynRatio", values: ["\u221E", "4.0", "2.0", "1.33", "1.00"] },
                { tag: "vToDsRatio", values: ["\u221E", "4.0", "2.0", "1.33", "1.00"] },
                { tag: "getFreqValueForTextField", values: ["20 Hz", "115 Hz", "664 Hz", "3.83 kHz", "22.05 kHz"] },
                { tag: "deesserValueToFreq", values: ["2.00 kHz", "3.31 kHz", "5.48 kHz", "9.06 kHz", "15.00 kHz"] },
                { tag: "desqr", values: [0, 0.4375, 0.75, 0.9375, 1] },
            ]
        }

        function test_sweeps(data) {
            var inputs = [0, 0.25, 0.5, 0.75, 1]
            for (var i = 0; i < inputs.length; ++i) {
                var got = Utils[data.tag](inputs[i])
                compare(typeof got, typeof data.values[i], data.tag + " of " + inputs[i] + " is a " + typeof data.values[i])
                compare(got, data.values[i], data.tag + " of " + inputs[i])
            }
        }

        function test_dynamicsTimesAreNotRounded() {
            var attack = [1, 13.75, 89.44, 275.06, 400]
            var release = [10, 101.55, 531.83, 1436.20, 2000]
            var inputs = [0, 0.25, 0.5, 0.75, 1]
            for (var i = 0; i < inputs.length; ++i) {
                fuzzyCompare(Utils.vtoDynAttack(inputs[i]), attack[i], 0.01)
                fuzzyCompare(Utils.vtoDynRelease(inputs[i]), release[i], 0.01)
            }
            verify(Utils.vtoDynAttack(0.5) !== Math.round(Utils.vtoDynAttack(0.5)))
        }

        function test_formatting_data() {
            return [
                { tag: "frequency just below 1k is cut", fn: "formatFreq", args: [999.9], result: 999 },
                { tag: "half a hertz", fn: "formatFreq", args: [0.5], result: 0 },
                { tag: "1k", fn: "formatFreq", args: [1000], result: "1.00k" },
                { tag: "1234.5 Hz", fn: "formatFreq", args: [1234.5], result: "1.23k" },
                { tag: "9999 Hz", fn: "formatFreq", args: [9999], result: "9.99k" },
                { tag: "10k", fn: "formatFreq", args: [10000], result: "10.0k" },
                { tag: "12.5k", fn: "formatFreq", args: [12500], result: "12.5k" },
                { tag: "12345 Hz", fn: "formatFreq", args: [12345], result: "12.3k" },
                { tag: "two decimals cut", fn: "addDotZero2", args: [1.239], result: "1.23" },
                { tag: "two decimals of a whole number", fn: "addDotZero2", args: [5], result: "5.00" },
                { tag: "two decimals of 2.345", fn: "addDotZero2", args: [2.345], result: "2.34" },
                { tag: "one decimal added", fn: "addDotZero1", args: [20], result: "20.0" },
                { tag: "one decimal kept", fn: "addDotZero1", args: [12.3], result: "12.3" },
                { tag: "precision 0", fn: "precision", args: [1.239, 0], result: 1 },
                { tag: "precision 1", fn: "precision", args: [1.239, 1], result: 1.2 },
                { tag: "precision 2", fn: "precision", args: [1.239, 2], result: 1.23 },
                { tag: "precision 3", fn: "precision", args: [1.23456, 3], result: 1.234 },
                { tag: "precision toward zero", fn: "precision", args: [-1.239, 1], result: -1.2 },
                { tag: "ratio 1/2", fn: "strDelayRatio", args: [0.5], result: "1/2" },
                { tag: "ratio 3/4", fn: "strDelayRatio", args: [0.75], result: "3/4" },
                { tag: "ratio 3/2", fn: "strDelayRatio", args: [1.5], result: "3/2" },
                { tag: "ratio 1/6", fn: "strDelayRatio", args: [0.1667], result: "1/6" },
                { tag: "ratio 1/18", fn: "strDelayRatio", args: [0.05556], result: "1/18" },
                { tag: "ratio 1/32", fn: "strDelayRatio", args: [0.03125], result: "1/32" },
                { tag: "ratio 3/1", fn: "strDelayRatio", args: [3], result: "3/1" },
                { tag: "ratio 1/1", fn: "strDelayRatio", args: [1], result: "1/1" },
                { tag: "ratio 2/1", fn: "strDelayRatio", args: [2], result: "2/1" },
                { tag: "fixed ratios first, with the wider tolerance", fn: "strDelayRatio", args: [0.34], result: "1/3" },
                { tag: "a difference of exactly 0.01 does not match", fn: "strDelayRatio", args: [1.01], result: "101.0%" },
                { tag: "percentage 20.0%", fn: "strDelayRatio", args: [0.2], result: "20.0%" },
                { tag: "percentage cut", fn: "strDelayRatio", args: [0.4567], result: "45.6%" },
                { tag: "percentage 0", fn: "strDelayRatio", args: [0], result: "0.0%" },
                { tag: "tempo of four taps", fn: "calcBPMfromArr", args: [[0, 500, 1000, 1500]], result: 120 },
                { tag: "tempo rounded", fn: "calcBPMfromArr", args: [[0, 600, 1250]], result: 96 },
                { tag: "tempo half up", fn: "calcBPMfromArr", args: [[0, 960, 1920]], result: 63 },
                { tag: "no tempo of one tap", fn: "calcBPMfromArr", args: [[5]], result: -1 },
                { tag: "no tempo of no tap", fn: "calcBPMfromArr", args: [[]], result: -1 },
                { tag: "delay time just above 0", fn: "vToDelayTime", args: [1e-9], result: "100ms" },
                { tag: "ratio of exactly 1/60", fn: "vToDynRatio", args: [1 / 60], result: "60.0" },
                { tag: "ratio below 1/60", fn: "vToDynRatio", args: [0.016], result: "\u221E" },
                { tag: "1/v", fn: "vToRatio_De", args: [0.25], result: 4 },
                { tag: "1/0", fn: "vToRatio_De", args: [0], result: Infinity },
            ]
        }

        function test_formatting(data) {
            compare(Utils[data.fn].apply(null, data.args), data.result)
        }

        // The tab's copies compute what the library does; its delay time reads "562 ms".
        function test_theTabsCopiesAgreeWithTheLibrary() {
            var names = ["vToReverbTime", "vToRoomTime", "desqr", "vToLPF", "vToHPF", "vToDelayLPF",
                         "formatFreq", "addDotZero1", "addDotZero2", "strDelayRatio"]
            var inputs = [0, 0.1, 0.25, 0.3333, 0.5, 0.75, 0.9, 1, 1.5, 2, 999.9, 1234.5, 12500]
            for (var n = 0; n < names.length; ++n) {
                for (var i = 0; i < inputs.length; ++i)
                    compare(tab[names[n]](inputs[i]), Utils[names[n]](inputs[i]), names[n] + " of " + inputs[i])
            }
            compare(tab.precision(1.239, 2), 1.23)
            compare(tab.calcBPMfromArr([0, 500, 1000]), 120)
            compare(tab.vToDelayTime(0), "*DIV*")
            compare(tab.vToDelayTime(0.25), "273 ms")
            compare(tab.vToDelayTime(1), "1000 ms")
        }
    }
}
