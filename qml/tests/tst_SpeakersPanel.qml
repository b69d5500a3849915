import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "qrc:///qml/menus"
import "host"

// The found-loudspeakers list inside a stand-in of the main panel: the drag marker, the
// context menu and a system layout with one drop group that records the drops it gets.
TestHost {
    id: host

    property real fs12: 12 * fontFactor
    property int zforemost: 10
    property int zselection: 8
    property bool showingFound: true
    property bool lookLocate: true
    property var selectedSpeaker: speakersModel.selectedSpeaker
    property QtObject speakersModel: QtObject {
        property var selectedSpeaker: null
        property var possiblePositions: null
        property var potentialMatches: null
    }
    property QtObject speakersModeModel: speakersModel
    property QtObject onBoardingWizard: QtObject {
        signal currentStepChanged(string currentStep)
    }
    property alias foundSpeakers: found
    property alias speakerProducts: products

    function insideQuickItem(dest, x, y) {
        return x >= 0 && x <= dest.width && y >= 0 && y <= dest.height
    }

    // A loudspeaker as the list reads it; setLocateOn calls are recorded.
    Component {
        id: speakerComponent
        QtObject {
            property string idString: ""
            property string modelName: ""
            property bool isNodeOnline: true
            property bool wasMatched: false
            property bool sub: false
            property var locates: []
            function isSub() { return sub }
            function allowedInGroup(group) { return false }
            function setLocateOn(on) {
                var list = locates.slice()
                list.push(on)
                locates = list
            }
        }
    }

    // A list of loudspeakers with the members the panel calls.
    component SpeakerList: ListModel {
        property var devices: []
        function deviceAt(index) { return index >= 0 && index < devices.length ? devices[index] : null }
        function getIdString(index) { return index >= 0 && index < devices.length ? devices[index].idString : "" }
        function findId(id) {
            for (var i = 0; i < devices.length; ++i) {
                if (devices[i].idString === id)
                    return devices[i]
            }
            return null
        }
        function fill(count, prefix, online) {
            clear()
            var list = []
            for (var i = 0; i < count; ++i) {
                list.push(speakerComponent.createObject(host, { idString: "{" + prefix + i + "}", modelName: prefix + " " + i,
                                                                isNodeOnline: online }))
                append({ name: prefix + " " + i, spkimageOff: "qrc:///Icons/Icon_FOH-Active.png", spkimgWd: 60, spkimgHt: 90 })
            }
            devices = list
        }
    }

    SpeakerList { id: found }
    SpeakerList { id: products }

    Item {
        id: mainPanel
        width: host.width
        height: host.height

        Rectangle {
            id: listStrip
            width: 177 * scaleFactor
            height: 600
            color: "transparent"

            SpeakersPanel {
                id: speakers
                anchors.fill: parent
                menuHoldInterval: 50
            }
        }

        // The system layout: one drop group to the right of the list.
        Item {
            id: createSpeakersPanel
            x: listStrip.width + 20
            width: 500
            height: 600

            property var findValidCalls: []

            function findGroupIn(src, x, y) {
                var p = src.mapToItem(leftMain, x, y)
                return host.insideQuickItem(leftMain, p.x, p.y) ? leftMain : null
            }

            function findValidGroup(isSub) {
                var list = findValidCalls.slice()
                list.push(isSub)
                findValidCalls = list
                return leftMain
            }

            Rectangle {
                id: leftMain
                x: 100
                y: 100
                width: 300
                height: 200
                color: "transparent"

                property var model: ({ count: 0 })
                property var drops: []
                property var keysList: ["Found 1", "Found 2"]

                function isValidKey(key, keys) { return keys.indexOf(key) >= 0 }

                function dropSpeaker(devId, srcdevlistmdl, x, y) {
                    var list = drops.slice()
                    list.push({ devId: devId, list: srcdevlistmdl, x: x, y: y })
                    drops = list
                }
            }
        }

        DeviceMenu {
            id: idDeviceMenu
            visible: showMenu
        }

        Rectangle {
            id: dragTarget
            property bool allowed: true
            width: 20
            height: 40
            visible: false
        }
    }

    TestCase {
        name: "SpeakersPanel"
        when: windowShown

        property var grid: findChild(speakers, "devicesGrid")
        property var area: findChild(speakers, "mouseArea")

        function init() {
            host.showingFound = true
            host.lookLocate = true
            speakersModel.selectedSpeaker = null
            idDeviceMenu.set(null, null)
            leftMain.drops = []
            leftMain.model = { count: 0 }
            createSpeakersPanel.findValidCalls = []
            found.fill(8, "Found", true)
            products.fill(6, "Product", false)
            grid.interactive = true
            grid.positionViewAtBeginning()
            tryVerify(function() { return grid.itemAtIndex(0) !== null })
        }

        // A point of item, in whole pixels of the mouse area, as pointer events carry it.
        function areaPoint(item, x, y) {
            var p = item.mapToItem(area, x, y)
            return Qt.point(Math.round(p.x), Math.round(p.y))
        }

        // The centre of row i's tile, in the mouse area's coordinates.
        function rowPoint(i) {
            var tile = grid.itemAtIndex(i)
            verify(tile, "row " + i + " has a tile")
            return areaPoint(tile, tile.width / 2, tile.height / 2)
        }

        function tileOf(i) { return grid.itemAtIndex(i) }

        function test_listShowsFoundLoudspeakersOrProducts() {
            compare(grid.model, found)
            compare(findChild(tileOf(0), "nametext").text, "Found 0")
            host.showingFound = false
            compare(grid.model, products)
            waitForRendering(speakers)
            compare(findChild(tileOf(0), "nametext").text, "Product 0")
            compare(grid.count, 6)
        }

        function test_pressSelectsAtOnceAndAttachesTheMenu() {
            var p = rowPoint(1)
            mousePress(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, found.devices[1])
            compare(grid.selectedIndex, 1)
            compare(grid.currentIndex, 1)
            compare(idDeviceMenu.model, tileOf(1))
            compare(idDeviceMenu.dropGroup, null)
            mouseRelease(area, p.x, p.y)
            // A release without a drag keeps the selection and drops nothing.
            compare(speakersModel.selectedSpeaker, found.devices[1])
            verify(findChild(tileOf(1), "selectionRect").visible)
            compare(leftMain.drops.length, 0)

            // A second press on the selected tile deselects it and detaches the menu.
            mouseClick(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, null)
            compare(idDeviceMenu.model, null)
            compare(grid.selectedIndex, -1)
            verify(!findChild(tileOf(1), "selectionRect").visible)
        }

        function test_pressOnTheSelectedTileAfterADropGroupKeepsTheSelection() {
            var p = rowPoint(0)
            mouseClick(area, p.x, p.y)
            // The same loudspeaker is then chosen in a drop group's slot.
            idDeviceMenu.set(leftMain, { group: QmlEnums.LeftMain })
            mouseClick(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, found.devices[0])
            compare(idDeviceMenu.model, tileOf(0))
            compare(idDeviceMenu.dropGroup, null)
        }

        function test_stillHoldOpensTheContextMenu() {
            var p = rowPoint(2)
            mousePress(area, p.x, p.y)
            tryVerify(function() { return idDeviceMenu.visible })
            compare(idDeviceMenu.model, tileOf(2))
            mouseRelease(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, found.devices[2])
            verify(idDeviceMenu.visible)
            // Pressing another loudspeaker puts the menu away.
            var q = rowPoint(0)
            mouseClick(area, q.x, q.y)
            verify(!idDeviceMenu.visible)
            // A press that turns into a drag opens nothing.
            q = rowPoint(1)
            mousePress(area, q.x, q.y)
            mouseMove(area, q.x + 20, q.y)
            wait(100)
            verify(!idDeviceMenu.visible)
            mouseRelease(area, q.x + 20, q.y)
        }

        function test_pressBetweenTilesClearsTheSelection() {
            var p = rowPoint(0)
            mouseClick(area, p.x, p.y)
            verify(speakersModel.selectedSpeaker)
            var tile = tileOf(0)
            var gap = areaPoint(tile, tile.width / 2, tile.height + grid.spacing / 2)
            mouseClick(area, gap.x, gap.y)
            compare(speakersModel.selectedSpeaker, null)
            compare(idDeviceMenu.model, null)
            compare(grid.selectedIndex, -1)
        }

        // The fault: the row under the pointer is looked up with the content offset added once.
        function test_pressOnAScrolledListFindsTheRowUnderThePointer_data() {
            return [
                { tag: "top", rows: 0 },
                { tag: "scrolled two rows", rows: 2 },
                { tag: "scrolled to the end", rows: -1 }
            ]
        }

        function test_pressOnAScrolledListFindsTheRowUnderThePointer(data) {
            var tileHeight = tileOf(0).height
            if (data.rows < 0)
                grid.positionViewAtEnd()
            else
                grid.positionViewAtIndex(data.rows, ListView.Beginning)
            waitForRendering(speakers)
            // The first row whose tile is wholly in view.
            var target = -1
            for (var i = 0; i < grid.count && target < 0; ++i) {
                var t = tileOf(i)
                if (t && t.y >= grid.contentY && t.y + t.height <= grid.contentY + grid.height)
                    target = i
            }
            verify(data.rows === 0 ? target === 0 : target >= 2, "row in view: " + target)
            var tile = tileOf(target)
            // Press where the tile is seen, in the list's own coordinates.
            mouseClick(grid, grid.width / 2, Math.round(tile.y - grid.contentY + tileHeight / 2))
            compare(grid.selectedIndex, target)
            compare(speakersModel.selectedSpeaker, found.devices[target])
            compare(idDeviceMenu.model, tile)
        }

        function test_sidewaysMoveBeyondEightPixelsStartsADrag_data() {
            return [
                { tag: "8 sideways", dx: 8, dy: 0, drag: false, given: false },
                { tag: "9 sideways", dx: 9, dy: 0, drag: true, given: false },
                { tag: "9 to the left", dx: -9, dy: 0, drag: true, given: false },
                { tag: "9 down", dx: 0, dy: 9, drag: false, given: true },
                { tag: "8 down", dx: 0, dy: 8, drag: false, given: false },
                { tag: "diagonal", dx: 9, dy: 9, drag: true, given: false }
            ]
        }

        function test_sidewaysMoveBeyondEightPixelsStartsADrag(data) {
            var p = rowPoint(1)
            mousePress(area, p.x, p.y)
            // The hidden marker is centred on the press point.
            var c = dragTarget.parent.mapFromItem(area, p.x, p.y)
            compare(dragTarget.x, c.x - dragTarget.width / 2)
            compare(dragTarget.y, c.y - dragTarget.height / 2)
            verify(!dragTarget.visible)
            mouseMove(area, p.x + data.dx, p.y + data.dy)
            compare(dragTarget.visible, data.drag)
            compare(dragTarget.z, data.drag ? zselection : 0)
            compare(grid.interactive, !data.drag)
            compare(area.dragId, data.given ? "" : found.devices[1].idString)
            if (!data.given) {
                // The marker follows the pointer, also while undecided.
                compare(dragTarget.x, c.x + data.dx - dragTarget.width / 2)
                compare(dragTarget.y, c.y + data.dy - dragTarget.height / 2)
            }
            mouseRelease(area, p.x + data.dx, p.y + data.dy)
            verify(!dragTarget.visible)
            verify(grid.interactive)
            compare(area.dragId, "")
            // A drag always ends with nothing selected; a press that stayed one keeps it.
            compare(speakersModel.selectedSpeaker, data.drag ? null : found.devices[1])
        }

        function test_dragReleasedOverAGroupDropsThere() {
            var p = rowPoint(1)
            mousePress(area, p.x, p.y)
            mouseMove(area, p.x + 20, p.y)
            var inGroup = areaPoint(leftMain, 40, 50)
            mouseMove(area, inGroup.x, inGroup.y)
            verify(dragTarget.visible)
            mouseRelease(area, inGroup.x, inGroup.y)
            compare(leftMain.drops.length, 1)
            compare(leftMain.drops[0].devId, found.devices[1].idString)
            compare(leftMain.drops[0].list, found)
            var expected = area.mapToItem(leftMain, inGroup.x, inGroup.y)
            fuzzyCompare(leftMain.drops[0].x, expected.x, 1e-6)
            fuzzyCompare(leftMain.drops[0].y, expected.y, 1e-6)
            compare(speakersModel.selectedSpeaker, null)
            verify(!dragTarget.visible)
            compare(dragTarget.z, 0)
        }

        function test_markerShowsWhetherTheGroupUnderThePointerTakesTheLoudspeaker_data() {
            return [
                { tag: "accepted", row: 1, overGroup: true, allowed: true },
                { tag: "refused by the group", row: 0, overGroup: true, allowed: false },
                { tag: "outside every group", row: 1, overGroup: false, allowed: false }
            ]
        }

        function test_markerShowsWhetherTheGroupUnderThePointerTakesTheLoudspeaker(data) {
            var p = rowPoint(data.row)
            mousePress(area, p.x, p.y)
            mouseMove(area, p.x + 12, p.y)
            var q = data.overGroup ? areaPoint(leftMain, 40, 50) : areaPoint(createSpeakersPanel, 10, 10)
            mouseMove(area, q.x, q.y)
            compare(dragTarget.allowed, data.allowed)
            mouseRelease(area, q.x, q.y)
            // The next drag starts with a plain marker.
            verify(dragTarget.allowed)
        }

        function test_dragEndingElsewhereOrFromAGapDropsNothing_data() {
            return [
                { tag: "released beside the group", fromGap: false },
                { tag: "begun beside a tile", fromGap: true }
            ]
        }

        function test_dragEndingElsewhereOrFromAGapDropsNothing(data) {
            var tile = tileOf(0)
            var p = data.fromGap ? areaPoint(tile, tile.width / 2, tile.height + grid.spacing / 2)
                                 : rowPoint(0)
            mousePress(area, p.x, p.y)
            var outside = data.fromGap ? areaPoint(leftMain, 40, 50) : areaPoint(createSpeakersPanel, 10, 10)
            mouseMove(area, p.x + 20, p.y)
            verify(dragTarget.visible)
            mouseMove(area, outside.x, outside.y)
            mouseRelease(area, outside.x, outside.y)
            compare(leftMain.drops.length, 0)
            compare(speakersModel.selectedSpeaker, null)
            verify(grid.interactive)
        }

        function test_leavingTheListSidewaysStartsADragAtAnyDistance() {
            var p = rowPoint(0)
            mousePress(area, p.x, p.y)
            // Leaving the content to the left, 2 pixels beyond its edge.
            mouseMove(area, -2, p.y)
            verify(p.x + 2 > 8)
            verify(dragTarget.visible)
            mouseRelease(area, -2, p.y)
        }

        function test_flickThatBeginsOnATileGivesThePressUp() {
            var p = rowPoint(1)
            mousePress(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, found.devices[1])
            // The list starts moving while the press is undecided.
            grid.flick(0, -800)
            tryVerify(function() { return area.dragId === "" })
            verify(!area.inPressed)
            verify(!dragTarget.visible)
            mouseRelease(area, p.x, p.y)
            compare(leftMain.drops.length, 0)
            compare(speakersModel.selectedSpeaker, found.devices[1])
            grid.cancelFlick()
        }

        function test_locateFollowsTheSelectionOfOnlineFoundLoudspeakers_data() {
            return [
                { tag: "online found", online: true, found: true, look: true, locates: [true, false] },
                { tag: "offline found", online: false, found: true, look: true, locates: [] },
                { tag: "go-live mode", online: true, found: true, look: false, locates: [] },
                { tag: "products", online: true, found: false, look: true, locates: [] }
            ]
        }

        function test_locateFollowsTheSelectionOfOnlineFoundLoudspeakers(data) {
            host.showingFound = data.found
            host.lookLocate = data.look
            var list = data.found ? found : products
            list.fill(3, "Spk", data.online)
            waitForRendering(speakers)
            var p = rowPoint(0)
            mouseClick(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, list.devices[0])
            compare(findChild(tileOf(0), "locateIcon").visible, data.locates.length > 0)
            verify(findChild(tileOf(0), "selectionRect").visible)
            speakersModel.selectedSpeaker = null
            compare(list.devices[0].locates, data.locates)
            compare(grid.selectedIndex, -1)
        }

        function test_tickBadgeMarksMatchedFoundLoudspeakers() {
            found.devices[2].wasMatched = true
            verify(findChild(tileOf(2), "tickBadge").visible)
            verify(!findChild(tileOf(1), "tickBadge").visible)
            host.showingFound = false
            products.devices[2].wasMatched = true
            waitForRendering(speakers)
            verify(!findChild(tileOf(2), "tickBadge").visible)
        }

        function test_onboardingPlacesTheFirstLoudspeaker_data() {
            return [
                { tag: "subwoofer into an empty group", step: "OB_SPEAKER_PLACED", sub: true, count: 0, drops: 1 },
                { tag: "full-range into an occupied group", step: "OB_SPEAKER_PLACED", sub: false, count: 1, drops: 0 },
                { tag: "another step", step: "OB_SPEAKER_IN_SYSTEM", sub: false, count: 0, drops: 0 }
            ]
        }

        function test_onboardingPlacesTheFirstLoudspeaker(data) {
            found.devices[0].sub = data.sub
            leftMain.model = { count: data.count }
            onBoardingWizard.currentStepChanged(data.step)
            compare(leftMain.drops.length, data.drops)
            if (data.step === "OB_SPEAKER_PLACED")
                compare(createSpeakersPanel.findValidCalls, [data.sub])
            if (data.drops) {
                compare(leftMain.drops[0].devId, found.devices[0].idString)
                compare(leftMain.drops[0].list, found)
            }
            compare(speakersModel.selectedSpeaker, null)
        }

        function test_onboardingWithAnEmptyListDoesNothing() {
            found.fill(0, "None", true)
            onBoardingWizard.currentStepChanged("OB_SPEAKER_PLACED")
            compare(leftMain.drops.length, 0)
        }
    }
}
