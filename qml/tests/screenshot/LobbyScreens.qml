import QtQuick 2.8
import QtTest 1.2
import LobbySystemListModel 1.0
import "../host"

// The lobby screens on the real models with two fake mixers found on 127.0.143.x: the lobby
// page creating a mixer system (lobby.png), My Systems with several tiles (my-systems.png) and
// saying that the list could not be stored (my-systems-not-stored.png), that a copy could not be
// made (my-systems-not-copied.png), that a system's folder is missing (my-systems-missing-folder.png
// with the notice, my-systems-missing-folder-tile.png without), that a system file is a named pipe
// (my-systems-not-plain-file.png for Load, my-systems-not-plain-file-copy.png for Duplicate), that
// the index could not be read
// and the systems were listed again (my-systems-index-lost.png), the wizard's three
// pages (wizard-select.png, wizard-connect.png, wizard-confirm.png) and the discovered devices
// popup (discovered-devices.png), in the folder OMBREL_SCREENSHOT_DIR names.
// With the software renderer the names end in "-software".
LobbyHost {
    id: host

    width: 1366
    height: 768
    lobbyMixerType: "rivoa"
    moreMixers: ["rivoc"]

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
        z: -1
    }

    TestCase {
        name: "LobbyScreens"
        when: windowShown && host.screens !== null

        function item(name) {
            var found = findChild(host.screens, name)
            verify(found !== null, name)
            return found
        }
        function shoot(file) {
            wait(300)
            waitForRendering(host, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/" + file + suffix + ".png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }
        function addSystem(name, typeIndex) {
            lobbySystemListModel.createNewSystem(name)
            lobbySystemListModel.addSystemToExistingList()
            var row = lobbySystemListModel.systemCount - 1
            lobbySystemListModel.setIndexData(row, lobbyDeviceListModel.getIndexData(typeIndex),
                                              LobbySystemListModel.SystemTypeRole)
            lobbySystemListModel.setIndexData(row, typeIndex, LobbySystemListModel.SystemTypeIndexRole)
            return row
        }

        function test_renderTheLobbyScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            compare(host.lobby.discover(), 2)

            lobbySystemListModel.createNewSystem("Friday Gig")
            item("lobbyOverlay").open()
            waitForRendering(item("lobbyPage"))
            mouseClick(findChild(item("mixerSelector"), "row1"))
            waitForRendering(item("venueRect"))
            mouseClick(findChild(item("venueSelector"), "row2"))
            shoot("lobby")
            mouseClick(item("buttonCreate"))

            addSystem("Church Hall", 2)
            addSystem("Rehearsal Room", 0)
            addSystem("Open Air Stage with a long name", 3)
            lobbySystemListModel.setCurrentLobbySystem(1)
            // In use once the simulation of its model is there.
            tryCompare(lobbySystemListModel, "currentSystemName", "Friday Gig", 5000)
            item("mySytemOverlay").open()
            tryVerify(function() { return findChild(item("systemsGrid"), "tile4") !== null })
            waitForRendering(item("systemsGrid"))
            mouseClick(findChild(item("systemsGrid"), "tile2"))
            shoot("my-systems")
            // A read-only disk: the change is shown, and the screen says the list is not stored.
            host.lobby.setIndexWritable(false)
            lobbySystemListModel.setIndexData(2, "Church Hall North", LobbySystemListModel.NameRole)
            tryCompare(item("saveErrorText"), "visible", true)
            shoot("my-systems-not-stored")
            host.lobby.setIndexWritable(true)
            // A system whose folder was removed by hand: its tile says so, Load names it.
            verify(host.lobby.removeFolder("Rehearsal Room"))
            mouseClick(findChild(item("systemsGrid"), "tile3"))
            mouseClick(item("loadSystemButton"))
            tryCompare(item("systemNotice"), "visible", true)
            shoot("my-systems-missing-folder")
            mouseClick(findChild(item("systemNotice"), "actionBtn"))
            shoot("my-systems-missing-folder-tile")
            // A named pipe in a system file's place: Load and Duplicate name it.
            verify(host.lobby.makePipe("Church Hall North/ch3"))
            mouseClick(findChild(item("systemsGrid"), "tile2"))
            mouseClick(item("loadSystemButton"))
            tryCompare(item("systemNotice"), "visible", true)
            shoot("my-systems-not-plain-file")
            mouseClick(findChild(item("systemNotice"), "actionBtn"))
            mouseClick(item("duplicateSystemButton"))
            mouseClick(findChild(item("duplicateSystemPrompt"), "actionBtn"))
            tryCompare(item("systemNotice"), "visible", true)
            shoot("my-systems-not-plain-file-copy")
            mouseClick(findChild(item("systemNotice"), "actionBtn"))
            verify(!host.lobby.pipeWasOpened(), "nothing opened the pipe")
            verify(host.lobby.removeFile("Church Hall North/ch3"))
            // A copy whose name no folder can have: My Systems says which system and why.
            var longName = "Open Air Stage "
            while (longName.length < 250)
                longName += "x"
            var longRow = addSystem(longName, 3)
            item("systemsGrid").positionViewAtIndex(longRow, GridView.Contain)
            tryVerify(function() { return findChild(item("systemsGrid"), "tile" + longRow) !== null })
            waitForRendering(item("systemsGrid"))
            mouseClick(findChild(item("systemsGrid"), "tile" + longRow))
            mouseClick(item("duplicateSystemButton"))
            mouseClick(findChild(item("duplicateSystemPrompt"), "actionBtn"))
            tryCompare(item("systemNotice"), "visible", true)
            shoot("my-systems-not-copied")
            mouseClick(findChild(item("systemNotice"), "actionBtn"))
            item("mySytemOverlay").close()

            // The index lost: the next start lists the systems found in their folders again,
            // and My Systems says so.
            host.lobby.writeFile("Church Hall North/ch0", "{}")
            host.lobby.writeFile("Rehearsal Room/speakers.json", "{}")
            host.lobby.writeFile("mySystems.json", "{\"lobbySystems\": [")
            host.lobby.restart()
            item("mySytemOverlay").open()
            tryCompare(item("indexNotice"), "visible", true)
            waitForRendering(item("systemsGrid"))
            shoot("my-systems-index-lost")
            mouseClick(findChild(item("indexNotice"), "actionBtn"))
            item("mySytemOverlay").close()

            item("devicesDiscoveredListPopup").open()
            var grid = item("deviceGridView")
            tryVerify(function() { return findChild(grid, "deviceTile1") !== null })
            waitForRendering(grid)
            mouseClick(findChild(grid, "deviceTile0"))
            shoot("wizard-select")
            mouseClick(item("continueButton"))
            shoot("wizard-connect")
            waitForRendering(item("connectMixerDevice"))
            mouseClick(item("continueBtn"))
            shoot("wizard-confirm")
            item("devicesDiscoveredListPopup").close()

            item("discoveredListPopup").open()
            tryVerify(function() { return findChild(item("deviceListView"), "listDelegate1") !== null })
            shoot("discovered-devices")
        }
    }
}
