import QtQuick 2.6

// The members of the mixer model that the controls read and write.
QtObject {
    // Sliders, dials and pan controls held at this moment.
    property int pressedSlidersCount: 0
    // False while an exclusive slider is held.
    property bool enableMultiTouch: true

    function setPressedSlidersCount(count) {
        pressedSlidersCount = count
    }

    function setEnableMultiTouch(enable) {
        enableMultiTouch = enable
    }
}
