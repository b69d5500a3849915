import QtQuick 2.7
import QtQuick.Templates 2.15
import QtQuick.Layouts 1.3
import LobbySystemListModel 1.0
import "qrc:///Components"
import "qrc:///CustomControls"

// Asks, when a connected mixer and a stored system meet, whether the stored system goes to
// the mixer or the mixer's settings are taken over. Every opening starts on receive; only
// Confirm closes it.
WindowPopup {
    id: sendReceivePrompt

    awaitsAnswer: true

    property bool made: false

    signal receiving()

    modal: true
    dim: false
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Item {}
    onAboutToShow: made = true

    function confirm(receive) {
        close()
        if (receive) {
            receiving()
            mixerModel.receiveMixerSettings()
        } else {
            mixerModel.sendSystemData(lobbySystemListModel.systemPath())
        }
    }

    // The prompt's insides are made the first time it opens, then kept.
    Loader {
        anchors.fill: parent
        // Named by its address, the choices' types are read only when the prompt first opens.
        source: sendReceivePrompt.made ? "qrc:/Popups/SendReceiveChoice.qml" : ""
        onLoaded: item.confirmed.connect(sendReceivePrompt.confirm)
    }
}
