import QtQuick 2.6
import "../CustomControls"

// The look of the preset save window's buttons: dark, a shade darker with a reddish caption
// while held.
ImageButton {
    width: 100 * scaleFactor
    height: 60 * scaleFactor
    backgroundRect.anchors.margins: 5 * scaleFactor
    backgroundRect.radius: 5 * scaleFactor
    backgroundRect.border.color: "#465664"
    backgroundRect.border.width: 1
    backgroundRect.color: down ? "#082037" : "#071c28"
    buttonText.color: down ? "#834e53" : "#FFFFFF"
    buttonText.font.pixelSize: 16 * fontFactor
}
