import QtQuick 2.6
import "qrc:///CustomControls"

// The page after the Wi-Fi settings went to the loudspeakers: how to read their CONNECT
// lights and what to do next. A loudspeaker that could not be given the settings is named
// above the buttons. Left only through its two buttons.
Item {
    id: wapResultRoot

    // The last report of loudspeakers that did not get the settings; empty when all did.
    property string report: ""

    readonly property string firstText: "The blue CONNECT light will stop blinking and turn solid once the loudspeaker is connected to your network. It may take a few minutes for all loudspeakers to connect.\n\nOnce connected, go back and rejoin your primary network in your device's Settings screen as network settings have been changed during this process.\n\nIf some or all speakers do not show a solid blue CONNECT light, see the troubleshooting below:"
    readonly property string secondText: "\n\n•   If the CONNECT lights on the speaker's turn completely off, then the Wi-Fi information may not be correct. Check the SSID and password for capitalization or extra spaces. The text needs to be exact.\n\n•   If one or more speakers CONNECT lights are still blinking, then they may not have been connected properly. This sometimes happens. Run the Wi-Fi Settings again for just for those speakers. Do not make any changes to speakers that have solid blue CONNECT lights — they are already connected."
    // The two blocks' size; smaller by one ratio when, at 18, they would run under the report
    // or the buttons (a short window): measured on unseen copies at the full size, so that the
    // shown blocks never feed back into their own size.
    readonly property real fullTextSize: 18 * fontFactor
    readonly property real textRoom: (reportText.visible ? reportText.y : againButton.y) - 12 * scaleFactor
                                     - (title.y + title.height + 25 * scaleFactor)
    readonly property real textSize: {
        var needed = firstProbe.contentHeight + secondProbe.contentHeight
        if (!(needed > textRoom) || !(textRoom > 0))
            return fullTextSize
        return Math.max(1, Math.floor(fullTextSize * textRoom / needed))
    }

    anchors.fill: parent

    Connections {
        target: appState
        function onWapProvisioningError(message) { wapResultRoot.report = message }
    }

    onVisibleChanged: {
        if (!visible)
            report = ""
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor
    }

    Item {
        id: textArea
        width: wapResultRoot.width
        height: childrenRect.height

        Text {
            id: title
            anchors.top: parent.top
            anchors.topMargin: wapResultRoot.height * 0.05
            anchors.left: parent.left
            anchors.leftMargin: wapResultRoot.width * 0.04
            text: "Connect to Network"
            color: "#a1a7ab"
            font.pixelSize: 20 * fontFactor
        }
        Text {
            id: firstBlock
            objectName: "firstBlock"
            width: wapResultRoot.width * 0.92
            anchors.top: title.bottom
            anchors.topMargin: 25 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: wapResultRoot.width * 0.05
            text: wapResultRoot.firstText
            color: "#a1a7ab"
            font.pixelSize: wapResultRoot.textSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }
        Text {
            id: secondBlock
            objectName: "secondBlock"
            width: wapResultRoot.width * 0.92
            anchors.top: firstBlock.bottom
            anchors.left: parent.left
            anchors.leftMargin: wapResultRoot.width * 0.05
            text: wapResultRoot.secondText
            color: "#a1a7ab"
            font.pixelSize: wapResultRoot.textSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }
    }

    Text {
        id: firstProbe
        visible: false
        width: secondBlock.width
        text: wapResultRoot.firstText
        font.pixelSize: wapResultRoot.fullTextSize
        wrapMode: Text.WordWrap
    }
    Text {
        id: secondProbe
        visible: false
        width: secondBlock.width
        text: wapResultRoot.secondText
        font.pixelSize: wapResultRoot.fullTextSize
        wrapMode: Text.WordWrap
    }

    Text {
        id: reportText
        objectName: "reportText"
        width: wapResultRoot.width * 0.92
        anchors.left: parent.left
        anchors.leftMargin: wapResultRoot.width * 0.05
        anchors.bottom: againButton.top
        anchors.bottomMargin: 12 * scaleFactor
        text: wapResultRoot.report
        textFormat: Text.PlainText
        color: "#ff776c"
        font.pixelSize: 16 * fontFactor
        wrapMode: Text.WordWrap
        visible: text !== ""
    }

    ImageButton {
        id: againButton
        objectName: "runAgainButton"
        width: 250 * scaleFactor
        height: 42 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: wapResultRoot.width * 0.04
        anchors.bottom: parent.bottom
        anchors.bottomMargin: wapResultRoot.height * 0.06
        backgroundRect.color: "#095571"
        backgroundRect.radius: 7 * scaleFactor
        text: "Run Wi-Fi Settings Again"
        onClicked: {
            if (foundSpeakers.count > 0) {
                wapDialog3.visible = false
                wapDialog.visible = true
            } else {
                wapOverlay.close()
                wapDialog3.visible = false
                onBoardingSpeakerOverlay.openAtFirstPage()
            }
        }
    }

    ImageButton {
        id: doneButton
        objectName: "doneButton"
        width: 200 * scaleFactor
        height: 42 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: wapResultRoot.width * 0.04
        anchors.bottom: parent.bottom
        anchors.bottomMargin: wapResultRoot.height * 0.06
        backgroundRect.color: "#095571"
        backgroundRect.radius: 7 * scaleFactor
        text: "Done"
        onClicked: {
            wapOverlay.close()
            wapDialog3.visible = false
            if (appSettings.showSpeakerOnBoarding && !appState.inMixerMode) {
                appSettings.showSpeakerOnBoarding = false
                if (lobbySystemListModel.currentSystemTypeIndex === 0)
                    onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
                else if (mixerModel.isDisconnected || mixerModel.inOfflineMode)
                    onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
            }
        }
    }
}
