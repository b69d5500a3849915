import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The strip list's delegate in the content area's row on the real mixer model: which strip
// it loads for a channel's state and type, and when a row shows and how much room it takes.
MixerHost {
    id: host

    // The content area's rows of strips.
    StripRow {
        id: strips
        width: 1000
        height: 700
        model: mixerModel
    }
    // A list whose rows name no channel.
    ListView {
        id: plainList
        y: 1300
        width: 300
        height: 100
        model: 2
        delegate: CommonDelegate {}
    }
    StripRow {
        id: auxSendStrips
        y: 700
        width: 1000
        height: 600
        model: auxSendModel
    }

    TestCase {
        name: "CommonDelegate"
        when: windowShown

        property var channel: null

        function row() { return strips.itemAtIndex(0) }

        // The strip type name ("ChannelDelegate") of a row, or "" for no strip.
        function stripNameAt(index) {
            strips.positionViewAtIndex(index, ListView.Contain)
            var item = findChild(strips.itemAtIndex(index), "stripLoader").item
            return item ? String(item).replace(/_QMLTYPE_.*$|\(.*$/, "") : ""
        }

        function loader() { return findChild(row(), "stripLoader") }
        function stripName() { return stripNameAt(0) }

        function init() {
            channel = mixerModel.channelAt(0)
            appState.appMode = AppState.SetupMode
            channel.channelType = ChannelInfo.InputChannel
            channel.channelState = ChannelInfo.Normal
            channel.channelView = ChannelInfo.NormalView
        }

        function cleanup() {
            init()
            channel.channelView = ChannelInfo.EmptyView
        }

        function test_theMixersRowsGetTheirStrips() {
            var inputs = mixerModel.numInputs
            compare(strips.itemAtIndex(5).objectName, "channelStrip6")
            compare(stripNameAt(inputs - 1), "ChannelDelegate")
            compare(stripNameAt(inputs), "LineInDelegate")
            compare(stripNameAt(inputs + 1), "PlayBackStrip")
            for (var fx = 0; fx < 4; ++fx)
                compare(stripNameAt(inputs + 2 + fx), "FxReturnsDelegate")
            strips.positionViewAtBeginning()
        }

        function test_aRowWithoutAChannelShowsNothingAndTakesNoRoom() {
            var plainRow = plainList.itemAtIndex(0)
            verify(!plainRow.visible)
            compare(plainRow.width, 0)
            compare(findChild(plainRow, "stripLoader").item, null)
        }

        function test_theAuxSendRowShowsTheSameStripsOfTheSameChannels() {
            auxSendStrips.positionViewAtIndex(0, ListView.Beginning)
            var first = findChild(auxSendStrips.itemAtIndex(0), "stripLoader").item
            verify(first)
            compare(String(first).replace(/_QMLTYPE_.*$|\(.*$/, ""), "ChannelDelegate")
            compare(auxSendStrips.itemAtIndex(0).objectName, "channelStrip1")
            compare(auxSendStrips.count, strips.count)
        }

        function test_theStripFollowsTheStateAndForANormalChannelTheType_data() {
            return [
                { tag: "input", state: ChannelInfo.Normal, type: ChannelInfo.InputChannel, strip: "ChannelDelegate" },
                { tag: "line input", state: ChannelInfo.Normal, type: ChannelInfo.LineInput, strip: "LineInDelegate" },
                { tag: "effects return", state: ChannelInfo.Normal, type: ChannelInfo.FxRetunsChannel, strip: "FxReturnsDelegate" },
                { tag: "aux", state: ChannelInfo.Normal, type: ChannelInfo.AuxChannel, strip: "ChannelDelegate" },
                { tag: "aux send", state: ChannelInfo.Normal, type: ChannelInfo.AuxSendChannel, strip: "ChannelDelegate" },
                // A group master's and a paired strip without the group or pair they drive.
                { tag: "group master without a group", state: ChannelInfo.GroupMaster, type: ChannelInfo.InputChannel, strip: "" },
                { tag: "line input as group master without a group", state: ChannelInfo.GroupMaster, type: ChannelInfo.LineInput, strip: "" },
                { tag: "paired without a pair", state: ChannelInfo.Paired, type: ChannelInfo.InputChannel, strip: "" },
                { tag: "effects return paired without a pair", state: ChannelInfo.Paired, type: ChannelInfo.FxRetunsChannel, strip: "" },
                { tag: "media player", state: ChannelInfo.MediaPlayer, type: ChannelInfo.MediaPlayerChannel, strip: "PlayBackStrip" },
                { tag: "line input as media player", state: ChannelInfo.MediaPlayer, type: ChannelInfo.LineInput, strip: "PlayBackStrip" },
                { tag: "grouped", state: ChannelInfo.Grouped, type: ChannelInfo.InputChannel, strip: "" },
                { tag: "drum kit", state: ChannelInfo.DrumKit, type: ChannelInfo.InputChannel, strip: "" },
            ]
        }

        function test_theStripFollowsTheStateAndForANormalChannelTheType(data) {
            channel.channelType = data.type
            channel.channelState = data.state
            compare(stripName(), data.strip)
            if (data.strip === "") {
                // No strip, but the gap is kept while the row shows.
                verify(row().visible)
                compare(row().width, 20 * scaleFactor)
            }
        }

        // Grouping and pairing put master strips into the row, each with the model it drives.
        function test_aGroupsAndAPairsMasterStripsGetTheirStrips() {
            for (var i = 2; i <= 5; ++i)
                mixerModel.channelAt(i).channelView = ChannelInfo.NormalView
            mixerModel.channelAt(2).selectedforGrouping = true
            mixerModel.channelAt(3).selectedforGrouping = true
            var group = mixerModel.group()
            verify(group !== null)
            var pair = mixerModel.pair(4, 5)
            verify(pair !== null)
            var names = []
            for (var row = 0; row < strips.count; ++row)
                names.push(stripNameAt(row))
            compare(names.filter(function (name) { return name === "GroupDelegate" }).length, 1)
            compare(names.filter(function (name) { return name === "PairDelegate" }).length, 1)
            mixerModel.unPair(pair.pairId)
            mixerModel.unGroup(2)
            mixerModel.unGroup(3)
            strips.positionViewAtBeginning()
        }

        function test_visibilityAndSizeFollowTheViewAndTheMode_data() {
            return [
                { tag: "empty slot in setup", view: ChannelInfo.EmptyView, mode: AppState.SetupMode, shown: true },
                { tag: "empty slot live", view: ChannelInfo.EmptyView, mode: AppState.GoLiveMode, shown: false },
                { tag: "normal live", view: ChannelInfo.NormalView, mode: AppState.GoLiveMode, shown: true },
                { tag: "hidden view live", view: ChannelInfo.HiddenView, mode: AppState.GoLiveMode, shown: true },
                { tag: "expanded in setup", view: ChannelInfo.ExpandedView, mode: AppState.SetupMode, shown: true },
            ]
        }

        function test_visibilityAndSizeFollowTheViewAndTheMode(data) {
            channel.channelView = data.view
            appState.appMode = data.mode
            compare(row().visible, data.shown)
            compare(loader().visible, data.shown)
            if (data.shown) {
                verify(loader().width > 0)
                fuzzyCompare(row().width, loader().width + 20 * scaleFactor, 1e-6)
                fuzzyCompare(row().height, strips.height - 20 * scaleFactor, 1e-6)
                compare(loader().height, row().height)
            } else {
                compare(row().width, 0)
                compare(row().height, 0)
            }
        }

        function test_switchingTheModeKeepsTheStrip() {
            channel.channelView = ChannelInfo.EmptyView
            var strip = loader().item
            verify(strip)
            appState.appMode = AppState.GoLiveMode
            verify(!row().visible)
            appState.appMode = AppState.SetupMode
            verify(row().visible)
            compare(loader().item, strip)
        }

        // The list keeps strips beyond its view: hidden, they leave the scene and their
        // meters stand still; scrolled in, a strip shows and its meter follows the channel.
        function test_aStripBeyondTheViewIsHiddenUntilItScrollsIn() {
            // Strips of the normal view fill the list's view up to one beyond it.
            strips.positionViewAtBeginning()
            var index = 0
            var farRow = null
            while (!farRow && index + 1 < mixerModel.numInputs) {
                ++index
                mixerModel.channelAt(index).channelView = ChannelInfo.NormalView
                strips.forceLayout()
                var candidate = strips.itemAtIndex(index)
                if (candidate && candidate.x > strips.contentX + strips.width)
                    farRow = candidate
            }
            verify(farRow, "the list keeps a strip beyond its view")
            var farLoader = findChild(farRow, "stripLoader")
            var strip = farLoader.item
            verify(farRow.visible)
            verify(!farLoader.visible)
            verify(!strip.metersShown)
            verify(farRow.width > 100 * scaleFactor, "a hidden strip keeps its room")
            verify(loader().visible)

            strips.positionViewAtIndex(index, ListView.End)
            verify(farLoader.visible)
            compare(farLoader.item, strip, "the same strip shows")
            verify(strip.metersShown)
            verify(!loader().visible, "the first strip has left the view")

            strips.positionViewAtBeginning()
            verify(!farLoader.visible)
            for (var i = 1; i <= index; ++i)
                mixerModel.channelAt(i).channelView = ChannelInfo.EmptyView
        }

        function test_theRowIsAsWideAsItsStripPlusTheGap_data() {
            return [
                { tag: "empty", view: ChannelInfo.EmptyView, width: 110 },
                { tag: "normal", view: ChannelInfo.NormalView, width: 137 },
                { tag: "expanded", view: ChannelInfo.ExpandedView, width: 277 },
            ]
        }

        function test_theRowIsAsWideAsItsStripPlusTheGap(data) {
            channel.channelView = data.view
            fuzzyCompare(row().width, (data.width + 20) * scaleFactor, 1e-6)
        }
    }
}
