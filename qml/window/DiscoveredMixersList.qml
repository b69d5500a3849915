import QtQuick 2.7
import QtQuick.Templates 2.15
import "qrc:///Popups"

// The mixers found on the network, to pick the one to connect to. Made the first time it opens,
// then kept.
DevicesDiscoveredListPopup {
    id: discoveredMixersList
    width: 900 * scaleFactor
    height: 600 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
}
