import QtQuick 2.6
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"

// Two pages of instructions for joining an external Wi-Fi network through the mixer: join the
// mixer's own network first ("Page1"), then choose the external one ("Page2"). The buttons only
// report themselves; the host switches the page and decides what they do.
Item {
    id: rootItem

    signal nextBtnClicked()
    signal skipBtnClicked()
    signal previousBTnClicked()

    anchors.fill: parent
    state: "Page1"

    states: [
        State {
            name: "Page1"
            PropertyChanges {
                target: instrtxt
                text: "In order to connect to an External Wi-Fi network, you will have \n"
                      + " to connect to the internal Belvane RIVO Mixer Wi-Fi first. \n"
                      + "\n"
                      + " Make sure you are connected to the mixer's internal Wi-Fi and \n"
                      + "    press next."
            }
        },
        State {
            name: "Page2"
            PropertyChanges {
                target: instrtxt
                text: "Now, choose an External Wi-Fi Network \n"
                      + " that you want to connect your Ombrel. "
            }
        }
    ]

    Rectangle {
        id: root
        objectName: "panel"
        anchors.fill: parent
        anchors.leftMargin: rootItem.width / 5.5
        anchors.rightMargin: rootItem.width / 5.5
        anchors.topMargin: 0.25 * rootItem.height
        anchors.bottomMargin: 0.25 * rootItem.height
        color: "#000000"
        radius: 10 * scaleFactor

        Text {
            id: title
            objectName: "title"
            text: "Connect to Network"
            color: "#9b9b9b"
            font.pixelSize: 20 * fontFactor
            anchors.top: parent.top
            anchors.topMargin: 0.05 * root.height
            anchors.left: parent.left
            anchors.leftMargin: 0.04 * root.width
        }

        Text {
            id: title2
            objectName: "title2"
            text: "Loudspeakers Only"
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
            anchors.top: parent.top
            anchors.topMargin: 0.056 * root.height
            anchors.left: title.right
            anchors.leftMargin: 0.05 * root.height
        }

        ImageButton {
            id: closeButton
            objectName: "closeButton"
            width: 30 * scaleFactor
            height: 30 * scaleFactor
            backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
            anchors.top: parent.top
            anchors.topMargin: 0.04 * root.height
            anchors.right: parent.right
            anchors.rightMargin: 0.035 * root.width
            onClicked: wifiSettingInfoOverlay.close()
        }

        Text {
            id: instrtxt
            objectName: "instrtxt"
            textFormat: Text.PlainText
            color: "#9b9b9b"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            width: 0.9 * root.width
            anchors.centerIn: parent
        }

        ImageButton {
            id: submitBtn
            objectName: "submitBtn"
            width: 170 * scaleFactor
            height: 42 * scaleFactor
            text: "Next"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            backgroundRect.color: "#095571"
            backgroundRect.radius: 7 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 0.05 * root.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.05 * root.height
            onClicked: rootItem.nextBtnClicked()
        }

        ImageButton {
            id: skipBtn
            objectName: "skipBtn"
            width: 140 * scaleFactor
            height: 42 * scaleFactor
            text: "Skip"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            backgroundRect.color: "transparent"
            backgroundRect.radius: 7 * scaleFactor
            visible: rootItem.state !== "Page2"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.05 * root.height
            onClicked: rootItem.skipBtnClicked()
        }

        ImageButton {
            id: previousBtn
            objectName: "previousBtn"
            width: 170 * scaleFactor
            height: 42 * scaleFactor
            text: "Previous"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            backgroundRect.color: "transparent"
            backgroundRect.radius: 7 * scaleFactor
            visible: rootItem.state === "Page2"
            anchors.left: parent.left
            anchors.leftMargin: 0.05 * root.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.05 * root.height
            onClicked: rootItem.previousBTnClicked()
        }
    }
}
