import QtQuick 2.6
import DvControls 1.0

// An on/off switch with an optional bold caption on its left: the groove carries "ON" and
// "OFF" and the white handle covers the word of the other position. A click flips
// `checkedState`, or with `useSignal` only emits click() and leaves the state to the user's
// model.
Item {
    id: root

    property bool checkedState: true
    property string text: ""
    property real innerMargin: 10 * qResolution.visibleRatio
    property real checkboxWidth: 60 * qResolution.visibleRatio
    property real checkboxHeight: 30 * qResolution.visibleRatio
    property bool showLabels: true
    property bool onOffColoration: true
    property bool useSignal: false

    signal click()

    width: idText.contentWidth + innerMargin + idCheckBox.width
    height: checkboxHeight + 4 * qResolution.visibleRatio
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    onCheckedStateChanged: idCheckBox.state = checkedState ? "ON" : "OFF"

    Text {
        id: idText
        objectName: "caption"
        text: root.text
        color: "white"
        font.bold: true
        font.pointSize: fs10
        width: paintedWidth
        anchors.right: idCheckBox.left
        anchors.rightMargin: root.innerMargin
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        id: idCheckBox
        objectName: "checkBox"
        width: root.checkboxWidth
        color: "transparent"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: root.text === "" ? undefined : root.right
        anchors.horizontalCenter: root.text === "" ? root.horizontalCenter : undefined
        state: "ON"

        Rectangle {
            id: idGroove
            objectName: "groove"
            width: root.checkboxWidth
            height: root.checkboxHeight
            anchors.verticalCenter: parent.verticalCenter
            radius: 4 * qResolution.visibleRatio
            border.width: 2 * qResolution.visibleRatio
            // Bound here rather than set by the positions, so that it follows `enabled` in
            // either position.
            border.color: root.checkedState ? (root.enabled ? QmlColors.lightBlue : QmlColors.gray127)
                                            : (root.onOffColoration ? QmlColors.gray127 : QmlColors.lightBlue)

            Item {
                width: 0.5 * root.checkboxWidth - 2 * qResolution.visibleRatio
                height: root.checkboxHeight - 4 * qResolution.visibleRatio
                anchors.left: parent.left
                anchors.leftMargin: 2 * qResolution.visibleRatio
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: idOnText
                    color: root.checkedState && root.enabled ? "white" : QmlColors.gray127
                    Behavior on color { ColorAnimation { duration: 150 } }
                    objectName: "onText"
                    anchors.centerIn: parent
                    text: qsTr("ON")
                    font.pointSize: fs12
                    visible: root.showLabels
                }
            }

            Item {
                width: 0.5 * root.checkboxWidth - 2 * qResolution.visibleRatio
                height: root.checkboxHeight - 4 * qResolution.visibleRatio
                anchors.right: parent.right
                anchors.rightMargin: 2 * qResolution.visibleRatio
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: idOffText
                    color: root.checkedState && root.enabled ? "white" : QmlColors.gray127
                    Behavior on color { ColorAnimation { duration: 150 } }
                    objectName: "offText"
                    anchors.centerIn: parent
                    text: qsTr("OFF")
                    font.pointSize: fs12
                    visible: root.showLabels
                }
            }
        }

        Rectangle {
            id: idHandle
            objectName: "handle"
            width: 0.5 * root.checkboxWidth - 4 * qResolution.visibleRatio
            height: root.checkboxHeight - 4 * qResolution.visibleRatio
            radius: 4 * qResolution.visibleRatio
            color: root.enabled ? "white" : QmlColors.gray100
            anchors.verticalCenter: idGroove.verticalCenter
            x: 0
        }

        states: [
            State {
                name: "ON"
                PropertyChanges { target: idHandle; x: root.checkboxWidth - idHandle.width }
                PropertyChanges { target: idGroove; color: QmlColors.verydarkBlue }
            },
            State {
                name: "OFF"
                PropertyChanges { target: idHandle; x: 0 }
                PropertyChanges {
                    target: idGroove
                    color: root.onOffColoration ? "transparent" : QmlColors.verydarkBlue
                }
            }
        ]

        transitions: Transition {
            from: "*"
            to: "*"
            ParallelAnimation {
                NumberAnimation { target: idHandle; property: "x"; duration: 150 }
                ColorAnimation { target: idGroove; property: "color"; duration: 150 }
            }
        }
    }

    FingerMouseArea {
        objectName: "fingerArea"
        onClicked: {
            if (root.useSignal)
                root.click()
            else
                root.checkedState = !root.checkedState
        }
    }
}
