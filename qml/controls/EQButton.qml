import QtQuick 2.6
import DvControls 1.0

// The EQ button of the loudspeaker channel strip: a miniature of the current equaliser
// curve between the hint line and the label. Active while the whole system is selected and
// holds main or subwoofer loudspeakers, or while a monitor loudspeaker is selected;
// `groupType` and `isMonitor` come from the strip that creates it.
StripButtonFrame {
    id: eqButton

    property string eqStr: "EQ"
    property var eqmdl: appState.eqModel

    active: (groupType === QmlEnums.SystemGroup
             && (speakersModel.hasMainSpeakers || speakersModel.hasSubSpeakers))
            || isMonitor
    hintText: "To adjust, select FULL SYSTEM"
    labelText: eqStr

    PEQGraph {
        id: miniCurve
        anchors.centerIn: parent
        width: parent.width
        height: parent.height / 3
        eqModel: eqButton.eqmdl
        horizontalDivisions: width
        isButton: true
        simpleComposite: true
        showAxes: false
        compCurveColor: "#32B5E4"
        visibleRatio: qResolution.visibleRatio
    }
}
