import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// The notice that new mixers were found, faded in under the discovery button; a click on it
// opens the connect-to-mixer wizard. The top bar decides when it shows.
WindowPopup {
    id: root

    // Set on the first opening: the notice exists from then on.
    property bool made: false

    dim: false
    modal: false
    padding: 0
    width: 350 * scaleFactor
    height: 100 * scaleFactor
    background: Item {}

    // The notice is made the first time the popup opens, then kept. Made while the popup is
    // still hidden, it fades in the first time as every time after.
    onAboutToShow: made = true

    Loader {
        anchors.fill: parent
        active: root.made
        sourceComponent: Rectangle {
            id: rootRect
            anchors.fill: parent
            color: "#071620"
            radius: 15 * scaleFactor
            border.color: "black"
            state: visible ? "visible" : "invisible"

            states: [
                State { name: "visible" },
                State { name: "invisible" }
            ]
            transitions: [
                Transition {
                    from: "invisible"
                    to: "visible"
                    NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 1000 }
                },
                Transition {
                    from: "visible"
                    to: "invisible"
                    NumberAnimation { target: root; property: "opacity"; from: 1; to: 0; duration: 1000 }
                }
            ]

            Rectangle {
                anchors.fill: parent
                anchors.margins: 10 * scaleFactor
                radius: 8 * scaleFactor
                color: "transparent"
                border.color: "#434648"

                Image {
                    id: newDeviceImage
                    width: 49 * scaleFactor
                    height: 36 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:///Icons/Icon_NewDevice.png"
                }
                Text {
                    id: newDevicesText
                    anchors.left: newDeviceImage.right
                    anchors.leftMargin: 35 * scaleFactor
                    anchors.top: newDeviceImage.top
                    text: qsTr("New Devices Found")
                    color: "#4FDFBF"
                    font.pixelSize: 16 * fontFactor
                }
                Text {
                    id: viewDeviceText
                    anchors.left: newDevicesText.left
                    anchors.top: newDevicesText.bottom
                    text: qsTr("View Devices to connect")
                    color: "#6B6D6E"
                    font.pixelSize: 12 * fontFactor
                }
                MouseArea {
                    objectName: "noticeArea"
                    anchors.fill: parent
                    onClicked: {
                        root.close()
                        devicesDiscoveredListPopup.open()
                    }
                }
            }
        }
    }
}
