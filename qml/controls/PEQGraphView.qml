import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The graph area of the equaliser panel.
Rectangle {
    id: peqroot

    property var eqmdl: appState.eqModel
    property real curNormFreq: 0
    property real curNormGain: 0
    property real curNormQ: 0
    property bool grayed: false
    property real dsNormFreq: eqmdl ? eqmdl.dsFreq : 0.77330998175
    property real dsNormThreshold: eqmdl ? eqmdl.dsThreshold : 0.53125
    property bool dsEnabled: eqmdl ? eqmdl.dsEnabled : false
    property real curInternalFilterType: 0
    property string curQString: ""

    signal mousePressed()
    signal mouseReleased()

    function updateCurBand() {}
    function knobIsVisible(index) { return false }
    function flattenCurBand() {}
    function flattenAll() {}
    function bypassAll(doBypass) {}
    function setFilterType(val) {}

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "transparent"
}
