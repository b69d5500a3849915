import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// Drop groups with two test loudspeakers found on loopback: a found loudspeaker dropped into a
// group shows online with its active picture, is starred while selected in set-up mode, shows
// the mute and gain it is given, and moves to another group when dragged.
SystemLayoutHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]

    TestCase {
        name: "DropGroupFound"
        when: windowShown

        readonly property string mutePath: "Node/Output Gain/Channel_1_Mute"
        readonly property string gainPath: "Node/Output Gain/Channel_1_Gain"

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
        }

        function cleanup() {
            messageDialog.visible = false
            host.rig.reset()
        }

        function onPicture(group, speaker) {
            var icon = host.tileOf(group, speaker).visibleIcon()
            var p = icon.mapToItem(layout, icon.width / 2, icon.height / 2)
            return Qt.point(Math.round(p.x), Math.round(p.y))
        }

        // Drops a found loudspeaker into a group as the found-loudspeakers panel does.
        function dropFound(speaker, name) {
            appState.devPanelState = AppState.Found
            var target = host.group(name)
            target.dropSpeaker(speaker.idString, foundSpeakers, 1, 1)
            return target
        }

        function test_aFoundLoudspeakerOnItsTile() {
            var full = host.rig.speakerByModel("TarnF1")
            var left = dropFound(full, "leftMain")
            compare(left.model.count, 1)
            var tile = host.tileOf(left, full)
            verify(tile.devOnline)
            compare(findChild(tile, "speakerImage").source.toString(), "qrc:///Icons/Icons/Icon_TarnF1-Active.png")
            compare(findChild(tile, "devName").text, full.name)

            // Selected in set-up mode the online loudspeaker is starred (the locate look).
            var p = onPicture(left, full)
            mouseClick(layout, p.x, p.y)
            compare(speakersModel.selectedSpeaker, full)
            verify(tile.hasStar)
            appState.appMode = AppState.GoLiveMode
            speakersModel.selectedSpeaker = full
            verify(tile.isSelected)
            verify(!tile.hasStar)
        }

        // A selected loudspeaker that drops off the network and comes back, while the locate
        // look is on, resumes its locate indication; an unselected one does not.
        function test_locateResumesOnTheSelectedLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByModel("TarnS1")
            dropFound(full, "leftMain")
            dropFound(sub, "leftSubs")
            speakersModel.selectedSpeaker = full
            verify(full.locateOn)
            var tile = host.tileOf(host.group("leftMain"), full)
            verify(tile.hasStar)

            full.isNodeOnline = false
            verify(!full.locateOn)
            verify(!tile.hasStar)
            full.isNodeOnline = true
            verify(full.locateOn)
            verify(tile.hasStar)

            sub.isNodeOnline = false
            sub.isNodeOnline = true
            verify(!sub.locateOn)
        }

        // While the show runs, a mute and a gain given to a placed loudspeaker reach the
        // loudspeaker and show on its tile.
        function test_theTileFollowsTheLoudspeaker() {
            var full = host.rig.speakerByModel("TarnF1")
            var left = dropFound(full, "leftMain")
            var tile = host.tileOf(left, full)
            // Entering go-live mode controls the whole system.
            appState.appMode = AppState.GoLiveMode
            compare(speakersModel.selectedGroupType, QmlEnums.SystemGroup)
            var mute = findChild(tile, "speakerMuteImage")
            verify(!mute.visible)
            speakersModel.setSpeakerMute(full, true)
            verify(host.rig.waitForDeviceValue(full, mutePath, "On"), host.rig.deviceValue(full, mutePath))
            tryVerify(function() { return mute.visible }, 5000, "the mute shows")

            var bar = findChild(tile, "outputgainRect")
            var picture = findChild(tile, "speakerImage")
            speakersModel.setSpeakerGain(full, 0.25)
            tryVerify(function() { return Math.abs(full.gain - 0.25) < 0.02 }, 5000, "the gain is taken")
            verify(host.rig.deviceValue(full, gainPath) !== "")
            fuzzyCompare(bar.height, picture.height * 0.79 * full.gain, 0.001)
            verify(bar.height > 0)
        }

        // Dragged with the mouse, a found loudspeaker moves to another group and stays online;
        // the subwoofer is refused by a monitor.
        function test_dragFoundLoudspeakers() {
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByModel("TarnS1")
            var left = dropFound(full, "leftMain")
            var subs = dropFound(sub, "rightSubs")

            var from = onPicture(left, full)
            var monitor = host.group("monitor2")
            var to = monitor.mapToItem(layout, monitor.width * 0.9, monitor.height / 2)
            mousePress(layout, from.x, from.y)
            mouseMove(layout, from.x + 20, from.y, -1, Qt.LeftButton)
            mouseMove(layout, to.x, to.y, -1, Qt.LeftButton)
            verify(host.dragTarget.allowed)
            mouseRelease(layout, to.x, to.y)
            compare(full.group, QmlEnums.Monitor2)
            compare(left.model.count, 0)
            verify(host.tileOf(monitor, full).devOnline)

            from = onPicture(subs, sub)
            mousePress(layout, from.x, from.y)
            mouseMove(layout, from.x + 20, from.y, -1, Qt.LeftButton)
            mouseMove(layout, to.x, to.y, -1, Qt.LeftButton)
            verify(!host.dragTarget.allowed)
            mouseRelease(layout, to.x, to.y)
            compare(sub.group, QmlEnums.RightSubs)
            compare(messageDialog.text, "A subwoofer cannot be added to the monitors group")
        }
    }
}
