import QtQuick 2.6

// The members of the application state that the controls use.
QtObject {
    // Side of the smallest square a finger hits reliably (13 mm diagonal), in pixels; set
    // on the first use of scaleMouseArea.
    property real minimumMouseSide: 0

    // 0 for a length of (nearly) nothing, else the length but at least a fingertip.
    function scaleMouseArea(dimension) {
        if (Math.abs(dimension) <= 0.001)
            return 0
        if (minimumMouseSide === 0)
            minimumMouseSide = Qt.application.screens[0].pixelDensity * 13 / 1.414
        return Math.max(dimension, minimumMouseSide)
    }
}
