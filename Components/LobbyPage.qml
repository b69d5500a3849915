import QtQuick 2.6
import QtQuick.Layouts 1.3
import LobbySystemListModel 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"

// Creates a system (name, primary component, venue) or edits a stored one. It always shows the
// list's editing record and writes the result into the list row by row; it reports the user's
// decision through its signals and the window closes its overlay.
Item {
    id: lobbyPage

    property QtObject editingLobbySystem: lobbySystemListModel.editingLobbySystem
    property QtObject currentLobbySystem: lobbySystemListModel.currentLobbySystem
    // The list row of the stored system being edited.
    property int index: 0
    property bool isNew: editingLobbySystem ? editingLobbySystem.isNew : false

    signal saveClicked()
    signal cancelClicked()
    signal createSystemClicked(var systemType)

    anchors.fill: parent

    // Fills the page from the editing record; runs on every change of the record and every
    // show or hide, so input that was not saved is gone the next time.
    function initialise() {
        lobbySystemName.text = ""
        mixerSelector.model = null
        venueSelector.model = null
        genreSelector.model = null
        isNew = true
        var record = editingLobbySystem
        if (!record)
            return
        lobbySystemName.text = record.systemName
        mixerSelector.model = lobbyDeviceListModel
        venueSelector.model = record.venueList
        genreSelector.model = record.genreList
        isNew = record.isNew
        mixerSelector.currentIndex = record.systemTypeIndex
        venueSelector.currentIndex = record.venueTypeIndex
    }

    function showMessage(text) {
        messageDialog.titleString = text
        messageDialog.open()
    }

    // Writes the page's choice into the row, field by field.
    function writeRow(row) {
        var record = editingLobbySystem
        lobbySystemListModel.setIndexData(row, lobbySystemName.text, LobbySystemListModel.NameRole)
        lobbySystemListModel.setIndexData(row, lobbyDeviceListModel.getIndexData(mixerSelector.currentIndex),
                                          LobbySystemListModel.SystemTypeRole)
        lobbySystemListModel.setIndexData(row, mixerSelector.currentIndex, LobbySystemListModel.SystemTypeIndexRole)
        lobbySystemListModel.setIndexData(row, record.venueList[venueSelector.currentIndex],
                                          LobbySystemListModel.VenueTypeRole)
        lobbySystemListModel.setIndexData(row, venueSelector.currentIndex, LobbySystemListModel.VenueTypeIndexRole)
        lobbySystemListModel.setIndexData(row, record.genreList[genreSelector.currentIndex],
                                          LobbySystemListModel.GenreRole)
    }

    function create() {
        var record = editingLobbySystem
        var refused = lobbySystemListModel.systemNameError(lobbySystemName.text)
        if (refused !== "") {
            showMessage(refused)
            return
        }
        lobbySystemListModel.addSystemToExistingList()
        writeRow(lobbySystemListModel.systemCount - 1)
        createSystemClicked(record.systemType)
        lobbySystemListModel.systemCreated(lobbySystemListModel.systemCount - 1)
    }

    function save() {
        var record = editingLobbySystem
        if (record.systemName !== lobbySystemName.text) {
            var refused = lobbySystemListModel.systemNameError(lobbySystemName.text)
            if (refused !== "") {
                showMessage(refused)
                lobbySystemName.text = record.systemName
                return
            }
        }
        writeRow(index)
        saveClicked()
    }

    onEditingLobbySystemChanged: initialise()
    onVisibleChanged: initialise()

    Rectangle {
        width: 1185 * scaleFactor
        height: 845 * scaleFactor
        anchors.centerIn: parent
        color: "black"
        radius: 10

        Rectangle {
            id: contentRect
            objectName: "contentRect"
            anchors.fill: parent
            anchors.margins: 30 * scaleFactor
            color: "transparent"

            Item {
                id: titleRect
                width: 273 * scaleFactor
                height: 28 * scaleFactor
                Text {
                    objectName: "lobbyTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: lobbyPage.isNew ? "Creating a System" : "Editing a System"
                    color: "#9B9B9B"
                    font.family: "Helvetica"
                    font.pixelSize: 24 * fontFactor
                }
            }

            Item {
                id: newExistingRect
                width: 83 * scaleFactor
                height: 21 * scaleFactor
                anchors.top: titleRect.bottom
                anchors.topMargin: 30 * scaleFactor
                Text {
                    id: newText
                    objectName: "newText"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "NEW"
                    color: lobbyPage.isNew ? "#FFFFFF" : "#657280"
                    font.family: "Helvetica"
                    font.pixelSize: 18 * fontFactor
                }
                // The labels are wider than half the box at this size: EXISTING follows NEW.
                Text {
                    objectName: "existingText"
                    x: Math.max(parent.width / 2, newText.width + 10 * scaleFactor)
                    anchors.verticalCenter: parent.verticalCenter
                    text: "EXISTING"
                    color: lobbyPage.isNew ? "#657280" : "#FFFFFF"
                    font.family: "Helvetica"
                    font.pixelSize: 18 * fontFactor
                }
            }

            Item {
                id: nameRect
                width: 305 * scaleFactor
                height: 27 * scaleFactor
                anchors.top: newExistingRect.bottom
                anchors.topMargin: 30 * scaleFactor

                TextInput {
                    id: lobbySystemName
                    objectName: "lobbySystemName"
                    anchors.fill: parent
                    verticalAlignment: TextInput.AlignVCenter
                    color: "#D7D5D5"
                    font.family: "Helvetica"
                    font.pixelSize: 18 * fontFactor
                    clip: true
                    text: lobbyPage.editingLobbySystem ? lobbyPage.editingLobbySystem.systemName : ""
                    validator: RegExpValidator { regExp: /[\w ]{1,20}/ }
                }
                Hairline {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: Math.max(1, 1 * scaleFactor)
                    color: "#272E37"
                }
            }

            Rectangle {
                id: selectorBand
                anchors.top: nameRect.bottom
                anchors.topMargin: 60 * scaleFactor
                anchors.bottom: buttonRect.top
                anchors.bottomMargin: 160 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                color: "transparent"
                border.width: 1
                border.color: "#272E37"

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 5 * scaleFactor
                    spacing: 0

                    Item { Layout.fillWidth: true; Layout.fillHeight: true }

                    Item {
                        id: mixerRect
                        objectName: "mixerRect"
                        Layout.preferredWidth: 305 * scaleFactor
                        Layout.fillHeight: true

                        Text {
                            id: mixerHeadingText
                            width: parent.width
                            height: 21 * scaleFactor
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: venueRect.visible ? Text.AlignLeft : Text.AlignHCenter
                            text: "Select Primary Component"
                            color: "#FFFFFF"
                            font.family: "Helvetica"
                            font.pixelSize: 18 * fontFactor
                        }
                        Text {
                            id: mixerInfoText
                            anchors.top: mixerHeadingText.bottom
                            anchors.topMargin: 5 * scaleFactor
                            width: parent.width
                            height: 34 * scaleFactor
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 9
                            horizontalAlignment: venueRect.visible ? Text.AlignLeft : Text.AlignHCenter
                            text: "Select the primary gear in your system or else skip this and we will detect for you."
                            color: "#717374"
                            font.family: "Helvetica"
                            font.pixelSize: 14 * fontFactor
                        }
                        LobbySelector {
                            id: mixerSelector
                            objectName: "mixerSelector"
                            width: parent.width
                            anchors.bottom: parent.bottom
                            showStatus: true
                            currentTextColor: "#FFFFFF"
                            model: lobbyDeviceListModel
                            currentIndex: lobbyPage.isNew || !lobbyPage.editingLobbySystem
                                          ? 0 : lobbyPage.editingLobbySystem.systemTypeIndex
                            arrowsEnabled: lobbyPage.isNew || lobbySystemListModel.currentSystemIndex != lobbyPage.index
                            onRowClicked: {
                                var record = lobbyPage.editingLobbySystem
                                if (buttonCreate.enabled && !lobbyPage.isNew && record
                                        && row !== record.systemTypeIndex && record.systemTypeIndex !== 0)
                                    lobbyPage.showMessage("Changing primary component will clear the stored settings.")
                            }
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Rectangle {
                            visible: venueRect.visible
                            anchors.centerIn: parent
                            width: 1
                            height: parent.height - 10 * scaleFactor
                            color: "#979797"
                            opacity: 0.3
                        }
                    }

                    Item {
                        id: venueRect
                        objectName: "venueRect"
                        Layout.preferredWidth: 305 * scaleFactor
                        Layout.fillHeight: true
                        visible: mixerSelector.currentIndex != 0

                        Text {
                            id: venueHeadingText
                            width: parent.width
                            height: 21 * scaleFactor
                            verticalAlignment: Text.AlignVCenter
                            text: "Select Venue Type"
                            color: "#FFFFFF"
                            font.family: "Helvetica"
                            font.pixelSize: 18 * fontFactor
                        }
                        Text {
                            id: venueInfoText
                            anchors.top: venueHeadingText.bottom
                            anchors.topMargin: 5 * scaleFactor
                            width: parent.width
                            height: 34 * scaleFactor
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 9
                            text: "This will use your venue size to suggest a good starting place for effects and EQ for your music"
                            color: "#717374"
                            font.family: "Helvetica"
                            font.pixelSize: 14 * fontFactor
                        }
                        LobbySelector {
                            id: venueSelector
                            objectName: "venueSelector"
                            width: parent.width
                            anchors.bottom: parent.bottom
                            model: lobbyPage.editingLobbySystem ? lobbyPage.editingLobbySystem.venueList : null
                            currentIndex: lobbyPage.editingLobbySystem ? lobbyPage.editingLobbySystem.venueTypeIndex : 0
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: genreRect.visible
                    }

                    Item {
                        id: genreRect
                        objectName: "genreRect"
                        Layout.preferredWidth: 305 * scaleFactor
                        Layout.fillHeight: true
                        visible: false

                        Text {
                            id: genreHeadingText
                            width: parent.width
                            height: 21 * scaleFactor
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            text: "Select Genre"
                            color: "#FFFFFF"
                            font.family: "Helvetica"
                            font.pixelSize: 18 * fontFactor
                        }
                        Text {
                            id: genreInfoText
                            anchors.top: genreHeadingText.bottom
                            anchors.topMargin: 5 * scaleFactor
                            width: parent.width
                            height: 34 * scaleFactor
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 9
                            text: "Preset available on your mixer will be based on Genre"
                            color: "#717374"
                            font.family: "Helvetica"
                            font.pixelSize: 14 * fontFactor
                        }
                        LobbySelector {
                            id: genreSelector
                            objectName: "genreSelector"
                            width: parent.width
                            anchors.bottom: parent.bottom
                            model: lobbyPage.editingLobbySystem ? lobbyPage.editingLobbySystem.genreList : null
                            // The record's genre follows the row shown.
                            onCurrentIndexChanged: {
                                var record = lobbyPage.editingLobbySystem
                                if (record && list.count > 0 && currentIndex >= 0)
                                    record.genre = record.genreList[currentIndex]
                            }
                        }
                    }

                    Item { Layout.fillWidth: true; Layout.fillHeight: true }
                }
            }

            Item {
                id: buttonRect
                height: 40 * scaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                LobbyButton {
                    id: buttonCreate
                    objectName: "buttonCreate"
                    width: 142 * scaleFactor
                    height: parent.height
                    anchors.right: parent.right
                    enabled: lobbySystemName.text !== ""
                             && (lobbyPage.editingLobbySystem !== lobbyPage.currentLobbySystem
                                 || mixerModel.isDisconnected
                                 || mixerModel.rivoModel == mixerSelector.currentIndex)
                    backgroundRect.radius: 5 * scaleFactor
                    text: lobbyPage.isNew ? "Create System" : "Save Changes"
                    buttonText.font.family: "Helvetica"
                    buttonText.font.pixelSize: (down ? 18 : 16) * fontFactor
                    onClicked: lobbyPage.isNew ? lobbyPage.create() : lobbyPage.save()
                }

                ImageButton {
                    id: buttonCancel
                    objectName: "buttonCancel"
                    width: 142 * scaleFactor
                    height: parent.height
                    anchors.right: buttonCreate.left
                    anchors.rightMargin: 10 * scaleFactor
                    visible: lobbySystemListModel.systemCount > 1
                    backgroundRect.radius: 5 * scaleFactor
                    text: "Cancel"
                    buttonText.color: "#FFFFFF"
                    buttonText.font.family: "Helvetica"
                    buttonText.font.pixelSize: (down ? 18 : 16) * fontFactor
                    onClicked: {
                        lobbyPage.cancelClicked()
                        var record = lobbyPage.editingLobbySystem
                        if (lobbyPage.isNew) {
                            lobbySystemListModel.cancelCreatedSystem()
                        } else if (record) {
                            lobbySystemName.text = record.systemName
                            mixerSelector.currentIndex = record.systemTypeIndex
                            venueSelector.currentIndex = record.venueTypeIndex
                        }
                    }
                }
            }

            ActionPromptPopup {
                id: messageDialog
                objectName: "lobbyMessage"
                width: contentRect.width / 2
                height: contentRect.height / 4
                x: (contentRect.width - width) / 2
                y: (contentRect.height - height) / 2
                opacity: 1
                dim: false
                actionString: "OK"
                cancelString: ""
                borderColor: "#888888"
                borderWidth: Math.max(1, 2 * scaleFactor)
                onActionBtnClicked: close()
            }
        }
    }
}
