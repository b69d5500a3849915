import QtQuick 2.6

// The equaliser page of an effects return: the return's parametric bands and de-esser on the
// response graph, the band, De-Esser and Reset buttons, the selected band's or the de-esser's
// sliders with their readouts, the ON/OFF bypass knob and the (hidden) preset buttons. It is
// the mixer channel's equaliser page, always at full size, on the return named `mixerChannel`
// in the host's scope; a new return there is followed at once and the old one let go.
Rectangle {
    id: eqRect

    color: "#061623"
    radius: 10 * scaleFactor

    MixerPEQPanel {
        id: peqPanel
        objectName: "globalFxPEQPanel"
        anchors.fill: parent
        expanded: true
        knobSwitch: true
        mixerChModel: mixerChannel
    }
}
