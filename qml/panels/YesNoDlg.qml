import QtQuick 2.6
import DvControls 1.0

// A warning with a title, a message and the answers NO and YES. It is shown and hidden by
// its `visible` flag and raises the window's input mask while shown.
Rectangle {
    id: root

    property string title: ""
    property string msg: ""
    property real fs8: 8
    property real fs9: 9
    property real fs10: 10
    property real fs12: 12
    property real fs14: 14
    property real fs16: 16
    property real fs18: 18
    property real fs28: 28
    property real defBtnWidth: qResolution.visibleRatio * 84
    property real defBtnHeight: qResolution.visibleRatio * 31.5

    // Set the first time the dialog shows: its texts and answers are made then, and kept.
    property bool made: false

    signal yesnoClick(bool yes)

    color: QmlColors.gray45
    border.color: QmlColors.gray120
    border.width: qResolution.visibleRatio * 4
    radius: qResolution.visibleRatio * 10

    onVisibleChanged: {
        made = made || visible
        disableMask.visible = visible
    }
    Component.onCompleted: made = made || visible

    // Named by its address, the face's types are read only when it is first made.
    Loader {
        anchors.fill: parent
        active: root.made
        source: "qrc:/qml/panels/YesNoDlgFace.qml"
    }
}
