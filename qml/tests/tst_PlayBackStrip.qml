import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import MediaPlayer 1.0
import "qrc:///Components"
import "host"

// The media player's strip on the real media player and mixer model: what it sends, what
// the mixer's reports show, the paced fader (whose last position survives the release) and
// the expanded playlist and track lists.
MixerHost {
    id: host

    Component {
        id: stripComponent
        PlayBackStrip {
            x: 20
            y: 20
            // As tall as a strip row of the content area, so the fader has travel.
            height: 900
        }
    }

    TestCase {
        name: "PlayBackStrip"
        when: windowShown

        function linesLike(prefix) {
            return host.rig.takeLines().filter(function (line) { return line.indexOf(prefix) === 0 })
        }

        function handleY(fader) {
            return (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        // Aux-send mode on the selected aux (or off for -1), as the master section sets it.
        function selectAux(index) {
            mixerModel.auxSendMode = index !== -1
            mixerModel.selectedAuxIndex = index
            mediaPlayer.selectedAuxIndex = index
        }

        function makeStrip() {
            var strip = createTemporaryObject(stripComponent, host)
            verify(strip !== null)
            return strip
        }

        // A stick with two playlists, as the mixer reports it.
        function insertStick() {
            host.rig.mixerSays("USBMOUNTS^/media/usb0")
            host.rig.mixerSays("PLISTS^Rehearsal^Show")
            verify(mediaPlayer.isUSBPresent)
            host.rig.takeLines()
        }

        // Expands the strip as the user does (a stick must be in) and waits until the list
        // column has widened: a clipped, narrow column takes no clicks.
        function expand(strip) {
            mouseClick(findChild(strip, "cStripInfo").editButton)
            compare(strip.channelView, ChannelInfo.ExpandedView)
            var column = findChild(strip, "listColumn")
            tryVerify(function () { return column.width === strip.width - 137 * scaleFactor - 10 * scaleFactor })
        }

        function init() {
            mixerModel.isDisconnected = false
            mixerModel.auxSendMode = false
            host.rig.mixerSays("USBMOUNTS")
            host.rig.mixerSays("SETD^var.currentState^0")
            host.rig.takeLines()
        }

        function cleanup() {
            selectAux(-1)
            mixerModel.isDisconnected = true
        }

        function test_creationAsksForTheMountsOnceAndShowsThePlayerState_data() {
            return [
                { tag: "stopped", state: 0, image: "qrc:///Icons/Icon_Play.png" },
                { tag: "paused", state: 2, image: "qrc:///Icons/Icon_Pause.png" },
                { tag: "playing", state: 3, image: "qrc:///Icons/Icon_Play.png" },
            ]
        }
        function test_creationAsksForTheMountsOnceAndShowsThePlayerState(data) {
            host.rig.mixerSays("SETD^var.currentState^" + data.state)
            host.rig.takeLines()
            var strip = makeStrip()
            compare(host.rig.takeLines(), ["USBMOUNTS"])
            var play = findChild(strip, "playButton")
            compare(String(play.backgroundImage.source), data.image)
            compare(strip.width, 137 * scaleFactor)
        }

        function test_thePlayButtonPausesOnlyWhilePlaying_data() {
            return [
                { tag: "stopped", state: 0, sent: ["MEDIA_PLAY"], after: "qrc:///Icons/Icon_Play.png" },
                { tag: "paused", state: 2, sent: ["MEDIA_PLAY"], after: "qrc:///Icons/Icon_Pause.png" },
                { tag: "playing", state: 3, sent: ["MEDIA_PAUSE"], after: "qrc:///Icons/Icon_Play.png" },
            ]
        }
        function test_thePlayButtonPausesOnlyWhilePlaying(data) {
            var strip = makeStrip()
            host.rig.mixerSays("SETD^var.currentState^" + data.state)
            host.rig.takeLines()
            var play = findChild(strip, "playButton")
            compare(String(play.backgroundImage.source), data.after)
            mouseClick(play)
            compare(host.rig.takeLines(), data.sent)
        }

        function test_transportButtonsSendTheirCommands_data() {
            return [
                { tag: "previous", button: "prevButton", sent: ["MEDIA_PREV"] },
                { tag: "next", button: "nextButton", sent: ["MEDIA_NEXT"] },
            ]
        }
        function test_transportButtonsSendTheirCommands(data) {
            var strip = makeStrip()
            host.rig.takeLines()
            mouseClick(findChild(strip, data.button))
            compare(host.rig.takeLines(), data.sent)
        }

        function test_theRecordButtonFollowsTheRecorder_data() {
            return [
                { tag: "busy", busy: 1, recording: 0, enabled: false, opacity: 0.5,
                  image: "qrc:///Icons/Icon_RecordDisabled.png", sent: [] },
                { tag: "free", busy: 0, recording: 0, enabled: true, opacity: 1,
                  image: "qrc:///Icons/Icon_RecordEnabled.png", sent: ["RECTOGGLE"] },
                { tag: "recording", busy: 0, recording: 1, enabled: true, opacity: 1,
                  image: "qrc:///Icons/Icon_RecordEnabledActive.png", sent: ["RECTOGGLE"] },
            ]
        }
        function test_theRecordButtonFollowsTheRecorder(data) {
            var strip = makeStrip()
            host.rig.mixerSays("SETD^var.recBusy^" + data.busy)
            host.rig.mixerSays("SETD^var.isRecording^" + data.recording)
            host.rig.takeLines()
            var record = findChild(strip, "recordButton")
            compare(record.enabled, data.enabled)
            compare(record.backgroundImage.opacity, data.opacity)
            compare(String(record.backgroundImage.source), data.image)
            mouseClick(record)
            compare(host.rig.takeLines(), data.sent)
            host.rig.mixerSays("SETD^var.isRecording^0")
        }

        // The fault this strip mends: a fader let go before its pacing timer fires used to
        // lose its last movement and jump back.
        function test_aFaderLetGoBeforeItsTickLeavesThePlayerAtItsLastPosition_data() {
            return [
                { tag: "main mix", auxSendMode: false, word: "mix" },
                { tag: "aux send", auxSendMode: true, word: "aux.1.value" },
            ]
        }
        function test_aFaderLetGoBeforeItsTickLeavesThePlayerAtItsLastPosition(data) {
            var strip = makeStrip()
            selectAux(data.auxSendMode ? 1 : -1)
            host.rig.takeLines()
            var fader = findChild(strip, "mediaFader")
            compare(String(fader.handleColor), data.auxSendMode ? "#f5a623" : "#33b5e5")
            mousePress(fader, fader.width / 2, handleY(fader))
            verify(fader.pressed)
            mouseMove(fader, fader.width / 2, fader.height * 0.2)
            mouseRelease(fader, fader.width / 2, fader.height * 0.2)
            var position = fader.position
            verify(position > 0.6, position)
            var lines = host.rig.takeLines()
            compare(lines.length, 2)
            compare(lines[0].indexOf("SETD^p.0." + data.word + "^"), 0)
            compare(lines[1].indexOf("SETD^p.1." + data.word + "^"), 0)
            fuzzyCompare(Number(lines[1].split("^")[2]), position, 1e-5)
            var level = data.auxSendMode ? mediaPlayer.auxSendGain : mediaPlayer.gain
            fuzzyCompare(level, position, 1e-5)
            // Once the mixer's echo is in, the fader stays where it was let go.
            host.rig.echo(lines[0])
            fuzzyCompare(fader.value, position, 1e-5)
        }

        function test_aHeldFaderIsPacedAndIgnoresThePlayer() {
            var strip = makeStrip()
            var fader = findChild(strip, "mediaFader")
            mousePress(fader, fader.width / 2, handleY(fader))
            mouseMove(fader, fader.width / 2, fader.height * 0.5)
            compare(linesLike("SETD^p."), [])
            verify(host.rig.waitForLine("SETD^p.1.mix^" + Number(fader.position.toPrecision(6)), 1000))
            var held = fader.value
            host.rig.mixerSays("SETD^p.0.mix^0.1")
            fuzzyCompare(fader.value, held, 1e-9)
            mouseRelease(fader, fader.width / 2, fader.height * 0.5)
            host.rig.mixerSays("SETD^p.0.mix^0.1")
            fuzzyCompare(fader.value, 0.1, 1e-9)
        }

        function test_muteAndMetersFollowTheModeWhileSoloStaysOnTheChannel_data() {
            return [
                { tag: "main mix", auxSendMode: false, mute: "SETD^p.0.mute^1", meter: 0.7 },
                { tag: "aux send", auxSendMode: true, mute: "SETD^p.0.aux.1.mute^1", meter: 0.3 },
            ]
        }
        function test_muteAndMetersFollowTheModeWhileSoloStaysOnTheChannel(data) {
            var strip = makeStrip()
            selectAux(data.auxSendMode ? 1 : -1)
            host.rig.takeLines()
            verify(findChild(strip, "pan").visible !== data.auxSendMode)
            verify(findChild(strip, "prePostBtn").visible === data.auxSendMode)
            var mute = findChild(strip, "muteBtn")
            mouseClick(mute)
            verify(mute.checked)
            compare(String(mute.backgroundImage.source), "qrc:///Icons/MuteOFFIcon.png")
            var lines = host.rig.takeLines()
            compare(lines[0], data.mute)
            mouseClick(findChild(strip, "soloBtn"))
            compare(host.rig.takeLines(), ["SETD^p.0.solo^1", "SETD^p.1.solo^1"])
            mediaPlayer.vuPostFaderL = 0.7
            mediaPlayer.auxSendVuPostL = 0.3
            fuzzyCompare(findChild(strip, "meterL").level, data.meter, 1e-9)
            mediaPlayer.setSolo(false)
            mediaPlayer.setMute(false)
            mediaPlayer.auxSendMute = false
        }

        function test_thePrePostSwitchWritesTheSendPointAndFollowsTheMixer() {
            var strip = makeStrip()
            selectAux(1)
            host.rig.takeLines()
            var prePost = findChild(strip, "prePostBtn")
            verify(!prePost.checked)
            mouseClick(prePost)
            verify(prePost.checked)
            compare(host.rig.takeLines(), ["SETD^p.0.aux.1.post^1", "SETD^p.1.aux.1.post^1"])
            host.rig.mixerSays("SETD^p.0.aux.1.post^0")
            verify(!prePost.checked)
            compare(host.rig.takeLines(), [])
        }

        function test_theBalanceTurnsIntoOnePanPerSide() {
            var strip = makeStrip()
            host.rig.takeLines()
            findChild(strip, "pan").panControl.value = 0.8
            compare(host.rig.takeLines(), ["SETD^p.0.pan^0.6", "SETD^p.1.pan^1"])
            fuzzyCompare(mediaPlayer.pan, 0.8, 1e-9)
            findChild(strip, "pan").panControl.value = 0.5
            host.rig.takeLines()
        }

        // A new system's reset sends the player's sides to the centre of the balance; the strip
        // draws the balance there, where the user's last move had left it elsewhere.
        function test_aNewSystemDrawsAndSendsTheBalanceAtTheCentre() {
            var strip = makeStrip()
            var balance = findChild(strip, "pan")
            var pan = balance.panControl
            mousePress(pan, pan.width / 2, pan.height / 2)
            mouseMove(pan, pan.width / 2 - 30, pan.height / 2)
            mouseRelease(pan, pan.width / 2 - 30, pan.height / 2)
            verify(mediaPlayer.pan < 0.5)
            host.rig.takeLines()

            mixerModel.resetAllChannelParams()
            compare(mediaPlayer.pan, 0.5)
            compare(pan.value, 0.5)
            var shown = findChild(balance, "panCtrl")
            compare(shown.handle.x + shown.handle.width / 2, shown.width / 2)
            compare(linesLike("SETD^p.").filter(function (line) { return line.indexOf(".pan^") > 0 }),
                    ["SETD^p.0.pan^0", "SETD^p.1.pan^1", "SETD^p.0.pan^0", "SETD^p.1.pan^1"])
        }

        function test_metersReadZeroWithoutALiveMixer() {
            var strip = makeStrip()
            mediaPlayer.vuPostFaderR = 0.7
            fuzzyCompare(findChild(strip, "meterR").level, mixerModel.inOfflineMode ? 0 : 0.7, 1e-9)
            mixerModel.isDisconnected = true
            fuzzyCompare(findChild(strip, "meterR").level, 0, 1e-9)
        }

        function test_theStripExpandsOnlyWithAStickAndCollapsesWhenItGoes() {
            var strip = makeStrip()
            var info = findChild(strip, "cStripInfo")
            compare(info.channelNameText, "USB Not Present")
            verify(!info.editButton.enabled)
            verify(!info.editShortcut.enabled)
            insertStick()
            compare(info.channelNameText, "USB Present")
            mouseClick(info.editButton)
            compare(strip.channelView, ChannelInfo.ExpandedView)
            compare(strip.width, 600)
            verify(findChild(strip, "listColumn").visible)
            host.rig.mixerSays("USBMOUNTS")
            compare(strip.channelView, ChannelInfo.NormalView)
            compare(strip.width, 137 * scaleFactor)
        }

        // At the window's scale (that of 1366 x 768) the stick's state reads whole inside the
        // header's panel, which clips what reaches beyond it.
        function test_theStickStateFitsItsLine_data() {
            return [
                { tag: "no stick", stick: false, text: "USB Not Present" },
                { tag: "a stick", stick: true, text: "USB Present" },
            ]
        }

        function test_theStickStateFitsItsLine(data) {
            fuzzyCompare(scaleFactor, Math.min(1024 / 1366, 768 / 1024), 1e-9)
            var strip = makeStrip()
            if (data.stick)
                insertStick()
            var line = findChild(strip, "channelNameLine")
            compare(line.text, data.text)
            verify(line.visible)
            verify(!line.truncated, "not elided")
            verify(line.paintedWidth <= line.width,
                   "painted " + line.paintedWidth + " wide in a line of " + line.width)
            var panel = findChild(strip, "lightBackgroundRect")
            var left = line.mapToItem(panel, (line.width - line.paintedWidth) / 2, 0).x
            verify(left >= 0 && left + line.paintedWidth <= panel.width,
                   "inside the panel: from " + left + " to " + (left + line.paintedWidth) + " of " + panel.width)
        }

        function test_selectingAPlaylistAsksForItsTracksAndANewListClearsTheTrack() {
            var strip = makeStrip()
            insertStick()
            expand(strip)
            var lists = findChild(strip, "playLists")
            var tracks = findChild(strip, "tracksList")
            compare(lists.count, 2)
            lists.currentIndex = -1
            wait(0)
            host.rig.takeLines()
            mouseClick(findChild(strip, "playListsDown"))
            compare(lists.currentIndex, 0)
            tryVerify(function () { return host.rig.sentLines().length > 0 })
            compare(host.rig.sentLines(), ["MEDIA_GET_PLIST_TRACKS^Rehearsal"])
            host.rig.takeLines()
            host.rig.mixerSays("PLIST_TRACKS^Rehearsal^One^Two")
            compare(tracks.count, 2)
            tracks.currentIndex = 1
            host.rig.mixerSays("PLIST_TRACKS^Rehearsal^One^Two^Three")
            compare(tracks.currentIndex, -1)
            lists.currentIndex = -1
            tryVerify(function () { return host.rig.sentLines().length > 0 })
            compare(host.rig.takeLines(), ["MEDIA_GET_PLIST_TRACKS^"])
        }

        function test_aClickOnATrackSwitchesWhilePlayingAndOnlyPicksOtherwise_data() {
            return [
                { tag: "paused", state: 2, switches: false },
                { tag: "stopped", state: 0, switches: false },
                { tag: "playing", state: 3, switches: true },
            ]
        }
        function test_aClickOnATrackSwitchesWhilePlayingAndOnlyPicksOtherwise(data) {
            var strip = makeStrip()
            insertStick()
            expand(strip)
            var lists = findChild(strip, "playLists")
            lists.currentIndex = 1
            host.rig.mixerSays("PLIST_TRACKS^Show^Intro^Finale")
            host.rig.mixerSays("SETD^var.currentState^" + data.state)
            var tracks = findChild(strip, "tracksList")
            wait(50)
            host.rig.takeLines()
            tryVerify(function () { return tracks.count === 2 })
            var row = tracks.itemAtIndex(1)
            mouseClick(row)
            compare(mediaPlayer.currentPlayList, "Show")
            compare(mediaPlayer.currentTrack, "Finale")
            var info = findChild(strip, "cStripInfo")
            compare(info.channelPresetText, "Finale")
            var lines = host.rig.takeLines()
            if (data.switches)
                verify(lines.length > 0)
            else
                compare(lines, [])
        }

        function test_theArrowsMoveTheSelectionWithinTheList() {
            var strip = makeStrip()
            insertStick()
            expand(strip)
            var lists = findChild(strip, "playLists")
            lists.currentIndex = -1
            mouseClick(findChild(strip, "playListsUp"))
            compare(lists.currentIndex, -1)
            mouseClick(findChild(strip, "playListsDown"))
            mouseClick(findChild(strip, "playListsDown"))
            mouseClick(findChild(strip, "playListsDown"))
            compare(lists.currentIndex, 1)
            mouseClick(findChild(strip, "playListsUp"))
            compare(lists.currentIndex, 0)
        }

        function test_theEndOfARecordingAsksAgainForTheSelectedPlaylist() {
            var strip = makeStrip()
            insertStick()
            expand(strip)
            findChild(strip, "playLists").currentIndex = 1
            host.rig.mixerSays("SETD^var.isRecording^1")
            wait(20)
            host.rig.takeLines()
            host.rig.mixerSays("SETD^var.isRecording^0")
            verify(host.rig.takeLines().indexOf("MEDIA_GET_PLIST_TRACKS^Show") >= 0)
        }
    }
}
