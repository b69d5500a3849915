import QtQuick 2.6
import "qrc:///CustomControls"
import "qrc:///Popups"
import "qrc:///qml/controls"

// The external Wi-Fi network the loudspeakers are to join: name, pass phrase and security.
// "Set" stores them and, when loudspeakers are found, has the application state send them to
// every one. While it is shown the dialog keeps asking the network layer to look for a
// loudspeaker running its own access point, and withdraws that search when it is hidden.
Item {
    id: wapRoot

    // How often the access-point search is asked for again while the dialog is shown.
    property int apSearchIntervalMs: 5000
    // Why the last "Set" was refused; shown under the fields.
    property string refusal: ""
    // Whether this dialog has the access-point search running.
    property bool searching: false

    signal wiFiSettingsDone()
    signal wiFiSettingsCanceled()

    anchors.fill: parent

    function trimmed(text) {
        return text.replace(/^\s+|\s+$/g, "")
    }

    // `sent`: the loudspeakers were sent the network, and leave for it while the loudspeaker
    // networking starts afresh. The tour's first tip, about the loudspeakers found, is not
    // started over the empty list then: it stays due for the next switch to the loudspeakers.
    function continueAfterSet(sent) {
        if (lobbySystemListModel.currentSystemTypeIndex === 0) {
            wapDialog3.visible = true
        } else if (appSettings.showSpeakerOnBoarding && !appState.inMixerMode && !sent
                   && !mixerModel.isDisconnected && !mixerModel.inOfflineMode) {
            wapOverlay.close()
            appSettings.showSpeakerOnBoarding = false
            onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
        } else if ((mixerModel.isDisconnected || mixerModel.inOfflineMode) && !(foundSpeakers.count > 0)) {
            wapDialog3.visible = true
        } else {
            wapOverlay.close()
        }
    }

    // The choice is stored at once, so it stays also when the dialog is then closed.
    function chooseSecurity(code) {
        appSettings.securityType = code
        appState.wapSecurity = appSettings.securityType
    }

    function set() {
        var ssid = trimmed(nameField.text)
        var pwd = trimmed(pwdField.text)
        refusal = appState.provisioningRefusal(ssid, pwd, appSettings.securityType)
        if (refusal !== "")
            return
        appSettings.ssid = ssid
        appSettings.password = pwd
        appState.wapSSID = appSettings.ssid
        appState.wapPwd = appSettings.password
        appState.wapSecurity = appSettings.securityType
        appState.writeWapSettings(ssid, pwd)
        wapDialog3.report = ""
        var sent = foundSpeakers.count > 0
        if (sent) {
            searching = false
            appState.findAPModeSpeaker(false)
            appState.setWAP(true)
        }
        if (topMenubar.runIoNexaOnWap) {
            wiFiSettingsDone()
            topMenubar.runIoNexaOnWap = false
        }
        wapDialog.visible = false
        continueAfterSet(sent)
    }

    onVisibleChanged: {
        if (wapDialog.visible) {
            refusal = ""
            searching = true
            appState.findAPModeSpeaker(true)
            nameField.text = appSettings.ssid
            pwdField.text = appSettings.password
        } else if (searching) {
            // Nobody is looking for the loudspeaker's own network any more.
            searching = false
            appState.findAPModeSpeaker(false)
        }
    }

    Timer {
        id: apSearchTimer
        objectName: "apSearchTimer"
        interval: wapRoot.apSearchIntervalMs
        repeat: true
        running: wapDialog.visible
        onTriggered: appState.findAPModeSpeaker(true)
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor
    }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: wapRoot.height * 0.05
        anchors.left: parent.left
        anchors.leftMargin: wapRoot.width * 0.04
        text: "Connect to Network"
        color: "#9b9b9b"
        font.pixelSize: 20 * fontFactor
    }

    Text {
        id: subtitle
        anchors.top: parent.top
        anchors.topMargin: wapRoot.height * 0.056
        anchors.left: title.right
        anchors.leftMargin: wapRoot.height * 0.05
        text: "External Wi-Fi "
        color: "#9b9b9b"
        font.pixelSize: 16 * fontFactor
        visible: false
    }

    ImageButton {
        id: closeButton
        objectName: "wapCloseButton"
        width: 30 * scaleFactor
        height: 30 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: wapRoot.height * 0.04
        anchors.right: parent.right
        anchors.rightMargin: wapRoot.width * 0.035
        backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
        onClicked: {
            if (appSettings.showSpeakerOnBoarding && !appState.inMixerMode && !mixerModel.inDeviceView) {
                appSettings.showSpeakerOnBoarding = false
                onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
            }
            wapOverlay.close()
            wapRoot.wiFiSettingsCanceled()
        }
    }

    Text {
        id: instruction
        width: wapRoot.width * 0.9
        anchors.top: subtitle.bottom
        anchors.topMargin: wapRoot.height * 0.05
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Enter the details of your Wi-Fi network."
        color: "#9b9b9b"
        font.pixelSize: 16 * fontFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Item {
        id: nameBlock
        width: wapRoot.width * 0.9
        height: nameLabel.height + nameField.height + nameLine.height + 35 * scaleFactor
        anchors.top: instruction.bottom
        anchors.topMargin: wapRoot.width * 0.03
        anchors.left: parent.left
        anchors.leftMargin: wapRoot.width * 0.045

        Text {
            id: nameLabel
            height: 30 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            text: "Network Name"
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
        }
        TextInput {
            id: nameField
            objectName: "ssidField"
            width: parent.width
            height: 30 * scaleFactor
            anchors.top: nameLabel.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            color: "#FFFFFF"
            font.pixelSize: 16 * fontFactor
            clip: true
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhNoAutoUppercase
            selectByMouse: true
            // Tab goes on to the pass phrase, and back from it here.
            KeyNavigation.tab: pwdField
            KeyNavigation.backtab: pwdField
        }
        Hairline {
            id: nameLine
            width: parent.width
            height: 1
            anchors.top: nameField.bottom
            anchors.topMargin: 10 * scaleFactor
            color: "#FFFFFF"
        }
    }

    Item {
        id: pwdBlock
        width: wapRoot.width * 0.9
        height: pwdLabel.height + pwdField.height + pwdLine.height + 30 * scaleFactor
        anchors.top: nameBlock.bottom
        anchors.topMargin: wapRoot.width * 0.04
        anchors.left: parent.left
        anchors.leftMargin: wapRoot.width * 0.045

        Text {
            id: pwdLabel
            height: 30 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            text: "Password"
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
        }
        TextInput {
            id: pwdField
            objectName: "pwdField"
            width: parent.width
            height: 30 * scaleFactor
            anchors.top: pwdLabel.bottom
            anchors.topMargin: 12 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            color: "#FFFFFF"
            font.pixelSize: 16 * fontFactor
            clip: true
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhNoAutoUppercase
            echoMode: appState.showPwd ? TextInput.Normal : TextInput.Password
            passwordCharacter: "*"
            passwordMaskDelay: 2000
            selectByMouse: true
            KeyNavigation.tab: nameField
            KeyNavigation.backtab: nameField
        }
        // On the label's line, at the field's right end: a square check box of the field's own,
        // apart from the round security choices below.
        CustomCheckBox {
            id: showPasswordBox
            objectName: "showPasswordItem"
            width: bgCheckBx.width + 8 * qResolution.visibleRatio + checkText.implicitWidth
            height: pwdLabel.height
            anchors.top: parent.top
            anchors.right: parent.right
            bgCheckBx.radius: 3 * qResolution.visibleRatio
            txt: "Show Password"
            txtColor: "#9b9b9b"
            isChecked: appState.showPwd
            onCheckClicked: appState.showPwd = !appState.showPwd
        }
        Hairline {
            id: pwdLine
            width: parent.width
            height: 1
            anchors.top: pwdField.bottom
            anchors.topMargin: 5 * scaleFactor
            color: "#FFFFFF"
        }
    }

    Item {
        id: securityRow
        objectName: "securityRow"

        readonly property real u: width * 0.25
        readonly property real r: wapRoot.height * 0.06

        width: wapRoot.width * 0.9
        height: wapRoot.height * 0.13
        anchors.top: pwdBlock.bottom
        anchors.topMargin: wapRoot.width * 0.005
        anchors.left: parent.left
        anchors.leftMargin: wapRoot.width * 0.045

        // The label as wide as its text is drawn, whatever the font, and the help button a fixed
        // gap after it; the block grows where the two need more than its share of the row.
        Item {
            id: securityLabelBlock
            x: 2 * scaleFactor
            width: Math.max(securityRow.u * 0.8, helpButton.x + helpButton.width + 7 * scaleFactor)
            height: securityRow.r

            Text {
                id: securityLabel
                objectName: "securityLabel"
                height: parent.height
                text: "SECURITY"
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                verticalAlignment: Text.AlignVCenter
            }
            ImageButton {
                id: helpButton
                objectName: "helpButton"
                width: 30 * scaleFactor
                height: 30 * scaleFactor
                anchors.left: securityLabel.right
                anchors.leftMargin: 7 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                backgroundImage.source: "qrc:///Icons/Icon_Help.png"
                onClicked: helpPropmt.open()
            }
        }
        // Security coding: "WPA2(Default)" 2, "WEP" 1, "None" 0.
        Item {
            id: wpaSlot
            anchors.left: securityLabelBlock.right
            width: securityRow.u
            height: securityRow.r
            CheckedItem {
                objectName: "security2"
                txt: "WPA2(Default)"
                isChecked: appSettings.securityType === 2
                onItemClicked: wapRoot.chooseSecurity(2)
            }
        }
        Item {
            id: wepSlot
            anchors.left: wpaSlot.right
            width: securityRow.u * 0.6
            height: securityRow.r
            CheckedItem {
                objectName: "security1"
                txt: "WEP"
                isChecked: appSettings.securityType === 1
                onItemClicked: wapRoot.chooseSecurity(1)
            }
        }
        Item {
            anchors.left: wepSlot.right
            width: securityRow.u * 0.6
            height: securityRow.r
            CheckedItem {
                objectName: "security0"
                txt: "None"
                isChecked: appSettings.securityType === 0
                onItemClicked: wapRoot.chooseSecurity(0)
            }
        }
    }

    // Why Set refused, from under the security choices down to above "Set": a text that needs
    // more lines there than the font draws at its size is drawn smaller.
    Text {
        id: refusalText
        objectName: "refusalText"
        width: wapRoot.width * 0.9
        height: setButton.y - y - 10 * scaleFactor
        anchors.top: securityRow.top
        anchors.topMargin: securityRow.r + 8 * scaleFactor
        anchors.left: securityRow.left
        text: wapRoot.refusal
        textFormat: Text.PlainText
        color: "#ff776c"
        font.pixelSize: 16 * fontFactor
        fontSizeMode: Text.Fit
        minimumPixelSize: 10 * fontFactor
        wrapMode: Text.WordWrap
        visible: text !== ""
    }

    ImageButton {
        id: setButton
        objectName: "setButton"
        width: 170 * scaleFactor
        height: 42 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: wapRoot.width * 0.05
        anchors.bottom: parent.bottom
        anchors.bottomMargin: wapRoot.height * 0.05
        enabled: nameField.text !== ""
        backgroundRect.color: enabled ? "#095571" : "#9b9b9b"
        backgroundRect.radius: 7 * scaleFactor
        text: "Set"
        onClicked: wapRoot.set()
    }

    HelpPromptPopup {
        id: helpPropmt
        objectName: "helpPropmt"
        dim: false
        width: wapRoot.width / 1.4
        height: wapRoot.height / 2.5
        x: wapRoot.width / 6.8
        y: wapRoot.height / 3
        helpMessage: "Wi-Fi Security \n\nPlease check your Wi-Fi router or ask your network administrator."
        okString: "OK"
        onOkBtnClicked: helpPropmt.close()
    }
}
