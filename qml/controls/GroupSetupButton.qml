import QtQuick 2.6
import DvControls 1.0

// A small numbered square standing for one group or, with `isMute`, one mute group. It never
// changes `buttonUp` itself: its user binds it to the membership it shows and acts on
// btnClicked().
Item {
    id: root

    property bool buttonUp: true
    property int num: 0
    property bool isMute: false
    property color activeBorderColor: isMute ? QmlColors.red : QmlColors.cyan
    property color activeBtnColor: isMute ? QmlColors.halfRed : QmlColors.halfCyan

    signal btnClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: face
        objectName: "face"
        width: root.width
        height: root.height
        anchors.centerIn: parent
        color: root.buttonUp ? "transparent" : root.activeBtnColor
        radius: 5 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        border.color: root.buttonUp ? QmlColors.gray100 : root.activeBorderColor

        Text {
            id: idText
            objectName: "idText"
            anchors.fill: parent
            text: root.num
            font.pointSize: fs12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: root.buttonUp ? QmlColors.gray100 : "white"
        }

        FingerMouseArea {
            objectName: "fingerArea"
            onClicked: {
                root.btnClicked()
                mouse.accepted = true
            }
        }
    }
}
