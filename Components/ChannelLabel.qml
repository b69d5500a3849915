import QtQuick 2.6

// The small framed name tag of a channel ("CH 1", "LINE IN L-R"): one line of centred white
// text in a faint frame, the whole tag drawn at 30 % opacity. The text is neither elided nor
// wrapped: the tag is as wide as its text drawn with a margin on either side, whatever the
// font, and at least minimumWidth.
Rectangle {
    id: channelLabelRect

    property alias text: channelLabel.text
    // The narrowest the tag is; users with longer texts give a larger one, so that a row of
    // tags keeps one width.
    property real minimumWidth: 57 * scaleFactor

    // Beside the text on either side, at the least the frame's line and 2 px.
    readonly property real textMargin: Math.max(3, 4 * scaleFactor)

    implicitWidth: Math.max(minimumWidth, channelLabel.implicitWidth + 2 * textMargin)
    width: implicitWidth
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
