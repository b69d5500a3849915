import QtQuick 2.7
import "qrc:///Popups"

// Explains the I/O-device discovery before it starts. Made the first time it opens, then kept.
// It is 850 high, or as high as its text needs where the font draws it taller, within the
// window.
IONEXADiscoveryPopup {
    visible: false
    dim: false
    width: 1050 * scaleFactor
    height: Math.min(rootWindow.height, Math.max(850 * scaleFactor, neededHeight))
    x: (rootWindow.width - width) * 0.5 - 70 * scaleFactor
    y: (rootWindow.height - height) * 0.5
    checked: !showIoNexaPopup
    onCheckClicked: showIoNexaPopup = !showIoNexaPopup
    onOkBtnClicked: {
        close()
        appState.wapSSID = appSettings.ssid
        appState.wapPwd = appSettings.password
        appState.wapSecurity = appSettings.securityType
        ioNexaDiscoveryThread.startDiscovery = true
        appAnalytics.sendEvent("ioNexa", "ioNexaDiscoveryStarted")
    }
    onCancelBtnClicked: {
        close()
        showIoNexaPopup = true
        appAnalytics.sendEvent("ioNexa", "ioNexaDiscoveryCancelled")
    }
}
