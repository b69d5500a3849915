import QtQuick 2.6
import "../controls"

// The texts and the answers of the yes/no dialog (YesNoDlg), made in its loader the first time
// it shows: `root` is that dialog.
Item {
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
