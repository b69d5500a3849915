import QtQuick 2.6
import DvControls 1.0

// One parameter row of the older effects panel: a horizontal fader with caption and readout
// in the right three quarters of the row.
Item {
    id: root

    property string name: "DELAY LENGTH"
    property bool showTravel: true
    property color travColor: QmlColors.cyan
    property alias normVal: fader.externalVal
    property alias displayVal: fader.displayVal
    property alias minval: fader.minval
    property alias maxval: fader.maxval
    property alias unitstr: fader.unitstr

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    FaderwReadoutHoriz {
        id: fader
        objectName: "fader"
        width: 0.75 * root.width
        height: root.height
        anchors.right: root.right
        anchors.verticalCenter: root.verticalCenter
        labeltxt: root.name
        travColor: root.travColor
        showTravel: root.showTravel
        ptsize: fs12
    }
}
