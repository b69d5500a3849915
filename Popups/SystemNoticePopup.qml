import QtQuick 2.6

// Why a system was not loaded or copied, naming it and its folder or files; OK closes it.
ActionPromptPopup {
    id: systemNotice

    function show(text) {
        titleString = text
        open()
    }

    // Tall enough for the names of the files that could not be saved.
    width: 850 * scaleFactor
    height: 340 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    actionString: "OK"
    cancelString: ""
    onActionBtnClicked: close()
}
