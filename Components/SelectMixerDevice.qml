import QtQuick 2.6
import "qrc:///CustomControls"

// Page 1 of the connect wizard: the discovered mixers as tiles, the connected one marked; the
// chosen mixer's address and model token are offered to the wizard.
Rectangle {
    id: selectMixerDeviceRootRect

    property string selectedIpAddress: ""
    property string selectedRivoModel: ""

    color: "transparent"

    WizardSteps {
        id: header
        width: parent.width
        current: 0
        onCloseClicked: devicesDiscoveredListPopup.close()
    }

    Item {
        id: instruction
        width: parent.width / 2
        height: 30 * scaleFactor
        anchors.top: header.bottom
        anchors.topMargin: 30 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 25 * scaleFactor
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Select a mixer from the list below to connect."
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
        }
    }

    GridView {
        id: deviceGridView
        objectName: "deviceGridView"
        anchors.top: instruction.bottom
        anchors.topMargin: 10 * scaleFactor
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 20 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 20 * scaleFactor
        anchors.right: parent.right
        clip: true
        flow: GridView.FlowLeftToRight
        cellWidth: 430 * scaleFactor
        cellHeight: 100 * scaleFactor
        currentIndex: -1
        model: discoveredDeviceListModel

        delegate: Rectangle {
            id: tile
            objectName: "deviceTile" + index
            property var modelRef: model
            readonly property bool isCurrent: GridView.isCurrentItem
            width: deviceGridView.cellWidth - 20 * scaleFactor
            height: deviceGridView.cellHeight - 20 * scaleFactor
            color: isCurrent ? "#123b3f" : "#142734"

            Image {
                id: mixerImage
                width: 74 * scaleFactor
                height: 54 * scaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 15 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Icon_NewMixer.png"
            }

            Text {
                objectName: "tileLabel"
                anchors.left: mixerImage.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.right: connectedMark.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.modelName + ": " + model.ipAddress
                color: tile.isCurrent ? "#f1f1f1" : "#a1a1a1"
                font.pixelSize: 22 * fontFactor
            }

            Rectangle {
                id: connectedMark
                objectName: "connectedMark"
                width: 25 * scaleFactor
                height: 25 * scaleFactor
                radius: width / 2
                color: "transparent"
                anchors.right: parent.right
                anchors.rightMargin: 25 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: mixerModel.ipAddress === model.ipAddress
                         && mixerModel.rivoModelString === model.modelName
                         && !mixerModel.isDisconnected && !mixerModel.inOfflineMode
                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:///Icons/Selected.png"
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    deviceGridView.currentIndex = index
                    selectMixerDeviceRootRect.selectedIpAddress = model.ipAddress
                    selectMixerDeviceRootRect.selectedRivoModel = model.modelName
                }
            }
        }
    }

    Item {
        id: buttonBar
        width: parent.width
        height: 70 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * scaleFactor

        // Why Continue takes no press: the tile chosen is the mixer already in use.
        Text {
            id: alreadyConnectedNote
            objectName: "alreadyConnectedNote"
            anchors.left: parent.left
            anchors.leftMargin: 25 * scaleFactor
            anchors.right: continueButton.left
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: deviceGridView.currentIndex >= 0 && !continueButton.enabled
            text: !mixerModel.isDisconnected && !mixerModel.inOfflineMode ? "This mixer is already connected."
                                                                          : "This mixer is already the one in use."
            color: "#9b9b9b"
            font.pixelSize: 16 * fontFactor
            wrapMode: Text.WordWrap
        }

        ImageButton {
            id: continueButton
            objectName: "continueButton"
            width: 0.35 * selectMixerDeviceRootRect.width
            height: 50 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            enabled: {
                var item = deviceGridView.currentItem
                return deviceGridView.currentIndex >= 0 && item !== null && item.modelRef !== undefined
                       && (mixerModel.ipAddress !== item.modelRef.ipAddress
                           || mixerModel.rivoModelString !== item.modelRef.modelName)
            }
            backgroundRect.radius: 10 * scaleFactor
            backgroundRect.color: enabled ? "#095571" : Qt.darker("#095571", 2)
            text: "Continue"
            buttonText.color: enabled ? "#FFFFFF" : "#AAAAAA"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: {
                selectMixerDeviceRootRect.selectedIpAddress = deviceGridView.currentItem.modelRef.ipAddress
                selectMixerDeviceRootRect.selectedRivoModel = deviceGridView.currentItem.modelRef.modelName
                stack.currentIndex = stack.currentIndex + 1
            }
        }
    }
}
