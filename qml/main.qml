import QtQuick 2.15
import QtQuick.Window 2.15

// The main window. It closes the splash screen once it is up.
Window {
    id: rootWindow

    visible: true
    width: 1024
    height: 768
    title: qsTr("Ombrel")
    color: "#222222"

    Component.onCompleted: {
        if (typeof splash !== "undefined" && splash)
            splash.close()
    }
}
