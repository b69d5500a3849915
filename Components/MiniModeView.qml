import QtQuick 2.6

// The mixer's compact mini mode view, as far as the window needs it: it fills its parent.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }
}
