import QtQuick 2.7
import "qrc:///Popups"

// Says that discovery waits for Setup mode. Made the first time it opens, then kept.
ActionPromptPopup {
    id: discoveryInGoLiveNotice
    height: 200 * scaleFactor
    width: 800 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    actionString: "OK"
    titleString: "Ombrel Discovery is not available in Go Live mode. Go back to Setup mode to activate Discovery."
    onActionBtnClicked: close()
}
