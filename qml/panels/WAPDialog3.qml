import QtQuick 2.6
import "qrc:///Components"

// The result page of the loudspeaker Wi-Fi settings, as far as the window needs it.
PagePanel {
    width: 900 * scaleFactor
    height: 700 * scaleFactor
    title: "Wi-Fi Settings"
    actionString: "OK"
    onActionClicked: {
        visible = false
        wapOverlay.close()
    }
}
