import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The parametric equaliser panel of the selected loudspeaker or group.
Rectangle {
    id: peqRoot

    property var eqModel: appState.eqModel
    property int numBandpass: eqModel ? eqModel.numBandpass : 4
    property int numKnobs: eqModel ? eqModel.numKnobs : 0
    property real graphNormGain: 0
    property real graphNormFreq: 0
    property real graphNormQ: 0
    property real graphNormFilterType: 0
    property bool isEQBypassed: eqModel ? eqModel.isBypassed : false
    property bool isEQFlattened: eqModel ? eqModel.isFlattened : false
    property bool grayed: isEQBypassed
    property bool grayedBand: grayed || selectedBand === -1
    property int selectedBand: eqModel ? eqModel.selectedBand : -1
    property bool curBandIsHPF: appState.inMixerMode && selectedBand == 4
    property bool dsSelected: appState.inMixerMode && selectedBand == 5
    property real graphWidth: 0
    property int numFilterTypes: 10
    property bool peqGraphVisible: true

    function log10(val) {
        return Math.log(val) / Math.LN10
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#000000"
    radius: 30 * scaleFactor
}
