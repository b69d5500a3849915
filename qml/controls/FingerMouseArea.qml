import QtQuick 2.6

// A mouse area centred on its parent and never smaller than a fingertip in a direction in
// which the parent has a size.
MouseArea {
    anchors.centerIn: parent
    width: appState.scaleMouseArea(parent ? parent.width : 0)
    height: appState.scaleMouseArea(parent ? parent.height : 0)
}
