import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "host"

// The line-in strip in its row of the real mixer model: every change goes to the left line
// input and then to the right one, and the mixer's lines move the strip.
MixerHost {
    id: host

    width: 1000
    height: 800

    StripsOfType {
        id: lineIn
        channelType: ChannelInfo.LineInput
        source: "qrc:///Components/LineInDelegate.qml"
    }

    TestCase {
        name: "LineInDelegate"
        when: windowShown

        function strip() { return lineIn.strip(0) }
        function model() { return lineIn.model(0) }
        function part(name) { return findChild(strip(), name) }
        function info() { return findChild(strip(), "lineInStripInfo") }

        // As the mixer screen does it: the mode first, then the aux.
        function setAuxSendMode(on) {
            mixerModel.auxSendMode = on
            mixerModel.selectedAuxIndex = on ? 1 : -1
        }

        // Both sides' lines for one value.
        function bothSides(word, value) {
            return ["SETD^l.0." + word + "^" + value, "SETD^l.1." + word + "^" + value]
        }

        function expand() {
            model().channelView = ChannelInfo.ExpandedView
            var list = part("presetListView")
            tryVerify(function () { return Math.abs(list.width - strip().width / 2) < 0.5 })
            waitForRendering(strip())
        }

        function holdFader() {
            var fader = part("lineInFader")
            var handleY = (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
            mousePress(fader, fader.width / 2, handleY)
            verify(fader.pressed)
            return fader
        }

        function init() {
            setAuxSendMode(false)
            appState.appMode = AppState.SetupMode
            model().channelView = ChannelInfo.NormalView
            host.rig.takeLines()
        }

        function cleanup() {
            setAuxSendMode(false)
            // A disconnection forgets which mixer it was; the rig's is a four-aux one.
            if (!mixerModel.isDisconnected) {
                mixerModel.isDisconnected = true
                mixerModel.rivoModelString = "rivob"
            }
        }

        function test_theStripShowsTheLineInput() {
            compare(lineIn.count(), 1)
            compare(info().channelInstrumentText, "Line In")
            compare(info().channelInputNameText, "")
            compare(info().channelInfoImgSrc, "qrc:///Icons/Icon_Pair-Active.png")
            compare(info().channelPresetText, model().presetName)
            verify(!info().groupSelectButton.visible)
            verify(!info().dragArea.enabled)
            verify(!info().okButton.visible)
            compare(part("lineInLabel").text, "LINE IN L-R")
            // 95 wide at the least, and as wide as its text needs within its frame.
            var tag = part("lineInLabel")
            compare(tag.minimumWidth, 95 * scaleFactor)
            verify(tag.width >= 95 * scaleFactor && tag.width >= tag.children[0].contentWidth + 6)
            compare(strip().channelNumberText, "LINE LR")
            compare(part("lineInBalance").panControl.label, "Balance")
            compare(strip().width, 137 * scaleFactor)
        }

        function test_aFaderDragIsPacedAndItsLastPositionWrittenOnRelease_data() {
            return [
                { tag: "main mix", aux: false, word: "mix", handle: "#33B5E5" },
                { tag: "aux send", aux: true, word: "aux.1.value", handle: "#F5A623" },
            ]
        }

        function test_aFaderDragIsPacedAndItsLastPositionWrittenOnRelease(data) {
            setAuxSendMode(data.aux)
            host.rig.takeLines()
            var fader = part("lineInFader")
            verify(Qt.colorEqual(fader.handleColor, data.handle))
            verify(Qt.colorEqual(fader.backgroundColor, "#2e414f"))

            holdFader()
            // Moves within one tick write nothing until the tick.
            mouseMove(fader, fader.width / 2, fader.height * 0.4)
            mouseMove(fader, fader.width / 2, fader.height * 0.35)
            compare(host.rig.takeLines(), [])
            tryVerify(function () { return host.rig.sentLines().length === 2 })
            compare(host.rig.takeLines(), bothSides(data.word, Number(fader.position.toPrecision(6))))
            // Lines from the mixer do not move a held fader.
            var held = fader.value
            host.rig.mixerSays("SETD^l.0." + data.word + "^0.1")
            compare(fader.value, held)

            // A move let go before its tick is written on release.
            mouseMove(fader, fader.width / 2, fader.height * 0.2)
            mouseRelease(fader, fader.width / 2, fader.height * 0.2)
            compare(host.rig.takeLines(), bothSides(data.word, Number(fader.position.toPrecision(6))))
            wait(80)
            compare(host.rig.takeLines(), [])

            host.rig.mixerSays("SETD^l.1." + data.word + "^0.3")
            fuzzyCompare(fader.value, 0.3, 1e-9)
            compare(host.rig.takeLines(), [])
        }

        function test_switchesReachBothSidesAndFollowTheMixer_data() {
            return [
                { tag: "mute", aux: false, control: "lineInMute", word: "mute" },
                { tag: "solo", aux: false, control: "lineInSolo", word: "solo" },
                { tag: "send mute", aux: true, control: "lineInMute", word: "aux.1.mute" },
                { tag: "solo in aux-send mode", aux: true, control: "lineInSolo", word: "solo" },
                { tag: "post", aux: true, control: "lineInPrePost", word: "aux.1.post" },
            ]
        }

        function test_switchesReachBothSidesAndFollowTheMixer(data) {
            setAuxSendMode(data.aux)
            host.rig.takeLines()
            var control = part(data.control)
            verify(control.visible)
            verify(!control.checked)
            mouseClick(control)
            compare(host.rig.takeLines(), bothSides(data.word, 1))
            host.rig.echoSentLines()
            verify(control.checked)
            host.rig.mixerSays("SETD^l.0." + data.word + "^0")
            verify(!control.checked)
            compare(host.rig.takeLines(), [])
        }

        function test_theMuteButtonKeepsToItsModesMute() {
            model().mute = true
            setAuxSendMode(true)
            host.rig.takeLines()
            verify(!part("lineInMute").checked)
            setAuxSendMode(false)
            verify(part("lineInMute").checked)
            compare(host.rig.takeLines(), [])
        }

        function test_theBalanceSplitsIntoOnePanPerSide_data() {
            return [
                { tag: "right", dx: 30 },
                { tag: "left", dx: -30 },
            ]
        }

        function test_theBalanceSplitsIntoOnePanPerSide(data) {
            model().pan = 0.5
            host.rig.takeLines()
            var pan = part("lineInBalance").panControl
            mousePress(pan, pan.width / 2, pan.height / 2)
            mouseMove(pan, pan.width / 2 + data.dx, pan.height / 2)
            mouseRelease(pan, pan.width / 2 + data.dx, pan.height / 2)
            var b = model().pan
            verify(data.dx > 0 ? b > 0.5 : b < 0.5)
            fuzzyCompare(b, pan.position, 1e-9)
            var lines = host.rig.takeLines()
            var left = b >= 0.5 ? Number(((b - 0.5) * 2).toPrecision(6)) : 0
            var right = b >= 0.5 ? 1 : Number((2 * b).toPrecision(6))
            compare(lines.slice(-2), ["SETD^l.0.pan^" + left, "SETD^l.1.pan^" + right])
            // A pan the mixer reports for a side leaves the balance alone.
            host.rig.mixerSays("SETD^l.0.pan^0.5")
            compare(model().pan, b)
        }

        // A new system's reset brings the balance back to the centre, where both sides play:
        // the strip draws it there and the mixer gets it as the balance control sends it.
        function test_aNewSystemDrawsAndSendsTheBalanceAtTheCentre() {
            var balance = part("lineInBalance")
            var pan = balance.panControl
            mousePress(pan, pan.width / 2, pan.height / 2)
            mouseMove(pan, pan.width / 2 + 30, pan.height / 2)
            mouseRelease(pan, pan.width / 2 + 30, pan.height / 2)
            verify(model().pan > 0.5)
            host.rig.takeLines()

            mixerModel.resetAllChannelParams()
            compare(model().pan, 0.5)
            compare(pan.value, 0.5)
            var shown = findChild(balance, "panCtrl")
            compare(shown.handle.x + shown.handle.width / 2, shown.width / 2)
            var pans = host.rig.takeLines().filter(function (line) { return line.indexOf("SETD^l.") === 0
                                                                        && line.indexOf(".pan^") > 0 })
            compare(pans, ["SETD^l.0.pan^0", "SETD^l.1.pan^1", "SETD^l.0.pan^0", "SETD^l.1.pan^1"])
        }

        function test_auxSendModeSwapsTheBalanceForThePrePostSwitch() {
            setAuxSendMode(true)
            waitForRendering(strip())
            verify(!part("lineInBalance").parent.visible)
            verify(part("lineInPrePost").parent.visible)
            var auxMuteY = part("lineInMute").y
            setAuxSendMode(false)
            waitForRendering(strip())
            verify(part("lineInBalance").parent.visible)
            verify(!part("lineInPrePost").parent.visible)
            // The balance row is 7 higher than the pre/post row; the mute button moves by as much.
            fuzzyCompare(part("lineInMute").y - auxMuteY, 7 * scaleFactor, 0.5)
        }

        function test_metersReadZeroUnlessAMixerIsConnected_data() {
            return [
                { tag: "disconnected", disconnected: true, aux: false, left: 0, right: 0 },
                { tag: "connected", disconnected: false, aux: false, left: 0.25, right: 0.5 },
                { tag: "connected, aux send", disconnected: false, aux: true, left: -1, right: -1 },
            ]
        }

        function test_metersReadZeroUnlessAMixerIsConnected(data) {
            setAuxSendMode(data.aux)
            model().vuPostFaderL = 0.25
            model().vuPostFaderR = 0.5
            mixerModel.isDisconnected = data.disconnected
            compare(part("lineInMeterL").level, data.left < 0 ? model().auxSendVuPostL : data.left)
            compare(part("lineInMeterR").level, data.right < 0 ? model().auxSendVuPostR : data.right)
        }

        function test_theStripExpandsAndCollapses_data() {
            return [
                { tag: "actions button", how: "edit" },
                { tag: "double-click on the header", how: "shortcut" },
            ]
        }

        function test_theStripExpandsAndCollapses(data) {
            if (data.how === "edit")
                mouseClick(info().editButton)
            else
                mouseDoubleClickSequence(info().editShortcut)
            compare(model().channelView, ChannelInfo.ExpandedView)
            compare(strip().width, 277 * scaleFactor)
            compare(strip().border.width, 1)
            waitForRendering(strip())
            mouseClick(info().closeButton)
            compare(model().channelView, ChannelInfo.NormalView)
            compare(strip().width, 137 * scaleFactor)
        }

        function test_goingLiveCollapsesTheExpandedStrip() {
            model().channelView = ChannelInfo.ExpandedView
            appState.appMode = AppState.SetupMode
            compare(model().channelView, ChannelInfo.ExpandedView)
            appState.appMode = AppState.GoLiveMode
            compare(model().channelView, ChannelInfo.NormalView)
        }

        function test_theExpandedStripLoadsTheChosenPreset_data() {
            return [
                { tag: "a row", row: 0, action: "click 1", line: "READPRESET^ch^f:Guitar" },
                { tag: "up", row: 1, action: "up", line: "READPRESET^ch^f:Vocal" },
                { tag: "up at the first row loads it again", row: 0, action: "up", line: "READPRESET^ch^f:Vocal" },
                { tag: "down at the last row loads it again", row: 2, action: "down", line: "READPRESET^ch^u:Mine" },
                { tag: "up with no row loads nothing", row: -1, action: "up", line: null },
            ]
        }

        function test_theExpandedStripLoadsTheChosenPreset(data) {
            host.rig.mixerSays("PRESETLIST^ch^f:Vocal^f:Guitar^u:Mine")
            expand()
            var list = part("presetListView")
            compare(list.model, model().preset.presetNameList)
            compare(list.count, 3)
            list.currentIndex = data.row
            host.rig.takeLines()

            if (data.action.indexOf("click") === 0) {
                var row = Number(data.action.split(" ")[1])
                list.positionViewAtIndex(row, ListView.Contain)
                waitForRendering(list)
                mouseClick(list.itemAtIndex(row))
            } else {
                mouseClick(part(data.action === "up" ? "presetUpArrow" : "presetDownArrow"))
            }
            compare(host.rig.takeLines(), data.line ? [data.line] : [])
            if (data.line)
                compare(info().channelPresetText, data.line.split(":")[1])
        }

        function test_theListFollowsTheLoadedPresetUntilTheUserMovesIt() {
            lineIn.rebuild()
            host.rig.mixerSays("PRESETLIST^ch^f:Vocal^f:Guitar^u:Mine")
            expand()
            var list = part("presetListView")
            model().preset.loadPreset("Guitar")
            compare(list.currentIndex, model().selectedPresetIndex)
            compare(list.selectedItemText, "Guitar")
            mouseClick(part("presetDownArrow"))
            compare(list.selectedItemText, "Mine")
            model().preset.loadPreset("Vocal")
            compare(list.selectedItemText, "Mine")
        }

        function test_renamingSendsTheNameToBothSides() {
            model().channelView = ChannelInfo.ExpandedView
            var field = findChild(info(), "channelName")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            host.rig.takeLines()
            keyClick("k")
            compare(host.rig.takeLines(), ["SETS^l.0.name^k", "SETS^l.1.name^k"])
            model().userName = "k"
            compare(host.rig.takeLines(), [])
        }
    }
}
