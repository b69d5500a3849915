import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The panel that folds out beside the older master strip: "MUTE ALL", six mute-group
// buttons, "MUTE FX", a tempo readout and "TAP TEMPO". It is a layout only: its buttons change
// nothing but their own look, and the tempo stays at `bpm`.
Rectangle {
    id: root

    property real buttonHt: channelBtnHt
    property real buttonWidth: parent ? 0.57 * parent.width : 0
    property int bpm: 128

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray41
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    Item {
        id: controlsRect
        width: root.buttonWidth
        height: 0.853 * root.height
        anchors.centerIn: parent

        TextButton {
            id: muteAll
            objectName: "muteAll"
            width: root.buttonWidth
            height: root.buttonHt
            anchors.top: parent.top
            buttonText: qsTr("MUTE ALL")
        }

        Grid {
            id: mutes
            objectName: "mutes"
            rows: 3
            columns: 2
            spacing: 0.25 * root.buttonHt
            anchors.top: muteAll.bottom
            anchors.topMargin: 0.5 * root.buttonHt
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 6
                GroupSetupButton {
                    width: root.buttonHt
                    height: root.buttonHt
                    isMute: true
                    num: index + 1
                }
            }
        }

        TextButton {
            id: mutefx
            objectName: "muteFx"
            width: root.buttonWidth
            height: root.buttonHt
            anchors.top: mutes.bottom
            anchors.topMargin: 0.5 * root.buttonHt
            buttonText: qsTr("MUTE FX")
        }

        Text {
            id: bpmText
            objectName: "bpmText"
            width: root.buttonWidth
            height: 0.8 * root.buttonHt
            anchors.top: mutefx.bottom
            anchors.topMargin: root.buttonHt
            text: root.bpm + qsTr(" bpm")
            color: "white"
            font.pointSize: fs10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        TextButton {
            id: tapText
            objectName: "tapTempo"
            width: root.buttonWidth
            height: root.buttonHt
            anchors.top: bpmText.bottom
            buttonText: qsTr("TAP TEMPO")
        }
    }
}
