import QtQuick 2.6
import "qrc:///CustomControls"

// The four pages that bring the loudspeakers onto an external Wi-Fi network before the Wi-Fi
// settings ask for it. The page is the state ("Page1" to "Page4"); the holder turns the
// button signals into page changes. While the loudspeaker onboarding is pending there is no
// close icon: the guide is left only towards the Wi-Fi settings.
Item {
    id: rootItem

    signal nextBtnClicked()
    signal previousBTnClicked()
    signal skipBtnClicked()

    anchors.fill: parent
    state: "Page1"
    states: [
        State {
            name: "Page1"
            PropertyChanges {
                target: instrtxt
                text: "In order to control your Velk Tarn loudspeakers with the Ombrel application you will need to connect them to an external Wi-Fi Network.\nYou will need the SSID and password for your Wi-Fi network before you begin.\n\n When you are ready press NEXT."
                verticalAlignment: Text.AlignVCenter
            }
            AnchorChanges {
                target: instrtxt
                anchors.verticalCenter: root.verticalCenter
            }
        },
        State {
            name: "Page2"
            PropertyChanges {
                target: instrtxt
                text: "First connect your Velk Tarn loudspeakers to power and turn them on.\nPress and hold the CONNECT buttons on the back of each loudspeaker."
                verticalAlignment: Text.AlignTop
                anchors.topMargin: 20 * scaleFactor
            }
            AnchorChanges {
                target: instrtxt
                anchors.top: title2.bottom
            }
        },
        State {
            name: "Page3"
            PropertyChanges {
                target: instrtxt
                text: "Go to your device Wi-Fi Setup, choose any of the Wi-Fi networks\n labelled \"Tarn\", connect and return to the Ombrel application.\nOnce you are connected, return to this application."
                verticalAlignment: Text.AlignTop
                anchors.topMargin: 25 * scaleFactor
            }
            AnchorChanges {
                target: instrtxt
                anchors.top: title2.bottom
            }
        },
        State {
            name: "Page4"
            PropertyChanges {
                target: instrtxt
                text: "Now enter the information about the External Wi-Fi Network\n that you want to connect to your Velk Tarn loudspeakers."
                verticalAlignment: Text.AlignVCenter
            }
            AnchorChanges {
                target: instrtxt
                anchors.verticalCenter: root.verticalCenter
            }
        }
    ]

    Rectangle {
        id: root
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor
    }

    Text {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.topMargin: rootItem.height * 0.05
        anchors.left: parent.left
        anchors.leftMargin: rootItem.width * 0.04
        text: "Connect to Network"
        color: "#9b9b9b"
        font.pixelSize: 20 * fontFactor
    }

    Text {
        id: title2
        anchors.top: parent.top
        anchors.topMargin: rootItem.height * 0.056
        anchors.left: title.right
        anchors.leftMargin: rootItem.height * 0.05
        text: "Loudspeakers Only"
        color: "#9b9b9b"
        font.pixelSize: 16 * fontFactor
    }

    ImageButton {
        id: closeButton
        objectName: "closeButton"
        width: 30 * scaleFactor
        height: 30 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: rootItem.height * 0.04
        anchors.right: parent.right
        anchors.rightMargin: rootItem.width * 0.035
        backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
        visible: !appSettings.showSpeakerOnBoarding
        onClicked: {
            onBoardingSpeakerOverlay.close()
            rootItem.visible = false
        }
    }

    Text {
        id: instrtxt
        objectName: "instrtxt"
        width: rootItem.width * 0.9
        anchors.horizontalCenter: root.horizontalCenter
        color: "#9b9b9b"
        font.pixelSize: 18 * fontFactor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        id: connectItem
        objectName: "connectItem"
        width: rootItem.width * 0.5 + rootItem.width * 0.25
        height: rootItem.height * 0.5 + 35 * scaleFactor
        anchors.top: parent.top
        // Below the instruction's last line, however many lines the font needs for it.
        anchors.topMargin: Math.max(130 * scaleFactor, instrtxt.y + instrtxt.contentHeight + 10 * scaleFactor)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: rootItem.state === "Page2"

        Rectangle {
            id: blueCircle
            objectName: "blueLight"
            width: 12 * scaleFactor
            height: width
            radius: width / 2
            anchors.top: parent.top
            anchors.topMargin: 5 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#6BB5ED"
        }
        Rectangle {
            id: grayCircle
            width: 40 * scaleFactor
            height: width
            radius: width / 2
            anchors.top: blueCircle.bottom
            anchors.topMargin: 13 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"
            border.width: 3 * scaleFactor
            border.color: "#9b9b9b"
        }
        Text {
            id: connectText
            width: connectItem.width * 0.9
            anchors.top: grayCircle.bottom
            anchors.topMargin: 10 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: "CONNECT"
            color: "#9b9b9b"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Image {
            id: handImg
            width: 80 * scaleFactor
            height: 80 * scaleFactor
            anchors.top: connectText.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:///Icons/Hand_with_Clock.svg"
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: displayText
            width: connectItem.width * 0.9
            anchors.top: handImg.bottom
            anchors.topMargin: 17 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: "The blue lights will start flashing slowly. Once the lights are all\n flashing, press next."
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    Item {
        id: networkItem
        objectName: "networkItem"
        width: rootItem.width * 0.5 + rootItem.width / 5
        height: rootItem.height * 0.5
        anchors.top: title.bottom
        anchors.topMargin: 100 * scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        visible: rootItem.state === "Page3"

        Image {
            id: spkNetworKImg
            anchors.fill: parent
            anchors.topMargin: 15 * scaleFactor
            source: "qrc:///Icons/Tarn_Network.png"
            fillMode: Image.Stretch
        }
    }

    ImageButton {
        id: nextBtn
        objectName: "nextBtn"
        width: 170 * scaleFactor
        height: 42 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: rootItem.width * 0.05
        anchors.bottom: parent.bottom
        anchors.bottomMargin: rootItem.height * 0.05
        backgroundRect.color: "#095571"
        backgroundRect.radius: 7 * scaleFactor
        text: "Next"
        onClicked: rootItem.nextBtnClicked()
    }

    ImageButton {
        id: skipBtn
        objectName: "skipBtn"
        width: 140 * scaleFactor
        height: 42 * scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: rootItem.height * 0.05
        backgroundRect.color: "transparent"
        backgroundRect.radius: 7 * scaleFactor
        text: "Skip"
        visible: rootItem.state !== "Page4"
        onClicked: rootItem.skipBtnClicked()
    }

    ImageButton {
        id: previousBtn
        objectName: "previousBtn"
        width: 170 * scaleFactor
        height: 42 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: rootItem.width * 0.05
        anchors.bottom: parent.bottom
        anchors.bottomMargin: rootItem.height * 0.05
        backgroundRect.color: "transparent"
        backgroundRect.radius: 7 * scaleFactor
        text: "Previous"
        visible: rootItem.state !== "Page1"
        onClicked: rootItem.previousBTnClicked()
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected !== true || appState.inMixerMode !== true
                    || onBoardingSpeakerOverlay.visible !== true)
                return
            onBoardingSpeakerOverlay.close()
            rootItem.visible = false
            rootItem.state = "Page1"
        }
    }
}
