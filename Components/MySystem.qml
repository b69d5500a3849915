import QtQuick 2.6
import QtQuick.Controls 2.0
import LobbySystemDataModel 1.0
import LobbySystemListModel 1.0
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"

// "My Systems": the stored systems as tiles behind a "Create New System" tile, with Load,
// Edit, Rename, Duplicate and Delete.
Item {
    id: mySystem

    // Opens the lobby page on the system in use when it is a loudspeaker-only system, so that
    // the user can give it a mixer.
    function editLoadedSpeakerOnlySystem() {
        if (lobbySystemListModel.currentSystemType === "Velk Tarn SPEAKERS ONLY") {
            systemsGrid.select(lobbySystemListModel.currentSystemIndex)
            editButton.clicked()
        }
    }

    function selectedName() {
        return lobbySystemListModel.getIndexData(systemsGrid.currentIndex, LobbySystemListModel.NameRole)
    }

    // What became of the index at start (lost or unreadable, systems listed again): said when
    // My Systems shows, until the user has read it.
    function tellIndexNotice() {
        if (visible && lobbySystemListModel.indexNotice !== "" && !indexNotice.opened) {
            indexNotice.titleString = lobbySystemListModel.indexNotice
            indexNotice.open()
        }
    }

    anchors.fill: parent
    onVisibleChanged: tellIndexNotice()
    Component.onCompleted: tellIndexNotice()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 90 * scaleFactor
        color: "#071b27"
        radius: 10 * scaleFactor

        Item {
            id: mySystemContentRect
            anchors.fill: parent
            anchors.margins: 30 * scaleFactor

            Item {
                id: mySystemTopItem
                height: 30 * scaleFactor
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 20 * scaleFactor

                Item {
                    id: mySystemTitleRect
                    width: 273 * scaleFactor
                    height: 30 * scaleFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "My Systems"
                        color: "#9B9B9B"
                        font.family: "Helvetica"
                        font.pixelSize: 24 * fontFactor
                    }
                }

                ImageButton {
                    id: closeButton
                    objectName: "mySystemCloseButton"
                    width: 30 * scaleFactor
                    height: 30 * scaleFactor
                    anchors.right: parent.right
                    backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
                    onClicked: mySytemOverlay.close()
                }
            }

            Row {
                id: mySystemButtonRect
                height: 42 * scaleFactor
                anchors.top: mySystemTopItem.bottom
                anchors.topMargin: 50 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 10 * scaleFactor
                spacing: 15 * scaleFactor

                LobbyButton {
                    id: loadButton
                    objectName: "loadSystemButton"
                    width: 150 * scaleFactor
                    height: mySystemButtonRect.height
                    backgroundRect.radius: 7 * scaleFactor
                    text: "Load"
                    enabled: {
                        var tile = systemsGrid.currentItem
                        if (!tile || !tile.modelRef)
                            return false
                        var type = tile.modelRef.systemTypeIndex
                        var suits = type === 0 || mixerModel.isDisconnected || mixerModel.rivoModel == type
                                    || mixerModel.inOfflineMode
                        return suits && appState.appMode === AppState.SetupMode
                               && !ioNexaDiscoveryThread.startDiscovery
                               && lobbySystemListModel.currentSystemIndex !== systemsGrid.currentIndex
                    }
                    onClicked: {
                        // A system whose folder is missing stays unloaded, and the user hears why.
                        var refused = lobbySystemListModel.loadRefusal(systemsGrid.currentIndex)
                        if (refused !== "") {
                            systemNotice.show(refused)
                            return
                        }
                        mySytemOverlay.close()
                        if (systemsGrid.currentIndex > 0)
                            lobbySystemListModel.loadSystem(systemsGrid.currentIndex)
                        mixerModel.inDeviceView = false
                    }
                }
                LobbyButton {
                    id: editButton
                    objectName: "editSystemButton"
                    width: 150 * scaleFactor
                    height: mySystemButtonRect.height
                    backgroundRect.radius: 7 * scaleFactor
                    text: "Edit"
                    onClicked: {
                        if (systemsGrid.currentIndex > 0) {
                            lobbySystemListModel.setEditingLobbySystem(systemsGrid.currentIndex)
                            lobbyOverlay.index = systemsGrid.currentIndex
                            lobbyOverlay.open()
                        }
                    }
                }
                LobbyButton {
                    id: renameButton
                    objectName: "renameSystemButton"
                    width: 150 * scaleFactor
                    height: mySystemButtonRect.height
                    backgroundRect.radius: 7 * scaleFactor
                    text: "Rename"
                    onClicked: {
                        if (systemsGrid.currentIndex > 0)
                            renameSystemPropmt.open()
                    }
                }
                LobbyButton {
                    id: duplicateButton
                    objectName: "duplicateSystemButton"
                    width: 150 * scaleFactor
                    height: mySystemButtonRect.height
                    backgroundRect.radius: 7 * scaleFactor
                    text: "Duplicate"
                    enabled: lobbySystemListModel.systemCount < 256
                    onClicked: {
                        if (systemsGrid.currentIndex > 0)
                            duplicateSystemPrompt.open()
                    }
                }
                LobbyButton {
                    id: deleteButton
                    objectName: "deleteSystemButton"
                    width: 150 * scaleFactor
                    height: mySystemButtonRect.height
                    backgroundRect.radius: 7 * scaleFactor
                    text: "Delete"
                    enabled: lobbySystemListModel.systemCount > 1
                             && lobbySystemListModel.currentSystemIndex !== systemsGrid.currentIndex
                    onClicked: {
                        if (systemsGrid.currentIndex > 0)
                            deleteSystemPrompt.open()
                    }
                }
            }

            // Said while the index file does not hold the list shown here.
            Text {
                id: saveErrorText
                objectName: "saveErrorText"
                anchors.top: mySystemButtonRect.bottom
                anchors.topMargin: 8 * scaleFactor
                anchors.left: mySystemButtonRect.left
                anchors.right: mySystemButtonRect.right
                text: lobbySystemListModel.saveError
                textFormat: Text.PlainText
                visible: text !== ""
                color: "#ff776c"
                font.family: "Helvetica"
                font.pixelSize: 14 * fontFactor
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Item {
                id: systemsGridRect
                anchors.top: mySystemButtonRect.bottom
                anchors.topMargin: 50 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 10 * scaleFactor

                GridView {
                    id: systemsGrid
                    objectName: "systemsGrid"
                    anchors.fill: parent
                    model: lobbySystemListModel
                    cellWidth: 270 * scaleFactor
                    cellHeight: 200 * scaleFactor
                    flow: GridView.FlowLeftToRight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    currentIndex: lobbySystemListModel.currentSystemIndex

                    onCurrentIndexChanged: {
                        if (currentIndex > 0) {
                            lobbyOverlay.index = currentIndex
                        } else {
                            currentIndex = -1
                            lobbyOverlay.index = -1
                        }
                    }
                    onCountChanged: {
                        if (count >= 2 && currentIndex === -1) {
                            currentIndex = 1
                            lobbyOverlay.index = 1
                        }
                    }
                    // A tile the model added becomes the selection once the grid holds it: set
                    // before the grid has taken the new row, the index would be moved on past it.
                    // The grid takes the row now when the model has told it already, and at the
                    // latest before the next turn of the event loop ends; a tile the user picks
                    // meanwhile stays picked.
                    property int addedRow: -1
                    function select(row) {
                        addedRow = -1
                        currentIndex = row
                    }
                    function selectAddedRow(settled) {
                        if (addedRow < 0)
                            return
                        forceLayout()
                        if (count >= 2 && addedRow < count)
                            currentIndex = addedRow
                        if (settled)
                            addedRow = -1
                    }
                    Connections {
                        target: lobbySystemListModel
                        function onRowsInserted(parent, first, last) {
                            systemsGrid.addedRow = first
                            systemsGrid.selectAddedRow(false)
                            Qt.callLater(systemsGrid.selectAddedRow, true)
                        }
                    }

                    delegate: Item {
                        id: tile
                        objectName: "tile" + index
                        property var modelRef: model
                        readonly property bool first: index === 0
                        readonly property bool missing: model.folderMissing
                        width: 220 * scaleFactor
                        height: 180 * scaleFactor
                        enabled: !(first && lobbySystemListModel.systemCount >= 256)

                        Rectangle {
                            id: face
                            objectName: "tileFace"
                            width: parent.width
                            height: parent.height - 30 * scaleFactor
                            border.width: 2 * scaleFactor
                            border.color: index === systemsGrid.currentIndex ? Qt.lighter("#113337", 4)
                                                                             : tile.missing ? "#ff776c" : "transparent"
                            color: tile.first ? "transparent"
                                              : !tile.enabled ? Qt.darker("#113337", 1.5)
                                                              : index === lobbySystemListModel.currentSystemIndex
                                                                ? Qt.lighter("#113337", 1.5) : "#113337"

                            DottedBorder {
                                visible: tile.first
                                anchors.fill: parent
                                scalingFactor: 1
                            }

                            // The system's folder is not on the disk: its settings cannot be
                            // loaded or copied.
                            Text {
                                id: missingText
                                objectName: "missingText"
                                visible: tile.missing
                                width: parent.width
                                height: 20 * scaleFactor
                                anchors.top: parent.top
                                anchors.topMargin: 8 * scaleFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: "SETTINGS FOLDER MISSING"
                                color: "#ff776c"
                                font.family: "Helvetica"
                                font.pixelSize: 12 * fontFactor
                            }

                            Text {
                                id: nameText
                                objectName: "nameText"
                                anchors.fill: parent
                                anchors.topMargin: tile.missing ? 28 * scaleFactor : 0
                                anchors.bottomMargin: tile.first ? 0 : 20 * scaleFactor
                                anchors.leftMargin: 5 * scaleFactor
                                anchors.rightMargin: 5 * scaleFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                // A name too long for the face is broken inside its words and
                                // cut at the face's end.
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: model.name
                                color: tile.enabled ? "#FFFFFF" : "#888888"
                                font.family: "Helvetica"
                                font.pixelSize: (tile.first && systemArea.pressed ? 18 : 16) * fontFactor
                            }

                            Text {
                                id: typeText
                                objectName: "typeText"
                                width: parent.width
                                height: 20 * scaleFactor
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 5 * scaleFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignBottom
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: model.systemType
                                color: tile.enabled ? "#FFFFFF" : "#888888"
                                font.family: "Helvetica"
                                font.pixelSize: 12 * fontFactor
                            }
                        }

                        Item {
                            visible: !tile.first
                            width: parent.width
                            height: 30 * scaleFactor
                            anchors.bottom: parent.bottom
                            Text {
                                id: dateText
                                objectName: "dateText"
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: model.date
                                color: tile.enabled ? "#FFFFFF" : "#888888"
                                font.family: "Helvetica"
                                font.pixelSize: 12 * fontFactor
                            }
                        }

                        MouseArea {
                            id: systemArea
                            objectName: "systemArea"
                            anchors.fill: parent
                            onClicked: {
                                if (tile.first)
                                    createSystemPropmt.open()
                                else
                                    systemsGrid.select(index)
                            }
                        }
                    }
                }
            }
        }
    }

    MySystemPrompt {
        id: createSystemPropmt
        objectName: "createSystemPropmt"
        // Opaque, above the tiles: their texts must not run through the prompt.
        opacity: 1
        width: 850 * scaleFactor
        height: 255 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        titleString.text: "Name your system"
        actionString.text: "OK"
        cancelString.text: "Cancel"
        onOpened: systemNameString.text = lobbySystemListModel.lobbySystemDefaultName
        onActionButtonClicked: {
            lobbySystemListModel.createNewSystem(systemNameString.text)
            lobbyOverlay.open()
            close()
        }
        onCancelButtonClicked: close()
    }

    MySystemPrompt {
        id: renameSystemPropmt
        objectName: "renameSystemPropmt"
        // Opaque, above the tiles: their texts must not run through the prompt.
        opacity: 1
        width: 850 * scaleFactor
        height: 255 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        titleString.text: "Rename your system"
        actionString.text: "OK"
        cancelString.text: "Cancel"
        onOpened: systemNameString.text = mySystem.selectedName()
        onActionButtonClicked: {
            var name = systemNameString.text
            var refused = name !== mySystem.selectedName() ? lobbySystemListModel.systemNameError(name) : ""
            if (refused !== "") {
                messageDialog.titleString = refused
                messageDialog.open()
                return
            }
            lobbySystemListModel.setIndexData(systemsGrid.currentIndex, name, LobbySystemListModel.NameRole)
            close()
        }
        onCancelButtonClicked: close()

        ActionPromptPopup {
            id: messageDialog
            objectName: "renameMessage"
            width: 0.7 * renameSystemPropmt.width
            height: 0.8 * renameSystemPropmt.height
            x: (renameSystemPropmt.width - width) * 0.5
            y: (renameSystemPropmt.height - height) * 0.5
            opacity: 1
            dim: false
            actionString: "OK"
            cancelString: ""
            borderColor: "#888888"
            borderWidth: Math.max(1, 2 * scaleFactor)
            onActionBtnClicked: close()
        }
    }

    ActionPromptPopup {
        id: duplicateSystemPrompt
        objectName: "duplicateSystemPrompt"
        width: 850 * scaleFactor
        height: 255 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        actionString: "Yes"
        cancelString: "No"
        onOpened: titleString = "Do you want to duplicate " + mySystem.selectedName() + "?"
        onActionBtnClicked: {
            lobbySystemListModel.duplicateSystem(systemsGrid.currentIndex)
            close()
            // No copy was added: the user hears which system and why.
            if (lobbySystemListModel.duplicateError !== "")
                systemNotice.show(lobbySystemListModel.duplicateError)
        }
        onCancelBTnClicked: close()
    }

    // Why a system was not copied or loaded.
    SystemNoticePopup {
        id: systemNotice
        objectName: "systemNotice"
    }

    // The index notice; OK lets the list store a new index. It names full paths and every
    // system listed again: as tall as that needs within the window, scrolling beyond.
    ScrollingNoticePopup {
        id: indexNotice
        objectName: "indexNotice"
        width: Math.min(1000 * scaleFactor, parent.width - 40 * scaleFactor)
        height: Math.min(Math.max(340 * scaleFactor, wantedHeight), parent.height - 40 * scaleFactor)
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        actionString: "OK"
        onActionBtnClicked: {
            close()
            lobbySystemListModel.acknowledgeIndexNotice()
        }
    }

    ActionPromptPopup {
        id: deleteSystemPrompt
        objectName: "deleteSystemPrompt"
        width: 850 * scaleFactor
        height: 255 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        actionString: "Delete"
        cancelString: "Cancel"
        buttonBackgroundColor: "#ed8c84"
        onOpened: titleString = "Deleting the system will clear all the stored settings. Do you want to delete '"
                                + mySystem.selectedName() + "'?"
        onActionBtnClicked: {
            close()
            lobbySystemListModel.removeSystemFromExistingList(systemsGrid.currentIndex)
        }
        onCancelBTnClicked: close()
    }
}
