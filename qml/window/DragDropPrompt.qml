import QtQuick 2.7
import "qrc:///Popups"

// Asks what a channel strip dropped on another should do. Made the first time it opens, then kept.
DragDropActionPopup {
    id: dragDropPrompt
    channel1: dragDropActionPopup.channel1
    channel2: dragDropActionPopup.channel2
    x: parent.width * 0.5 - width * 0.5
    y: parent.height * 0.5 - height * 0.5
}
