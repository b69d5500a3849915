import QtQuick 2.7
import QtTest 1.2
import LobbySystemListModel 1.0
import "host"

// The lobby page, the name prompt and My Systems on the real saved-systems list and mixer
// model: what the user does on screen reaches the list, its folders and the index on disk.
LobbyHost {
    id: host

    width: 1366
    height: 768

    TestCase {
        name: "LobbyScreens"
        when: windowShown && host.screens !== null

        function item(name) {
            var found = findChild(host.screens, name)
            verify(found !== null, name + " exists")
            return found
        }
        // The lobby page's own message (My Systems has one of its own).
        function lobbyMessage() { return findChild(item("lobbyPage"), "lobbyMessage") }
        function stored() {
            var text = host.lobby.indexText()
            return text === "" ? {} : JSON.parse(text)
        }
        function storedNames() {
            var systems = stored().lobbySystems || []
            var names = []
            for (var i = 0; i < systems.length; ++i)
                names.push(systems[i].systemName)
            return names
        }
        function storedSystem(name) {
            var systems = stored().lobbySystems || []
            for (var i = 0; i < systems.length; ++i) {
                if (systems[i].systemName === name)
                    return systems[i]
            }
            return null
        }
        // A stored system made as the lobby page makes one.
        function addSystem(name, typeIndex) {
            lobbySystemListModel.createNewSystem(name)
            lobbySystemListModel.addSystemToExistingList()
            var row = lobbySystemListModel.systemCount - 1
            lobbySystemListModel.setIndexData(row, lobbyDeviceListModel.getIndexData(typeIndex),
                                              LobbySystemListModel.SystemTypeRole)
            lobbySystemListModel.setIndexData(row, typeIndex, LobbySystemListModel.SystemTypeIndexRole)
            return row
        }
        function type(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }
        function clearField(field) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
        }

        // Lets the view take what the model did and lay itself out, as before the next frame.
        function afterLayout(view) {
            wait(0)
            tryVerify(function() { return !isPolishScheduled(view) })
            wait(0)
        }

        function cleanup() {
            var popups = ["lobbyOverlay", "mySytemOverlay", "createSystemPropmt", "renameSystemPropmt",
                          "duplicateSystemPrompt", "deleteSystemPrompt", "systemNotice"]
            for (var i = 0; i < popups.length; ++i) {
                var popup = findChild(host.screens, popups[i])
                if (popup && popup.visible)
                    popup.close()
            }
            host.lobby.setIndexWritable(true)
            host.lobby.setFilesWritable(true)
            lobbySystemListModel.setCurrentLobbySystem(-1)
            while (lobbySystemListModel.rowCount() > 1)
                lobbySystemListModel.removeSystemFromExistingList(1)
            wait(0)
        }

        function test_aNewSystemIsNamedTypedAndStored() {
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'createSystemClicked' }",
                                               host)
            spy.target = item("lobbyPage")
            lobbySystemListModel.createNewSystem(lobbySystemListModel.lobbySystemDefaultName)
            item("lobbyOverlay").open()
            compare(item("lobbySystemName").text, "New System 1")
            compare(item("buttonCreate").text, "Create System")
            verify(!item("buttonCancel").visible, "the first system cannot be skipped")
            verify(!item("venueRect").visible, "no venue for loudspeakers only")

            var field = item("lobbySystemName")
            clearField(field)
            verify(!item("buttonCreate").enabled, "an empty name cannot be stored")
            type("Studio-1.x")
            compare(field.text, "Studio1x", "only letters, numbers, underscores and blanks")
            clearField(field)
            type("abcdefghijklmnopqrstuvwxyz")
            compare(field.text.length, 20)
            clearField(field)
            type("Studio")

            mouseClick(findChild(item("mixerSelector"), "row1"))
            verify(item("venueRect").visible)
            waitForRendering(item("venueRect"))
            mouseClick(findChild(item("venueSelector"), "row2"))
            compare(item("venueSelector").currentIndex, 2)
            mouseClick(item("buttonCreate"))

            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "BELVANE RivoA")
            verify(!item("lobbyOverlay").visible)
            var studio = storedSystem("Studio")
            verify(studio !== null)
            compare(studio.systemType, "BELVANE RivoA")
            compare(studio.systemTypeIndex, 1)
            compare(studio.venueTypeIndex, 2)
            compare(studio.genre, "ALL")
            verify(host.lobby.folderExists("Studio"))
            // Without a connected mixer the new system is the one in use.
            tryCompare(lobbySystemListModel, "currentSystemName", "Studio", 5000)
        }

        function test_namesInUseOrNoPlainFolderNamesAreRefused_data() {
            return [
                { tag: "the first row", name: "Create New System", message: "'Create New System' already exits." },
                { tag: "a stored system", name: "Band", message: "'Band' already exits." },
                { tag: "up a folder", name: "..", message: "'..' is not a valid system name." },
                { tag: "the default folder", name: "default", message: "'default' is not a valid system name." },
            ]
        }

        function test_namesInUseOrNoPlainFolderNamesAreRefused(data) {
            addSystem("Band", 2)
            var before = host.lobby.indexText()
            // The prompt refuses such names as they are typed; a name written for the user is
            // checked when it is used.
            lobbySystemListModel.createNewSystem(data.name)
            item("lobbyOverlay").open()
            mouseClick(item("buttonCreate"))
            var message = lobbyMessage()
            tryCompare(message, "visible", true)
            compare(message.titleString, data.message)
            compare(host.lobby.indexText(), before, "nothing is written")
            compare(lobbySystemListModel.rowCount(), 2)
            verify(item("lobbyOverlay").visible, "the page stays open for another name")
            message.close()
            mouseClick(item("buttonCancel"))
            verify(!item("lobbyOverlay").visible)
        }

        function test_editingAStoredMixerSystem() {
            var row = addSystem("Band", 1)
            lobbySystemListModel.setEditingLobbySystem(row)
            item("lobbyOverlay").index = row
            item("lobbyOverlay").open()
            compare(item("buttonCreate").text, "Save Changes")
            compare(item("mixerSelector").currentIndex, 1)
            mouseClick(findChild(item("mixerSelector"), "row3"))
            var message = lobbyMessage()
            tryCompare(message, "visible", true)
            compare(message.titleString, "Changing primary component will clear the stored settings.")
            message.close()
            host.lobby.writeFile("Band/ch0", "stored")
            mouseClick(item("buttonCreate"))
            verify(!item("lobbyOverlay").visible)
            compare(storedSystem("Band").systemTypeIndex, 3)
            compare(storedSystem("Band").systemType, "BELVANE RivoC")
            compare(host.lobby.readFile("Band/ch0"), "", "the old mixer's settings are cleared")
        }

        function test_mySystemsLoadsRenamesDuplicatesAndDeletes() {
            addSystem("Band", 2)
            addSystem("Club", 0)
            addSystem("Hall", 3)
            var overlay = item("mySytemOverlay")
            overlay.open()
            var grid = item("systemsGrid")
            tryCompare(grid, "count", 4)
            mouseClick(findChild(grid, "tile1"))
            compare(grid.currentIndex, 1)

            // Load: the system is in use and the overlay closes.
            mouseClick(item("loadSystemButton"))
            verify(!overlay.visible)
            // Without a mixer the list has the mixer model simulate one of the system's model.
            tryCompare(lobbySystemListModel, "currentSystemName", "Band", 5000)
            compare(stored().lastLobbySystem, 1)
            compare(lobbySystemListModel.syncAction, SessionOpening.Send)
            overlay.open()
            verify(!item("loadSystemButton").enabled, "the system in use is not loaded again")
            verify(!item("deleteSystemButton").enabled, "nor deleted")

            // Rename: refused for a name in use, folder and index follow otherwise.
            mouseClick(item("renameSystemButton"))
            var rename = item("renameSystemPropmt")
            tryCompare(rename, "visible", true)
            compare(rename.systemNameString.text, "Band")
            rename.systemNameString.text = "Create New System"
            mouseClick(findChild(rename, "promptOkButton"))
            var message = findChild(rename, "renameMessage")
            tryCompare(message, "visible", true)
            compare(message.titleString, "'Create New System' already exits.")
            message.close()
            rename.systemNameString.text = "Arena"
            mouseClick(findChild(rename, "promptOkButton"))
            verify(!rename.visible)
            compare(storedNames(), ["Arena", "Club", "Hall"])
            verify(host.lobby.folderExists("Arena") && !host.lobby.folderExists("Band"))
            compare(lobbySystemListModel.currentSystemName, "Arena")

            // Duplicate: the copy is appended and selected.
            mouseClick(item("duplicateSystemButton"))
            var duplicate = item("duplicateSystemPrompt")
            tryCompare(duplicate, "visible", true)
            compare(duplicate.titleString, "Do you want to duplicate Arena?")
            mouseClick(findChild(duplicate, "actionBtn"))
            compare(storedNames(), ["Arena", "Club", "Hall", "Arena - Copy"])
            verify(host.lobby.folderExists("Arena - Copy"))
            // As the user sees it once the grid has laid the new tile out: it is the selection,
            // and Delete names it.
            afterLayout(grid)
            compare(grid.count, 5)
            compare(grid.currentIndex, 4)
            verify(item("loadSystemButton").enabled)
            mouseClick(item("deleteSystemButton"))
            var asked = item("deleteSystemPrompt")
            tryCompare(asked, "visible", true)
            compare(asked.titleString,
                    "Deleting the system will clear all the stored settings. Do you want to delete 'Arena - Copy'?")
            mouseClick(findChild(asked, "cancelBtn"))
            verify(!asked.visible)

            // Delete: the row, its folder and its entry go.
            mouseClick(findChild(grid, "tile2"))
            mouseClick(item("deleteSystemButton"))
            var remove = item("deleteSystemPrompt")
            tryCompare(remove, "visible", true)
            compare(remove.titleString,
                    "Deleting the system will clear all the stored settings. Do you want to delete 'Club'?")
            mouseClick(findChild(remove, "actionBtn"))
            tryVerify(function() { return storedNames().indexOf("Club") < 0 }, 5000)
            compare(storedNames(), ["Arena", "Hall", "Arena - Copy"])
            verify(!host.lobby.folderExists("Club"))
            compare(lobbySystemListModel.currentSystemName, "Arena")
        }

        // On a read-only disk My Systems says that the list was not stored, until a later change
        // stores it. A copy the stored list would not name is not kept: the user is told.
        function test_mySystemsSaysWhenTheListIsNotStored() {
            addSystem("Band", 2)
            host.lobby.writeFile("Band/ch1", "band")
            item("mySytemOverlay").open()
            var grid = item("systemsGrid")
            tryCompare(grid, "count", 2)
            var said = item("saveErrorText")
            verify(!said.visible)

            host.lobby.setIndexWritable(false)
            tryVerify(function() { return findChild(grid, "tile1") !== null })
            mouseClick(findChild(grid, "tile1"))
            mouseClick(item("duplicateSystemButton"))
            var duplicate = item("duplicateSystemPrompt")
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            var notice = item("systemNotice")
            tryCompare(notice, "visible", true)
            verify(notice.titleString.indexOf("'Band' could not be copied: the list of systems could not be stored (Cannot save ") === 0,
                   notice.titleString)
            afterLayout(grid)
            compare(grid.count, 2)
            verify(!host.lobby.folderExists("Band - Copy"))
            verify(said.visible)
            verify(said.text.indexOf("Your systems were not stored (Cannot save ") === 0, said.text)
            verify(said.text.indexOf("mySystems.json") > 0, said.text)
            compare(storedNames(), ["Band"], "the index holds what it held")
            mouseClick(findChild(notice, "actionBtn"))

            host.lobby.setIndexWritable(true)
            mouseClick(findChild(grid, "tile1"))
            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            tryCompare(said, "visible", false)
            verify(!notice.visible)
            compare(storedNames(), ["Band", "Band - Copy"])
            compare(host.lobby.readFile("Band - Copy/ch1"), "band")
        }

        // The index deleted, emptied or corrupt: the next start lists the systems found in their
        // folders again, and My Systems says what happened (the file, the reason, where the old
        // one is kept); nothing is stored over the index before the user pressed OK.
        function test_aLostIndexIsToldAndItsSystemsListedAgain_data() {
            return [
                { tag: "deleted", content: null, reason: "is missing." },
                { tag: "emptied", content: "", reason: "cannot be read (it is empty)." },
                { tag: "corrupt", content: "{\"lobbySystems\": [ {\"syst", reason: "cannot be read (" },
            ]
        }

        function test_aLostIndexIsToldAndItsSystemsListedAgain(data) {
            addSystem("Hall", 0)
            addSystem("Club", 1)
            addSystem("Arena", 3)
            host.lobby.writeFile("Hall/speakers.json", "{}")
            for (var channel = 0; channel < 20; ++channel) {
                // A RivoA's channel holds one aux send for each of its two buses.
                if (channel < 8)
                    host.lobby.writeFile("Club/ch" + channel,
                                         "{\"auxSendsValues\": [{\"auxSendGain0\": 0}, {\"auxSendGain1\": 0}]}")
                host.lobby.writeFile("Arena/ch" + channel, "{}")
            }
            if (data.content === null)
                verify(host.lobby.removeFile("mySystems.json"))
            else
                host.lobby.writeFile("mySystems.json", data.content)
            var spoiled = host.lobby.indexText()
            host.lobby.restart()

            compare(lobbySystemListModel.systemCount, 4)
            var names = []
            var types = []
            for (var row = 1; row < 4; ++row) {
                names.push(lobbySystemListModel.getIndexData(row, LobbySystemListModel.NameRole))
                types.push(lobbySystemListModel.getIndexData(row, LobbySystemListModel.SystemTypeIndexRole))
            }
            compare(names, ["Arena", "Club", "Hall"])
            compare(types, [3, 1, 0])

            item("mySytemOverlay").open()
            var notice = item("indexNotice")
            tryCompare(notice, "visible", true)
            var told = notice.titleString
            verify(told.indexOf("Your saved systems index " + host.lobby.systemsFolder + "/mySystems.json ") === 0, told)
            verify(told.indexOf(data.reason) > 0, told)
            verify(told.indexOf("listed again: Arena, Club, Hall.") > 0, told)
            var grid = item("systemsGrid")
            tryCompare(grid, "count", 4)
            compare(host.lobby.indexText(), spoiled, "nothing is stored before the user was told")

            mouseClick(findChild(notice, "actionBtn"))
            tryCompare(notice, "visible", false)
            compare(lobbySystemListModel.indexNotice, "")
            compare(storedNames(), ["Arena", "Club", "Hall"])
            var kept = /kept as (.*) and a new one is stored/.exec(told)
            if (data.content === null) {
                verify(kept === null, told)
            } else {
                verify(kept !== null, told)
                compare(host.lobby.readFile(kept[1].split("/").pop()), data.content)
                verify(host.lobby.removeFile(kept[1].split("/").pop()))
            }
            // Once told, My Systems opens without the notice.
            item("mySytemOverlay").close()
            item("mySytemOverlay").open()
            verify(!notice.visible)
        }

        // A copy whose files cannot be written is not listed; the user is told which system and
        // why. Once the disk takes writes again, Duplicate makes the whole copy.
        function test_mySystemsSaysWhichSystemCouldNotBeCopied() {
            addSystem("Band", 2)
            host.lobby.writeFile("Band/ch1", "band")
            item("mySytemOverlay").open()
            var grid = item("systemsGrid")
            tryCompare(grid, "count", 2)
            tryVerify(function() { return findChild(grid, "tile1") !== null })
            mouseClick(findChild(grid, "tile1"))
            var duplicate = item("duplicateSystemPrompt")
            var notice = item("systemNotice")

            host.lobby.setFilesWritable(false)
            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            tryCompare(notice, "visible", true)
            verify(!duplicate.visible)
            verify(notice.titleString.indexOf("'Band' could not be copied (Cannot save ") === 0, notice.titleString)
            verify(notice.titleString.indexOf("Band - Copy/ch1") > 0, notice.titleString)
            verify(notice.titleString.indexOf("Read-only file system") > 0, notice.titleString)
            afterLayout(grid)
            compare(grid.count, 2)
            compare(grid.currentIndex, 1)
            host.lobby.setFilesWritable(true)
            mouseClick(findChild(notice, "actionBtn"))
            verify(!notice.visible)
            compare(storedNames(), ["Band"])
            verify(!host.lobby.folderExists("Band - Copy"))

            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            verify(!notice.visible)
            compare(storedNames(), ["Band", "Band - Copy"])
            compare(host.lobby.readFile("Band - Copy/ch1"), "band")
        }

        // A copy whose name no folder can have, a system with a named pipe in a file's place,
        // and a system whose folder is gone: the tile says so, Load and Duplicate refuse and the
        // user hears which system and why, without anything waiting on the pipe; Delete still
        // takes it away.
        function test_mySystemsSaysWhatCannotBeCopiedOrLoaded() {
            var longName = ""
            for (var i = 0; i < 85; ++i)
                longName += "\u20AC"
            addSystem(longName, 2)
            addSystem("Band", 2)
            host.lobby.writeFile("Band/ch1", "band")
            item("mySytemOverlay").open()
            var grid = item("systemsGrid")
            tryVerify(function() { return findChild(grid, "tile2") !== null })
            var duplicate = item("duplicateSystemPrompt")
            var notice = item("systemNotice")

            mouseClick(findChild(grid, "tile1"))
            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            tryCompare(notice, "visible", true)
            compare(notice.titleString, "'" + longName + "' could not be copied (the copy's name would be 262 bytes "
                                        + "long; a folder name holds at most 255).")
            mouseClick(findChild(notice, "actionBtn"))
            compare(grid.count, 3)

            var band = findChild(grid, "tile2")
            verify(host.lobby.makePipe("Band/ch3"))
            mouseClick(band)
            mouseClick(item("loadSystemButton"))
            tryCompare(notice, "visible", true)
            verify(item("mySytemOverlay").visible, "My Systems stays open")
            compare(notice.titleString, "'Band' cannot be loaded: its file " + host.lobby.systemsFolder
                                        + "/Band/ch3 is a named pipe, not a plain file.")
            compare(lobbySystemListModel.currentSystemIndex, -1)
            mouseClick(findChild(notice, "actionBtn"))
            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            tryCompare(notice, "visible", true)
            compare(notice.titleString, "'Band' could not be copied (Cannot read " + host.lobby.systemsFolder
                                        + "/Band/ch3: it is a named pipe, not a plain file).")
            mouseClick(findChild(notice, "actionBtn"))
            verify(!host.lobby.folderExists("Band - Copy"))
            compare(grid.count, 3)
            verify(!host.lobby.pipeWasOpened(), "nothing opened the pipe")

            verify(host.lobby.removeFolder("Band"))
            verify(!findChild(band, "missingText").visible)
            mouseClick(band)
            mouseClick(item("loadSystemButton"))
            tryCompare(notice, "visible", true)
            verify(item("mySytemOverlay").visible, "My Systems stays open")
            compare(notice.titleString, "'Band' cannot be loaded: its folder " + host.lobby.systemsFolder
                                        + "/Band is missing.")
            compare(lobbySystemListModel.currentSystemIndex, -1)
            verify(findChild(band, "missingText").visible)
            mouseClick(findChild(notice, "actionBtn"))

            mouseClick(item("duplicateSystemButton"))
            tryCompare(duplicate, "visible", true)
            mouseClick(findChild(duplicate, "actionBtn"))
            tryCompare(notice, "visible", true)
            compare(notice.titleString, "'Band' could not be copied (its folder " + host.lobby.systemsFolder
                                        + "/Band is missing).")
            mouseClick(findChild(notice, "actionBtn"))
            verify(!host.lobby.folderExists("Band"), "no empty folder is made for it")
            compare(storedNames(), [longName, "Band"])

            mouseClick(item("deleteSystemButton"))
            var remove = item("deleteSystemPrompt")
            tryCompare(remove, "visible", true)
            mouseClick(findChild(remove, "actionBtn"))
            tryVerify(function() { return storedNames().indexOf("Band") < 0 }, 5000)
            compare(grid.count, 2)
        }

        function test_aNewSystemFromMySystemsIsNamedInThePrompt() {
            addSystem("Band", 2)
            item("mySytemOverlay").open()
            mouseClick(findChild(item("systemsGrid"), "tile0"))
            var prompt = item("createSystemPropmt")
            tryCompare(prompt, "visible", true)
            compare(prompt.systemNameString.text, "New System 1")
            clearField(prompt.systemNameString)
            verify(!findChild(prompt, "promptOkButton").enabled)
            type("Gig")
            mouseClick(findChild(prompt, "promptOkButton"))
            verify(!prompt.visible)
            verify(item("lobbyOverlay").visible)
            compare(item("lobbySystemName").text, "Gig")
            verify(item("buttonCancel").visible)
            mouseClick(item("buttonCancel"))
            compare(lobbySystemListModel.rowCount(), 2, "a cancelled system is not stored")

            // Made from the same tile, the new system is the last tile and the selection, as
            // the user sees My Systems again once its grid is laid out.
            var grid = item("systemsGrid")
            mouseClick(findChild(grid, "tile1"))
            mouseClick(findChild(grid, "tile0"))
            tryCompare(prompt, "visible", true)
            clearField(prompt.systemNameString)
            type("Gig")
            mouseClick(findChild(prompt, "promptOkButton"))
            mouseClick(findChild(item("mixerSelector"), "row0"))
            mouseClick(item("buttonCreate"))
            verify(!item("lobbyOverlay").visible)
            compare(storedNames(), ["Band", "Gig"])
            item("mySytemOverlay").open()
            afterLayout(grid)
            compare(grid.count, 3)
            compare(grid.currentIndex, 2)
            mouseClick(item("renameSystemButton"))
            var rename = item("renameSystemPropmt")
            tryCompare(rename, "visible", true)
            compare(rename.systemNameString.text, "Gig")
            rename.close()
        }

        function test_loadFollowsTheMixerSituation() {
            addSystem("Band", 2)
            addSystem("Club", 0)
            item("mySytemOverlay").open()
            var grid = item("systemsGrid")
            mouseClick(findChild(grid, "tile1"))
            verify(item("loadSystemButton").enabled, "no mixer connected: any system loads")
            appState.appMode = 1
            verify(!item("loadSystemButton").enabled, "not while live")
            appState.appMode = 0
            ioNexaDiscoveryThread.startDiscovery = true
            verify(!item("loadSystemButton").enabled, "not while the mixer discovers its devices")
            ioNexaDiscoveryThread.startDiscovery = false
            verify(item("loadSystemButton").enabled)
        }
    }
}
