import QtQuick 2.6
import DvControls 1.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../controls"

// The older loudspeaker interface's side menu: New, the system options, Wi-Fi, firmware, the
// user guide and the Wi-Fi diagnostics above; the saved venues below, opened with a click in
// browse mode and ticked and deleted in edit mode; the application version at the bottom.
// The host shows it while its `hamMenuVis` is true; every acting entry closes it.
Rectangle {
    id: root

    property bool inEditFilesMode: false
    property var filesModel: fileService.savedVenueNames
    property real menuFontSize: fs14
    property bool isVis: hamMenuVis
    property real itemHt: parent ? parent.height * 0.07 : 0

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray45

    onIsVisChanged: {
        if (!isVis)
            return
        mainMenu.editingFileName = false
        inEditFilesMode = false
        root.forceActiveFocus()
    }

    onInEditFilesModeChanged: fileService.refreshSavedVenueNames()

    FingerMouseArea {
        id: mousetrap
        anchors.fill: parent
    }

    Column {
        id: idButtonColumn
        objectName: "idButtonColumn"
        width: root.width
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.05

        Repeater {
            // The entries from the top: their name, text, whether they are shown only while
            // mixers are allowed and whether a click acts (not on the two mixer entries).
            model: [
                { name: "newRect", text: qsTr("New"), mixerOnly: false, acts: true },
                { name: "settingsItem", text: qsTr("Settings"), mixerOnly: false, acts: true },
                { name: "wifiItem", text: qsTr("Wi-Fi"), mixerOnly: false, acts: true },
                { name: "firmwareUpdateItem", text: qsTr("Firmware Update"), mixerOnly: false, acts: true },
                { name: "checkConnectionsItem", text: qsTr("Check Connections"), mixerOnly: true, acts: false },
                { name: "runSoundCheckItem", text: qsTr("Run sound check"), mixerOnly: true, acts: false },
                { name: "userGuideItem", text: qsTr("User Guide"), mixerOnly: false, acts: true },
                { name: "speakerDiag", text: qsTr("Wi-Fi Diagnostics"), mixerOnly: false,
                  acts: true }
            ]

            Item {
                id: entry
                objectName: modelData.name
                width: idButtonColumn.width
                height: root.itemHt
                visible: !modelData.mixerOnly || appState.allowMixers

                Item {
                    anchors.fill: parent

                    Text {
                        objectName: "entryText"
                        anchors.left: parent.left
                        anchors.leftMargin: parent.width * 0.1
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        color: "white"
                        horizontalAlignment: Text.AlignLeft
                        font.pointSize: root.menuFontSize
                    }

                    Loader {
                        anchors.fill: parent
                        active: modelData.acts
                        sourceComponent: FingerMouseArea {
                            objectName: "entryArea"
                            anchors.fill: parent
                            onClicked: root.runEntry(modelData.name)
                        }
                    }
                }

                Rectangle {
                    width: parent.width * 0.8
                    height: qResolution.visibleRatio
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"
                }
            }
        }
    }

    function runEntry(name) {
        switch (name) {
        case "newRect": startNewVenue(); break
        case "settingsItem": openSettings(); break
        case "wifiItem": openWifi(); break
        case "firmwareUpdateItem": openFirmware(); break
        case "userGuideItem": openUserGuide(); break
        case "speakerDiag": openDiagnostics(); break
        }
    }
    function startNewVenue() {
        fileService.newVenue()
        hamMenuVis = false
        currentState = "Landing"
        appState.pageState = AppState.MixerLanding
        speakersModel.setEditSpeakers(true)
        speakersModel.setSelectedGroupType(QmlEnums.SystemGroup)
        speakersModel.clearLocates()
        inEditFilesMode = true
        mainMenu.editingFileName = true
    }
    function openSettings() {
        hamMenuVis = false
        settingsDlg.visible = true
    }
    function openWifi() {
        hamMenuVis = false
        wapDialog.onBoard = false
        wapDialog.visible = true
        disableMask.visible = true
    }
    function openFirmware() {
        hamMenuVis = false
        inFirmwareUpdate = true
        firmwareDlg1.visible = true
    }
    function openUserGuide() {
        hamMenuVis = false
        inUserGuide = true
        onBoardSystemSetup.visible = true
    }
    function openDiagnostics() {
        hamMenuVis = false
        diagdlg.visible = true
    }

    Item {
        id: editItm
        objectName: "editItm"
        width: root.width
        height: root.itemHt
        anchors.top: idButtonColumn.bottom
        enabled: root.filesModel.rowCount > 0

        Text {
            objectName: "editText"
            anchors.right: parent.right
            anchors.rightMargin: parent.width * 0.1
            anchors.verticalCenter: parent.verticalCenter
            text: root.inEditFilesMode ? qsTr("Done") : qsTr("Edit")
            color: editItm.enabled ? "white" : "gray"
            horizontalAlignment: Text.AlignRight
            font.pointSize: fs12
        }

        FingerMouseArea {
            anchors.fill: parent
            onClicked: root.inEditFilesMode = !root.inEditFilesMode
        }
    }

    ListView {
        id: idListFiles
        objectName: "idListFiles"
        width: root.width * 0.8
        anchors.top: editItm.bottom
        anchors.bottom: deleteBtn.top
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        model: root.filesModel
        delegate: fileDelegate
    }

    Component {
        id: fileDelegate

        Item {
            id: idFileDelegateRoot
            objectName: "venueRow_" + fileName

            property bool isChecked: isSelected

            width: idListFiles.width
            height: 40 * qResolution.visibleRatio

            CheckedItem {
                id: idCheckBox
                objectName: "venueCheck"
                anchors.fill: parent
                txt: fileName
                btnVisible: root.inEditFilesMode
                isChecked: idFileDelegateRoot.isChecked
                enabled: root.inEditFilesMode ? fileName !== fileService.fileName : true
                txtColor: enabled ? "white" : QmlColors.gray120
                onItemClicked: {
                    if (root.inEditFilesMode) {
                        isChecked = !isChecked
                        root.filesModel.setSelected(fileName, isChecked)
                    } else {
                        appState.reset()
                        speakersModel.editSpeakers = true
                        hamMenuVis = false
                        loadingVenueName = fileName
                        waitingDlg.visible = true
                    }
                }
            }
        }
    }

    Text {
        id: deleteBtn
        objectName: "deleteBtn"
        width: root.width
        height: paintedHeight
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: root.width * 0.1
        visible: root.inEditFilesMode
        text: qsTr("Delete")
        color: "white"
        horizontalAlignment: Text.AlignRight
        font.pointSize: root.menuFontSize

        FingerMouseArea {
            anchors.fill: parent
            onClicked: root.filesModel.deleteSelected()
        }
    }

    Text {
        id: idAppVersion
        objectName: "idAppVersion"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.1
        text: "Ver: " + appState.appVersion
        color: QmlColors.gray127
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: fs12
    }
}
