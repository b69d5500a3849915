import QtQuick 2.6

// A screen's message box: remembers its text and how often it was opened.
QtObject {
    property string text: ""
    property int openCount: 0

    function open() {
        ++openCount
    }
}
