import QtQuick 2.6
import DvControls 1.0
import "../controls"

// A framed box titled "SYSTEM INFORMATION" whose CLOSE button hides it.
Rectangle {
    id: root

    color: QmlColors.gray41
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    Text {
        id: sysinfoTxt
        objectName: "sysinfoTxt"
        text: qsTr("SYSTEM INFORMATION")
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.05 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    TextButton {
        id: closeBtn
        objectName: "closeBtn"
        buttonText: qsTr("CLOSE")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs18
        anchors.bottom: parent.bottom
        anchors.bottomMargin: defBtnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        onBtnClicked: root.visible = false
    }
}
