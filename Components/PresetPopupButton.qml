import QtQuick 2.6
import "../CustomControls"

// The look of the preset popup's buttons: lit while checked (the selected tab), dark with a
// grey caption otherwise.
ImageButton {
    backgroundRect.radius: 5 * scaleFactor
    backgroundRect.border.width: 1
    backgroundRect.border.color: "#657280"
    backgroundRect.color: checked ? "#095571" : "#082037"
    buttonText.color: checked ? "#FFFFFF" : "#657280"
    buttonText.font.pixelSize: 16 * fontFactor
}
