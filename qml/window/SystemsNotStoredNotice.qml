import QtQuick 2.7
import "qrc:///Popups"

// Says that the list of systems could not be stored, and why; the opener sets the message.
// Made the first time it opens, then kept.
ActionPromptPopup {
    id: systemsNotStoredNotice
    height: 260 * scaleFactor
    width: 760 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    visible: false
    dim: false
    actionString: "OK"
    cancelString: ""
    onActionBtnClicked: close()
}
