import QtQuick 2.6

// The two pages of the window's Wi-Fi settings overlay: the network form and the page after
// the settings went to the loudspeakers. Each page shows and hides the other by these ids;
// the overlay sizes itself to the one shown.
Item {
    readonly property alias form: wapDialog
    readonly property bool formShown: wapDialog.visible
    readonly property bool reportShown: wapDialog3.visible

    WAPDialog {
        id: wapDialog
        objectName: "wapDialog"
        visible: false
    }
    WAPDialog3 {
        id: wapDialog3
        objectName: "wapDialog3"
        visible: false
    }
}
