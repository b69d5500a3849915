import QtQuick 2.6
import DvControls 1.0

// Round check box with its label at the right edge. A click anywhere on it only emits
// itemClicked(); the owner changes what it binds to `isChecked`.
Item {
    id: root

    property bool isChecked: false
    property bool btnVisible: true
    property string txt: ""
    property color txtColor: "white"

    signal itemClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Text {
        id: sequrityLbl
        anchors.right: parent.right
        anchors.rightMargin: 8 * qResolution.visibleRatio
        anchors.verticalCenter: parent.verticalCenter
        text: root.txt
        color: root.txtColor
        font.pixelSize: 16 * fontFactor
        elide: Text.ElideRight
    }

    Rectangle {
        id: idCheckBox
        implicitWidth: 24 * qResolution.visibleRatio
        implicitHeight: 24 * qResolution.visibleRatio
        anchors.right: sequrityLbl.left
        anchors.rightMargin: 8 * qResolution.visibleRatio
        anchors.verticalCenter: parent.verticalCenter
        visible: root.btnVisible
        radius: width / 2
        color: QmlColors.verydarkBlue
        border.color: QmlColors.lightBlue
        border.width: 2 * qResolution.visibleRatio

        Image {
            objectName: "checkMark"
            anchors.centerIn: parent
            width: parent.width - 2
            height: parent.height
            visible: root.isChecked
            source: "qrc:/View/images/checkmark.png"
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.itemClicked()
    }
}
