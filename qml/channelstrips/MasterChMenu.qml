import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The mode menu of the older master strip: one entry per console mode in five sections, the
// entry of the mixer model's current mode lit. A click sets the mode and closes the menu
// (the strip's `showMenu`).
Item {
    id: root

    property var model
    property var mixerMdl: mixerModel
    property real btnspacing: parent ? 0.02 * parent.height : 0
    property real btnWidth: 0.8 * width
    property real btnHeight: 2 * fontsize
    property real fontsize: fs12
    property real dividerWidth: parent ? 0.85 * parent.width : 0
    property var modelMode: model ? mixerMdl.mode : null

    function choose(mode) {
        mixerMdl.setMode(mode)
        showMenu = false
    }

    width: parent ? parent.width : 0
    height: entries.height

    Component {
        id: divider
        Rectangle {
            width: root.dividerWidth
            height: 3 * qResolution.visibleRatio
            color: QmlColors.gray77
        }
    }

    Column {
        id: entries
        objectName: "entries"
        width: root.width
        spacing: root.btnspacing

        Rectangle {
            objectName: "divider1"
            width: root.dividerWidth
            height: 3 * qResolution.visibleRatio
            color: QmlColors.gray77
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Repeater {
            model: [
                { text: qsTr("MAIN L/R"), mode: MixerModel.ModeMainLR, divider: false },
                { text: qsTr("AUX1"), mode: MixerModel.ModeAux1, divider: false },
                { text: qsTr("AUX2"), mode: MixerModel.ModeAux2, divider: false },
                { text: qsTr("AUX3"), mode: MixerModel.ModeAux3, divider: false },
                { text: qsTr("AUX4"), mode: MixerModel.ModeAux4, divider: true },
                { text: qsTr("AUX MASTER"), mode: MixerModel.ModeAuxes, divider: true },
                { text: qsTr("SUB GROUPS"), mode: MixerModel.ModeGroups, divider: true },
                { text: qsTr("GROUP SETUP"), mode: MixerModel.ModeGroupSetup, divider: true },
                { text: qsTr("DEVICE VIEW"), mode: MixerModel.ModeDevice, divider: false }
            ]

            Column {
                width: root.width
                spacing: root.btnspacing

                TextButton {
                    objectName: "entry" + modelData.mode
                    width: root.btnWidth
                    height: root.btnHeight
                    anchors.horizontalCenter: parent.horizontalCenter
                    buttonFontSize: fs12
                    buttonText: modelData.text
                    available.textColor: "white"
                    available.backgroundColor: "transparent"
                    available.borderColor: "transparent"
                    active.borderColor: QmlColors.cyan
                    active.backgroundColor: QmlColors.halfCyan
                    buttonUp: root.mixerMdl.mode !== modelData.mode

                    FingerMouseArea {
                        objectName: "entryArea"
                        onClicked: root.choose(modelData.mode)
                    }
                }

                Loader {
                    active: modelData.divider
                    visible: active
                    anchors.horizontalCenter: parent.horizontalCenter
                    sourceComponent: divider
                }
            }
        }
    }
}
