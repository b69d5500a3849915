import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// The prompt through which a new version is downloaded and installed: a message, a progress
// bar for the download, an OK button whose label the owner sets and a cancel button. It
// reports clicks and never closes itself. Its panel is made the first time it opens, then
// kept; until then neither the panel nor its types are loaded.
WindowPopup {
    id: propmt

    awaitsAnswer: true

    property string titleString: ""
    property string okText: ""
    property string cancelText: ""
    property bool okButtonEnabled: true
    property bool cancelButtonEnabled: true
    property bool okButtonVisible: true
    property bool cancelButtonVisible: cancelText !== ""
    property real progressBarValue: 0

    signal okButtonClicked()
    signal cancelButtonClicked()

    closePolicy: Popup.NoAutoClose
    focus: true
    modal: true
    padding: 0
    onAboutToShow: {
        if (!panelLoader.item)
            panelLoader.setSource("qrc:/Popups/ApplicationUpdaterPanel.qml", { "prompt": propmt })
    }

    background: Loader {
        id: panelLoader
        objectName: "updatePanelLoader"
    }
}
