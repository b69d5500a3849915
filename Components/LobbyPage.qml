import QtQuick 2.6
import "qrc:///qml/ObjectLayer.js" as ObjectLayer

// The page that creates or edits a system, as far as the window needs it.
Item {
    id: lobbyRoot

    property int index: 0

    signal saveClicked()
    signal cancelClicked()
    signal createSystemClicked(string systemType)

    PagePanel {
        anchors.fill: parent
        title: "Create System"
        message: ObjectLayer.read(lobbySystemListModel, "lobbySystemDefaultName", "")
        cancelString: "Cancel"
        onCancelClicked: lobbyRoot.cancelClicked()
    }
}
