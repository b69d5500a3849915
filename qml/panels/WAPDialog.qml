import QtQuick 2.6
import "qrc:///Components"

// The loudspeaker Wi-Fi settings page, as far as the window needs it.
PagePanel {
    id: wapPage

    signal wiFiSettingsDone()

    width: 900 * scaleFactor
    height: 600 * scaleFactor
    title: "Wi-Fi Settings"
    actionString: "Done"
    cancelString: "Cancel"
    onActionClicked: {
        if (topMenubar.runIoNexaOnWap) {
            wiFiSettingsDone()
            topMenubar.runIoNexaOnWap = false
        }
        visible = false
        wapOverlay.close()
    }
    onCancelClicked: {
        visible = false
        wapOverlay.close()
    }
}
