import QtQuick 2.6
import "qrc:///qml/ObjectLayer.js" as ObjectLayer

// The My Systems grid, as far as the window needs it: it reports the type of the current
// system when it is created and whenever that type changes, and closes its overlay.
Item {
    id: mySystemRoot

    signal systemLoaded(string systemType)

    function editLoadedSpeakerOnlySystem() {
    }

    Component.onCompleted: systemLoaded(ObjectLayer.read(lobbySystemListModel, "currentSystemType", ""))

    Connections {
        target: lobbySystemListModel
        ignoreUnknownSignals: true
        function onCurrentSystemTypeChanged() { mySystemRoot.systemLoaded(ObjectLayer.read(lobbySystemListModel, "currentSystemType", "")) }
    }

    PagePanel {
        anchors.fill: parent
        title: "My Systems"
        cancelString: "Close"
        onCancelClicked: mySytemOverlay.close()
    }
}
