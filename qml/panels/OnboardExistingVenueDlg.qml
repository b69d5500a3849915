import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The onboarding's list of saved venue (show) files: the user marks one and opens it, which
// ends the onboarding; "<BACK" returns to the welcome box. The mark lives in the list model.
Rectangle {
    id: root

    property var filesModel: fileService.savedVenueNames

    color: QmlColors.gray34
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    Text {
        id: title
        objectName: "title"
        text: "SELECT AN EXISTING VENUE"
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    ListView {
        id: idListFiles
        objectName: "idListFiles"
        model: root.filesModel
        delegate: fileDelegate
        clip: true
        width: 0.8 * root.width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.bottom: backBtn.top
        anchors.bottomMargin: 0.2 * backBtn.height
    }

    Component {
        id: fileDelegate

        Item {
            id: idFileDelegateRoot
            width: idListFiles.width
            height: 40 * qResolution.visibleRatio

            CheckedItem {
                id: idCheckBox
                objectName: "fileRow"

                property bool hasItem: index !== -1 && model !== undefined && model !== null

                txt: hasItem ? model.fileName : "<unused>"
                isChecked: hasItem ? model.isSelected : false
                onItemClicked: {
                    if (hasItem)
                        root.filesModel.setOnlySelected(model.fileName, !isChecked)
                }
            }
        }
    }

    TextButton {
        id: backBtn
        objectName: "backBtn"
        buttonText: qsTr("<BACK")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.left: parent.left
        anchors.leftMargin: 0.1 * root.width
        onBtnClicked: {
            onboard1.visible = true
            root.visible = false
            buttonUp = false
        }
    }

    TextButton {
        id: openBtn
        objectName: "openBtn"
        buttonText: qsTr("OPEN")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.right: parent.right
        anchors.rightMargin: 0.1 * root.width
        onBtnClicked: {
            appState.reset()
            fileService.readVenue(root.filesModel.getSelected())
            root.visible = false
            onBoarding = false
            buttonUp = false
        }
    }
}
