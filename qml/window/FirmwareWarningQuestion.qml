import QtQuick 2.7
import "qrc:///Popups"

// Warns that the loudspeakers' firmware must be current before the I/O devices are looked for. Made
// the first time it opens, then kept.
SpkFirmwareUpdateWarningPopup {
    visible: false
    dim: false
    width: 900 * scaleFactor
    height: 250 * scaleFactor
    x: (rootWindow.width - width) * 0.5
    y: (rootWindow.height - height) * 0.5
    checked: !appSettings.showFirmwareWarning
    onCheckClicked: appSettings.showFirmwareWarning = !appSettings.showFirmwareWarning
    onOkBtnClicked: {
        close()
        if (mixerModel.isDisconnected)
            return
        if (showIoNexaPopup) {
            // With no network stored, or one that cannot be sent, it is asked for first; the
            // discovery follows its Set.
            if (deviceViewFollower.networkToAskFor())
                deviceViewFollower.askForWifi()
            else
                ioNexaDiscoveryPopup.open()
        } else if (ioNexaDiscoveryThread.startDiscovery === false) {
            ioNexaDiscoveryThread.startDiscovery = true
        }
    }
}
