import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "qrc:///qml/menus"
import "qrc:///qml/controls"
import "host"

// The found-loudspeakers list, the context menu, the details panel and the gain control on the
// real loudspeaker system with two test loudspeakers on loopback: what the screens do reaches
// the models and, through them, the loudspeakers.
SpeakerHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]
    createSpeakersPanel: layout
    idDeviceMenu: menu
    idSpeakerRightColumn: rightColumn
    channelStrip: Item { visible: false }

    Rectangle {
        id: listStrip
        width: 177 * scaleFactor
        height: host.height
        color: "transparent"

        SpeakersPanel {
            id: speakers
            anchors.fill: parent
        }
    }

    CreateLoudspeakers {
        id: layout
        x: listStrip.width
        width: host.width - listStrip.width - rightColumn.width
        height: host.height
    }

    Item {
        id: rightColumn
        x: host.width - width
        width: columnWidth
        height: host.height

        SpeakerEdit {
            id: speakerEdit
            anchors.fill: parent
            isMon: true
            typeStr: selectedSpeaker ? selectedSpeaker.modelName : ""
        }
    }

    // The gain control wired as the loudspeaker channel strip wires it.
    Item {
        id: gainHolder
        x: rightColumn.x
        y: 100
        width: rightColumn.width
        height: 500
        visible: false

        SignalGainControl {
            id: gain
            readonly property int groupType: speakersModel.selectedGroupType
            readonly property var shownSpeaker: speakersModel.selectedSpeaker
            faderExternalValue: groupType !== QmlEnums.None && speakersModel.selectedGroup
                                ? speakersModel.selectedGroup.gain
                                : (shownSpeaker ? shownSpeaker.gain : 0)
            onFaderNormInternalValChanged: {
                if (groupType !== QmlEnums.None)
                    speakersModel.setGroupGain(groupType, faderNormInternalVal)
                else if (shownSpeaker === speakersModel.selectedSpeaker)
                    speakersModel.setSpeakerGain(shownSpeaker, faderNormInternalVal)
            }
        }
    }

    DeviceMenu {
        id: menu
        visible: showMenu
    }

    TestCase {
        name: "LoudspeakerScreensFound"
        when: windowShown

        readonly property string mutePath: "Node/Output Gain/Channel_1_Mute"
        readonly property string gainPath: "Node/Output Gain/Channel_1_Gain"
        property var grid: findChild(speakers, "devicesGrid")
        property var area: findChild(speakers, "mouseArea")

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
        }

        function init() {
            appState.inMixerMode = false
            appState.devPanelState = AppState.Found
        }

        function cleanup() {
            gainHolder.visible = false
            host.rig.reset()
            appState.inMixerMode = false
        }

        function areaPoint(item, x, y) {
            var p = item.mapToItem(area, x, y)
            return Qt.point(Math.round(p.x), Math.round(p.y))
        }

        function rowOf(speaker) {
            for (var i = 0; i < grid.count; ++i) {
                if (grid.model.deviceAt(i) === speaker)
                    return i
            }
            return -1
        }

        function tilePoint(speaker) {
            var row = rowOf(speaker)
            verify(row >= 0)
            grid.positionViewAtIndex(row, ListView.Contain)
            var tile = null
            tryVerify(function() { tile = grid.itemAtIndex(row); return tile !== null })
            return areaPoint(tile, tile.width / 2, tile.height / 2)
        }

        function test_listShowsProductsUntilLoudspeakersAreFound() {
            appState.devPanelState = AppState.Products
            compare(grid.model, speakerProducts)
            compare(grid.count, 6)
            var names = []
            for (var i = 0; i < grid.count; ++i) {
                grid.positionViewAtIndex(i, ListView.Contain)
                var tile = null
                tryVerify(function() { tile = grid.itemAtIndex(i); return tile !== null })
                names.push(findChild(tile, "nametext").text)
                verify(!findChild(tile, "tickBadge").visible)
            }
            compare(names, ["TarnF1", "TarnF2", "TarnF3", "TarnF4", "TarnS1", "TarnS2"])
            // Selecting a product, then the switch to the found loudspeakers clears the selection.
            var p = tilePoint(speakerProducts.deviceAt(0))
            mouseClick(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, speakerProducts.deviceAt(0))
            appState.devPanelState = AppState.Found
            compare(grid.model, foundSpeakers)
            compare(grid.selectedIndex, -1)
            compare(speakersModel.selectedSpeaker, null)
            compare(grid.count, 2)
            var full = host.rig.speakerByModel("TarnF1")
            tilePoint(full)
            compare(findChild(grid.itemAtIndex(rowOf(full)), "nametext").text, "My Velk TarnF1")
        }

        function test_pressSelectsAndLocatesTheLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            var p = tilePoint(full)
            mousePress(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, full)
            compare(menu.dropGroup, null)
            compare(menu.model, grid.itemAtIndex(rowOf(full)))
            mouseRelease(area, p.x, p.y)
            verify(findChild(grid.itemAtIndex(rowOf(full)), "locateIcon").visible)
            verify(full.locateOn)
            // The details panel shows what the loudspeaker reported.
            compare(findChild(speakerEdit, "typeTxt").text, "TarnF1")
            tryCompare(findChild(speakerEdit, "ipValue"), "text", host.rig.deviceAddress(full))
            compare(findChild(speakerEdit, "fwValue").text, full.fwVersion)
            compare(findChild(speakerEdit, "macValue").text, full.macString)
            verify(full.fwVersion.length > 0 && full.macString.length > 0)
            verify(findChild(speakerEdit, "ostrelRect").visible && findChild(speakerEdit, "idMacAddress").visible)
            // Not in a group yet: no name.
            verify(!findChild(speakerEdit, "nameRect").visible)

            mouseClick(area, p.x, p.y)
            compare(speakersModel.selectedSpeaker, null)
            verify(!full.locateOn)
        }

        function test_dragIntoTheLeftMainPlacesTheLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            var p = tilePoint(full)
            var leftMain = findChild(layout, "leftMain")
            var target = areaPoint(leftMain, leftMain.width / 2, leftMain.height / 2)
            mousePress(area, p.x, p.y)
            mouseMove(area, p.x + 12, p.y)
            verify(dragTarget.visible)
            mouseMove(area, target.x, target.y)
            verify(dragTarget.allowed)
            mouseRelease(area, target.x, target.y)
            verify(!dragTarget.visible)
            compare(mainsLeftGroupModel.count, 1)
            compare(mainsLeftGroupModel.speakers.deviceAt(0), full)
            verify(full.wasMatched)
            compare(speakersModel.selectedSpeaker, null)
            // The placed loudspeaker carries the tick badge in the list.
            tilePoint(full)
            verify(findChild(grid.itemAtIndex(rowOf(full)), "tickBadge").visible)

            // A subwoofer dropped on the mains is refused by the group.
            var sub = host.rig.speakerByModel("TarnS1")
            p = tilePoint(sub)
            mousePress(area, p.x, p.y)
            mouseMove(area, p.x + 12, p.y)
            mouseMove(area, target.x, target.y)
            verify(!dragTarget.allowed)
            mouseRelease(area, target.x, target.y)
            compare(mainsLeftGroupModel.count, 1)
            compare(messageDialog.text, "A subwoofer cannot be added to a full-range group")
            messageDialog.visible = false
        }

        function test_onboardingPlacesTheFirstFoundLoudspeaker() {
            var first = foundSpeakers.deviceAt(0)
            var group = first.isSub() ? subsLeftGroupModel : mainsLeftGroupModel
            onBoardingWizard.show("OB_SPEAKER_PLACED")
            compare(group.count, 1)
            compare(group.speakers.deviceAt(0), first)
            verify(first.wasMatched)
            // The group now holds one: the step again places nothing more.
            onBoardingWizard.show("OB_SPEAKER_PLACED")
            compare(group.count, 1)
            compare(mainsLeftGroupModel.count + subsLeftGroupModel.count, 1)
        }

        function test_unmatchFromTheMenuOfAPlacedLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            verify(full.wasMatched && full.isNodeOnline)
            speakersModel.selectedSpeaker = full
            var leftMain = findChild(layout, "leftMain")
            menu.set(leftMain, mainsLeftGroupModel)
            menu.open()
            var unmatch = findChild(menu, "idUnmatch")
            verify(unmatch.visible)
            // No add entries for a matched loudspeaker.
            verify(!findChild(menu, "add" + QmlEnums.RightMain).visible)
            waitForItemPolished(findChild(menu, "devMenuItems"))
            mouseClick(unmatch)
            verify(!full.wasMatched)
            compare(full.group, QmlEnums.DevicePool)
            // An offline copy keeps the place in the layout.
            compare(mainsLeftGroupModel.count, 1)
            verify(mainsLeftGroupModel.speakers.deviceAt(0) !== full)
            verify(!mainsLeftGroupModel.speakers.deviceAt(0).isNodeOnline)
        }

        function test_muteButtonReachesTheLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            speakersModel.editSpeakers = false
            speakersModel.selectedSpeaker = full
            gainHolder.visible = true
            var button = findChild(gain, "muteBtn")
            verify(!button.checked)
            mouseClick(button)
            verify(button.checked)
            // The model takes the mute when the loudspeaker confirms it.
            tryVerify(function() { return full.mute })
            verify(button.checked)
            verify(host.rig.waitForDeviceValue(full, mutePath, "On"), host.rig.deviceValue(full, mutePath))
            // The button follows the model's mute.
            speakersModel.setSpeakerMute(full, false)
            tryCompare(button, "checked", false)
            verify(host.rig.waitForDeviceValue(full, mutePath, "Off"))
        }

        // The fault: selecting a group in which one loudspeaker is muted shows the group muted
        // but leaves its other loudspeakers as they are.
        function test_selectingAGroupWithOneMutedLoudspeakerMutesNoOther() {
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByModel("TarnS1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            host.rig.placeInGroup(sub, QmlEnums.LeftSubs)
            speakersModel.editSpeakers = false
            gainHolder.visible = true
            speakersModel.setSpeakerMute(full, true)
            verify(host.rig.waitForDeviceValue(full, mutePath, "On"))
            tryVerify(function() { return full.mute })
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            verify(speakersModel.selectedGroup.mute)
            verify(findChild(gain, "muteBtn").checked)
            host.rig.run(200)
            verify(!sub.mute)
            compare(host.rig.deviceValue(sub, mutePath), "Off")
            // A click then unmutes the whole system.
            mouseClick(findChild(gain, "muteBtn"))
            verify(host.rig.waitForDeviceValue(full, mutePath, "Off"))
            tryVerify(function() { return !full.mute && !sub.mute })
        }

        // Drags the gain control's fader from its handle to fraction of its height from the top;
        // returns the position it ends at.
        function dragFader(fraction) {
            var slider = findChild(gain, "fader")
            var s = slider.width
            var handleY = Math.round((1 - slider.position) * (slider.height - s / 2) + s / 4)
            mousePress(slider, s / 2, handleY)
            verify(slider.pressed)
            mouseMove(slider, s / 2, Math.round(slider.height * fraction))
            mouseRelease(slider, s / 2, Math.round(slider.height * fraction))
            return gain.faderNormInternalVal
        }

        function test_faderMovesTheGainOfTheSelectedGroup() {
            var full = host.rig.speakerByModel("TarnF1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            speakersModel.editSpeakers = false
            speakersModel.selectedGroupType = QmlEnums.MainsLR
            var group = speakersModel.selectedGroup
            verify(group !== null)
            gainHolder.visible = true
            var before = host.rig.deviceValue(full, gainPath)
            var moved = dragFader(0.6)
            verify(moved > 0.3 && moved < 0.5, "fader at " + moved)
            fuzzyCompare(group.gain, moved, 1e-6)
            tryVerify(function() { return host.rig.deviceValue(full, gainPath) !== before }, 5000,
                      "the loudspeaker's gain changed from " + before)
        }

        function test_faderMovesTheGainOfTheSelection() {
            var full = host.rig.speakerByModel("TarnF1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            speakersModel.editSpeakers = false
            speakersModel.selectedSpeaker = full
            gainHolder.visible = true
            var before = host.rig.deviceValue(full, gainPath)
            var moved = dragFader(0.2)
            verify(moved > 0.7 && moved < 0.9, "fader at " + moved)
            tryVerify(function() { return host.rig.deviceValue(full, gainPath) !== before }, 5000,
                      "the loudspeaker's gain changed from " + before)
            tryVerify(function() { return Math.abs(full.gain - moved) < 1e-3 }, 5000, "model gain " + full.gain)
            // A gain the model reports moves the fader back.
            speakersModel.setSpeakerGain(full, 0.25)
            tryVerify(function() { return Math.abs(gain.faderNormInternalVal - 0.25) < 1e-3 }, 5000,
                      "fader at " + gain.faderNormInternalVal)
        }
    }
}
