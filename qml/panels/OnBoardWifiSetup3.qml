import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The last Wi-Fi page of the loudspeaker onboarding, in three steps: reconnect the computer,
// watch the loudspeakers' CONNECT lights, and what to do when one does not connect. BACK from
// the first step returns to the Wi-Fi network dialog, NEXT from the last opens the system
// set-up guide. The step survives leaving the page.
Rectangle {
    id: root

    property int pageNo: 1
    property real boxHeight: 0.06 * height
    property real boxWidth: 0.8 * width

    color: QmlColors.gray45
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    Text {
        id: title0
        objectName: "title0"
        visible: root.pageNo !== 3
        text: "Connecting to Wi-Fi"
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: title1
        objectName: "title1"
        visible: root.pageNo === 3
        text: "Initial Tarn Setup Complete"
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: txt0
        objectName: "txt0"
        visible: root.pageNo === 1
        text: "You now need to go back to the device's Settings > Wi-Fi and reconnect\n"
              + "to the Wi-Fi network that you setup in the previous screen."
        textFormat: Text.PlainText
        color: "white"
        font.pointSize: fs14
        anchors.top: title0.bottom
        anchors.topMargin: 0.3 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: txt1
        objectName: "txt1"
        visible: root.pageNo === 2
        text: "•  Within a minute the CONNECT light on the back of each Tarn will\n"
              + "   start to flash quickly. This means they are in the process of\n"
              + "   connecting.\n"
              + "\n"
              + "•  When all the lights stops flashing and stay on - speakers are\n"
              + "   connected. This could take several minutes.\n"
              + "\n"
              + "•  When all boxes have solid blue CONNECT lights, press NEXT."
        textFormat: Text.PlainText
        color: "white"
        font.pointSize: fs14
        anchors.centerIn: parent
    }

    Text {
        id: txt2
        objectName: "txt2"
        visible: root.pageNo === 3
        text: "Once each loudspeaker is connected you should be able to see them all\n"
              + "on the left and will be able to proceed to your Tarn system setup.\n"
              + "\n"
              + "TROUBLESHOOTING:\n"
              + "•  If one or more boxes did not connect properly (if they still have blinking\n"
              + "   blue lights) select \"Wi-Fi\" from the menu and run the procedure again\n"
              + "   with only those boxes that failed to connect\n"
              + "\n"
              + "•  If the blue lights turn off completely they may not be able to connect to\n"
              + "   the network. This may be due to an error in the Wi-Fi network\n"
              + "   information. Check the SSID, password, and security and try again."
        textFormat: Text.PlainText
        color: "white"
        font.pointSize: fs14
        anchors.centerIn: parent
    }

    TextButton {
        id: backBtn
        objectName: "backBtn"
        buttonText: qsTr("<BACK")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.left: parent.left
        anchors.leftMargin: 0.1 * root.width
        onBtnClicked: {
            if (root.pageNo > 1) {
                root.pageNo -= 1
            } else {
                wapDialog.visible = true
                root.visible = false
            }
            buttonUp = false
        }
    }

    TextButton {
        id: nextBtn
        objectName: "nextBtn"
        buttonText: qsTr("NEXT>")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.right: parent.right
        anchors.rightMargin: 0.1 * root.width
        onBtnClicked: {
            if (root.pageNo === 3) {
                root.visible = false
                onBoardSystemSetup.visible = true
            } else {
                root.pageNo += 1
            }
            buttonUp = false
        }
    }
}
