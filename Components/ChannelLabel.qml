import QtQuick 2.6

// The small framed name tag of a channel ("CH 1", "LINE IN L-R"): one line of centred white
// text in a faint frame, the whole tag drawn at 30 % opacity. The text is neither elided nor
// wrapped; users with longer texts widen the tag.
Rectangle {
    id: channelLabelRect

    property alias text: channelLabel.text

    width: 57 * scaleFactor
    height: 25 * scaleFactor
    color: "transparent"
    border.color: "#657280"
    radius: 4
    opacity: 0.3

    Text {
        id: channelLabel
        width: parent.width
        height: parent.height
        color: "#FFFFFF"
        font.pixelSize: 14 * fontFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
