import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The drop groups' pointer handling driven with the mouse on the real loudspeaker system,
// without a network: dragging tiles between and within groups with the drag marker, the drag
// threshold, clicks that select in set-up and go-live mode, the delete button and long presses.
SystemLayoutHost {
    id: host

    TestCase {
        name: "DropGroupGestures"
        when: windowShown

        function cleanup() {
            messageDialog.visible = false
            messageDialog.text = ""
            host.rig.reset()
        }

        // A point of a loudspeaker's picture area at fractions of its size, in the layout's
        // coordinates.
        function onPicture(group, speaker, fx, fy) {
            var icon = host.tileOf(group, speaker).visibleIcon()
            return whole(icon.mapToItem(layout, icon.width * fx, icon.height * fy))
        }

        // The mouse moves by whole pixels.
        function whole(p) {
            return Qt.point(Math.round(p.x), Math.round(p.y))
        }

        // A point of a group at fractions of its size, in the layout's coordinates.
        function onGroup(group, fx, fy) {
            return whole(group.mapToItem(layout, group.width * fx, group.height * fy))
        }

        // An empty point of a group, right of its tiles and below its label.
        function emptyPart(group) {
            return onGroup(group, 0.97, 0.5)
        }

        function members(groupModel) {
            var list = []
            for (var i = 0; i < groupModel.count; ++i)
                list.push(groupModel.groupDeviceAt(i))
            return list
        }

        // Presses at from, moves in steps to to and releases there. Returns the marker's
        // verdict just before the release.
        function drag(from, to) {
            mousePress(layout, from.x, from.y)
            var steps = 6
            for (var i = 1; i <= steps; ++i)
                mouseMove(layout, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, -1,
                          Qt.LeftButton)
            verify(host.dragTarget.visible, "the marker shows while dragging")
            compare(host.dragTarget.z, zselection)
            var allowed = host.dragTarget.allowed
            mouseRelease(layout, to.x, to.y)
            verify(!host.dragTarget.visible)
            compare(host.dragTarget.z, 0)
            return allowed
        }

        function test_dragOntoAGroup_data() {
            return [
                {tag: "main to main", models: ["TarnF1"], from: "leftMain", type: QmlEnums.LeftMain,
                    to: "rightMain", arrives: QmlEnums.RightMain, message: ""},
                {tag: "main to monitor", models: ["TarnF2"], from: "leftMain", type: QmlEnums.LeftMain,
                    to: "monitor3", arrives: QmlEnums.Monitor3, message: ""},
                {tag: "subwoofer to main", models: ["TarnS1"], from: "leftSubs", type: QmlEnums.LeftSubs,
                    to: "rightMain", arrives: QmlEnums.LeftSubs,
                    message: "A subwoofer cannot be added to a full-range group"},
                {tag: "large main to monitor", models: ["TarnF3"], from: "rightMain", type: QmlEnums.RightMain,
                    to: "monitor1", arrives: QmlEnums.RightMain,
                    message: "A TarnF3 cannot be added to the monitors group"},
                {tag: "to a full group", models: ["TarnS2"], from: "leftSubs", type: QmlEnums.LeftSubs,
                    to: "rightSubs", fill: ["TarnS1", "TarnS1"], arrives: QmlEnums.LeftSubs,
                    message: "Only 2 allowed in this group"},
                {tag: "between the groups", models: ["TarnF1"], from: "leftMain", type: QmlEnums.LeftMain,
                    to: "", arrives: QmlEnums.LeftMain, message: ""}
            ]
        }

        function test_dragOntoAGroup(data) {
            var speaker = host.placeFound(data.models, data.type)[0]
            if (data.fill)
                host.placeFound(data.fill, QmlEnums.RightSubs)
            var source = host.group(data.from)
            var from = onPicture(source, speaker, 0.5, 0.5)
            var frame = findChild(layout, "systemRect")
            var to = data.to === "" ? frame.mapToItem(layout, frame.width / 2, 5) : emptyPart(host.group(data.to))
            var allowed = drag(from, to)
            compare(allowed, data.to !== "" && data.message.indexOf("cannot") < 0)
            compare(speaker.group, data.arrives)
            compare(messageDialog.text, data.message)
            compare(messageDialog.visible, data.message !== "")
            if (data.arrives !== data.type)
                compare(source.model.count, 0)
        }

        // A drag that ends in its own group reorders it; the click that follows the release
        // selects the loudspeaker whose tile lay under the pointer when it went up.
        function test_dragWithinTheGroup() {
            var placed = host.placeFound(["TarnF1", "TarnF2", "TarnF1"], QmlEnums.LeftMain)
            var left = host.group("leftMain")
            drag(onPicture(left, placed[2], 0.5, 0.5), onPicture(left, placed[0], 0.1, 0.5))
            compare(members(mainsLeftGroupModel), [placed[2], placed[0], placed[1]])
            compare(speakersModel.selectedSpeaker, placed[0])
            compare(speakersModel.editSpeakers, false)
        }

        // A press becomes a drag past 10 pixels either way, or once the pointer leaves the area.
        function test_dragThreshold_data() {
            return [
                {tag: "10 right", dx: 10, dy: 0, shown: false},
                {tag: "11 right", dx: 11, dy: 0, shown: true},
                {tag: "10 down", dx: 0, dy: 10, shown: false},
                {tag: "11 up", dx: 0, dy: -11, shown: true},
                {tag: "6 up, out of the area", dx: 0, dy: -6, shown: true, atTop: true}
            ]
        }

        function test_dragThreshold(data) {
            var left = host.group("leftMain")
            // A low group: the tile fills it, so its picture starts near the area's top.
            left.height = 100
            var speaker = host.placeFound(["TarnF1"], QmlEnums.LeftMain)[0]
            var from = data.atTop ? onPicture(left, speaker, 0.5, 0.02) : onPicture(left, speaker, 0.5, 0.5)
            mousePress(layout, from.x, from.y)
            mouseMove(layout, from.x + data.dx / 2, from.y + data.dy / 2, -1, Qt.LeftButton)
            mouseMove(layout, from.x + data.dx, from.y + data.dy, -1, Qt.LeftButton)
            compare(host.dragTarget.visible, data.shown)
            // The marker is centred on the pointer, shown or not.
            var centre = host.dragTarget.mapToItem(layout, host.dragTarget.width / 2, host.dragTarget.height / 2)
            fuzzyCompare(centre.x, from.x + data.dx, 0.01)
            fuzzyCompare(centre.y, from.y + data.dy, 0.01)
            mouseRelease(layout, from.x + data.dx, from.y + data.dy)
            verify(!host.dragTarget.visible)
            compare(mainsLeftGroupModel.count, 1)
            var inner = findChild(layout, "innerSys")
            left.height = Qt.binding(function() { return inner.groupHeight })
        }

        function test_noDragWhileNotEditing() {
            var speaker = host.placeFound(["TarnF1"], QmlEnums.LeftMain)[0]
            speakersModel.editSpeakers = false
            var left = host.group("leftMain")
            var from = onPicture(left, speaker, 0.5, 0.5)
            mousePress(layout, from.x, from.y)
            mouseMove(layout, from.x + 40, from.y, -1, Qt.LeftButton)
            verify(!host.dragTarget.visible)
            var to = emptyPart(host.group("rightMain"))
            mouseMove(layout, to.x, to.y, -1, Qt.LeftButton)
            mouseRelease(layout, to.x, to.y)
            compare(speaker.group, QmlEnums.LeftMain)
        }

        // Clicks on a tile or on empty space of a group, one after the other; after each the
        // selected loudspeaker (index into the placed ones, -1 for none), group type and edit flag.
        function test_clicks_data() {
            return [
                {tag: "set-up: a tile selects and attaches the menu", mode: AppState.SetupMode,
                    type: QmlEnums.LeftMain, group: "leftMain", clicks: ["tile0"], selected: [0],
                    types: [QmlEnums.None], edit: [false], menu: true},
                {tag: "set-up: a second click on a main tile keeps it selected", mode: AppState.SetupMode,
                    type: QmlEnums.LeftMain, group: "leftMain", clicks: ["tile0", "tile0"], selected: [0, 0],
                    types: [QmlEnums.None, QmlEnums.None], edit: [false, false], menu: true},
                {tag: "set-up: a second click on a monitor tile clears it", mode: AppState.SetupMode,
                    type: QmlEnums.Monitor2, group: "monitor2", clicks: ["tile0", "tile0"], selected: [0, -1],
                    types: [QmlEnums.None, QmlEnums.None], edit: [false, false], menu: false},
                {tag: "set-up: empty space clears the selection", mode: AppState.SetupMode,
                    type: QmlEnums.RightSubs, group: "rightSubs", clicks: ["tile1", "empty"], selected: [1, -1],
                    types: [QmlEnums.None, QmlEnums.None], edit: [false, true], menu: false},
                {tag: "go-live: empty space of the mains controls the pair", mode: AppState.GoLiveMode,
                    type: QmlEnums.RightMain, group: "rightMain", clicks: ["empty"], selected: [-1],
                    types: [QmlEnums.MainsLR], edit: [false], menu: false},
                {tag: "go-live: the strip right of the left main is the group's", mode: AppState.GoLiveMode,
                    type: QmlEnums.LeftMain, group: "leftMain", clicks: ["beyond"], selected: [-1],
                    types: [QmlEnums.MainsLR], edit: [false], menu: false},
                {tag: "go-live: empty space of the subwoofers controls the pair", mode: AppState.GoLiveMode,
                    type: QmlEnums.LeftSubs, group: "leftSubs", clicks: ["empty"], selected: [-1],
                    types: [QmlEnums.SubsLR], edit: [false], menu: false},
                {tag: "go-live: empty space of a monitor changes nothing", mode: AppState.GoLiveMode,
                    type: QmlEnums.Monitor1, group: "monitor1", clicks: ["empty"], selected: [-1],
                    types: [QmlEnums.SystemGroup], edit: [false], menu: false},
                {tag: "go-live: a tile, then again", mode: AppState.GoLiveMode, type: QmlEnums.LeftMain,
                    group: "leftMain", clicks: ["tile1", "tile1"], selected: [1, 1],
                    types: [QmlEnums.None, QmlEnums.None], edit: [false, false], menu: true}
            ]
        }

        function test_clicks(data) {
            var models = data.type === QmlEnums.LeftSubs || data.type === QmlEnums.RightSubs ? ["TarnS1", "TarnS2"]
                                                                                          : ["TarnF1", "TarnF2"]
            var placed = host.placeFound(models, data.type)
            // Entering go-live with nothing selected controls the whole system.
            appState.appMode = data.mode
            var target = host.group(data.group)
            for (var i = 0; i < data.clicks.length; ++i) {
                var click = data.clicks[i]
                var p = click === "empty" ? emptyPart(target)
                                          : click === "beyond" ? onGroup(target, 1.03, 0.5)
                                                               : onPicture(target, placed[Number(click.charAt(4))], 0.5, 0.6)
                mouseClick(layout, p.x, p.y)
                var step = "click " + (i + 1)
                compare(speakersModel.selectedSpeaker, data.selected[i] < 0 ? null : placed[data.selected[i]], step)
                compare(speakersModel.selectedGroupType, data.types[i], step)
                compare(speakersModel.editSpeakers, data.edit[i], step)
            }
            compare(host.idDeviceMenu.dropGroup === target.model, data.menu)
        }

        // In the main panel the layout ends at the right column, which a selection in set-up
        // mode shows: the layout narrows under the pointer as the click selects. The click
        // still attaches the menu to the tile it landed on.
        function test_aClickWhoseSelectionNarrowsTheLayout_data() {
            return [
                {tag: "main, second tile", type: QmlEnums.LeftMain, group: "leftMain", models: ["TarnF1", "TarnF2"],
                    index: 1},
                {tag: "subwoofer, first tile", type: QmlEnums.RightSubs, group: "rightSubs",
                    models: ["TarnS1", "TarnS2"], index: 0}
            ]
        }

        function test_aClickWhoseSelectionNarrowsTheLayout(data) {
            var placed = host.placeFound(data.models, data.type)
            var column = 0.3 * host.width
            layout.anchors.rightMargin = Qt.binding(function () { return speakersModel.selectedSpeaker ? column : 0 })
            var target = host.group(data.group)
            var tile = host.tileOf(target, placed[data.index])
            var p = onPicture(target, placed[data.index], 0.5, 0.6)
            mouseClick(layout, p.x, p.y)
            var moved = tile.visibleIcon().mapToItem(layout, 0, 0)
            layout.anchors.rightMargin = 0
            compare(speakersModel.selectedSpeaker, placed[data.index])
            compare(speakersModel.editSpeakers, false)
            compare(host.idDeviceMenu.dropGroup, target.model)
            compare(host.idDeviceMenu.model, findChild(tile, "devRect"))
            // The tile did move away from the point clicked.
            verify(moved.x + tile.visibleIcon().width <= p.x || moved.x > p.x,
                   "the picture moved away from the pointer: " + moved.x)
        }

        // The delete button of the selected tile, in set-up mode, takes the loudspeaker out.
        function test_deleteButton() {
            var placed = host.placeFound(["TarnF1", "TarnF2"], QmlEnums.RightMain)
            var right = host.group("rightMain")
            var p = onPicture(right, placed[1], 0.5, 0.5)
            mouseClick(layout, p.x, p.y)
            compare(speakersModel.selectedSpeaker, placed[1])
            var button = findChild(host.tileOf(right, placed[1]), "deletionBtn")
            verify(button.visible)
            var b = button.mapToItem(layout, button.width / 2, button.height * 0.75)
            mouseClick(layout, b.x, b.y)
            compare(members(mainsRightGroupModel), [placed[0]])
            compare(placed[1].inGroup, false)
            compare(speakersModel.selectedSpeaker, null)
        }

        // A long press on a loudspeaker (or in a monitor group) still ends in a click; one on
        // empty space of a main group does not.
        function test_longPress_data() {
            return [
                {tag: "main, on a tile", type: QmlEnums.LeftMain, group: "leftMain", onTile: true, clicked: true},
                {tag: "main, empty space", type: QmlEnums.LeftMain, group: "leftMain", onTile: false,
                    clicked: false},
                {tag: "monitor, empty space", type: QmlEnums.Monitor4, group: "monitor4", onTile: false,
                    clicked: true}
            ]
        }

        function test_longPress(data) {
            var speaker = host.placeFound(["TarnF1"], data.type)[0]
            var target = host.group(data.group)
            var area = findChild(target, "groupMouseArea")
            area.pressAndHoldInterval = 50
            // Something else is selected: a click on empty space while editing clears it.
            var other = host.rig.addProduct("TarnS1")
            speakersModel.selectedSpeaker = other
            var p = data.onTile ? onPicture(target, speaker, 0.5, 0.5) : emptyPart(target)
            mousePress(layout, p.x, p.y)
            wait(150)
            // A wait ends without a last pass of the event loop when the process got no processor
            // at its end: that pass runs the hold's timer, long due, before the release.
            wait(0)
            mouseRelease(layout, p.x, p.y)
            area.pressAndHoldInterval = -1
            var expected = data.clicked ? (data.onTile ? speaker : null) : other
            compare(speakersModel.selectedSpeaker, expected)
        }
    }
}
