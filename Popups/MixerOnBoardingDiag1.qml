import QtQuick 2.6
import "qrc:///CustomControls"

// How to join the mixer's own Wi-Fi network: a box in the middle of the window with two texts
// from its owner, a picture of a network list and OK, which it only reports.
Item {
    id: page

    property string contentString: ""
    property string contentString2: ""

    signal okBtnClicked()

    anchors.fill: parent

    Rectangle {
        id: root
        objectName: "mixerOnBoardingBox"
        anchors.fill: parent
        anchors.leftMargin: page.width / 6
        anchors.rightMargin: page.width / 6
        anchors.topMargin: page.height / 5
        anchors.bottomMargin: page.height / 5
        color: "#000000"
        radius: 10 * scaleFactor

        Text {
            id: title
            anchors.left: parent.left
            anchors.leftMargin: root.width * 0.04
            anchors.top: parent.top
            anchors.topMargin: root.height * 0.05
            text: "Connect to Network"
            color: "#9b9b9b"
            font.pixelSize: 20 * fontFactor
        }
        Text {
            id: instrtxt
            width: root.width * 0.9
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 80 * scaleFactor
            text: page.contentString
            textFormat: Text.PlainText
            color: "#9b9b9b"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            id: imgRect
            width: root.width * 0.5 + root.width / 5
            height: root.height / 2.5
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: instrtxt.bottom
            anchors.topMargin: 22 * scaleFactor

            Image {
                anchors.fill: parent
                source: "qrc:///Icons/Network.png"
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignVCenter
            }
        }
        Text {
            id: instrtxt2
            width: root.width * 0.9
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: imgRect.bottom
            anchors.topMargin: 40 * scaleFactor
            text: page.contentString2
            textFormat: Text.PlainText
            color: "#9b9b9b"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        ImageButton {
            id: okBtn
            objectName: "okBtn"
            width: 170 * scaleFactor
            height: 42 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: root.width * 0.05
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.height * 0.05
            backgroundRect.color: "#095571"
            backgroundRect.radius: 7 * scaleFactor
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            text: "OK"
            onClicked: page.okBtnClicked()
        }
    }
}
