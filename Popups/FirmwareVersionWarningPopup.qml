import QtQuick 2.6

// Tells that the connected mixer's firmware is older than the application supports.
ActionPromptPopup {
    id: warning

    property string currentFirmwareVersion: ""

    titleString: "The mixer's firmware (" + currentFirmwareVersion + ") is older than this application supports. Please update the mixer."
    actionString: "OK"
    onActionBtnClicked: close()
}
