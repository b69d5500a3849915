.pragma library

// Decibel text of the loudspeakers' input gains: a normalised gain 0..1 maps linearly onto
// -120..0 dB and is shown to the nearest half decibel with one decimal.

// `number` rounded to `precision` decimals (halves upwards), written with exactly that many.
function toFixed(number, precision) {
    var m = Math.pow(10, precision)
    return (Math.round(number * m) / m).toFixed(precision)
}

// The gain in dB of the normalised `value` on the scale minValue..maxValue, or null when the
// scale is empty (the value cannot be placed on it).
function dbFromNormalised(value, minValue, maxValue) {
    var span = maxValue - minValue
    if (!(span !== 0) || !isFinite(value))
        return null
    return value / span * 120 - 120
}

// The nearest multiple of 0.5 dB; halves round upwards (-30.25 becomes -30).
function roundToHalfDb(db) {
    return Math.round(db * 2) * 0.5
}

function dbText(db) {
    return toFixed(db, 1) + " dB"
}
