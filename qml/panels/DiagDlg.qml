import QtQuick 2.6
import "qrc:///Components"

// The Wi-Fi diagnostics page, as far as the window needs it.
PagePanel {
    title: "Wi-Fi Diagnostics"
    cancelString: "Close"
    onCancelClicked: wifiDiagOverlay.close()
}
