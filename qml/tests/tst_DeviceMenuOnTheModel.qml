import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "qrc:///qml/menus"
import "host"

// The context menu on the real loudspeaker system without a network: the entries the
// loudspeaker models allow, and the entries' actions on the layout and the group models.
SpeakerHost {
    id: host

    createSpeakersPanel: layout
    idDeviceMenu: menu
    idSpeakerRightColumn: Item { visible: false }
    channelStrip: Item { visible: false }

    CreateLoudspeakers {
        id: layout
        x: 150
        width: host.width - 150
        height: host.height
    }

    // The item the menu attaches to.
    Rectangle {
        id: target
        x: 20
        y: 100
        width: 100
        height: 80
    }

    DeviceMenu {
        id: menu
        visible: showMenu
    }

    TestCase {
        name: "DeviceMenuOnTheModel"
        when: windowShown

        readonly property var allAdds: ["Add to Left Main", "Add to Right Main", "Add to Monitors",
            "Add to Monitor 2", "Add to Monitor 3", "Add to Monitor 4", "Add to Monitor 5",
            "Add to Monitor 6", "Add to Monitor 7", "Add to Monitor 8", "Add to Left Subs", "Add to Right Subs"]

        function init() {
            appState.inMixerMode = false
        }

        function cleanup() {
            menu.set(null, null)
            host.rig.reset()
        }

        function attach(dropGroup) {
            menu.set(target, dropGroup)
            menu.open()
            verify(menu.visible)
            waitForItemPolished(findChild(menu, "devMenuItems"))
        }

        function shownTexts() {
            var texts = []
            var column = findChild(menu, "devMenuItems")
            for (var i = 0; i < column.children.length; ++i) {
                var c = column.children[i]
                if (c.text !== undefined && c.visible && c.width > 0 && c.height > 0)
                    texts.push(c.text)
            }
            return texts
        }

        function entry(list, text) {
            for (var i = 0; i < list.count; ++i) {
                var item = null
                tryVerify(function() { item = list.itemAtIndex(i); return item !== null })
                var menuItem = item.children[0]
                if (menuItem.text === text)
                    return menuItem
            }
            return null
        }

        function test_addEntriesFollowTheModel_data() {
            var fullRange = allAdds.slice(0, 10)
            return [
                { tag: "TarnF1", model: "TarnF1", shown: fullRange },
                { tag: "TarnF2", model: "TarnF2", shown: fullRange },
                { tag: "TarnF3", model: "TarnF3", shown: ["Add to Left Main", "Add to Right Main"] },
                { tag: "TarnF4", model: "TarnF4", shown: ["Add to Left Main", "Add to Right Main"] },
                { tag: "TarnS1", model: "TarnS1", shown: ["Add to Left Subs", "Add to Right Subs"] },
                { tag: "TarnS2", model: "TarnS2", shown: ["Add to Left Subs", "Add to Right Subs"] }
            ]
        }

        function test_addEntriesFollowTheModel(data) {
            // Whatever number of monitor groups the mixer gives the layout.
            mixerModel.rivoModelString = "rivoa"
            speakersModel.selectedSpeaker = host.rig.speakerByName(data.model)
            attach(null)
            compare(shownTexts(), data.shown)
            mixerModel.rivoModelString = ""
        }

        function test_addEntryPlacesTheLoudspeaker_data() {
            return [
                { tag: "monitors", model: "TarnF1", entry: QmlEnums.Monitor1, monitor: 1 },
                { tag: "monitor 2", model: "TarnF2", entry: QmlEnums.Monitor2, monitor: 2 },
                { tag: "right subs", model: "TarnS2", entry: QmlEnums.RightSubs, monitor: 0 }
            ]
        }

        function test_addEntryPlacesTheLoudspeaker(data) {
            speakersModel.selectedSpeaker = host.rig.speakerByName(data.model)
            attach(null)
            mouseClick(findChild(menu, "add" + data.entry))
            var group = data.monitor > 0 ? speakersModel.monsAtAux(data.monitor) : subsRightGroupModel
            compare(group.count, 1)
            compare(group.speakers.deviceAt(0).modelName, data.model)
            compare(speakersModel.selectedSpeaker, null)
            verify(!menu.visible)
        }

        function test_positionEntryMovesWithinTheGroup() {
            var placed = []
            for (var i = 0; i < 3; ++i)
                placed.push(host.rig.placeInGroup(speakerProducts.deviceAt(2), QmlEnums.LeftMain))
            compare(mainsLeftGroupModel.count, 3)
            speakersModel.selectedSpeaker = placed[0]
            attach(mainsLeftGroupModel)
            // No add entries for a loudspeaker chosen in a group.
            compare(shownTexts().filter(function(t) { return t.indexOf("Add to") === 0 }), [])
            var list = findChild(menu, "idListPositions")
            verify(list.visible)
            compare(list.count, 2)
            mouseClick(entry(list, "Move to position 3"))
            compare(mainsLeftGroupModel.speakers.deviceAt(2), placed[0])
            compare(mainsLeftGroupModel.speakers.deviceAt(0), placed[1])
            compare(speakersModel.selectedSpeaker, null)
            verify(!list.visible)
        }

        function test_matchEntryOpensTheUpdatePromptForTheSavedLoudspeaker() {
            var saved = host.rig.placeInGroup(host.rig.speakerByName("TarnF1"), QmlEnums.RightMain)
            var found = host.rig.addProduct("TarnF1")
            appState.devPanelState = AppState.Found
            speakersModel.selectedSpeaker = found
            verify(speakersModeModel.potentialMatches.count > 0)
            attach(null)
            verify(findChild(menu, "matchSeparator").visible)
            var list = findChild(menu, "idListView")
            verify(list.visible)
            var match = entry(list, "Match to " + mainsRightGroupModel.name + " 1 (" + saved.name + ")")
            verify(match !== null, "the match entry of the right main's first slot")
            mouseClick(match)
            verify(pushpullsingle.visible)
            compare(pushpullsingle.speakerId, saved.idString)
            pushpullsingle.visible = false
        }
    }
}
