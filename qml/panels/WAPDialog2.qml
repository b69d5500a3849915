import QtQuick 2.6
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///CustomControls"
import "qrc:///Popups"

// The second page of the older loudspeaker Wi-Fi set-up: how to prepare the loudspeakers, a
// choice of single or group provisioning, and SUBMIT, which sends the application state's
// Wi-Fi network to every found loudspeaker and shows the final page. The host holds it as
// `wapDialog2`, beside the first page `wapDialog` and the final page `wapDialog3`.
Item {
    id: rootItem

    property bool groupProv: true
    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.7

    anchors.fill: parent

    Rectangle {
        id: root
        objectName: "provisioningPanel"
        anchors.fill: parent
        anchors.margins: parent.width / 5
        radius: 10 * scaleFactor
        color: "#000000"

        onVisibleChanged: {
            if (wapDialog.visible)
                appState.findAPModeSpeaker(true)
        }

        Text {
            id: title
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.05
            anchors.horizontalCenter: parent.horizontalCenter
            text: "SPEAKER PROVISIONING"
            color: "#FFFFFF"
            font.pixelSize: 20 * fontFactor
        }

        Text {
            id: instrtxt
            objectName: "instrtxt"
            width: parent.width * 0.9
            anchors.top: title.bottom
            anchors.topMargin: parent.height * 0.03
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            color: "#FFFFFF"
            font.pixelSize: 16 * fontFactor
            text: "Provisioning is the process of setting the speaker(s) internal wireless connection information. This can be done for a SINGLE speaker or for a GROUP of speakers.\n"
                  + "\n"
                  + "1) Press and hold the CONNECT button(s) for all speakers that you wish to provision untill the blue light above the button starts to blink.\n"
                  + "2) Set your device's wireless connection to the SINGLE speaker or to one of the speakers in the GROUP. That speaker's CONNECT light should stop blinking.\n"
                  + "3) Select SINGLE or GROUP.\n"
                  + "4) Press SUBMIT (button will not enable if speakers have not been found.)"
        }

        Item {
            id: provisioningBox

            property real itmwidth: width * 0.25

            width: parent.width * 0.9
            height: parent.height * 0.13
            anchors.top: instrtxt.bottom
            anchors.topMargin: parent.height * 0.09
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.045

            Text {
                id: provisioningLabel
                width: parent.itmwidth * 0.6
                height: parent.height
                anchors.left: parent.left
                anchors.leftMargin: 2 * scaleFactor
                verticalAlignment: Text.AlignVCenter
                text: "PROVISIONING TYPE"
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
            }

            CheckedItem {
                id: singleBtn
                objectName: "singleBtn"
                width: root.width * 0.35
                height: rootItem.boxHeight
                anchors.right: groupBtn.left
                anchors.rightMargin: parent.height * 0.15
                anchors.verticalCenter: parent.verticalCenter
                txt: "Single"
                isChecked: rootItem.groupProv === false
                onItemClicked: rootItem.groupProv = false
            }

            CheckedItem {
                id: groupBtn
                objectName: "groupBtn"
                width: root.width * 0.35
                height: rootItem.boxHeight
                anchors.right: parent.right
                anchors.rightMargin: parent.height * 0.15
                anchors.verticalCenter: parent.verticalCenter
                txt: "Group"
                isChecked: rootItem.groupProv === true
                onItemClicked: rootItem.groupProv = true
            }
        }

        ImageButton {
            id: submitBtn
            objectName: "submitBtn"
            width: 170 * scaleFactor
            height: 42 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: parent.width * 0.05
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.06
            enabled: foundSpeakers.count > 0
            backgroundRect.color: foundSpeakers.count > 0 ? "#095571" : "#9b9b9b"
            backgroundRect.radius: 7 * scaleFactor
            buttonText.text: "SUBMIT"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: {
                if (foundSpeakers.count > 0) {
                    appState.setWAP(rootItem.groupProv)
                    wapDialog3.visible = true
                }
            }
        }

        ImageButton {
            id: cancelBtn
            objectName: "cancelBtn"
            width: 170 * scaleFactor
            height: 42 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.05
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.06
            backgroundRect.color: "#095571"
            backgroundRect.radius: 7 * scaleFactor
            buttonText.text: "Previous"
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: {
                wapDialog2.visible = false
                wapDialog.visible = true
            }
        }
    }
}
