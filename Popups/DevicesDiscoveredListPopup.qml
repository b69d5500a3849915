import QtQuick 2.7
import QtQuick.Templates 2.15
import QtQuick.Layouts 1.3
import "qrc:///Components"
import "qrc:///CustomControls"

// The connect-to-mixer wizard: select a mixer, choose how to synchronise, confirm; only the
// confirmation tells the list of systems the choice. Every close returns it to the first page.
WindowPopup {
    id: rootRect

    awaitsAnswer: true

    dim: false
    background: Item {}

    onAboutToShow: pages.active = true

    // The pages are made the first time the wizard opens and kept: a page's work (the new
    // system's creation) goes on after the wizard closes.
    Loader {
        id: pages
        objectName: "wizardPages"
        anchors.fill: parent
        active: false
        // Named by its address, the pages' types are read only when the wizard first opens.
        source: "qrc:/Popups/ConnectWizardPages.qml"
        onLoaded: item.confirmed.connect(rootRect.close)
    }

    onClosed: {
        if (pages.item)
            pages.item.restart()
    }
}
