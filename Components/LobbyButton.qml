import QtQuick 2.6
import "qrc:///CustomControls"

// The committing button of the lobby screens: "#095571" with a white label, darkened with a
// grey label while disabled.
ImageButton {
    backgroundRect.color: enabled ? "#095571" : Qt.darker("#095571", 2)
    buttonText.color: enabled ? "#FFFFFF" : "#888888"
    buttonText.font.pixelSize: 16 * fontFactor
}
