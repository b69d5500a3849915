import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The stereo pair's row (header, controls column, expanded preset column, action popup) on
// the real mixer model: every change reaches both member channels as their own lines, and
// the pair's values come back into the controls.
MixerHost {
    id: host

    // The mixer model's rows as the strip list shows them; a pair row gets the pair strip and
    // reads its roles (mixerChannel, pairModel) as inside the list.
    Repeater {
        id: rows
        model: mixerModel
        delegate: Loader {
            x: 20
            y: 20
            // As tall as a strip row of the content area.
            height: 900
            sourceComponent: mixerChannel && mixerChannel.channelState === ChannelInfo.Paired ? pairComponent : null

            // Declared in the row, so the strip is made in the row's context.
            Component {
                id: pairComponent
                PairDelegate {}
            }
        }
    }

    TestCase {
        id: testCase
        name: "PairStrip"
        when: windowShown

        property var pair: null
        // The two member channels (channel indices 2 and 3).
        property var leftChannel: null
        property var rightChannel: null

        function pairStrip() {
            for (var i = 0; i < rows.count; ++i) {
                if (rows.itemAt(i) && rows.itemAt(i).item)
                    return rows.itemAt(i).item
            }
            return null
        }

        function linesLike(prefix) {
            return host.rig.takeLines().filter(function (line) { return line.indexOf(prefix) === 0 })
        }

        // Feeds what was sent back through the link's parser, as the link does with every
        // "SETD^" line it sends except the stereo-side and group lines.
        function settle() {
            var lines = host.rig.takeLines()
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf("SETD^") === 0 && lines[i].indexOf(".stereoIndex") < 0 && lines[i].indexOf(".vca") < 0)
                    host.rig.echo(lines[i])
            }
        }

        function init() {
            appState.appMode = AppState.SetupMode
            mixerModel.isDisconnected = false
            host.rig.takeLines()
            leftChannel = mixerModel.channelAt(2)
            rightChannel = mixerModel.channelAt(3)
            pair = mixerModel.pair(2, 3)
            verify(pair !== null)
            tryVerify(function () { return pairStrip() !== null })
            settle()
        }

        function cleanup() {
            if (pair)
                mixerModel.unPair(pair.pairId)
            pair = null
            reconnect()
            // The pair's strip goes away with the row; let it, so it does not lie under the
            // next case's pointer.
            wait(0)
        }

        // Back to a connected mixer after a case that disconnected it (which forgets the
        // mixer's type).
        function reconnect() {
            if (mixerModel.isDisconnected) {
                mixerModel.isDisconnected = false
                mixerModel.setRivoModelString("rivob")
            }
        }

        function test_theColumnShowsOneTagAndOneMeterPerMemberInPairOrder() {
            var strip = pairStrip()
            compare(texts(findChild(strip, "chListGrid")), ["CH 3", "CH 4"])
            leftChannel.vuPostFader = 0.6
            rightChannel.vuPostFader = 0.2
            fuzzyCompare(findChild(strip, "pairMeter0").level, 0.6, 1e-9)
            fuzzyCompare(findChild(strip, "pairMeter1").level, 0.2, 1e-9)
        }

        function test_metersReadZeroWithoutALiveMixer_data() {
            return [
                { tag: "disconnected", disconnected: true },
                { tag: "connected", disconnected: false },
            ]
        }
        function test_metersReadZeroWithoutALiveMixer(data) {
            var strip = pairStrip()
            leftChannel.vuPostFader = 0.6
            mixerModel.isDisconnected = data.disconnected
            var live = !data.disconnected && !mixerModel.inOfflineMode
            fuzzyCompare(findChild(strip, "pairMeter0").level, live ? 0.6 : 0, 1e-9)
        }

        function test_aFaderDragIsPacedAndItsLastPositionReachesBothMembers() {
            var strip = pairStrip()
            var fader = findChild(strip, "pairFaderCtrl")
            pressHandle(fader)
            mouseMove(fader, fader.width / 2, fader.height * 0.3)
            mouseRelease(fader, fader.width / 2, fader.height * 0.3)
            // Let go before the pacing timer fired: the released position is written at once.
            var position = fader.position
            var level = position.toPrecision(6).replace(/\.?0+$/, "")
            compare(linesLike("SETD^i."), ["SETD^i.2.mix^" + level, "SETD^i.3.mix^" + level])
            fuzzyCompare(leftChannel.gain, position, 1e-5)
            fuzzyCompare(rightChannel.gain, position, 1e-5)
            // The stopped timer writes nothing afterwards.
            wait(200)
            compare(linesLike("SETD^i."), [])
            fuzzyCompare(pair.gain, position, 1e-5)
        }

        function test_aPairLevelChangeWhileNotHeldMovesTheFaderAndWritesNothing() {
            var fader = findChild(pairStrip(), "pairFaderCtrl")
            var pacer = findChild(fader, "pairFaderTimer")
            pair.gain = 0.25
            host.rig.takeLines()
            fuzzyCompare(fader.value, 0.25, 1e-9)
            pair.gain = 0.75
            host.rig.takeLines()
            fuzzyCompare(fader.value, 0.75, 1e-9)
            // Nothing is queued to be written back.
            verify(!pacer.running)
            wait(200)
            compare(linesLike("SETD^i."), [])
            fuzzyCompare(pair.gain, 0.75, 1e-9)
        }

        function test_aPairLevelChangeMovesTheFaderUnlessItIsHeld() {
            var strip = pairStrip()
            var fader = findChild(strip, "pairFaderCtrl")
            pair.gain = 0.25
            fuzzyCompare(fader.value, 0.25, 1e-9)
            pressHandle(fader)
            var held = fader.value
            pair.gain = 0.75
            fuzzyCompare(fader.value, held, 1e-9)
            mouseRelease(fader, fader.width / 2, handleY(fader))
        }

        function test_aFaderInAuxSendModeStillWritesThePairsMainLevel() {
            var strip = pairStrip()
            var fader = findChild(strip, "pairFaderCtrl")
            mixerModel.auxSendMode = true
            mixerModel.selectedAuxIndex = 1
            compare(String(fader.handleColor), "#33b5e5")
            pressHandle(fader)
            mouseMove(fader, fader.width / 2, fader.height * 0.6)
            mouseRelease(fader, fader.width / 2, fader.height * 0.6)
            tryVerify(function () { return Math.abs(leftChannel.gain - fader.position) < 1e-5 })
            compare(host.rig.sentLines().filter(function (l) { return l.indexOf(".aux.") >= 0 }), [])
            mixerModel.auxSendMode = false
        }

        function test_buttonsWriteBothMembersAndFollowThePair_data() {
            return [
                { tag: "mute", button: "muteBtn", property: "mute", word: "mute",
                  on: "qrc:///Icons/MuteOFFIcon.png", off: "qrc:///Icons/MuteONIcon.png" },
                { tag: "solo", button: "soloBtn", property: "solo", word: "solo",
                  on: "qrc:///Icons/SoloONIcon.png", off: "qrc:///Icons/SoloIcon.png" },
            ]
        }
        function test_buttonsWriteBothMembersAndFollowThePair(data) {
            var button = findChild(pairStrip(), data.button)
            mouseClick(button)
            verify(button.checked)
            compare(String(button.backgroundImage.source), data.on)
            compare(linesLike("SETD^i."), ["SETD^i.2." + data.word + "^1", "SETD^i.3." + data.word + "^1"])
            // From the pair (made elsewhere): the button follows without writing back.
            pair[data.property] = false
            verify(!button.checked)
            compare(String(button.backgroundImage.source), data.off)
            host.rig.takeLines()
            pair[data.property] = true
            verify(button.checked)
            compare(linesLike("SETD^i.").length, 2)
        }

        function test_thePreampDialWritesBothMembersAndFollowsThePair() {
            var strip = pairStrip()
            var dial = findChild(strip, "preAmpControl")
            // A turn moves the dial's position, which the column writes to the pair.
            dial.value = 0.3
            fuzzyCompare(pair.inputGain, 0.3, 1e-9)
            compare(linesLike("SETD^i."), ["SETD^i.2.gain^0.3", "SETD^i.3.gain^0.3"])
            compare(dial.displayValue, pair.inputGainInDB)
            // Made elsewhere: the dial follows.
            pair.inputGain = 0.4
            fuzzyCompare(dial.value, 0.4, 1e-9)
            compare(dial.displayValue, pair.inputGainInDB)
            compare(linesLike("SETD^i."), ["SETD^i.2.gain^0.4", "SETD^i.3.gain^0.4"])
        }

        function test_thePanControlTakesThePairsBalanceOnlyOnce() {
            var strip = pairStrip()
            var pan = findChild(strip, "panCtrl")
            var before = pan.value
            pair.pan = 0.8
            fuzzyCompare(pan.value, before, 1e-9)
        }

        function test_theHeaderShowsThePairAndItsPhantomIndicator() {
            var strip = pairStrip()
            var info = findChild(strip, "pairInfo")
            pair.inputName = "Microphone"
            compare(info.channelInputNameText, "Microphone")
            host.rig.takeLines()
            compare(info.channelInfoImgSrc, "qrc:///Icons/Icon_Pair-Active.png")
            verify(!info.groupSelectButton.visible)
            var phantom = findChild(strip, "phantomImg")
            pair.phantom = true
            compare(String(phantom.source), "qrc:///Icons/PhantomOn.png")
            compare(linesLike("SETD^i."), ["SETD^i.2.phantom^1", "SETD^i.3.phantom^1"])
            pair.phantom = false
            compare(String(phantom.source), "qrc:///Icons/PhantomOff.png")
        }

        function test_editingExpandsInSetUpModeOnly_data() {
            return [
                { tag: "set-up", mode: AppState.SetupMode, view: ChannelInfo.ExpandedView },
                { tag: "live", mode: AppState.GoLiveMode, view: ChannelInfo.NormalView },
            ]
        }
        function test_editingExpandsInSetUpModeOnly(data) {
            var strip = pairStrip()
            var info = findChild(strip, "pairInfo")
            appState.appMode = data.mode
            mouseDoubleClickSequence(info.editShortcut)
            compare(stripChannel().channelView, data.view)
            if (data.view === ChannelInfo.ExpandedView) {
                compare(linesLike("PRESETLIST^"), ["PRESETLIST^ch"])
                verify(findChild(strip, "presetSelectionControls").visible)
                compare(strip.width, 277 * scaleFactor)
            }
        }

        function test_goingLiveCollapsesTheExpandedStrip() {
            stripChannel().channelView = ChannelInfo.ExpandedView
            appState.appMode = AppState.SetupMode
            compare(stripChannel().channelView, ChannelInfo.ExpandedView)
            appState.appMode = AppState.GoLiveMode
            compare(stripChannel().channelView, ChannelInfo.NormalView)
        }

        function test_thePhantomSwitchOfTheExpandedStripSwitchesBothMembers() {
            var strip = pairStrip()
            var button = expand(strip).phantom
            mouseClick(button)
            verify(pair.phantom)
            compare(linesLike("SETD^i."), ["SETD^i.2.phantom^1", "SETD^i.3.phantom^1"])
            compare(String(findChild(strip, "phantomImg").source), "qrc:///Icons/PhantomOn.png")
        }

        function test_anInputTypePickedInTheExpandedStripReachesBothMembers() {
            var strip = pairStrip()
            var types = expand(strip).inputTypeList
            tryVerify(function () { return types.itemAtIndex(3) !== null })
            types.positionViewAtIndex(3, ListView.Contain)
            mouseClick(types.itemAtIndex(3))
            compare(pair.inputName, "Direct Box")
            compare(linesLike("SETD^i."), ["SETD^i.2.input^Direct Box", "SETD^i.3.input^Direct Box"])
            compare(findChild(strip, "pairInfo").channelInputNameText, "Direct Box")
        }

        function test_unpairingShowsBothChannelsAgain_data() {
            return [
                { tag: "from the action menu", fromMenu: true },
                { tag: "with the header's cancel button", fromMenu: false },
            ]
        }
        function test_unpairingShowsBothChannelsAgain(data) {
            var strip = pairStrip()
            var info = findChild(strip, "pairInfo")
            if (data.fromMenu) {
                mouseClick(info.editButton)
                var popup = strip.actionPopup
                tryVerify(function () { return popup.opened })
                mouseClick(popup.pairButton)
            } else {
                expand(strip)
                mouseClick(info.okButton)
            }
            pair = null
            tryVerify(function () { return pairStrip() === null })
            verify(!leftChannel.isPaired())
            verify(!rightChannel.isPaired())
            compare(linesLike("SETD^i.2.stereoIndex^"), ["SETD^i.2.stereoIndex^-1"])
        }

        function stripChannel() {
            for (var i = 0; i < rows.count; ++i) {
                if (rows.itemAt(i) && rows.itemAt(i).item)
                    return mixerModel.data(mixerModel.index(i, 0), 259)
            }
            return null
        }

        function handleY(fader) {
            return (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
        }

        function pressHandle(fader) {
            mousePress(fader, fader.width / 2, handleY(fader))
            verify(fader.pressed)
        }

        // The texts of the item's children that show one (the repeated labels).
        function texts(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                if (typeof item.children[i].text === "string")
                    found.push(item.children[i].text)
            }
            return found
        }

        // Expands the strip and waits until its preset column has widened: a clipped,
        // narrow column takes no clicks.
        function expand(strip) {
            stripChannel().channelView = ChannelInfo.ExpandedView
            var column = findChild(strip, "presetSelectionControls")
            tryVerify(function () { return column.width === strip.width / 2 })
            return column
        }
    }
}
