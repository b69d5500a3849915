import QtQuick 2.6
import DvControls 1.0
import "../controls"
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The older automatic firmware update: the version of the image kept on this computer, CHECK
// FIRMWARE (asks the firmware store for a newer one), UPDATE SPEAKERS (sends the kept image to
// every found loudspeaker; CANCEL UPDATE while it runs), and the service's texts, a progress
// row per loudspeaker and a line per loudspeaker that could not be reached. The firmware
// service does the work; the dialog starts, cancels and shows it. The host shows it as
// `firmwareDlg1` inside the popup `firmwareOverlay`, which DONE closes.
Item {
    id: firmWareRootItem

    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.8
    property real defBtnWidth: qResolution.visibleRatio * 84
    property real defBtnHeight: qResolution.visibleRatio * 31.5
    property string msg
    property string defMsg: "\u2022  To check for a more current version of the firmware than what\n"
                            + "    is displayed above you must have an Internet connection.\n"
                            + "\u2022  If you have an Internet connection, press CHECK FIRMWARE.\n"
                            + "\u2022  If you want to update the firmware on your speakers with the\n"
                            + "    stored version, press UPDATE SPEAKERS."
    property int progState: tarnFirmware.status
    property real progress: 0
    property string btnText: qsTr("START")
    property string progText
    property bool devicesVisible: idDeviceMessages.count !== 0 || idDevices.count !== 0
    property string storedVersion: tarnFirmware.storedVersion === "" ? "None" : tarnFirmware.storedVersion
    property int numFound: foundSpeakers.count
    property bool showInstructions: true

    anchors.fill: parent

    onProgStateChanged: {
        showInstructions = false
        if (progState === TarnFirmware.None || progState === TarnFirmware.Cancelled) {
            updateBtn.buttonText = qsTr("UPDATE SPEAKERS")
            speakersModel.changeSubscriptions(true)
        }
        if (progState === TarnFirmware.RetryUpload || progState === TarnFirmware.RetryDownload) {
            progText = "UNABLE TO COMPLETE FIRWARE "
                       + (progState === TarnFirmware.RetryUpload ? "UPLOAD" : "DOWNLOAD")
            // Acknowledged once this change has been handled; the state change to None then
            // runs this procedure again.
            Qt.callLater(function() { tarnFirmware.status = TarnFirmware.None })
        }
        if (progState === TarnFirmware.Download)
            progText = "DOWNLOADING... PLEASE WAIT"
        else if (progState === TarnFirmware.Upload)
            progText = "CHECKING SPEAKER FIRMWARE VERSION..."
    }

    Rectangle {
        id: root
        objectName: "firmwarePanel"
        anchors.fill: parent
        anchors.margins: parent.width / 6
        color: "#000000"
        radius: scaleFactor * 10

        onVisibleChanged: {
            if (!visible)
                return
            tarnFirmware.clear()
            firmWareRootItem.msg = firmWareRootItem.defMsg
            tarnFirmware.readFirmwareSettings()
            firmWareRootItem.showInstructions = true
        }

        Connections {
            target: tarnFirmware
            function onMessage(message) { firmWareRootItem.msg = message }
            // The service keeps its Download state once the image is stored; the dialog ends
            // it there, so that the busy bar goes and the stored image can be sent.
            function onStoredVersionChanged() {
                if (firmWareRootItem.progState === TarnFirmware.Download)
                    tarnFirmware.status = TarnFirmware.None
            }
        }

        Text {
            id: title
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.03
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Automatic Firmware Update"
            color: "white"
            font.pixelSize: fontFactor * 18
        }

        Text {
            id: versionTxt
            objectName: "versionTxt"
            anchors.top: title.bottom
            anchors.topMargin: parent.height * 0.03
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: "Stored Version:  " + firmWareRootItem.storedVersion
            color: "white"
            font.pixelSize: fontFactor * 16
        }

        Text {
            id: instrTxt
            objectName: "instrTxt"
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.1
            anchors.top: versionTxt.bottom
            anchors.topMargin: parent.height * 0.05
            width: parent.width * 0.8
            height: paintedHeight
            visible: firmWareRootItem.showInstructions
            textFormat: Text.PlainText
            text: firmWareRootItem.msg
            color: "white"
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            font.pixelSize: fontFactor * 16
        }

        Text {
            id: idMessage
            objectName: "idMessage"
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.1
            anchors.top: versionTxt.bottom
            anchors.topMargin: parent.height * 0.05
            width: parent.width * 0.8
            height: paintedHeight
            visible: !firmWareRootItem.showInstructions
            textFormat: Text.PlainText
            text: firmWareRootItem.msg
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: fontFactor * 16
        }

        Item {
            id: dlprogress
            objectName: "dlprogress"
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.1
            visible: !firmWareRootItem.devicesVisible
                     && (firmWareRootItem.progState === TarnFirmware.Upload
                         || firmWareRootItem.progState === TarnFirmware.Download)

            Text {
                objectName: "progText"
                anchors.top: parent.top
                width: parent.width
                height: parent.height * 0.5
                text: firmWareRootItem.progText
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: fontFactor * 14
            }

            ProgressBar {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * 0.4
                indeterminate: true
            }
        }

        ListView {
            id: idDevices
            objectName: "idDevices"
            anchors.top: idMessage.bottom
            anchors.left: idMessage.left
            width: idMessage.width
            height: contentItem.childrenRect.height + 4
            contentHeight: contentItem.childrenRect.height
            contentWidth: idMessage.width
            clip: true
            interactive: false
            model: tarnFirmware.devices

            delegate: Item {
                id: deviceRow
                width: idDevices.width
                height: idText.contentHeight

                Text {
                    id: idText

                    property bool hasItem: model !== undefined && model !== null

                    anchors.left: parent.left
                    width: contentWidth + 6 * qResolution.visibleRatio
                    textFormat: Text.PlainText
                    text: hasItem ? model.id : "<unused>"
                    color: "white"
                }

                ProgressBar {
                    anchors.right: parent.right
                    width: deviceRow.width - idText.width
                    height: parent.height
                    minimumValue: 0
                    maximumValue: 1
                    value: idText.hasItem ? model.value : 0
                    style: ProgressBarStyle {
                        background: Rectangle {
                            radius: 2 * qResolution.visibleRatio
                            color: QmlColors.speakerColor
                            border.color: QmlColors.gray34
                            border.width: qResolution.visibleRatio
                            implicitWidth: 200 * qResolution.visibleRatio
                            implicitHeight: 24 * qResolution.visibleRatio
                        }
                        progress: Rectangle {
                            color: QmlColors.halfCyan
                            border.color: QmlColors.gray34
                        }
                    }
                }
            }
        }

        ListView {
            id: idDeviceMessages
            objectName: "idDeviceMessages"
            anchors.top: idDevices.bottom
            anchors.left: idMessage.left
            width: idMessage.width
            height: contentItem.childrenRect.height + 4
            contentHeight: contentItem.childrenRect.height
            contentWidth: contentItem.childrenRect.width
            clip: true
            interactive: false
            model: tarnFirmware.deviceMessages

            delegate: Item {
                width: idDeviceMessages.width
                height: idTextMessage.contentHeight

                Text {
                    id: idTextMessage

                    property bool hasItem: modelData !== undefined && modelData !== null

                    anchors.left: parent.left
                    width: contentWidth + 6 * qResolution.visibleRatio
                    textFormat: Text.PlainText
                    text: hasItem ? modelData : "<unused>"
                    color: "white"
                }
            }
        }

        TextButton {
            id: cancelBtn
            objectName: "cancelBtn"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.07
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.05
            width: firmWareRootItem.defBtnWidth
            height: firmWareRootItem.defBtnHeight
            visible: firmWareRootItem.progState !== TarnFirmware.Upload
            buttonText: qsTr("DONE")
            buttonFontSize: fontFactor * 16
            buttonUp: false
            onBtnClicked: {
                root.visible = false
                buttonUp = false
                tarnFirmware.cancelled()
                firmwareOverlay.close()
            }
        }

        TextButton {
            id: checkBtn
            objectName: "checkBtn"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.07
            anchors.left: cancelBtn.right
            anchors.leftMargin: parent.width * 0.1
            width: 2 * firmWareRootItem.defBtnWidth
            height: firmWareRootItem.defBtnHeight
            visible: firmWareRootItem.progState !== TarnFirmware.Upload
            buttonText: "CHECK FIRMWARE"
            buttonFontSize: fontFactor * 16
            toggle: false
            buttonUp: firmWareRootItem.progState !== TarnFirmware.None
            onBtnClicked: {
                tarnFirmware.clearMessages()
                if (firmWareRootItem.progState === TarnFirmware.None)
                    tarnFirmware.checkForCurrentFirmware()
            }
        }

        TextButton {
            id: updateBtn
            objectName: "updateBtn"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.07
            anchors.right: parent.right
            anchors.rightMargin: parent.width * 0.05
            width: 2 * firmWareRootItem.defBtnWidth
            height: firmWareRootItem.defBtnHeight
            visible: firmWareRootItem.storedVersion !== "None" && firmWareRootItem.numFound !== 0
                     && firmWareRootItem.progState !== TarnFirmware.Download
            buttonText: "UPDATE SPEAKERS"
            buttonFontSize: fontFactor * 16
            buttonUp: false
            onBtnClicked: {
                if (firmWareRootItem.progState === TarnFirmware.None) {
                    firmWareRootItem.msg = ""
                    tarnFirmware.clearMessages()
                    tarnFirmware.updateAllFoundSpeakers()
                    buttonText = qsTr("CANCEL UPDATE")
                } else if (firmWareRootItem.progState === TarnFirmware.Upload) {
                    tarnFirmware.cancelled()
                }
                buttonUp = false
            }
        }
    }
}
