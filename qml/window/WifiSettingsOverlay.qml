import QtQuick 2.7
import "qrc:///Popups"

// The Wi-Fi settings pages. Made the first time it opens, then kept.
PageOverlay {
    id: wifiSettingsOverlay
    width: 900 * scaleFactor
    height: !wapLoader.item ? 0 : wapLoader.item.formShown ? 600 * scaleFactor
                                                           : (wapLoader.item.reportShown ? 700 * scaleFactor : 0)
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5

    // The pages are made the first time they open, then kept.
    onAboutToShow: {
        if (!wapLoader.item)
            wapLoader.setSource("qrc:/qml/panels/WifiSettingsPages.qml", { "objectName": "wifiSettingsPages" })
    }

    // Opens the Wi-Fi settings at the network form.
    function openSettings() {
        open()
        wapLoader.item.form.visible = true
    }

    Loader {
        id: wapLoader
        objectName: "wapLoader"
        anchors.fill: parent
    }

    Connections {
        target: wapLoader.item ? wapLoader.item.form : null
        function onWiFiSettingsDone() { wapOverlay.wiFiSettingsDone() }
        function onWiFiSettingsCanceled() { wapOverlay.wiFiSettingsCanceled() }
    }
}
