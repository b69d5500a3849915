import QtQuick 2.6

// Read-out box of a parameter value; the owner formats the text. A text too wide for the
// box is drawn smaller until it fits.
Rectangle {
    property alias text: displaytext.text

    width: 84 * scaleFactor
    height: 35 * scaleFactor
    radius: 5 * scaleFactor
    color: "#2E363E"

    Text {
        id: displaytext
        objectName: "displaytext"
        anchors.fill: parent
        text: "0"
        color: "#32B5E4"
        font.pixelSize: 16 * fontFactor
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
