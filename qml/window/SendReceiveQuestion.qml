import QtQuick 2.7
import "qrc:///Popups"

// Asks whether the system is sent to the mixer or received from it. Made the first time it opens,
// then kept.
SendReceivePrompt {
    id: sendReceiveQuestion
    width: 660 * scaleFactor
    height: 400 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    onReceiving: receivingFromMixer.open()
}
