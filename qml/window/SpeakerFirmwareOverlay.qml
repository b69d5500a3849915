import QtQuick 2.7
import "qrc:///Popups"

// The loudspeakers' firmware page. Made the first time it opens, then kept.
PageOverlay {
    id: speakerFirmwareOverlay
    width: 1100 * scaleFactor
    height: 760 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5

    // Made the first time it opens, then kept; the page reads the firmware settings each
    // time it shows, and hides itself when it hands over to another page.
    onAboutToShow: {
        if (!spkFirmwareLoader.item)
            spkFirmwareLoader.setSource("qrc:/qml/panels/FirmwareSpkDiag.qml",
                                        { "objectName": "firmwareDialog", "visible": false })
        spkFirmwareLoader.item.visible = true
    }

    Loader {
        id: spkFirmwareLoader
        objectName: "spkFirmwareLoader"
        anchors.fill: parent
    }
}
