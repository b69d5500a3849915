import QtQuick 2.6
import QtQuick.Controls 1.2
import DvControls 1.0

// A window of its own for looking into the devices of the system information: the devices by
// id and name above, the chosen device's state variables (path and value) below. A writeable
// value can be edited in place; Return sends it to the device.
ApplicationWindow {
    id: root

    // The elements of a list property as an array: the tables' cells read the roles from
    // each element itself.
    function listed(list) {
        var elements = []
        for (var i = 0; i < list.length; ++i)
            elements.push(list[i])
        return elements
    }

    width: window.width * 0.75
    height: window.height * 0.75

    Column {
        x: 0
        y: 0
        width: parent.width - 16
        height: parent.height - 16
        spacing: 8 * qResolution.visibleRatio

        GroupBox {
            width: parent.width
            height: parent.height * 0.4
            title: qsTr("Devices")

            TableView {
                id: deviceList
                objectName: "deviceList"

                property var selectedDevice

                anchors.fill: parent
                model: root.listed(traveskInfo.devices)

                TableViewColumn {
                    title: qsTr("ID")
                    role: "id"
                    width: deviceList.width * 0.3
                }
                TableViewColumn {
                    title: qsTr("Name")
                    role: "name"
                    width: deviceList.width * 0.7
                }

                onClicked: {
                    selectedDevice = traveskInfo.devices[row]
                    propertyList.model = root.listed(selectedDevice.properties)
                    propertyList.selectedItem = null
                }
            }
        }

        GroupBox {
            objectName: "propertiesGroup"
            width: parent.width
            height: parent.height * 0.55
            title: qsTr("Properties")
            enabled: deviceList.selectedDevice !== undefined

            TableView {
                id: propertyList
                objectName: "propertyList"

                property DeviceSV selectedItem: null

                anchors.fill: parent

                TableViewColumn {
                    title: qsTr("Path")
                    role: "path"
                    width: propertyList.width * 0.75
                }
                TableViewColumn {
                    title: qsTr("Value")
                    role: "valueString"
                    width: propertyList.width * 0.25
                }

                itemDelegate: propertyList.selectedItem && propertyList.selectedItem.isWriteable
                              ? editableDelegate : readOnlyDelegate

                onClicked: selectedItem = model[row]

                Component {
                    id: readOnlyDelegate

                    Item {
                        Text {
                            width: parent.width
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 4 * qResolution.visibleRatio
                            elide: styleData.elideMode
                            textFormat: Text.PlainText
                            text: styleData.value !== undefined ? styleData.value : ""
                            color: propertyList.selectedItem && propertyList.selectedItem.isWriteable
                                   ? styleData.textColor : Qt.lighter(styleData.textColor)
                        }
                    }
                }

                Component {
                    id: editableDelegate

                    Item {
                        Text {
                            width: parent.width
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 4 * qResolution.visibleRatio
                            elide: styleData.elideMode
                            textFormat: Text.PlainText
                            text: styleData.value !== undefined ? styleData.value : ""
                            color: styleData.textColor
                            visible: !styleData.selected || styleData.column === 0
                        }

                        Loader {
                            id: loaderEditor
                            objectName: "loaderEditor"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 4 * qResolution.visibleRatio
                            width: parent.width
                            sourceComponent: styleData.selected && styleData.column === 1 ? editor : null

                            Connections {
                                target: loaderEditor.item
                                ignoreUnknownSignals: true
                                function onAccepted() {
                                    deviceList.selectedDevice.changePropertyValue(propertyList.selectedItem,
                                                                                  loaderEditor.item.text)
                                    propertyList.selectedItem = null
                                }
                            }
                        }

                        Component {
                            id: editor

                            TextInput {
                                id: textinput
                                objectName: "valueEditor"
                                color: styleData.textColor
                                text: styleData.value !== undefined ? styleData.value : ""

                                MouseArea {
                                    id: mouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: textinput.forceActiveFocus()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
