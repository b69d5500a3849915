import QtQuick 2.6
import DvControls 1.0

// Round check box with its label to the right. A click anywhere on it only emits
// checkClicked(); the owner changes what it binds to `isChecked`.
Item {
    id: root

    property bool isChecked: false
    property bool btnVisible: true
    property string txt: ""
    property color txtColor: "white"
    property color backgroundColor: QmlColors.verydarkBlue
    property color borderColor: QmlColors.lightBlue
    property string path: "qrc:///Icons/CheckMark_white.png"
    property int impHt: 24 * qResolution.visibleRatio
    property int impWd: 24 * qResolution.visibleRatio
    property alias bgCheckBx: idCheckBox
    property alias checkText: sequrityLbl

    signal checkClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: idCheckBox
        implicitWidth: root.impHt
        implicitHeight: root.impWd
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: root.btnVisible
        radius: width / 2
        color: root.backgroundColor
        border.color: root.borderColor
        border.width: 2 * qResolution.visibleRatio

        Image {
            objectName: "checkMark"
            anchors.centerIn: parent
            width: parent.width - 2
            height: parent.height
            visible: root.isChecked
            source: root.path
        }
    }

    Text {
        id: sequrityLbl
        anchors.left: idCheckBox.right
        anchors.leftMargin: 8 * qResolution.visibleRatio
        anchors.verticalCenter: parent.verticalCenter
        text: root.txt
        color: root.txtColor
        font.pixelSize: 16 * fontFactor
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.checkClicked()
    }
}
