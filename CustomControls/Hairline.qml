import QtQuick 2.6

// A rectangle a pixel or two thin (a rule, a grip line, a dash), drawn a hair short of opaque.
// The software renderer redraws what lies under an opaque rectangle without drawing the
// rectangle again, trusting it to cover the whole pixels inside it; one a pixel thin that lies
// between pixels covers no whole pixel, so every redraw beneath it (a popup closing, the strips
// rebuilt after pairing) painted it out. A blended rectangle is drawn again over whatever is
// redrawn beneath it, wherever it lies. Keep the opacity below 1.
Rectangle {
    opacity: 254 / 255
}
