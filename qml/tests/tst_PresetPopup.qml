import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

MixerHost {
    id: host

    Item {
        id: presetField
        x: 100
        y: 60
        width: 250 * scaleFactor
        height: 40 * scaleFactor
    }

    Component {
        id: popupComponent
        PresetPopup {
            y: presetField.height
            width: 250 * scaleFactor
            height: 500 * scaleFactor
        }
    }

    // Wired as the strips wire it: the channel's own lists, Load into the channel's preset.
    Component {
        id: channelPopupComponent
        PresetPopup {
            property var channel: mixerModel.channelAt(2)
            y: presetField.height
            width: 250 * scaleFactor
            height: 500 * scaleFactor
            onOpened: {
                presetListModel = channel.preset.factoryPresetList
                currentIndex = presetListModel.indexOf(channel.presetName)
                factoryButton.checked = true
                factoryButton.clicked()
            }
            onFactoryButtonClicked: presetListModel = channel.preset.factoryPresetList
            onUserButtonClicked: presetListModel = channel.preset.userPresetList
            onLoadLabelClicked: channel.preset.loadPreset(presetListView.selectedItemText)
        }
    }

    TestCase {
        name: "PresetPopup"
        when: windowShown

        function openPopup(names) {
            var popup = createTemporaryObject(popupComponent, presetField)
            if (names !== undefined)
                popup.presetListModel = names
            // As the popup's users do on opening: the row of the current preset, none here.
            popup.currentIndex = -1
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function part(popup, name) {
            var item = findChild(popup.contentItem, name)
            verify(item, name)
            return item
        }

        function spyOn(popup, signalName) {
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", popup)
            spy.target = popup
            spy.signalName = signalName
            return spy
        }

        function clickItem(item) {
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        function test_tabsReportTheirClicks_data() {
            return [
                { tag: "User once", clicks: ["userButton"], factory: 0, user: 1, userChecked: true },
                { tag: "User twice", clicks: ["userButton", "userButton"], factory: 0, user: 2, userChecked: true },
                { tag: "Mixer while selected", clicks: ["factoryButton"], factory: 1, user: 0, userChecked: false },
                { tag: "User then Mixer", clicks: ["userButton", "factoryButton"], factory: 1, user: 1, userChecked: false },
            ]
        }

        function test_tabsReportTheirClicks(data) {
            var popup = openPopup(["Vocal", "Kick"])
            var factory = spyOn(popup, "factoryButtonClicked")
            var user = spyOn(popup, "userButtonClicked")
            for (var i = 0; i < data.clicks.length; ++i)
                clickItem(part(popup, data.clicks[i]))
            compare(factory.count, data.factory)
            compare(user.count, data.user)
            compare(part(popup, "userButton").checked, data.userChecked)
            compare(popup.factoryButton.checked, !data.userChecked)
            verify(popup.visible, "the tabs leave the popup open")
        }

        function test_factoryTabSelectedFromOutside() {
            var popup = openPopup(["Vocal"])
            clickItem(part(popup, "userButton"))
            var factory = spyOn(popup, "factoryButtonClicked")
            popup.factoryButton.checked = true
            popup.factoryButton.clicked()
            compare(factory.count, 1)
            verify(!part(popup, "userButton").checked)
        }

        function test_arrowsMoveTheRow_data() {
            var three = ["Vocal", "Kick", "Snare"]
            return [
                { tag: "down from none", names: three, start: -1, arrow: "downArrowButton", row: 0, name: "Vocal" },
                { tag: "down", names: three, start: 0, arrow: "downArrowButton", row: 1, name: "Kick" },
                { tag: "down on the last row", names: three, start: 2, arrow: "downArrowButton", row: 2, name: "Snare" },
                { tag: "up", names: three, start: 2, arrow: "upArrowButton", row: 1, name: "Kick" },
                { tag: "up on the first row", names: three, start: 0, arrow: "upArrowButton", row: 0, name: "Vocal" },
                { tag: "up from none", names: three, start: -1, arrow: "upArrowButton", row: -1, name: "No Preset" },
                { tag: "down in an empty list", names: [], start: -1, arrow: "downArrowButton", row: -1, name: "No Preset" },
                { tag: "up in an empty list", names: [], start: -1, arrow: "upArrowButton", row: -1, name: "No Preset" },
            ]
        }

        function test_arrowsMoveTheRow(data) {
            var popup = openPopup(data.names)
            popup.currentIndex = data.start
            var load = spyOn(popup, "loadLabelClicked")
            clickItem(part(popup, data.arrow))
            compare(popup.currentIndex, data.row)
            compare(popup.selectedPresetName, data.name)
            compare(load.count, 0, "an arrow loads nothing")
        }

        function test_actionButtonsReportThenClose_data() {
            return [
                { tag: "Load", button: "loadButton", signal: "loadLabelClicked" },
                { tag: "Save", button: "saveButton", signal: "openPresetSavePopup" },
            ]
        }

        function test_actionButtonsReportThenClose(data) {
            var popup = openPopup(["Vocal", "Kick"])
            popup.currentIndex = 1
            var visibleWhenReported = []
            var report = function() { visibleWhenReported.push(popup.visible) }
            popup[data.signal].connect(report)
            var never = spyOn(popup, "saveLabelClicked")
            clickItem(part(popup, data.button))
            compare(visibleWhenReported, [true], "reported once, while still open")
            tryCompare(popup, "visible", false)
            compare(never.count, 0)
        }

        function test_loadWithoutARowStillReports() {
            var popup = openPopup(["Vocal", "Kick"])
            var seen = []
            popup.loadLabelClicked.connect(function() { seen.push(popup.presetListView.selectedItemText) })
            clickItem(part(popup, "loadButton"))
            compare(seen, [""])
            compare(popup.selectedPresetName, "No Preset")
            tryCompare(popup, "visible", false)
        }

        function test_loadAsksTheMixerOnlyForAListedPreset_data() {
            return [
                { tag: "a factory row", tab: "factoryButton", row: 1, lines: ["READPRESET^ch^f:Piano"] },
                { tag: "a user row", tab: "userButton", row: 0, lines: ["READPRESET^ch^u:Sunday"] },
                // No row: no preset of that name exists, so nothing goes to the mixer.
                { tag: "no row", tab: "factoryButton", row: -1, lines: [] },
                { tag: "no row on the user tab", tab: "userButton", row: -1, lines: [] },
            ]
        }

        function test_loadAsksTheMixerOnlyForAListedPreset(data) {
            host.rig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Piano^u:Sunday")
            var popup = createTemporaryObject(channelPopupComponent, presetField)
            popup.channel.preset.loadPreset("Kick Drum")
            host.rig.takeLines()
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.currentIndex, 0, "the channel's preset is selected on opening")
            clickItem(part(popup, data.tab))
            popup.currentIndex = data.row
            clickItem(part(popup, "loadButton"))
            tryCompare(popup, "visible", false)
            compare(host.rig.takeLines(), data.lines)
            compare(popup.channel.presetName, data.row < 0 ? "Kick Drum" : data.lines[0].split(":")[1])
        }

        function test_pressOutsideClosesSilently() {
            var popup = openPopup(["Vocal"])
            var spies = ["factoryButtonClicked", "userButtonClicked", "loadLabelClicked", "openPresetSavePopup",
                         "saveLabelClicked"].map(function(name) { return spyOn(popup, name) })
            mouseClick(host, host.width - 5, host.height - 5)
            tryCompare(popup, "visible", false)
            for (var i = 0; i < spies.length; ++i)
                compare(spies[i].count, 0, spies[i].signalName)
            popup.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Escape)
            verify(popup.visible, "Escape does not close it")
        }

        function test_selectedNameFollowsTheRow() {
            var popup = openPopup(["Vocal", "Kick"])
            compare(popup.selectedPresetName, "No Preset")
            mouseClick(popup.presetListView, 20, 45 * scaleFactor * 1.5 + popup.presetListView.spacing)
            compare(popup.currentIndex, 1)
            compare(popup.selectedPresetName, "Kick")
            popup.presetListModel = ["Guitar", "Bass", "Keys"]
            popup.currentIndex = 2
            compare(popup.selectedPresetName, "Keys")
        }

        function test_layoutAndLook() {
            var popup = openPopup(["Vocal"])
            var root = popup.contentItem
            compare(root.color, "#031324")
            compare(popup.padding, 0)
            var factory = popup.factoryButton
            var user = part(popup, "userButton")
            fuzzyCompare(factory.width, 100 * scaleFactor, 1e-6)
            fuzzyCompare(factory.height, 44 * scaleFactor, 1e-6)
            fuzzyCompare(factory.x, 10 * scaleFactor, 1e-6)
            fuzzyCompare(factory.y, 5 * scaleFactor, 1e-6)
            fuzzyCompare(user.x + user.width, root.width - 10 * scaleFactor, 1e-6)

            var list = popup.presetListView
            var up = part(popup, "upArrowButton")
            var down = part(popup, "downArrowButton")
            var load = part(popup, "loadButton")
            var save = part(popup, "saveButton")
            fuzzyCompare(up.y, user.y + user.height + 30 * scaleFactor, 1e-6)
            fuzzyCompare(list.y, up.y + up.height + 10 * scaleFactor, 1e-6)
            fuzzyCompare(down.y - (list.y + list.height), 10 * scaleFactor, 1e-6)
            fuzzyCompare(load.y - (down.y + down.height), 25 * scaleFactor, 1e-6)
            fuzzyCompare(save.y - (load.y + load.height), 10 * scaleFactor, 1e-6)
            fuzzyCompare(root.height - (save.y + save.height), 5 * scaleFactor, 1e-6)
            fuzzyCompare(load.width, root.width - 10 * scaleFactor, 1e-6)

            // The selected tab lit, the other buttons dark with grey captions.
            compare(factory.backgroundRect.color, "#095571")
            compare(factory.buttonText.color, "#ffffff")
            compare(user.backgroundRect.color, "#082037")
            compare(user.buttonText.color, "#657280")
            compare(load.backgroundRect.color, "#082037")
            compare(load.backgroundRect.border.color, "#657280")
            fuzzyCompare(load.backgroundRect.radius, 5 * scaleFactor, 1e-6)
            fuzzyCompare(load.buttonText.font.pixelSize, Math.round(16 * fontFactor), 1)
            clickItem(user)
            compare(user.backgroundRect.color, "#095571")
            compare(factory.backgroundRect.color, "#082037")
        }
    }
}
