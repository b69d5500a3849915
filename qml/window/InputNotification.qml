import QtQuick 2.7
import "qrc:///CustomControls"

// A short notice at the bottom of the window about an I/O device found. Made the first time it
// opens, then kept. The tour waits while it shows.
Notification {
    id: inputNotification
    awaitsAnswer: true
    width: rootWindow.width * 0.5
    height: 150
    x: rootWindow.width * 0.25
    y: parent.height - height
}
