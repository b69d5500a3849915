import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The drop groups of the system layout on the real loudspeaker system, without a network: which
// models each kind of group takes and the messages that refuse the others, full groups, the
// slot a drop lands in, moves within and between groups, and the same placements made by
// dragging tiles with the mouse.
SystemLayoutHost {
    id: host

    TestCase {
        name: "DropGroup"
        when: windowShown

        function cleanup() {
            mixerModel.rivoModelString = ""
            messageDialog.visible = false
            messageDialog.text = ""
            host.dragTarget.visible = false
            host.idDeviceMenu.showMenu = false
            host.rig.reset()
        }

        // A point of a loudspeaker's picture area, at fractions of its width and height, in
        // the coordinates of item.
        function pointOnPicture(group, speaker, fx, fy, item) {
            var icon = host.tileOf(group, speaker).visibleIcon()
            return icon.mapToItem(item, icon.width * fx, icon.height * fy)
        }

        function members(groupModel) {
            var names = []
            for (var i = 0; i < groupModel.count; ++i)
                names.push(groupModel.groupDeviceAt(i).name)
            return names
        }

        function test_whichModelsAGroupTakes_data() {
            var mains = "A subwoofer cannot be added to a full-range group"
            var subs = "A full-range speaker cannot be added to the subwoofer group"
            var monitorSubs = "A subwoofer cannot be added to the monitors group"
            return [
                {tag: "TarnF1 on a main", model: "TarnF1", group: "leftMain", message: ""},
                {tag: "TarnF4 on a main", model: "TarnF4", group: "rightMain", message: ""},
                {tag: "TarnS1 on a main", model: "TarnS1", group: "leftMain", message: mains},
                {tag: "TarnS2 on a subwoofer group", model: "TarnS2", group: "rightSubs", message: ""},
                {tag: "TarnF2 on a subwoofer group", model: "TarnF2", group: "leftSubs", message: subs},
                {tag: "TarnF3 on a subwoofer group", model: "TarnF3", group: "rightSubs", message: subs},
                {tag: "TarnF1 on a monitor", model: "TarnF1", group: "monitor1", message: ""},
                {tag: "TarnF2 on a monitor", model: "TarnF2", group: "monitor8", message: ""},
                {tag: "TarnS2 on a monitor", model: "TarnS2", group: "monitor2", message: monitorSubs},
                {tag: "TarnF3 on a monitor", model: "TarnF3", group: "monitor3",
                    message: "A TarnF3 cannot be added to the monitors group"},
                {tag: "TarnF4 on a monitor", model: "TarnF4", group: "monitor4",
                    message: "A TarnF4 cannot be added to the monitors group"}
            ]
        }

        function test_whichModelsAGroupTakes(data) {
            var speaker = host.rig.addProduct(data.model)
            appState.devPanelState = AppState.Found
            var target = host.group(data.group)
            target.dropSpeaker(speaker.idString, foundSpeakers, target.width / 2, target.height / 2)
            var taken = data.message === ""
            compare(target.model.count, taken ? 1 : 0)
            compare(speaker.inGroup, taken)
            compare(speaker.wasMatched, taken)
            compare(messageDialog.text, data.message)
            compare(messageDialog.visible, !taken)
        }

        function test_aDropThatNamesNoLoudspeakerDoesNothing() {
            var target = host.group("leftMain")
            target.dropSpeaker("", foundSpeakers, 1, 1)
            target.dropSpeaker("{00000000-0000-0000-0000-000000000001}", foundSpeakers, 1, 1)
            compare(target.model.count, 0)
            compare(messageDialog.visible, false)
        }

        // Out of the found list a product makes a new loudspeaker of its model in the group
        // and stays a product; a designed loudspeaker moves from its group to the target.
        function test_productsAndDesignedLoudspeakers() {
            verify(!host.showingFound)
            var product = host.rig.speakerByName("TarnF2")
            var left = host.group("leftMain")
            left.dropSpeaker(product.idString, speakerProducts, 1, 1)
            left.dropSpeaker(product.idString, speakerProducts, 1, 1)
            compare(left.model.count, 2)
            var made = left.model.groupDeviceAt(0)
            verify(made !== product)
            compare(made.modelName, "TarnF2")
            compare(speakerProducts.rowCount(), 6)
            compare(product.inGroup, false)

            var right = host.group("rightMain")
            right.dropSpeaker(made.idString, mainsLeftGroupModel, 1, 1)
            compare(left.model.count, 1)
            compare(right.model.groupDeviceAt(0), made)
            compare(made.group, QmlEnums.RightMain)
        }

        // A found loudspeaker is never in two groups: dropped elsewhere it leaves its group.
        function test_aFoundLoudspeakerMovesBetweenGroups() {
            var speaker = host.placeFound(["TarnF1"], QmlEnums.LeftMain)[0]
            var monitor = host.group("monitor2")
            monitor.dropSpeaker(speaker.idString, mainsLeftGroupModel, 1, 1)
            compare(mainsLeftGroupModel.count, 0)
            compare(monitor.model.groupDeviceAt(0), speaker)
            compare(speaker.group, QmlEnums.Monitor2)
        }

        // A full group refuses a newcomer with its message, and the newcomer stays where it was;
        // its own loudspeakers still change places.
        function test_aFullGroupRefusesNewcomersButReorders() {
            var subs = host.placeFound(["TarnS1", "TarnS2"], QmlEnums.LeftSubs)
            var other = host.placeFound(["TarnS1"], QmlEnums.RightSubs)[0]
            var left = host.group("leftSubs")
            left.dropSpeaker(other.idString, subsRightGroupModel, 1, 1)
            compare(messageDialog.text, "Only 2 allowed in this group")
            verify(messageDialog.visible)
            compare(subsRightGroupModel.groupDeviceAt(0), other)
            compare(left.model.count, 2)

            messageDialog.visible = false
            var p = pointOnPicture(left, subs[0], 0.1, 0.5, left)
            left.dropSpeaker(subs[1].idString, subsLeftGroupModel, p.x, p.y)
            compare(left.model.groupDeviceAt(0), subs[1])
            compare(left.model.groupDeviceAt(1), subs[0])
            verify(!messageDialog.visible)

            // The main groups hold four.
            host.placeFound(["TarnF1", "TarnF2", "TarnF3", "TarnF4"], QmlEnums.RightMain)
            var extra = host.rig.addProduct("TarnF1")
            host.group("rightMain").dropSpeaker(extra.idString, foundSpeakers, 1, 1)
            compare(messageDialog.text, "Only 4 allowed in this group")
            compare(extra.inGroup, false)
        }

        // The slot a drop lands in: before the tile under the point when the point lies left of
        // the right edge of its picture and within its height, after it otherwise; the start
        // where no tile lies. The point is in the group's coordinates, whose tiles lie below
        // the label: the list is asked at the same place in its own content.
        function test_theSlotUnderTheDrop_data() {
            return [
                {tag: "onto the right part of the second", type: QmlEnums.LeftMain, count: 3, dragged: 0,
                    onto: 1, fx: 1.2, fy: 0.5, order: [1, 0, 2]},
                {tag: "onto the left of the first picture", type: QmlEnums.LeftMain, count: 3, dragged: 2,
                    onto: 0, fx: 0.1, fy: 0.5, order: [2, 0, 1]},
                {tag: "onto the lower part of the first picture", type: QmlEnums.LeftMain, count: 3,
                    dragged: 2, onto: 0, fx: 0.2, fy: 0.97, order: [2, 0, 1]},
                {tag: "below the last picture", type: QmlEnums.LeftMain, count: 3, dragged: 0, onto: 2,
                    fx: 0.5, fy: 1.1, order: [1, 2, 0]},
                {tag: "onto the label", type: QmlEnums.LeftMain, count: 3, dragged: 2, label: true,
                    order: [2, 0, 1]},
                {tag: "full group, onto the first", type: QmlEnums.LeftMain, count: 4, dragged: 3, onto: 0,
                    fx: 0.3, fy: 0.3, order: [3, 0, 1, 2]},
                {tag: "monitor, onto the lower part of the first picture", type: QmlEnums.Monitor1, count: 2,
                    dragged: 1, onto: 0, fx: 0.5, fy: 0.95, order: [1, 0]},
                {tag: "monitor, onto the upper part of the second picture", type: QmlEnums.Monitor1,
                    count: 2, dragged: 0, onto: 1, fx: 0.5, fy: 0.05, order: [0, 1]},
                {tag: "monitor, below the second picture", type: QmlEnums.Monitor1, count: 2, dragged: 0,
                    onto: 1, fx: 0.5, fy: 1.2, order: [1, 0]}
            ]
        }

        function test_theSlotUnderTheDrop(data) {
            var models = ["TarnF1", "TarnF2", "TarnF1", "TarnF2"].slice(0, data.count)
            var placed = host.placeFound(models, data.type)
            var target = host.group(data.type === QmlEnums.LeftMain ? "leftMain" : "monitor1")
            var p
            if (data.label) {
                p = Qt.point(target.width / 2, findChild(target, "groupLabel").y + 2)
            } else {
                p = pointOnPicture(target, placed[data.onto], data.fx, data.fy, target)
            }
            target.dropSpeaker(placed[data.dragged].idString, target.model, p.x, p.y)
            var expected = []
            for (var i = 0; i < data.order.length; ++i)
                expected.push(placed[data.order[i]].name)
            compare(members(target.model), expected)
        }

        // The tiles show their loudspeakers: picture by model and kind of group, inactive while
        // the loudspeaker is not there, name, mute mark, gain bar and the selection frame with
        // its delete button in set-up mode.
        function test_tileContent_data() {
            return [
                {tag: "found main", model: "TarnF3", found: true, type: QmlEnums.LeftMain, group: "leftMain",
                    picture: "qrc:///Icons/Icons/Icon_TarnF3-Active.png", width: 71, height: 139},
                {tag: "designed main", model: "TarnF4", found: false, type: QmlEnums.RightMain,
                    group: "rightMain", picture: "qrc:///Icons/Icons/Icon_TarnF4-Inactive.png", width: 71,
                    height: 119},
                {tag: "found subwoofer", model: "TarnS2", found: true, type: QmlEnums.RightSubs,
                    group: "rightSubs", picture: "qrc:///Icons/Icons/Icon_TarnS2-Active.png", width: 69,
                    height: 71},
                {tag: "designed subwoofer", model: "TarnS1", found: false, type: QmlEnums.LeftSubs,
                    group: "leftSubs", picture: "qrc:///Icons/Icons/Icon_TarnS1-Inactive.png", width: 59,
                    height: 71},
                {tag: "found monitor, lying down", model: "TarnF2", found: true, type: QmlEnums.Monitor2,
                    group: "monitor2", picture: "qrc:///Icons/Icons/Icon_TarnF2-Active_LS.png", width: 81,
                    height: 59},
                {tag: "designed monitor, lying down", model: "TarnF1", found: false, type: QmlEnums.Monitor5,
                    group: "monitor5", picture: "qrc:///Icons/Icon_TarnF1-Inactive_LS.png", width: 81,
                    height: 50}
            ]
        }

        function test_tileContent(data) {
            var speaker = data.found ? host.placeFound([data.model], data.type)[0]
                                     : host.rig.placeInGroup(host.rig.speakerByName(data.model), data.type)
            compare(speaker.deviceStatus, data.found)
            var target = host.group(data.group)
            var tile = host.tileOf(target, speaker)
            var picture = findChild(tile, "speakerImage")
            compare(picture.source.toString(), data.picture)
            compare(picture.status, Image.Ready)
            // The picture's box: its table size, capped by the tile less the name strip.
            compare(picture.width, Math.min(tile.width, data.width * scaleFactor))
            compare(picture.height, Math.min(tile.height - 35 * scaleFactor, data.height * scaleFactor))
            compare(findChild(tile, "devName").text, data.model)
            verify(tile.devOffline)

            // A user's name keeps the model's picture.
            speaker.editableName = "Stage left"
            compare(findChild(tile, "devName").text, "Stage left")
            compare(picture.source.toString(), data.picture)

            // The show runs: mute and gain are changed as the channel strip changes them.
            var mute = findChild(tile, "speakerMuteImage")
            verify(!mute.visible)
            speakersModel.editSpeakers = false
            speakersModel.setSpeakerMute(speaker, true)
            verify(mute.visible)

            speakersModel.setSpeakerGain(speaker, 0.5)
            var bar = findChild(tile, "outputgainRect")
            fuzzyCompare(bar.height, picture.height * 0.79 * speaker.gain, 0.001)
            compare(findChild(tile, "barRect").height, Math.min(2 * scaleFactor, bar.height))

            var frame = findChild(tile, "devRect")
            var deleteButton = findChild(tile, "deletionBtn")
            compare(frame.border.color.toString(), "#00000000")
            verify(!deleteButton.visible)
            speakersModel.selectedSpeaker = speaker
            compare(frame.border.color.toString(), "#ffffff")
            verify(deleteButton.visible)
            verify(tile.inDeleteX(deleteButton, 0, 0))
            verify(!tile.inDeleteX(deleteButton, -1, deleteButton.height / 2))
            appState.appMode = AppState.GoLiveMode
            speakersModel.selectedSpeaker = speaker
            verify(!deleteButton.visible)
            compare(tile.inDeleteX(deleteButton, 1, 1), undefined)
        }

        // Each group shows its empty look and channel badge; a filled main loses them.
        function test_emptyGroups_data() {
            return [
                {tag: "left main", group: "leftMain", model: "TarnF1", hint: "Drag your loudspeaker here",
                    badge: "LEFT"},
                {tag: "right main", group: "rightMain", model: "TarnF3", hint: "Drag your loudspeaker here",
                    badge: "RIGHT"},
                {tag: "left subwoofers", group: "leftSubs", model: "TarnS1", hint: "Drag your subwoofer here",
                    badge: "LEFT"},
                {tag: "right subwoofers", group: "rightSubs", model: "TarnS2", hint: "Drag your subwoofer here",
                    badge: "RIGHT"},
                {tag: "monitor 1", group: "monitor1", model: "TarnF1", hint: "Drag your Monitor here",
                    badge: "AUX 1"},
                {tag: "monitor 7", group: "monitor7", model: "TarnF2", hint: "Drag your Monitor here",
                    badge: "AUX 7"},
                {tag: "monitor 8", group: "monitor8", model: "TarnF2", hint: "Drag your Monitor here",
                    badge: "AUX 8"}
            ]
        }

        function test_emptyGroups(data) {
            var target = host.group(data.group)
            compare(findChild(target, "emptyPanelText").text, data.hint)
            compare(findChild(target, "emptyChnlNumberTxt").text, data.badge)
            verify(findChild(target, "dottedBorder").visible)
            verify(findChild(target, "emptyStripImg").visible)
            appState.devPanelState = AppState.Found
            target.dropSpeaker(host.rig.addProduct(data.model).idString, foundSpeakers, 1, 1)
            compare(target.model.count, 1)
            verify(!findChild(target, "dottedBorder").visible)
            verify(!findChild(target, "emptyStripImg").visible)
            compare(findChild(target, "emptyChnlNumberRect").visible, target.isMonitor)
        }

        // A main or subwoofer group is part of the controlled pair only outside editing and
        // mixer mode; a monitor never is. Set-up mode gives the pair up and returns to editing.
        function test_theControlledPair_data() {
            return [
                {tag: "mains pair", type: QmlEnums.MainsLR, edit: false, mixer: false,
                    selected: ["leftMain", "rightMain"]},
                {tag: "subwoofer pair", type: QmlEnums.SubsLR, edit: false, mixer: false,
                    selected: ["leftSubs", "rightSubs"]},
                {tag: "mains pair while editing", type: QmlEnums.MainsLR, edit: true, mixer: false, selected: []},
                {tag: "mains pair in mixer mode", type: QmlEnums.MainsLR, edit: false, mixer: true, selected: []},
                {tag: "the whole system", type: QmlEnums.SystemGroup, edit: false, mixer: false, selected: []}
            ]
        }

        function test_theControlledPair(data) {
            host.placeFound(["TarnF1"], QmlEnums.LeftMain)
            host.placeFound(["TarnS1"], QmlEnums.LeftSubs)
            appState.appMode = AppState.GoLiveMode
            appState.inMixerMode = data.mixer
            speakersModel.selectedGroupType = QmlEnums.None
            speakersModel.editSpeakers = data.edit
            speakersModel.selectedGroupType = data.type
            var names = ["leftMain", "rightMain", "leftSubs", "rightSubs", "monitor1"]
            for (var i = 0; i < names.length; ++i) {
                var target = host.group(names[i])
                var selected = data.selected.indexOf(names[i]) >= 0
                compare(target.selected, selected, names[i])
                compare(target.border.color.toString(), selected ? "#32b5e4" : "#00000000", names[i])
            }
            appState.inMixerMode = false
            if (data.selected.length === 0)
                return
            // Back in set-up mode the pair is given up and editing resumes.
            appState.appMode = AppState.SetupMode
            compare(speakersModel.selectedGroupType, QmlEnums.None)
            compare(speakersModel.editSpeakers, true)
            verify(!host.group(data.selected[0]).selected)
        }

        // Entering go-live mode with a loudspeaker selected leaves the selection as it is.
        function test_modeChangesKeepASelectedLoudspeaker() {
            var speaker = host.placeFound(["TarnF2"], QmlEnums.RightMain)[0]
            speakersModel.selectedSpeaker = speaker
            appState.appMode = AppState.GoLiveMode
            compare(speakersModel.selectedSpeaker, speaker)
            compare(speakersModel.selectedGroupType, QmlEnums.None)
            appState.appMode = AppState.SetupMode
            compare(speakersModel.selectedSpeaker, speaker)
        }

        // While a found loudspeaker is being matched with the context menu open, the tiles of
        // the groups that allow its model show their slot numbers.
        function test_slotNumbersWhileMatching() {
            var product = host.rig.speakerByName("TarnF1")
            var saved = [host.rig.placeInGroup(product, QmlEnums.LeftMain),
                         host.rig.placeInGroup(product, QmlEnums.LeftMain)]
            var savedSub = host.rig.placeInGroup(host.rig.speakerByName("TarnS1"), QmlEnums.LeftSubs)
            appState.devPanelState = AppState.Found
            var found = host.rig.addProduct("TarnF1")
            host.idDeviceMenu.showMenu = true
            speakersModel.selectedSpeaker = found
            verify(speakersModeModel.potentialMatches.count > 0)
            var left = host.group("leftMain")
            var subs = host.group("leftSubs")
            verify(left.showingUnmatchedNumbers)
            verify(left.isMatchable)
            verify(!subs.isMatchable)
            for (var i = 0; i < 2; ++i) {
                var badge = findChild(host.tileOf(left, saved[i]), "numberBadge")
                verify(badge.visible)
                compare(findChild(badge, "numberText").text, String(i + 1))
                compare(findChild(badge, "numberText").color, QmlColors.gray77)
            }
            verify(!findChild(host.tileOf(subs, savedSub), "numberBadge").visible)
            host.idDeviceMenu.showMenu = false
            verify(!findChild(host.tileOf(left, saved[0]), "numberBadge").visible)
        }

        function test_helpers() {
            var target = host.group("leftMain")
            verify(target.isValidKey("TarnS1", []))
            verify(!target.isValidKey("TarnS1", target.keysList))
            verify(target.isValidKey("TarnF4", target.keysList))
            compare(target.getSpeakerName("TarnF1(2)"), "TarnF1")
            compare(target.getSpeakerName("TarnF1"), "TarnF1")
            compare(target.getSpeakerName("("), "")
            target.deleteModel(null)
            compare(target.getFirstMonitor(), undefined)
            var speakers = host.placeFound(["TarnF1", "TarnF2"], QmlEnums.Monitor1)
            var monitor = host.group("monitor1")
            host.tileOf(monitor, speakers[1])
            monitor.selectFirstSlot()
            compare(speakersModel.selectedSpeaker, speakers[0])
            monitor.deleteModel(speakers[0])
            compare(monitor.model.count, 1)
            compare(speakers[0].inGroup, false)
        }
    }
}
