import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///Components"

// The connect-to-mixer wizard, as far as the window needs it: its pages close it.
Popup {
    id: wizard

    background: Item {}

    PagePanel {
        anchors.fill: parent
        title: "Connect to Mixer"
        cancelString: "Close"
        onCancelClicked: wizard.close()
    }
}
