import QtQuick 2.7
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// A short drop-down list of the discovered mixers; a click on a row connects to that mixer at
// once. The arrows move the highlighted row when there are more than three.
WindowPopup {
    id: root

    // Set on the first opening: the list exists from then on.
    property bool made: false
    readonly property bool overflow: listLoader.item ? listLoader.item.rowCount > 3 : false

    dim: false
    padding: 0
    width: 350 * scaleFactor
    topMargin: discoImage.height
    height: listLoader.item ? listLoader.item.implicitHeight : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    // The list is made the first time the popup opens, then kept with its highlighted row.
    onAboutToShow: made = true

    Loader {
        id: listLoader
        anchors.fill: parent
        active: root.made
        sourceComponent: Rectangle {
            readonly property int rowCount: deviceListView.count

            implicitHeight: connectToDevice.height + connectToDevice.anchors.topMargin
                            + upArrowButton.height + upArrowButton.anchors.topMargin
                            + deviceListView.height + deviceListView.anchors.topMargin
                            + downArrowButton.height + downArrowButton.anchors.topMargin + 10 * scaleFactor
            color: "#071620"
            radius: 15 * scaleFactor
            border.color: "black"

            Text {
                id: connectToDevice
                objectName: "connectToDevice"
                anchors.top: parent.top
                anchors.topMargin: 5 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 30 * scaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: deviceListView.count > 0 ? qsTr("Connect to device") : qsTr("No devices to connect")
                color: "#9B9B9B"
                font.pixelSize: 20 * fontFactor
            }

            Image {
                id: upArrowButton
                objectName: "upArrowButton"
                width: parent.width
                height: 15 * scaleFactor
                anchors.top: connectToDevice.bottom
                anchors.topMargin: root.overflow ? 10 * scaleFactor : 0
                fillMode: Image.PreserveAspectFit
                clip: true
                visible: root.overflow
                source: "qrc:///Icons/UpArrow.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: deviceListView.decrementCurrentIndex()
                }
            }

            ListView {
                id: deviceListView
                objectName: "deviceListView"
                anchors.top: upArrowButton.bottom
                anchors.topMargin: 10 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 10 * scaleFactor
                height: Math.min(154 * scaleFactor, contentHeight)
                clip: true
                spacing: 2 * scaleFactor
                currentIndex: 0
                model: discoveredDeviceListModel

                delegate: Rectangle {
                    id: listDelegate
                    objectName: "listDelegate" + index
                    readonly property bool isCurrent: ListView.isCurrentItem
                    width: deviceListView.width
                    height: 50 * scaleFactor
                    color: isCurrent ? "#123b3f" : "#142734"

                    Image {
                        id: newDeviceImage
                        width: 49 * scaleFactor
                        height: 36 * scaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 5 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:///Icons/Icon_NewMixer.png"
                    }
                    Text {
                        anchors.left: newDeviceImage.right
                        anchors.leftMargin: 10 * scaleFactor
                        anchors.right: connectedItem.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.modelName + ": " + model.ipAddress
                        color: listDelegate.isCurrent ? "#f1f1f1" : "#a1a1a1"
                        font.pixelSize: 20 * fontFactor
                    }
                    Item {
                        id: connectedItem
                        objectName: "connectedItem"
                        width: 15 * scaleFactor
                        height: 15 * scaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 15 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        visible: mixerModel.ipAddress === model.ipAddress && !mixerModel.isDisconnected
                        Image {
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:///Icons/Selected.png"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            ioNexaDiscoveryThread.startDiscovery = false
                            mixerModel.connectToDevice(model.ipAddress, model.modelName)
                            root.close()
                        }
                    }
                }
            }

            Image {
                id: downArrowButton
                objectName: "downArrowButton"
                width: parent.width
                height: 15 * scaleFactor
                anchors.top: deviceListView.bottom
                anchors.topMargin: root.overflow ? 10 * scaleFactor : 0
                fillMode: Image.PreserveAspectFit
                clip: true
                visible: root.overflow
                source: "qrc:///Icons/DownArrow.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: deviceListView.incrementCurrentIndex()
                }
            }
        }
    }
}
