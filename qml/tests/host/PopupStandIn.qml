import QtQuick 2.6

// One of the main window's shared popups as the strips use it: open() and close(), and the
// properties the caller sets before opening it (declared where it is used). `openCount`
// counts the opens.
QtObject {
    property bool opened: false
    property bool visible: opened
    property int openCount: 0

    function open() {
        openCount = openCount + 1
        opened = true
    }
    function close() { opened = false }
}
