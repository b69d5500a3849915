import QtQuick 2.6
import DvControls 1.0
import "../controls"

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

    Loader {
        anchors.fill: parent
        active: root.made
        sourceComponent: Item {
            Text {
                id: titleTxt
                objectName: "titleTxt"
                anchors.top: parent.top
                anchors.topMargin: 0.03 * root.height
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.title
                color: "#FFFFFF"
                font.pointSize: root.fs18
            }

            Text {
                id: msgTxt
                objectName: "msgTxt"
                anchors.centerIn: parent
                text: root.msg
                color: "#FFFFFF"
                font.pointSize: root.fs14
                horizontalAlignment: Text.AlignHCenter
            }

            Item {
                width: root.defBtnWidth
                height: root.defBtnHeight
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.07 * root.height
                anchors.left: parent.left
                anchors.leftMargin: 0.1 * root.width

                TextButton {
                    id: noBtn
                    objectName: "noBtn"
                    buttonText: qsTr("NO")
                    buttonFontSize: root.fs16
                    buttonUp: false
                    onBtnClicked: {
                        root.yesnoClick(false)
                        root.visible = false
                        buttonUp = false
                    }
                }
            }

            Item {
                width: root.defBtnWidth
                height: root.defBtnHeight
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.07 * root.height
                anchors.right: parent.right
                anchors.rightMargin: 0.1 * root.width

                TextButton {
                    id: yesBtn
                    objectName: "yesBtn"
                    buttonText: qsTr("YES")
                    buttonFontSize: root.fs16
                    buttonUp: false
                    onBtnClicked: {
                        root.yesnoClick(true)
                        root.visible = false
                        buttonUp = false
                    }
                }
            }
        }
    }
}
