import QtQuick 2.6
import "qrc:///Components"

// The loudspeaker firmware page, as far as the window needs it.
PagePanel {
    width: 1100 * scaleFactor
    height: 760 * scaleFactor
    title: "Firmware Update"
    cancelString: "Close"
    onCancelClicked: {
        visible = false
        spkFirmwareOverlay.close()
    }
}
