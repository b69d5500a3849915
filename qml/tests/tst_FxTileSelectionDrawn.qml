import QtQuick 2.12
import QtTest 1.2
import ChannelInfo 1.0
import LobbySystemListModel 1.0
import OmbrelTest 1.0
import "qrc:///Components"
import "host"

// The channel's effects tab across Loads of systems of mixers with four and with three effects
// engines, in the row of strips at the window's scale (1366 x 768), on the real mixer model and
// list of systems with no mixer connected (the simulation of each system's mixer), pressed with
// the mouse as a user does. The fourth tile of a RivoB system selected, a RivoA system loaded
// leaves that slot empty: the selection goes to the tile beside it, the third, whose panel the
// tab shows, and the tiles take clicks as before. Back on the RivoB system the selection stays
// where the user left it.
MixerHost {
    id: host
    mixerType: "rivob"
    width: 1366
    height: 768

    LobbyRig {
        id: lobby
        mixerModel: host.mixerModel
    }
    property QtObject lobbySystemListModel: lobby.lobbySystemListModel

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    StripRow {
        id: row
        width: host.width
        height: host.height
        model: mixerModel
    }

    // How many Loads the mixer model has ended.
    property int loadsEnded: 0
    Connections {
        target: host.mixerModel
        function onLoadingSystem(loading) {
            if (!loading)
                ++host.loadsEnded
        }
    }

    DrawnCase {
        name: "FxTileSelectionDrawn"
        when: windowShown && host.lobbySystemListModel !== null

        // The input strip whose effects tab the case uses.
        readonly property int input: 1
        readonly property var globalPanels: ["reverbGlobalControlsRect", "delayGlobalControlsRect",
                                             "chorusGlobalControlsRect", "roomGlobalControlsRect"]
        property int club: -1
        property int duo: -1

        function tab() {
            var item = row.itemAtIndex(input)
            return item ? findChild(item, "MixerFxPanel") : null
        }

        function addSystem(name, typeIndex) {
            lobbySystemListModel.createNewSystem(name)
            lobbySystemListModel.addSystemToExistingList()
            var added = lobbySystemListModel.systemCount - 1
            lobbySystemListModel.setIndexData(added, lobby.lobbyDeviceListModel.getIndexData(typeIndex),
                                              LobbySystemListModel.SystemTypeRole)
            lobbySystemListModel.setIndexData(added, typeIndex, LobbySystemListModel.SystemTypeIndexRole)
            return added
        }

        // My Systems' Load of the system in that row, in use once the Load has ended and the
        // simulation of its mixer runs its effects engines.
        function load(systemRow, name, token, engines) {
            var ended = host.loadsEnded
            lobbySystemListModel.loadSystem(systemRow)
            tryVerify(function() {
                if (host.loadsEnded === ended || lobbySystemListModel.currentSystemName !== name
                        || mixerModel.rivoModelString !== token)
                    return false
                for (var i = 1; i <= 4; ++i) {
                    if (!!mixerModel["fxModel" + i] !== i <= engines)
                        return false
                }
                return true
            }, 10000, name + " in use with its " + engines + " engines")
            openTheTab()
        }

        // The input's strip shows its effects tab.
        function openTheTab() {
            var channel = mixerModel.channelAt(input)
            channel.channelView = ChannelInfo.DynamicView
            row.positionViewAtIndex(input, ListView.Beginning)
            tryVerify(function() { return row.itemAtIndex(input) !== null }, 5000, "the strip is made")
            findChild(findChild(row.itemAtIndex(input), "stripLoader").item, "advancedTab").currentIndex = 2
            tryVerify(function() { return tab() !== null && tab().visible }, 5000, "the effects tab is shown")
            waitForRendering(row)
        }

        // The tab shows the tile at index selected, and beside the tiles the panel of its engine.
        function verifyShown(index, what) {
            var tiles = tab().tiles
            compare(tab().selectedFxIndex, index, what + ": the selected slot")
            for (var i = 0; i < tiles.length; ++i)
                compare(tiles[i].button.checked, i === index, what + ": tile " + (i + 1) + " drawn selected")
            var type = tab().slotModel(index).type
            compare(tab().selectedFxType, type, what + ": the selected engine's type")
            for (var p = 0; p < globalPanels.length; ++p)
                compare(findChild(tab(), globalPanels[p]).visible, p === type, what + ": " + globalPanels[p])
            var label = findChild(tab(), "globalLabel")
            verify(label.visible && label.text !== "", what + ": the panel is named")
            verify(findChild(tab(), "fxPresetControl").visible, what + ": the preset control")
            // The panel is on the screen, not only set to be: its caption paints.
            verify(paintedBounds(label) !== null, what + ": the panel's caption is drawn")
        }

        function initTestCase() {
            club = addSystem("Club", 2)
            duo = addSystem("Duo A", 1)
            load(club, "Club", "rivob", 4)
        }

        function test_theSelectionLeavesASlotTheNextMixerHasNoEngineFor() {
            var tiles = tab().tiles
            mouseClick(tiles[3].button)
            verifyShown(3, "Club, the fourth tile clicked")
            shoot("fx-tile-selection-fourth")

            load(duo, "Duo A", "rivoa", 3)
            compare(tab().tiles[3].slotState, FxSendTile.Empty, "Duo A has no fourth engine")
            verifyShown(2, "Duo A")
            shoot("fx-tile-selection-moved")

            // The tiles take the user's clicks as before.
            mouseClick(tab().tiles[0].button)
            verifyShown(0, "Duo A, the first tile clicked")
            mouseClick(tab().tiles[2].button)
            verifyShown(2, "Duo A, the third tile clicked")

            // A mixer with four engines again: the selection is the user's, and stays.
            load(club, "Club", "rivob", 4)
            verifyShown(2, "Club again")
            mouseClick(tab().tiles[3].button)
            verifyShown(3, "Club again, the fourth tile clicked")
        }
    }
}
