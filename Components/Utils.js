.pragma library

// Conversions of the effects and dynamics screens: a normalised value (0..1) as the models
// hold it and the mixer takes it, turned into the time, frequency, ratio or text the user
// reads. Stateless; no function reads or writes a model.
//
// "Truncate" below is the integer conversion of `| 0`: the fraction is dropped toward zero.

// Bends a 0..1 sweep so that its upper part comes earlier: 0.5 gives 0.75.
function desqr(a) {
    return 1 - (1 - a) * (1 - a)
}

function vToRatio_De(v) {
    return 1 / v
}

// a cut (not rounded) to b decimals, as a number.
function precision(a, b) {
    if (b === 0)
        return a | 0
    if (b === 1)
        return ((a * 10) | 0) / 10
    if (b === 2)
        return ((a * 100) | 0) / 100
    var p = Math.pow(10, b)
    return ((a * p) | 0) / p
}

// The number's text with at least one decimal: 20 gives "20.0", 12.3 gives "12.3".
function addDotZero1(a) {
    var text = "" + a
    if (text.indexOf(".") === -1)
        text += ".0"
    return text
}

// The number's text with exactly two decimals, cut: 2.345 gives "2.34", 5 gives "5.00".
function addDotZero2(a) {
    return parseInt(a) + "." + (parseInt(a * 10) % 10) + "" + (parseInt(a * 100) % 10)
}

// A frequency in Hz without its unit: below 1000 the truncated number, else kilohertz with
// a "k": 1234.5 gives "1.23k", 12500 gives "12.5k".
function formatFreq(a) {
    if (1000 > a)
        return a | 0
    if (10000 > a)
        return addDotZero2(a / 1000) + "k"
    return addDotZero1(precision(a / 1000, 1)) + "k"
}

// 400 Hz .. 22050 Hz.
function vToLPF(a) {
    return formatFreq(Math.pow(55.125, a) * 400)
}

// 20 Hz .. 5000 Hz.
function vToHPF(a) {
    return formatFreq(Math.pow(250, a) * 20)
}

// 20 Hz .. 22050 Hz.
function vToDelayLPF(val) {
    return formatFreq(Math.pow(1102.5, val) * 20)
}

// Whole milliseconds, 300 .. 8000.
function vToReverbTime(a) {
    return (Math.pow(26.666666666666668, a) * 300) | 0
}

// Whole milliseconds, 100 .. 1000.
function vToRoomTime(a) {
    return (Math.pow(10, a) * 100) | 0
}

// "*DIV*" for a length of exactly 0 (the delay follows the tempo), else "100ms" .. "1000ms".
function vToDelayTime(a) {
    if (a === 0)
        return "*DIV*"
    return ((Math.pow(10, desqr(a)) * 100) | 0) + "ms"
}

// A delay's ratio to the beat as a fraction ("3/4") when it lies near one, else as a
// percentage with one decimal ("45.6%").
function strDelayRatio(a) {
    var fixed = [[1, "1/1"], [2, "2/1"], [0.333, "1/3"], [0.666, "2/3"], [1.333, "4/3"]]
    for (var f = 0; f < fixed.length; ++f) {
        if (Math.abs(a - fixed[f][0]) < 0.01)
            return fixed[f][1]
    }
    var denominators = [1, 2, 3, 4, 6, 8, 12, 16, 18, 32]
    for (var i = 1; i <= 3; ++i) {
        for (var d = 0; d < denominators.length; ++d) {
            if (Math.abs(a - i / denominators[d]) < 0.005)
                return i + "/" + denominators[d]
        }
    }
    return addDotZero1(((a * 1000) | 0) / 10) + "%"
}

// Beats per minute of tap times in milliseconds (oldest first), from their mean interval;
// -1 for fewer than two taps.
function calcBPMfromArr(arr) {
    var n = arr.length
    if (n < 2)
        return -1
    var interval = (arr[n - 1] - arr[0]) / (n - 1)
    return Math.round(60000 / interval)
}

// A compression ratio's text: "∞" above 60, two decimals below 2, else one decimal.
function vToDynRatio(a) {
    var x = a < 0.00001 ? 0.00001 : a
    var r = vToRatio_De(x)
    if (r > 60)
        return "\u221E"
    return r < 2 ? r.toFixed(2) : r.toFixed(1)
}

// The de-esser's ratio; the same rule as the compressor's.
function vToDsRatio(a) {
    return vToDynRatio(a)
}

// Attack time in milliseconds, 1 .. 400, not rounded.
function vtoDynAttack(a) {
    return Math.pow(400, desqr(a))
}

// Release time in milliseconds, 10 .. 2000, not rounded.
function vtoDynRelease(a) {
    return Math.pow(200, desqr(a)) * 10
}

// 20 Hz .. 22.05 kHz as "115 Hz" or "3.83 kHz".
function getFreqValueForTextField(val) {
    var f = Math.round(Math.pow(1102.5, val) * 20)
    if (f >= 1000)
        return (f / 1000).toFixed(2) + " kHz"
    return f + " Hz"
}

// The de-esser's frequency, 2.00 kHz .. 15.00 kHz.
function deesserValueToFreq(val) {
    var c = Math.pow(7.5, val) * 2000
    if (c >= 1000)
        return (c / 1000).toFixed(2) + " kHz"
    return c + " Hz"
}
