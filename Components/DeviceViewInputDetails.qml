import QtQuick 2.6
import "qrc:///CustomControls"

// The device view's details of the selected input: instrument picture, instrument and user
// names, a badge with the input source (green when a networked I/O device feeds it), the
// channel's preset and a read-only dial of its preamp gain. Display only. Device texts are
// shown as plain text.
Item {
    id: inputDetailsRoot

    property var mixerChannel: undefined

    readonly property bool hasChannel: mixerChannel !== undefined && mixerChannel !== null

    width: parent ? parent.width : 0
    height: 145 * scaleFactor

    Image {
        id: channelImage
        objectName: "channelImage"
        height: 80 * scaleFactor
        width: height
        x: 35 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.imageSource : ""
    }

    Text {
        objectName: "instrumentNameText"
        anchors.left: channelImage.right
        anchors.leftMargin: 40 * scaleFactor
        y: 40 * scaleFactor
        textFormat: Text.PlainText
        text: inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.typeName : ""
        color: "#33B5E5"
        font.pixelSize: 24 * fontFactor
    }

    Text {
        objectName: "userNameText"
        anchors.left: channelImage.right
        anchors.leftMargin: 40 * scaleFactor
        y: 75 * scaleFactor
        textFormat: Text.PlainText
        text: inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.userName : ""
        color: "#5C6062"
        font.pixelSize: 18 * fontFactor
    }

    Hairline {
        id: verticalDivider
        width: 1
        height: parent.height
        x: 430 * scaleFactor
        color: "#162831"
    }

    Rectangle {
        id: inputBadge
        objectName: "inputBadge"
        width: 310 * scaleFactor
        height: 45 * scaleFactor
        x: 470 * scaleFactor
        y: 22 * scaleFactor
        radius: 5
        border.color: "#162831"
        color: !inputDetailsRoot.hasChannel ? "#090D0F"
               : (inputDetailsRoot.mixerChannel.ioNexaDevice ? "#6EA62A" : "#C39215")

        Text {
            id: _inputTextItem
            x: 15 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: "Input Type : "
            color: "#071219"
            font.pixelSize: 18 * fontFactor
        }

        Text {
            objectName: "inputValueText"
            anchors.left: _inputTextItem.right
            anchors.leftMargin: 5 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.inputName : "None"
            color: inputDetailsRoot.hasChannel ? "#071219" : "#33B5E5"
            font.pixelSize: 18 * fontFactor
        }
    }

    Text {
        id: presetTextItem
        x: 485 * scaleFactor
        y: 90 * scaleFactor
        text: "Preset   "
        color: "#5C6062"
        font.pixelSize: 18 * fontFactor
    }

    Text {
        objectName: "presetValueText"
        x: 485 * scaleFactor + _inputTextItem.paintedWidth
        y: 90 * scaleFactor
        textFormat: Text.PlainText
        text: ": " + (inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.presetName : "None")
        color: "#33B5E5"
        font.pixelSize: 18 * fontFactor
    }

    Text {
        id: preAmpText
        width: inputDetailsRoot.width
        anchors.horizontalCenter: dialCtrl.horizontalCenter
        anchors.bottom: dialCtrl.top
        anchors.bottomMargin: 5 * scaleFactor
        horizontalAlignment: Text.AlignHCenter
        text: "Preamp"
        color: "#657280"
        font.pixelSize: 16 * fontFactor
    }

    DialControl {
        id: dialCtrl
        objectName: "preampDial"
        width: 90 * scaleFactor
        height: 90 * scaleFactor
        x: 835 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5 * scaleFactor
        enabled: false
        value: inputDetailsRoot.hasChannel ? inputDetailsRoot.mixerChannel.inputGain : 0
    }
}
