import QtQuick 2.7
import "qrc:///Popups"

// The Wi-Fi diagnostics page. Made the first time it opens, then kept.
PageOverlay {
    id: wifiDiagnosticsOverlay
    width: 900 * scaleFactor
    height: 600 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5

    // Made the first time it opens, then kept; the page hides itself when the mixer goes
    // while it is open, and shows again with the overlay.
    onAboutToShow: {
        if (!wifiDiagLoader.item)
            wifiDiagLoader.setSource("qrc:/qml/panels/DiagDlg.qml", { "objectName": "diagdlg" })
        wifiDiagLoader.item.visible = true
    }

    Loader {
        id: wifiDiagLoader
        objectName: "wifiDiagLoader"
        anchors.fill: parent
    }
}
