.pragma library

// The loudspeaker main panel's helpers, which the components inside it call by plain name.

// The number rounded to `precision` decimals, halves upwards, as text with exactly that many
// decimals: toFixed(1.25, 1) is "1.3", toFixed(-1.25, 1) is "-1.2".
function toFixed(number, precision) {
    var m = Math.pow(10, precision)
    return (Math.round(number * m) / m).toFixed(precision)
}

// Whether (x, y), in dest's own coordinates, lies in dest; the edges count as inside.
function insideQuickItem(dest, x, y) {
    return x >= 0 && x <= dest.width && y >= 0 && y <= dest.height
}

// Whether (x, y), in src's coordinates, lies in dest.
function isInMapped(src, dest, x, y) {
    var p = src.mapToItem(dest, x, y)
    return insideQuickItem(dest, p.x, p.y)
}
