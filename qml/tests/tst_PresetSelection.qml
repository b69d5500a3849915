import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The preset selection column in the strip list's own rows: a Repeater over the real mixer
// model gives each column its row's `mixerChannel` and `pairModel`, as the strip lists do.
MixerHost {
    id: host

    // The channel model whose row shows a column.
    property var shownChannel: null
    // What a column made directly in this file reads in place of a row's roles.
    property var mixerChannel: null
    property var pairModel: null

    Component {
        id: rowsComponent
        Repeater {
            model: mixerModel
            delegate: Loader {
                active: mixerChannel === host.shownChannel
                sourceComponent: PresetSelection {
                    width: 137 * scaleFactor
                    height: 760
                }
            }
        }
    }

    Component {
        id: bareColumnComponent
        PresetSelection {
            width: 137 * scaleFactor
            height: 760
        }
    }

    TestCase {
        name: "PresetSelection"
        when: windowShown

        // The input channels by channel index; a pair takes its two out of the rows.
        property var inputs: []

        function initTestCase() {
            for (var i = 0; i < mixerModel.numInputs; ++i)
                inputs.push(mixerModel.channelAt(i))
        }

        readonly property var inputTypes: ["Quil Ebrin Mic", "Quil Lunex Mic", "Vomo Nesko", "Direct Box",
            "1/4\" Line Level", "XLR Live Level", "Microphone"]

        function init() {
            // Every channel's whole-channel preset offers these (no instrument, so every
            // factory name), then the user's.
            host.rig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Snare Drum 1^f:Piano^u:Sunday")
            host.rig.takeLines()
        }

        function cleanup() {
            host.shownChannel = null
            host.mixerChannel = null
        }

        // The column of the row that shows channel.
        function columnFor(channel) {
            var rows = createTemporaryObject(rowsComponent, host)
            host.shownChannel = channel
            for (var i = 0; i < rows.count; ++i) {
                var loader = rows.itemAt(i)
                if (loader.active) {
                    tryCompare(loader, "status", Loader.Ready)
                    return loader.item
                }
            }
            fail("no row shows the channel")
        }

        function clickRow(list, row) {
            // The column lays its lists out when the scene is next polished.
            tryVerify(function() { return list.height >= 30 }, 1000, "the list is laid out")
            list.positionViewAtIndex(row, ListView.Contain)
            tryVerify(function() { return list.itemAtIndex(row) !== null }, 1000, "row " + row)
            var item = list.itemAtIndex(row)
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        function clickItem(item) {
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        // Pairs input channels 4 and 5 as the mixer reports it and gives the channel of the
        // pair's own row.
        function pairRowChannel() {
            host.rig.mixerSays("SETD^i.4.stereoIndex^0")
            host.rig.takeLines()
            for (var i = 0; i < mixerModel.numInputs; ++i) {
                var row = mixerModel.channelAt(i)
                if (row && row.channelState === ChannelInfo.Paired)
                    return row
            }
            return null
        }

        function test_inputTypeHighlightFollowsTheChannel_data() {
            return [
                { tag: "one of the list", name: "Vomo Nesko", row: 2 },
                { tag: "the quoted one", name: "1/4\" Line Level", row: 4 },
                { tag: "not in the list", name: "Hand Mic", row: -1 },
                { tag: "none", name: "", row: -1 },
            ]
        }

        function test_inputTypeHighlightFollowsTheChannel(data) {
            var channel = mixerModel.channelAt(3)
            channel.inputName = "Microphone"
            var column = columnFor(channel)
            compare(column.inputTypeList.currentIndex, 6, "shown when the column is made")
            compare(column.inputTypeList.count, 7)
            compare(column.inputTypeList.model, inputTypes)
            channel.inputName = data.name
            compare(column.inputTypeList.currentIndex, data.row)
        }

        function test_choosingAnInputTypeWritesTheChannel() {
            var channel = mixerModel.channelAt(3)
            var column = columnFor(channel)
            clickRow(column.inputTypeList, 3)
            compare(host.rig.takeLines(), ["SETD^i.3.input^Direct Box"])
            compare(channel.inputName, "Direct Box")
            compare(column.inputTypeList.currentIndex, 3)
        }

        function test_choosingAnInputTypeOnAPairWritesBothSides() {
            var master = pairRowChannel()
            verify(master, "the pair's row")
            var column = columnFor(master)
            clickRow(column.inputTypeList, 5)
            compare(host.rig.takeLines(), ["SETD^i.4.input^XLR Live Level", "SETD^i.5.input^XLR Live Level"])
            compare(inputs[4].inputName, "XLR Live Level")
            compare(inputs[5].inputName, "XLR Live Level")
        }

        function test_inputTypeArrowsOnlyMoveTheHighlight_data() {
            return [
                { tag: "up", name: "Vomo Nesko", arrow: "inputTypeUpButton", row: 1 },
                { tag: "up on the first", name: "Quil Ebrin Mic", arrow: "inputTypeUpButton", row: 0 },
                { tag: "down", name: "Vomo Nesko", arrow: "inputTypeDownButton", row: 3 },
                { tag: "down on the last", name: "Microphone", arrow: "inputTypeDownButton", row: 6 },
                { tag: "down from none", name: "Hand Mic", arrow: "inputTypeDownButton", row: 0 },
                { tag: "up from none", name: "Hand Mic", arrow: "inputTypeUpButton", row: -1 },
            ]
        }

        function test_inputTypeArrowsOnlyMoveTheHighlight(data) {
            var channel = mixerModel.channelAt(2)
            channel.inputName = data.name
            var column = columnFor(channel)
            host.rig.takeLines()
            clickItem(column[data.arrow])
            compare(column.inputTypeList.currentIndex, data.row)
            compare(channel.inputName, data.name)
            compare(host.rig.takeLines(), [])
            // Shown again (the strip expanded anew), the column highlights the channel's input.
            column.visible = false
            column.visible = true
            compare(column.inputTypeList.currentIndex, inputTypes.indexOf(data.name))
        }

        function test_choosingAPresetLoadsIt() {
            var channel = mixerModel.channelAt(6)
            var column = columnFor(channel)
            compare(column.presetList.model, ["Kick Drum", "Snare Drum 1", "Piano", "Sunday"])
            compare(column.presetList.currentIndex, -1, "no preset yet")
            clickRow(column.presetList, 1)
            compare(host.rig.takeLines(), ["READPRESET^ch^f:Snare Drum 1"])
            compare(channel.presetName, "Snare Drum 1")
            compare(column.presetList.currentIndex, 1)
            clickRow(column.presetList, 3)
            compare(host.rig.takeLines(), ["READPRESET^ch^u:Sunday"])
        }

        function test_presetArrowsMoveThenLoad_data() {
            return [
                { tag: "down", start: 1, arrow: "presetDownButton", row: 2, lines: ["READPRESET^ch^f:Piano"] },
                { tag: "down on the last reloads it", start: 3, arrow: "presetDownButton", row: 3,
                  lines: ["READPRESET^ch^u:Sunday"] },
                { tag: "up on the first reloads it", start: 0, arrow: "presetUpButton", row: 0,
                  lines: ["READPRESET^ch^f:Kick Drum"] },
                { tag: "down from none loads the first", start: -1, arrow: "presetDownButton", row: 0,
                  lines: ["READPRESET^ch^f:Kick Drum"] },
                // No entry to load: nothing is asked of the mixer.
                { tag: "up from none", start: -1, arrow: "presetUpButton", row: -1, lines: [] },
            ]
        }

        function test_presetArrowsMoveThenLoad(data) {
            var channel = mixerModel.channelAt(7)
            var column = columnFor(channel)
            column.presetList.currentIndex = data.start
            clickItem(column[data.arrow])
            compare(column.presetList.currentIndex, data.row)
            compare(host.rig.takeLines(), data.lines)
        }

        function test_noPresetToLoadInAnEmptyList() {
            var channel = mixerModel.channelAt(8)
            var column = columnFor(channel)
            host.rig.mixerSays("PRESETLIST^ch")
            compare(column.presetList.count, 0)
            clickItem(column.presetDownButton)
            clickItem(column.presetUpButton)
            compare(column.presetList.currentIndex, -1)
            compare(host.rig.takeLines(), [])
            compare(channel.presetName, "No Preset")
        }

        function test_presetHighlightFollowsTheChannelsPresetName() {
            var channel = mixerModel.channelAt(9)
            channel.preset.loadPreset("Piano")
            var column = columnFor(channel)
            compare(column.presetList.currentIndex, 2, "shown when the column is made")
            channel.preset.loadPreset("Kick Drum")
            compare(column.presetList.currentIndex, 0)
            channel.preset.loadPreset("Gone")
            compare(column.presetList.currentIndex, -1, "a name the list does not hold")
            // A new list keeps the channel's preset highlighted where it now stands.
            channel.preset.loadPreset("Piano")
            host.rig.mixerSays("PRESETLIST^ch^f:Piano^f:Kick Drum")
            compare(column.presetList.model, ["Piano", "Kick Drum"])
            compare(column.presetList.currentIndex, 0)
        }

        function test_aPairLoadsIntoBothSidesAndShowsThePairsPreset() {
            var master = pairRowChannel()
            verify(master, "the pair's row")
            var column = columnFor(master)
            clickRow(column.presetList, 2)
            compare(host.rig.takeLines(), ["READPRESET^ch^f:Piano", "READPRESET^ch^f:Piano"])
            compare(inputs[4].presetName, "Piano")
            compare(inputs[5].presetName, "Piano")

            // A new list highlights the pair's preset; the row's own preset name, when it
            // changes, is highlighted instead.
            host.rig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Piano")
            compare(column.presetList.currentIndex, 1)
            master.presetName = "Kick Drum"
            compare(column.presetList.currentIndex, 0)
            // The same list reported again still highlights the pair's preset.
            host.rig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Piano")
            compare(column.presetList.currentIndex, 1)
        }

        function test_aPairedChannelWithoutItsPairChangesNothing() {
            verify(pairRowChannel(), "the pair's row")
            // A column on the paired left channel with no pair model at hand.
            var left = inputs[4]
            verify(left.isPaired())
            host.mixerChannel = left
            var column = createTemporaryObject(bareColumnComponent, host)
            var inputName = left.inputName
            clickRow(column.inputTypeList, 3)
            clickRow(column.presetList, 1)
            column.presetList.currentIndex = 0
            clickItem(column.presetDownButton)
            compare(column.presetList.currentIndex, 1, "the arrows still move")
            compare(host.rig.takeLines(), [])
            compare(left.inputName, inputName)
        }

        function test_layout() {
            var column = columnFor(mixerModel.channelAt(1))
            compare(column.implicitWidth, 137 * scaleFactor)
            compare(column.implicitHeight, 400 * scaleFactor)
            var phantom = column.phantom
            fuzzyCompare(phantom.width, 110 * scaleFactor, 1e-6)
            fuzzyCompare(phantom.height, 45 * scaleFactor, 1e-6)
            fuzzyCompare(phantom.x + phantom.width / 2, column.width / 2, 1)
            compare(column.presetUpButton.height, 10)
            compare(column.inputTypeUpButton.height, 10)
            verify(column.inputTypeList.height >= 30)
            verify(column.presetList.height >= 30)
            verify(column.presetList.y > phantom.y + phantom.height)

            // The phantom button's look only; the strip drives its state.
            compare(phantom.checked, false)
            compare(phantom.buttonText.color, "#657280")
            compare(phantom.backgroundRect.color, "#082037")
            var indicator = findChild(phantom, "phantomImage")
            compare(indicator.source, "qrc:///Icons/PhantomOff.png")
            fuzzyCompare(indicator.x, phantom.buttonText.x + phantom.buttonText.width + 5 * scaleFactor, 1e-6)
            phantom.checked = true
            compare(phantom.buttonText.color, "#ff776c")
            compare(indicator.source, "qrc:///Icons/PhantomOn.png")
            compare(host.rig.takeLines(), [])
        }
    }
}
