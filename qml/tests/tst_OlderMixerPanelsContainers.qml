import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import ChannelInfo 1.0
import "qrc:///qml/panels"
import "host"

// The older mixer's strip containers, instrument picker and feedback-suppression page on a
// mixer model connected to the fake mixer (four aux buses).
OlderMixerPanelsHost {
    id: host

    width: 1366
    height: 900
    // One strip's width in the aux pairs of the screens that place them.
    property real channelWidth: 150

    Component {
        id: channelsComponent
        Item { x: 0; y: 0; width: 1300; height: 850; property alias panel: panel; MixerChannels { id: panel } }
    }
    Component {
        id: auxesComponent
        Item { x: 0; y: 0; width: 1300; height: 850; property alias panel: panel; AuxesPanel { id: panel } }
    }
    Component {
        id: groupsComponent
        Item { x: 0; y: 0; width: 1300; height: 850; property alias panel: panel; GroupsPanel { id: panel } }
    }
    Component {
        id: pickerComponent
        Item { x: 0; y: 0; width: 300; height: 850; property alias panel: instruments; InstrumentPane { id: instruments } }
    }
    Component {
        id: rembaComponent
        Item { x: 0; y: 0; width: 1000; height: 700; property alias panel: panel; REMBAPanel { id: panel; anchors.fill: parent } }
    }

    SignalSpy { id: failedSpy; signalName: "channelStripCreationFailed" }

    TestCase {
        name: "OlderMixerPanelsContainers"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            appState.inMixerMode = true
        }

        function cleanup() {
            mixerModel.setEditMixer(false)
            mixerModel.rembaBypass = false
        }

        function test_channelListCells() {
            var panel = createTemporaryObject(channelsComponent, host).panel
            var list = findChild(panel, "scrollView")
            compare(list.count, mixerModel.rowCount())
            tryVerify(function() { return list.itemAtIndex(0) !== null })
            compare(list.itemWidth, 0.125 * list.width)
            mixerModel.setEditMixer(true)
            compare(list.itemWidth, 0.143 * list.width)
            var cell = list.itemAtIndex(0)
            var strip = findChild(cell, "channel")
            compare(cell.objectName, "qmlMixerChannelRectangle")
            compare(cell.width, strip.visible ? list.itemWidth : 0)
            // The cell stands on the list's floor, inside the list.
            var at = cell.mapToItem(list, 0, 0)
            compare(at.y + cell.height, 0.99 * list.height)
            verify(at.y >= 0)
            list.hoverSlotIndex = 0
            compare(strip.anchors.leftMargin, 0.33 * cell.width)
            list.hoverSlotIndex = -1
            compare(strip.anchors.leftMargin, 0)
        }

        function test_auxPairsAndGroups() {
            var auxes = createTemporaryObject(auxesComponent, host).panel
            compare(mixerModel.numAux, 4)
            var pairs = findChild(auxes, "pairs")
            compare(pairs.count, 2)
            compare([pairs.itemAt(0).channelStart, pairs.itemAt(1).channelStart], [0, 2])
            var groups = createTemporaryObject(groupsComponent, host).panel
            compare(findChild(groups, "grp3").channel, 3)
            compare(findChild(groups, "grp1").grpModel, groups.groupModels[0])
        }

        function test_pickerOpensItsMenuBesideTheTile() {
            var pane = createTemporaryObject(pickerComponent, host).panel
            var menu = findChild(pane, "instrMenu")
            var violin = findChild(pane, "strings")
            mouseClick(violin)
            compare(pane.selectedType, 7)
            verify(menu.visible)
            compare(findChild(menu, "menuItems").children.length, 3)
            var tile = violin.mapToItem(pane, 0, 0)
            compare(menu.x, Math.min(tile.x + violin.width, host.width - menu.width))
            compare(menu.y, Math.min(tile.y, host.height - menu.height))
            mouseClick(findChild(pane, "drumkit"))
            compare(pane.selectedType, 1)
            compare(findChild(menu, "menuItems").children.length, 2 + 1 + 5)
            host.mainpanel.mainPanelMouseClick(null)
            compare(pane.selectedType, 0)
            verify(!menu.visible)
            mouseClick(violin)
            host.mainMenu.mainMenuMouseClick(null)
            compare(pane.selectedType, 0)
        }

        function test_pickerClamp_data() {
            return [
                { tag: "fits", val: 5, min: 0, max: 10, result: 5 },
                { tag: "too far", val: 15, min: 0, max: 10, result: 10 },
                { tag: "too near", val: -5, min: 0, max: 10, result: 0 },
                { tag: "no room", val: 5, min: 10, max: 0, result: 10 }
            ]
        }
        function test_pickerClamp(data) {
            var pane = createTemporaryObject(pickerComponent, host).panel
            compare(pane.clamp(data.val, data.min, data.max), data.result)
        }

        function test_pickedInstrumentGoesOnAFreeChannel() {
            var pane = createTemporaryObject(pickerComponent, host).panel
            failedSpy.target = mixerModel
            failedSpy.clear()
            var empty = function() {
                var n = 0
                for (var i = 0; i < mixerModel.numInputs; ++i)
                    if (mixerModel.channelAt(i).channelView === ChannelInfo.EmptyView)
                        ++n
                return n
            }
            var before = empty()
            mouseClick(findChild(pane, "vocals"))
            var entry = findChild(pane, "menuItems").children[0]
            mouseClick(findChild(entry, "idMouseArea"))
            compare(pane.selectedType, 0)
            if (before > 0)
                compare(empty(), before - 1)
            else
                compare(failedSpy.count, 1)
        }

        function test_feedbackSensitivityReadout_data() {
            return [
                { tag: "bottom", pos: 0, shows: "-4.0 dB" },
                { tag: "middle", pos: 0.5, shows: "0.0 dB" },
                { tag: "top", pos: 1, shows: "4.0 dB" },
                { tag: "0.25", pos: (0.25 + 4) / 8, shows: "0.3 dB" },
                { tag: "-0.25", pos: (-0.25 + 4) / 8, shows: "-0.2 dB" },
                { tag: "-0.04", pos: (-0.04 + 4) / 8, shows: "0.0 dB" }
            ]
        }
        function test_feedbackSensitivityReadout(data) {
            var panel = createTemporaryObject(rembaComponent, host).panel
            var readout = findChild(panel, "readoutText")
            compare(readout.text, "-4.0 dB")
            findChild(panel, "senstivity").normInternalVal = data.pos
            compare(readout.text, data.shows)
        }

        // BYPASS switches the mixer model's flag, which greys the page; the mode buttons
        // are independent of each other.
        function test_feedbackBypassGreysThePage() {
            var panel = createTemporaryObject(rembaComponent, host).panel
            var bypass = findChild(panel, "bypassBtn")
            verify(!panel.grayed)
            compare(String(findChild(panel, "modetxt").color), "#ffffff")
            mouseClick(bypass)
            verify(mixerModel.rembaBypass)
            verify(panel.grayed)
            verify(!bypass.buttonUp)
            compare(String(findChild(panel, "sensReadout").color), String(QmlColors.gray34))
            compare(String(findChild(panel, "readoutText").color), String(QmlColors.darkBlue))
            mixerModel.rembaBypass = false
            verify(!panel.grayed)
            verify(bypass.buttonUp)
            mouseClick(findChild(panel, "fixedBtn"))
            mouseClick(findChild(panel, "liveBtn"))
            verify(!findChild(panel, "fixedBtn").buttonUp)
            verify(!findChild(panel, "liveBtn").buttonUp)
            verify(findChild(panel, "lockBtn").buttonUp)
        }
    }
}
