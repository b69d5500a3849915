import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/menus"
import "host"

// The context menu inside a stand-in of the main panel, with the settings update prompt and a
// system layout that record what the menu asks of them.
TestHost {
    id: host

    property real fs12: 12 * fontFactor
    property int zforemost: 10
    property bool showingFound: true
    property var selectedSpeaker: speakersModel.selectedSpeaker
    property QtObject speakersModel: QtObject {
        property var selectedSpeaker: null
        property var possiblePositions: positions
        property var potentialMatches: matches
        property var calls: []
        function moveSpeaker(speaker, position) { calls = calls.concat(["moveSpeaker " + position]) }
        function unmatch(speaker, group) { calls = calls.concat(["unmatch"]) }
    }
    property QtObject speakersModeModel: speakersModel

    ListModel { id: positions }
    ListModel { id: matches }

    // A selected loudspeaker as the menu reads it.
    Component {
        id: speakerComponent
        QtObject {
            property bool wasMatched: false
            property bool isNodeOnline: true
            property var groups: [QmlEnums.LeftMain, QmlEnums.RightMain]
            function allowedInGroup(group) { return groups.indexOf(group) >= 0 }
        }
    }

    Item {
        id: mainPanel
        width: host.width
        height: 600

        Item {
            id: createSpeakersPanel
            property var added: []
            function addSpeakerToGroup(group) { added = added.concat([group]) }
        }

        // The item the menu attaches to, with the offset a found-list tile declares.
        Rectangle {
            id: target
            property int attachoffset: 0
            x: 100
            y: 200
            width: 80
            height: 100
        }

        Item {
            id: pushpullsingle
            visible: false
            property string speakerId: ""
        }

        DeviceMenu {
            id: idDeviceMenu
            visible: showMenu
        }
    }

    TestCase {
        name: "DeviceMenu"
        when: windowShown

        function init() {
            speakersModel.selectedSpeaker = null
            speakersModel.calls = []
            createSpeakersPanel.added = []
            positions.clear()
            matches.clear()
            pushpullsingle.visible = false
            pushpullsingle.speakerId = ""
            host.showingFound = true
            target.y = 200
            target.attachoffset = 0
            idDeviceMenu.set(null, null)
        }

        // Attaches the menu to the target item, selected in drop group dg or in the found list,
        // and draws it.
        function attach(dg) {
            idDeviceMenu.set(target, dg)
            idDeviceMenu.open()
            waitForItemPolished(items())
        }

        function speaker(properties) {
            return createTemporaryObject(speakerComponent, host, properties || {})
        }

        function items() { return findChild(idDeviceMenu, "devMenuItems") }

        function shownEntryTexts() {
            var texts = []
            var column = items()
            for (var i = 0; i < column.children.length; ++i) {
                var c = column.children[i]
                if (c.text !== undefined && c.visible && c.width > 0 && c.height > 0)
                    texts.push(c.text)
            }
            return texts
        }

        function test_menuPlacesItselfBesideTheItem_data() {
            return [
                { tag: "plain item", y: 200, attach: 0 },
                { tag: "tile with an attach offset", y: 200, attach: 12 },
                { tag: "near the bottom", y: 560, attach: 0 },
                { tag: "above the top", y: -30, attach: 0 }
            ]
        }

        function test_menuPlacesItselfBesideTheItem(data) {
            positions.append({ menuString: "Move to position 2", position: "1" })
            speakersModel.selectedSpeaker = speaker()
            target.y = data.y
            target.attachoffset = data.attach
            attach(null)
            compare(idDeviceMenu.x, target.x + target.width - data.attach)
            compare(idDeviceMenu.posy, data.y)
            var bottom = mainPanel.height - idDeviceMenu.height
            compare(idDeviceMenu.y, Math.max(0, Math.min(data.y, bottom)))
            // The pointer's tip stays level with 1.5 offsets below the item's top.
            var canvas = findChild(idDeviceMenu, "canvas")
            fuzzyCompare(idDeviceMenu.y + canvas.y + canvas.height / 2, data.y + 1.5 * idDeviceMenu.offset, 1)
            // Later moves of the item leave the menu where it is.
            target.y = data.y + 40
            compare(idDeviceMenu.posy, data.y)
        }

        function test_drawnOnlyWhenOpenedAndPutAwayOnAnotherItem() {
            idDeviceMenu.set(target, null)
            // Without a selected loudspeaker there is nothing to open.
            idDeviceMenu.open()
            verify(!idDeviceMenu.visible)
            speakersModel.selectedSpeaker = speaker()
            idDeviceMenu.open()
            verify(idDeviceMenu.visible)
            // The same item again keeps it; another item or none puts it away.
            idDeviceMenu.set(target, null)
            verify(idDeviceMenu.visible)
            idDeviceMenu.set(mainPanel, null)
            verify(!idDeviceMenu.visible)
            idDeviceMenu.open()
            idDeviceMenu.set(null, null)
            verify(!idDeviceMenu.visible)
            // Choosing an entry puts it away too.
            attach(null)
            mouseClick(findChild(idDeviceMenu, "add" + QmlEnums.LeftMain))
            compare(createSpeakersPanel.added, [QmlEnums.LeftMain])
            verify(!idDeviceMenu.visible)
        }

        function test_detachingKeepsThePlace() {
            attach(null)
            var x = idDeviceMenu.x
            idDeviceMenu.set(null, null)
            compare(idDeviceMenu.x, x)
            compare(idDeviceMenu.model, null)
            compare(idDeviceMenu.dropGroup, null)
        }

        function test_addEntriesOnlyForAnUnmatchedLoudspeakerOfTheFoundList_data() {
            return [
                { tag: "from the found list", dropGroup: false, matched: false, shown: ["Add to Left Main", "Add to Right Main"] },
                { tag: "matched", dropGroup: false, matched: true, shown: [] },
                { tag: "from a drop group", dropGroup: true, matched: false, shown: [] }
            ]
        }

        function test_addEntriesOnlyForAnUnmatchedLoudspeakerOfTheFoundList(data) {
            speakersModel.selectedSpeaker = speaker({ wasMatched: data.matched, isNodeOnline: false })
            attach(data.dropGroup ? { group: QmlEnums.LeftMain } : null)
            compare(shownEntryTexts(), data.shown)
        }

        function test_addEntryAddsToItsGroup() {
            speakersModel.selectedSpeaker = speaker({ groups: [QmlEnums.Monitor1, QmlEnums.Monitor2] })
            attach(null)
            compare(shownEntryTexts(), ["Add to Monitors", "Add to Monitor 2"])
            waitForItemPolished(items())
            mouseClick(findChild(idDeviceMenu, "add" + QmlEnums.Monitor2))
            attach(null)
            mouseClick(findChild(idDeviceMenu, "add" + QmlEnums.Monitor1))
            compare(createSpeakersPanel.added, [QmlEnums.Monitor2, QmlEnums.Monitor1])
        }

        function test_unmatchOnlyForAMatchedOnlineLoudspeakerOfADropGroup_data() {
            return [
                { tag: "matched and online", online: true, matched: true, dropGroup: true, shown: true },
                { tag: "offline", online: false, matched: true, dropGroup: true, shown: false },
                { tag: "not matched", online: true, matched: false, dropGroup: true, shown: false },
                { tag: "from the found list", online: true, matched: true, dropGroup: false, shown: false }
            ]
        }

        function test_unmatchOnlyForAMatchedOnlineLoudspeakerOfADropGroup(data) {
            speakersModel.selectedSpeaker = speaker({ wasMatched: data.matched, isNodeOnline: data.online })
            attach(data.dropGroup ? { group: QmlEnums.LeftMain } : null)
            var unmatch = findChild(idDeviceMenu, "idUnmatch")
            compare(unmatch.visible, data.shown)
            if (data.shown) {
                mouseClick(unmatch)
                compare(speakersModel.calls, ["unmatch"])
            }
        }

        function test_matchEntryOpensTheUpdatePrompt() {
            matches.append({ menuString: "Match to Left Main 1", speakerId: "{first}" })
            matches.append({ menuString: "Match to Left Main 2 (Stage)", speakerId: "{second}" })
            speakersModel.selectedSpeaker = speaker()
            attach(null)
            var list = findChild(idDeviceMenu, "idListView")
            verify(list.visible)
            verify(findChild(idDeviceMenu, "matchSeparator").visible)
            tryVerify(function() { return list.count === 2 && list.itemAtIndex(1) !== null })
            var entry = findChild(list.itemAtIndex(1), "matchItem")
            compare(entry.text, "Match to Left Main 2 (Stage)")
            verify(entry.menuItemEnabled)
            mouseClick(entry)
            verify(pushpullsingle.visible)
            compare(pushpullsingle.speakerId, "{second}")

            // No match list for a selection made in a drop group, nor without found loudspeakers.
            attach({ group: QmlEnums.LeftMain })
            verify(!list.visible)
            compare(list.width, 0)
            attach(null)
            host.showingFound = false
            verify(!list.visible)
        }

        function test_positionEntryMovesAndClearsTheSelection() {
            positions.append({ menuString: "Move to position 1", position: "0" })
            positions.append({ menuString: "Move to position 3", position: "2" })
            speakersModel.selectedSpeaker = speaker({ wasMatched: true })
            attach({ group: QmlEnums.LeftMain })
            var list = findChild(idDeviceMenu, "idListPositions")
            verify(list.visible)
            tryVerify(function() { return list.itemAtIndex(1) !== null })
            var entry = findChild(list.itemAtIndex(1), "moveItem")
            compare(entry.text, "Move to position 3")
            mouseClick(entry)
            compare(speakersModel.calls, ["moveSpeaker 2"])
            compare(speakersModel.selectedSpeaker, null)
            verify(!list.visible)
        }

        function test_bodyShrinksToTheEntriesShown() {
            speakersModel.selectedSpeaker = null
            attach(null)
            var body = findChild(idDeviceMenu, "mainRect")
            waitForItemPolished(items())
            var empty = body.height
            speakersModel.selectedSpeaker = speaker()
            waitForItemPolished(items())
            verify(body.height > empty)
            fuzzyCompare(body.height, items().height + 2 * idDeviceMenu.defaultMargin, 1e-6)
            compare(idDeviceMenu.width, body.width + idDeviceMenu.offset)
        }
    }
}
