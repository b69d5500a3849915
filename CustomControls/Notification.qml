import QtQuick 2.6
import QtQuick.Templates 2.15

// A passing message on a translucent dark-blue panel. It closes by itself 5 seconds after
// it was opened or after its message last changed.
WindowPopup {
    id: notificationroot

    property string notificationMessgae: "Notification"

    modal: true
    dim: false
    // The panel sits 12 in from the popup's edges.
    padding: 12

    onOpened: notificationTimer.start()
    onClosed: notificationTimer.stop()
    onNotificationMessgaeChanged: {
        if (visible)
            notificationTimer.restart()
    }

    background: Item {}

    contentItem: Rectangle {
        color: "#0c2c40"
        radius: 10
        opacity: 0.8

        Text {
            objectName: "notificationText"
            width: parent.width
            anchors.centerIn: parent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "White"
            font.pointSize: 12
            text: notificationroot.notificationMessgae
        }
    }

    // Runs only while the message shows: closed, it would wake the window for nothing.
    Timer {
        id: notificationTimer
        objectName: "notificationCloseTimer"
        interval: 5000
        repeat: false
        running: false
        onTriggered: notificationroot.close()
    }
}
