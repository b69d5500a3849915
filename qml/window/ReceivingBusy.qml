import QtQuick 2.7
import "qrc:///Popups"

// Blocks the window while a system is received from the mixer, five seconds at most. Made the first
// time it opens, then kept.
BusyPopup {
    id: receivingBusy
    text: "Receiving..."
    onOpened: closeTimer.start()

    Timer {
        id: closeTimer
        interval: 5000
        repeat: false
        running: false
        onTriggered: receivingBusy.close()
    }
}
