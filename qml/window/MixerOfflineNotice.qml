import QtQuick 2.7
import "qrc:///Popups"

// Says that the mixer is disconnected. Made the first time it opens, then kept.
ActionPromptPopup {
    id: mixerOfflineNotice
    height: 200 * scaleFactor
    width: 600 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    visible: false
    dim: false
    titleString: "Mixer is disconnected. Reconnect to Mixer."
    actionString: "OK"
    onActionBtnClicked: close()
}
