import QtQuick 2.6
import "qrc:///CustomControls"

// The first-run notice on the firmware the Tarn loudspeakers need; Continue closes its overlay.
Item {
    id: rootItem

    property string contentString: "If you own Tarn loudspeakers, please make sure you update their firmware to version 1.0.1.91. This can be done with the Tarn Connect app before using the Ombrel app(preferred) or with the Ombrel app by starting in Loudspeaker Only mode."

    Rectangle {
        id: root
        anchors.fill: parent
        color: "#000000"
        radius: 10 * scaleFactor
    }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: rootItem.height * 0.05
        anchors.left: parent.left
        anchors.leftMargin: rootItem.width * 0.04
        text: "Tarn Firmware Update"
        color: "#9b9b9b"
        font.pixelSize: 20 * fontFactor
    }

    Text {
        id: instrtxt
        objectName: "instrtxt"
        width: rootItem.width * 0.9
        anchors.centerIn: root
        text: rootItem.contentString
        color: "#9b9b9b"
        font.pixelSize: 18 * fontFactor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    ImageButton {
        id: continueBtn
        // The name the start-up drivers press it by.
        objectName: "pageAction"
        width: 170 * scaleFactor
        height: 42 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: rootItem.width * 0.05
        anchors.bottom: parent.bottom
        anchors.bottomMargin: rootItem.height * 0.05
        backgroundRect.color: "#095571"
        backgroundRect.radius: 7 * scaleFactor
        buttonText.color: "#FFFFFF"
        buttonText.font.pixelSize: 16 * fontFactor
        text: "Continue"
        onClicked: tarnFirmwareInstructionOverlay.close()
    }
}
