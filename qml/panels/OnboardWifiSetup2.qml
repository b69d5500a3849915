import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The second page of the older first-use Wi-Fi set-up: join one of the loudspeakers' own
// networks, then NEXT> hands over to the Wi-Fi network dialog (`wapDialog`). The flow's
// other pages know it as `onBoardWifi2`.
Rectangle {
    id: root

    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.8

    color: QmlColors.gray34
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio
    radius: 10 * qResolution.visibleRatio

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Ombrel Wi-Fi Setup"
        color: "white"
        font.pointSize: fs18
    }

    Text {
        id: instrTxt
        objectName: "instrTxt"
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.1
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.05
        width: parent.width * 0.8
        height: implicitHeight
        text: "\u2022  Go to your device's Settings>Wi-Fi\n"
              + "\u2022  Choose any of the networks labeled Tarn xx:xx:xx\n"
              + "\u2022  Come back to the Ombrel app once connected and press \"NEXT\"."
        color: "white"
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        font.pointSize: fs14
    }

    Rectangle {
        anchors.top: instrTxt.bottom
        anchors.topMargin: parent.height * 0.05
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        height: parent.height * 0.55
        color: "blue"

        Image {
            id: speakerImg
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/View/images/MobileWifiDlg.png"
        }
    }

    TextButton {
        id: backBtn
        objectName: "backBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.07
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        buttonText: qsTr("<BACK")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            root.visible = false
            onBoardWifi1.visible = true
            buttonUp = false
        }
    }

    TextButton {
        id: nextBtn
        objectName: "nextBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.07
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        buttonText: qsTr("NEXT>")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            root.visible = false
            wapDialog.visible = true
            buttonUp = false
        }
    }
}
