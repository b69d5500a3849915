import QtQuick 2.6

// The mixer's device view of inputs and outputs, as far as the window needs it: it fills its parent.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }
}
