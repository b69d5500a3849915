import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///CustomControls"

// The loudspeaker firmware page: fetch the newest image from the store, see what every listed
// loudspeaker runs and what is available, tick loudspeakers and update them, with a progress
// bar per loudspeaker and a busy screen while the update runs. The firmware service does the
// work; the page shows its state and hands it the user's choices. Opening the page while an
// update is being transferred leaves that update alone.
Item {
    id: firmwareSpkRootItem

    // The service's status, taken on each of its changes rather than bound: the page's reaction
    // to a retry status sets the service's status again from within that change.
    property int progState: TarnFirmware.None
    property int checkBtnCount: tarnFirmware.checkCount
    property string storedVersion: tarnFirmware.storedVersion === "" ? "None" : tarnFirmware.storedVersion
    property int numFound: foundSpeakers.count
    property string msg: ""

    anchors.fill: parent

    Component.onCompleted: {
        if (tarnFirmware)
            progState = tarnFirmware.status
    }

    onVisibleChanged: {
        if (!visible)
            return
        // A running transfer must end by itself: starting afresh would cut the loudspeakers
        // off in the middle of their update.
        if (tarnFirmware.showBusyIndicator)
            return
        tarnFirmware.clear()
        tarnFirmware.readFirmwareSettings()
    }

    onProgStateChanged: {
        if (progState === TarnFirmware.None || progState === TarnFirmware.Cancelled) {
            updateBtn.text = "UPDATE"
            speakersModel.changeSubscriptions(true)
        } else if (progState === TarnFirmware.RetryDownload || progState === TarnFirmware.RetryUpload) {
            tarnFirmware.status = TarnFirmware.None
        }
    }

    Connections {
        target: tarnFirmware
        function onStatusChanged() { firmwareSpkRootItem.progState = tarnFirmware.status }
        function onMessage(message) { firmwareSpkRootItem.msg = message }
        function onShowMessage(showMessage) { instrTxt.visible = showMessage }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected === true && appState.inMixerMode === true
                    && spkFirmwareOverlay.visible) {
                spkFirmwareOverlay.close()
                firmwareSpkRootItem.visible = false
            }
        }
    }

    Rectangle {
        id: root
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor
    }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: firmwareSpkRootItem.width * 0.03
        anchors.left: parent.left
        anchors.leftMargin: firmwareSpkRootItem.width * 0.03
        text: "Firmware Updates"
        color: "white"
        font.pixelSize: 20 * fontFactor
    }

    ImageButton {
        id: closeButton
        objectName: "firmwareCloseButton"
        width: 30 * scaleFactor
        height: 30 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: firmwareSpkRootItem.height * 0.02
        anchors.right: parent.right
        anchors.rightMargin: firmwareSpkRootItem.height * 0.02
        backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
        onClicked: {
            tarnFirmware.clearFirmwareList()
            spkFirmwareOverlay.close()
            if (speakersModel.inDiag)
                speakersModel.stopDiags()
        }
    }

    Item {
        id: internetHeader
        width: line1.width
        height: 170 * scaleFactor
        anchors.left: line1.left
        anchors.top: title.bottom
        anchors.topMargin: 20 * scaleFactor

        Text {
            id: internetTxt
            width: parent.width
            height: 25 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 5 * scaleFactor
            text: "Make sure your Wi-Fi has internet access before checking for updates."
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
        }

        ImageButton {
            id: checkFrmBtn
            objectName: "checkFrmBtn"
            width: internetHeader.width / 3.5
            height: 45 * scaleFactor
            anchors.left: parent.left
            anchors.top: internetTxt.bottom
            anchors.topMargin: 5 * scaleFactor
            visible: firmwareSpkRootItem.progState !== TarnFirmware.Upload
            backgroundRect.color: "#095571"
            backgroundRect.radius: 10 * scaleFactor
            buttonText.color: down ? "#9b9b9b" : "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            text: "Check Internet for Updates"
            onClicked: {
                tarnFirmware.clearMessages()
                tarnFirmware.checkForCurrentFirmware()
            }
        }

        Text {
            id: instrTxt
            objectName: "firmwareMessage"
            // At most 0.8 of the header, and never past the page's edge beside the button.
            width: Math.min(internetHeader.width * 0.8, internetHeader.width - checkFrmBtn.width - 20 * scaleFactor)
            height: checkFrmBtn.height
            anchors.left: checkFrmBtn.right
            anchors.leftMargin: 20 * scaleFactor
            anchors.top: internetTxt.bottom
            anchors.topMargin: 18 * scaleFactor
            text: firmwareSpkRootItem.msg
            textFormat: Text.PlainText
            color: "White"
            font.pixelSize: 18 * fontFactor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            id: cldTxt
            width: internetHeader.width / 3
            height: 25 * scaleFactor
            anchors.left: parent.left
            anchors.top: checkFrmBtn.bottom
            anchors.topMargin: 15 * scaleFactor
            text: "Current downloaded version:"
            color: "white"
            font.pixelSize: 16 * fontFactor
        }

        Text {
            id: versionTxt
            objectName: "versionTxt"
            width: internetHeader.width / 3
            height: 25 * scaleFactor
            anchors.left: parent.left
            anchors.top: cldTxt.bottom
            text: "Tarn:               " + firmwareSpkRootItem.storedVersion
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16 * fontFactor
        }
    }

    Hairline {
        id: line1
        height: 1
        anchors.top: internetHeader.bottom
        anchors.topMargin: 35 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: firmwareSpkRootItem.width * 0.03
        anchors.right: parent.right
        anchors.rightMargin: firmwareSpkRootItem.width * 0.03
        color: "#9b9b9b"
    }

    Item {
        id: listHeader
        height: 47.25 * scaleFactor
        anchors.top: line1.bottom
        anchors.topMargin: 15 * scaleFactor
        anchors.left: line1.left
        anchors.right: line1.right

        Row {
            x: 3 * scaleFactor
            width: parent.width
            height: parent.height * 0.9

            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Component"
                color: "white"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Version\nInstalled"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Current Available\nVersion"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            Text {
                width: listHeader.width * 0.25
                height: parent.height
                text: "Update"
                color: "white"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Hairline {
        id: line2
        height: 1
        anchors.top: listHeader.bottom
        anchors.topMargin: 7 * scaleFactor
        anchors.left: line1.left
        anchors.right: line1.right
        color: "#9b9b9b"
    }

    ListView {
        id: idDevices
        objectName: "idDevices"
        // From the model's own count: the view counts its rows only once it has room for them.
        readonly property int rows: tarnFirmware.tarnDevices ? tarnFirmware.tarnDevices.count : 0
        height: Math.min(200 * scaleFactor, rows * 30 * scaleFactor + (rows - 1) * spacing + 4 * scaleFactor)
        anchors.top: line2.bottom
        anchors.topMargin: firmwareSpkRootItem.height * 0.02
        anchors.left: line1.left
        anchors.right: line1.right
        clip: true
        spacing: 20 * scaleFactor
        model: tarnFirmware.tarnDevices

        // The rows read the roles by name: the list has a role called "model" (the product).
        delegate: Item {
            id: deviceRow
            objectName: "firmwareRow" + index

            width: idDevices.width
            height: 30 * scaleFactor

            Row {
                x: 3 * scaleFactor
                width: parent.width
                height: parent.height

                Text {
                    width: deviceRow.width * 0.25
                    height: parent.height
                    text: "Velk " + name
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    objectName: "installedVersion"
                    width: deviceRow.width * 0.25
                    height: parent.height
                    text: fwStoredVersion
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    width: deviceRow.width * 0.25
                    height: parent.height
                    text: fwCloudVersion
                    textFormat: Text.PlainText
                    color: spkFwCldVersionTxtColor ? "#9b9b9b" : "white"
                    font.pixelSize: 16 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Item {
                    width: deviceRow.width * 0.25
                    height: parent.height

                    Text {
                        objectName: "updateState"
                        anchors.fill: parent
                        text: spkFirmStatus === TarnFirmware.UpTodate ? "up to date"
                            : spkFirmStatus === TarnFirmware.FailedToUpdate ? "Update Failed" : ""
                        visible: text !== ""
                        color: "white"
                        font.pixelSize: 16 * fontFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }

                    CustomCheckBox {
                        id: checkBtn
                        objectName: "checkBtn"
                        width: 25 * scaleFactor
                        height: 25 * scaleFactor
                        x: 3 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        impHt: 25 * scaleFactor
                        impWd: 25 * scaleFactor
                        path: "qrc:///Icons/CheckMark.png"
                        backgroundColor: isChecked ? "#70FAE0" : "transparent"
                        borderColor: isChecked ? "transparent" : "#9b9b9b"
                        visible: spkFirmStatus === TarnFirmware.NotUpdated
                                 && firmwareSpkRootItem.storedVersion !== "None"
                        onCheckClicked: {
                            isChecked = !isChecked
                            spkUpdateChecked = isChecked
                            if (isChecked) {
                                tarnFirmware.status = TarnFirmware.None
                                tarnFirmware.checkCount = tarnFirmware.checkCount + 1
                            } else {
                                tarnFirmware.checkCount = tarnFirmware.checkCount - 1
                            }
                        }
                    }

                    ProgressBar {
                        id: control
                        objectName: "progressBar"
                        x: 3 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        visible: spkFirmStatus === TarnFirmware.Updating
                        from: 0
                        to: 1
                        value: progressPercentage
                        padding: 2

                        background: Rectangle {
                            implicitWidth: 140
                            implicitHeight: 6
                            color: "#2e414f"
                            radius: 5
                        }
                        contentItem: Item {
                            implicitWidth: 140
                            implicitHeight: 5

                            Rectangle {
                                width: control.visualPosition * parent.width
                                height: parent.height
                                radius: 2
                                color: "#33B5E5"
                            }
                        }
                    }
                }
            }
        }
    }

    Hairline {
        id: line3
        height: 1
        anchors.top: idDevices.bottom
        anchors.topMargin: 18.9 * scaleFactor
        anchors.left: line1.left
        anchors.right: line1.right
        color: "#9b9b9b"
    }

    ImageButton {
        id: updateBtn
        objectName: "updateBtn"
        width: 140 * scaleFactor
        height: 40 * scaleFactor
        anchors.right: line3.right
        anchors.top: line3.bottom
        anchors.topMargin: 20 * scaleFactor
        enabled: firmwareSpkRootItem.storedVersion !== "None" && firmwareSpkRootItem.numFound !== 0
                 && firmwareSpkRootItem.checkBtnCount > 0
        backgroundRect.color: enabled ? "#095571" : "#9b9b9b"
        backgroundRect.radius: 10 * scaleFactor
        buttonText.color: down ? "#9b9b9b" : "#FFFFFF"
        buttonText.font.pixelSize: 16 * fontFactor
        text: "Update"
        onClicked: {
            console.log("progState", firmwareSpkRootItem.progState)
            if (firmwareSpkRootItem.progState === TarnFirmware.None)
                tarnFirmware.updateAllFoundSpeakers()
        }
    }

    // The instructions take the room from under the list to the page's bottom margin, beside the
    // Update button, whatever the font draws them in: where they need more lines than fit there
    // (a wider font, a long list), they are drawn smaller rather than over the page's edge.
    Item {
        id: internetHeader2
        objectName: "firmwareFooter"
        anchors.left: line3.left
        anchors.right: line3.right
        anchors.top: line3.bottom
        anchors.topMargin: 10 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * scaleFactor

        Item {
            id: internetTextRect
            width: internetHeader2.width * 0.8
            height: internetHeader2.height

            Text {
                id: instructionTxt
                objectName: "firmwareInstructions"
                anchors.fill: parent
                text: "UPDATING Tarn LOUDSPEAKERS FOR THE FIRST TIME?\n\n1. While connected to the Internet press \"Check Internet for Updates\" above to download the latest.\n\n2. If you're NOT already connected to your loudspeakers, press \"Wi-Fi Settings\" to get connected.\n\n3. Once you're connected, come back here to \"Fimrware Update\" to update your speakers."
                color: "#a1a7ab"
                font.pixelSize: 16 * fontFactor
                fontSizeMode: Text.Fit
                minimumPixelSize: 10 * fontFactor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }

        ImageButton {
            id: wifiSettingBtn
            objectName: "wifiSettingBtn"
            width: internetHeader2.width * 0.18
            height: 45 * scaleFactor
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.color: "#095571"
            backgroundRect.radius: 10 * scaleFactor
            buttonText.color: "#FFFFFF"
            buttonText.font.pixelSize: 16 * fontFactor
            text: "Wi-Fi Settings"
            onClicked: {
                spkFirmwareOverlay.close()
                firmwareSpkRootItem.visible = false
                if (!mixerModel.isDisconnected && !mixerModel.inOfflineMode) {
                    wapOverlay.openSettings()
                } else if (!appState.inMixerMode) {
                    onBoardingSpeakerOverlay.openAtFirstPage()
                }
            }
        }
    }

    Popup {
        id: speakerFiemwareUpdateIndicator
        objectName: "speakerFiemwareUpdateIndicator"
        x: 0
        y: 0
        width: firmwareSpkRootItem.width
        height: firmwareSpkRootItem.height
        modal: true
        focus: true
        dim: false
        padding: 0
        closePolicy: Popup.NoAutoClose
        visible: tarnFirmware.showBusyIndicator && firmwareSpkRootItem.visible

        background: Rectangle {
            color: "black"
            opacity: 0.5
        }
        contentItem: Item {
            AnimatedImage {
                anchors.fill: parent
                // Loaded only while shown, and decoded frame by frame.
                source: speakerFiemwareUpdateIndicator.visible ? "qrc:///Icons/DiscoveryAnimation.gif" : ""
                cache: false
                fillMode: Image.PreserveAspectFit
                playing: speakerFiemwareUpdateIndicator.visible
            }
            // The half-dark backdrop lets the table show through; the text gets a band of its
            // own, so that it is never read across the rows beneath.
            Rectangle {
                objectName: "busyTextBand"
                width: parent.width
                y: parent.height * 0.6 - 10 * scaleFactor
                height: busyText.contentHeight + 20 * scaleFactor
                color: "#000000"

                Text {
                    id: busyText
                    objectName: "busyText"
                    width: parent.width
                    y: 10 * scaleFactor
                    text: "Updating firmware... This can take several minutes.\n\nDo not lock the device or minimize the application."
                    color: "white"
                    font.pixelSize: 24 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
