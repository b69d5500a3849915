import QtQuick 2.6
import QtQuick.Controls 1.4 as C1
import "qrc:///CustomControls"

// The Wi-Fi latency test of the found loudspeakers: each loudspeaker's median and largest
// response time with a quality word, and the same for the system as a whole. The loudspeaker
// system model measures; this page starts, stops and clears its test and shows the results.
Item {
    id: wifiDiagRootItem

    property bool inDiagTest: speakersModel.inDiag
    property var systemInfo: speakersModel.systemDiagnostics
    property bool hasSystem: systemInfo !== undefined && systemInfo !== null && systemInfo.speaker.length > 0

    onInDiagTestChanged: startBtn.text = inDiagTest ? "STOP" : "START"

    Rectangle {
        id: root
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor

        onVisibleChanged: {
            if (visible)
                speakersModel.clearDiagMsgs()
        }
    }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: wifiDiagRootItem.width * 0.03
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        text: "Wi-Fi Diagnostics"
        color: "white"
        font.pixelSize: 20 * fontFactor
    }

    ImageButton {
        id: closeButton
        objectName: "diagCloseButton"
        width: 30 * scaleFactor
        height: 30 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: wifiDiagRootItem.height * 0.02
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.02
        backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
        onClicked: {
            wifiDiagOverlay.close()
            if (speakersModel.inDiag)
                speakersModel.stopDiags()
        }
    }

    ImageButton {
        id: startBtn
        objectName: "startBtn"
        width: 170 * scaleFactor
        height: 42 * scaleFactor
        anchors.top: title.bottom
        anchors.topMargin: wifiDiagRootItem.height * 0.05
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        backgroundRect.color: "#095571"
        backgroundRect.radius: 7 * scaleFactor
        buttonText.color: "#FFFFFF"
        buttonText.font.pixelSize: 16 * fontFactor
        text: "START"
        onClicked: {
            if (speakersModel.inDiag) {
                speakersModel.stopDiags()
                text = "START"
            } else {
                speakersModel.runDiags()
                text = speakersModel.inDiag ? "STOP" : "START"
            }
        }
    }

    Item {
        id: diagprogress
        objectName: "diagprogress"
        height: 31.5 * scaleFactor
        anchors.verticalCenter: startBtn.verticalCenter
        anchors.left: startBtn.right
        anchors.leftMargin: wifiDiagRootItem.width * 0.07
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.width * 0.07
        visible: speakersModel.inDiag

        Text {
            id: diagProgTxt
            height: parent.height
            text: " Running Test"
            color: "white"
            font.pixelSize: 16 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        C1.ProgressBar {
            height: parent.height * 0.5
            anchors.left: diagProgTxt.right
            anchors.leftMargin: diagprogress.width * 0.02
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // Its animation runs only while the bar is shown: hidden, it would wake the
            // application some sixty times a second.
            indeterminate: visible
        }
    }

    // Why the last test ended without measuring (no loudspeaker, no network).
    Text {
        id: noticeText
        objectName: "diagNotice"
        anchors.verticalCenter: startBtn.verticalCenter
        anchors.left: startBtn.right
        anchors.leftMargin: wifiDiagRootItem.width * 0.07
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.width * 0.07
        text: speakersModel.diagNotice
        textFormat: Text.PlainText
        color: "#ff776c"
        font.pixelSize: 16 * fontFactor
        wrapMode: Text.WordWrap
        visible: !speakersModel.inDiag && text !== ""
    }

    Item {
        id: listHeader
        height: 47.25 * scaleFactor
        anchors.top: diagprogress.bottom
        anchors.topMargin: 18.9 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.08

        Row {
            x: 3 * scaleFactor
            width: parent.width
            height: parent.height * 0.9
            spacing: 10

            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Component"
                color: "white"
                font.pixelSize: 16 * fontFactor
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
            Text {
                width: listHeader.width * 0.25
                text: "Median\nResponse(s)"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                width: listHeader.width * 0.25
                text: "Message Latency\n Max(s)"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Quality"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Hairline {
        id: line1
        height: 1
        anchors.top: listHeader.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.07
        color: "#9b9b9b"
    }

    ListView {
        id: idDiagMessages
        objectName: "idDiagMessages"
        height: contentHeight + 4
        anchors.top: line1.bottom
        anchors.topMargin: wifiDiagRootItem.height * 0.01
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.08
        clip: true
        interactive: false
        model: speakersModel.diagMsgs

        delegate: Item {
            id: idTextMessage

            property var entry: modelData
            property bool hasItem: entry !== undefined && entry !== null

            width: idDiagMessages.width
            height: hasItem ? idTextSpeaker.height + 10 * scaleFactor : 0

            Row {
                x: 3 * scaleFactor
                width: parent.width
                spacing: 10

                Text {
                    id: idTextSpeaker
                    objectName: "diagSpeaker"
                    width: idDiagMessages.width * 0.25
                    text: idTextMessage.hasItem ? idTextMessage.entry.speaker + " Loudspeaker" : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    // A long name takes a second line instead of being cut.
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "diagMedian"
                    width: idDiagMessages.width * 0.25
                    text: idTextMessage.hasItem ? "" + idTextMessage.entry.median : ""
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "diagMax"
                    width: idDiagMessages.width * 0.25
                    text: idTextMessage.hasItem ? "" + idTextMessage.entry.lmax : ""
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "diagQuality"
                    width: idDiagMessages.width * 0.25
                    text: idTextMessage.hasItem ? idTextMessage.entry.quality : ""
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    Hairline {
        id: line2
        height: 1
        anchors.top: idDiagMessages.bottom
        anchors.topMargin: 18.9 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.07
        color: "#9b9b9b"
    }

    Item {
        id: systemOverall
        objectName: "systemOverall"
        height: 23.63 * scaleFactor
        anchors.top: line2.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: wifiDiagRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: wifiDiagRootItem.height * 0.08

        Row {
            x: 3 * scaleFactor
            width: parent.width
            height: parent.height
            spacing: 10

            Text {
                width: systemOverall.width * 0.25
                text: "System Overall"
                color: "white"
                font.pixelSize: 16 * fontFactor
            }
            Text {
                objectName: "systemMedian"
                width: systemOverall.width * 0.25
                text: wifiDiagRootItem.hasSystem ? "" + wifiDiagRootItem.systemInfo.median : ""
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                objectName: "systemMax"
                width: systemOverall.width * 0.25
                text: wifiDiagRootItem.hasSystem ? "" + wifiDiagRootItem.systemInfo.lmax : ""
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                objectName: "systemQuality"
                width: systemOverall.width * 0.25
                text: wifiDiagRootItem.hasSystem ? wifiDiagRootItem.systemInfo.quality : ""
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
        }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected === true && appState.inMixerMode === true
                    && wifiDiagOverlay.visible == true) {
                wifiDiagOverlay.close()
                wifiDiagRootItem.visible = false
            }
        }
    }
}
