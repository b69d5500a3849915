import QtQuick 2.6
import DvControls 1.0

// A two-position slide switch for the aux-send tap point: "PRE" (checkedState true) or
// "POST". A click flips `checkedState` and nothing else; the strip that embeds it decides
// what the switch starts from and what a change means.
Item {
    id: idCheckBox

    property bool checkedState: true
    property real checkboxWidth: 60 * qResolution.visibleRatio
    property real checkboxHeight: 30 * qResolution.visibleRatio
    property string onText: qsTr("PRE")
    property string offText: qsTr("POST")

    width: parent ? parent.width : 0
    height: checkboxHeight + 4 * qResolution.visibleRatio
    state: "ON"

    onCheckedStateChanged: state = checkedState ? "ON" : "OFF"

    Rectangle {
        id: idGroove
        objectName: "groove"
        width: idCheckBox.checkboxWidth
        height: idCheckBox.checkboxHeight
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        radius: 4 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio

        Item {
            width: idCheckBox.checkboxWidth / 2 - 2 * qResolution.visibleRatio
            height: idCheckBox.checkboxHeight - 4 * qResolution.visibleRatio
            anchors.left: parent.left
            anchors.leftMargin: 2 * qResolution.visibleRatio
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: idOnText
                objectName: "onText"
                anchors.centerIn: parent
                text: idCheckBox.onText
                font.pointSize: fs8
            }
        }

        Item {
            width: idCheckBox.checkboxWidth / 2 - 2 * qResolution.visibleRatio
            height: idCheckBox.checkboxHeight - 4 * qResolution.visibleRatio
            anchors.right: parent.right
            anchors.rightMargin: 2 * qResolution.visibleRatio
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: idOffText
                objectName: "offText"
                anchors.centerIn: parent
                text: idCheckBox.offText
                font.pointSize: fs8
            }
        }
    }

    Rectangle {
        id: idHandle
        objectName: "handle"
        width: idCheckBox.checkboxWidth / 2 - 4 * qResolution.visibleRatio
        height: idCheckBox.checkboxHeight - 4 * qResolution.visibleRatio
        anchors.verticalCenter: idGroove.verticalCenter
        radius: 4 * qResolution.visibleRatio
        color: "white"
    }

    FingerMouseArea {
        objectName: "fingerArea"
        onClicked: idCheckBox.checkedState = !idCheckBox.checkedState
    }

    states: [
        State {
            name: "ON"
            PropertyChanges { target: idHandle; x: idCheckBox.checkboxWidth - idHandle.width }
            PropertyChanges { target: idGroove; color: QmlColors.verydarkBlue; border.color: QmlColors.lightBlue }
            PropertyChanges { target: idOnText; color: "white" }
            PropertyChanges { target: idOffText; color: "white" }
        },
        State {
            name: "OFF"
            PropertyChanges { target: idHandle; x: 0 }
            PropertyChanges { target: idGroove; color: "transparent"; border.color: QmlColors.gray77 }
            PropertyChanges { target: idOnText; color: QmlColors.gray77 }
            PropertyChanges { target: idOffText; color: QmlColors.gray77 }
        }
    ]

    transitions: Transition {
        from: "*"
        to: "*"
        ParallelAnimation {
            NumberAnimation { target: idHandle; property: "x"; duration: 150 }
            ColorAnimation { targets: [idGroove, idOnText, idOffText]; properties: "color"; duration: 150 }
        }
    }
}
