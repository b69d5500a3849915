import QtQuick 2.6
import QtQuick.Controls 2.0

// The notice that new devices were found; a click on it opens the connect-to-mixer wizard.
Popup {
    id: notice

    width: 350 * scaleFactor
    height: 100 * scaleFactor
    padding: 0

    background: Rectangle {
        color: "#0C2C40"
        radius: 10
        border.color: "#50E3C2"
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            Text {
                text: "New Devices Found"
                color: "#FFFFFF"
                font.pixelSize: 20 * fontFactor
            }
            Text {
                text: "View Devices to connect"
                color: "#50E3C2"
                font.pixelSize: 16 * fontFactor
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                notice.close()
                devicesDiscoveredListPopup.open()
            }
        }
    }
}
