import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The input channel strip through its delegate, on the real mixer model: what the user's
// moves send to the mixer, what the mixer's lines move, the channel actions, the drops and
// the dynamics view with its channel presets.
ChannelStripHost {
    id: host

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        id: testCase
        name: "ChannelStrip"
        when: windowShown

        // Channel index 2 ("i.2"): no first-use tip acts on it.
        function makeStrip(index, view) {
            host.mixerChannel = mixerModel.channelAt(index === undefined ? 2 : index)
            host.mixerChannel.channelView = view === undefined ? ChannelInfo.NormalView : view
            var strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            waitForRendering(strip)
            host.rig.takeLines()
            return strip
        }

        function lines() {
            return host.rig.takeLines()
        }

        // The lines written until `last` is among them, and in the 120 ms after it, when a
        // second write would be due. The paced writes come from a timer, which a busy machine
        // may run late: a fixed wait was not always enough.
        function linesUntil(last) {
            var sent = []
            tryVerify(function() {
                sent = sent.concat(lines())
                return sent.indexOf(last) >= 0
            }, 5000, "the line " + last + " is written")
            wait(120)
            return sent.concat(lines())
        }

        // Presses the fader's handle, drags it to the fraction `to` of its travel and, unless
        // told otherwise, lets go.
        function dragFader(fader, to, keepHold) {
            var x = fader.width / 2
            var handleY = (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
            mousePress(fader, x, handleY)
            verify(fader.pressed)
            mouseMove(fader, x, (1 - to) * fader.height)
            if (!keepHold)
                mouseRelease(fader, x, (1 - to) * fader.height)
        }

        function init() {
            appState.appMode = AppState.SetupMode
            mixerModel.auxSendMode = false
            mixerModel.multiSelectMode = false
            onBoardingWizard.calls = []
            onBoardingWizard.shownSteps = []
            onBoardingWizard.stepID = ""
            onboardingBase.hilitItem = null
            onboardingBase.offsetX = 0
            onboardingBase.offsetY = 0
            channelReplacePopup.openCount = 0
            dragDropActionPopup.openCount = 0
            channelRemovePopup.openCount = 0
            for (var i = 0; i < 4; ++i) {
                mixerModel.channelAt(i).channelView = ChannelInfo.EmptyView
                mixerModel.channelAt(i).presetName = ""
            }
            host.rig.takeLines()
        }

        function cleanup() {
            appState.appMode = AppState.SetupMode
            mixerModel.auxSendMode = false
            mixerModel.multiSelectMode = false
        }

        function test_theStripSendsNothingWhenItIsCreated() {
            var strip = makeStrip(2)
            strip.destroy()
            compare(lines(), [])
        }

        function test_eachViewLaysOutTheStrip_data() {
            return [
                { tag: "empty", view: ChannelInfo.EmptyView, width: 110, header: 137, controls: false,
                    column: 0, tabs: false, border: 0 },
                { tag: "normal", view: ChannelInfo.NormalView, width: 137, header: 137, controls: true,
                    column: 0, tabs: false, border: 0 },
                { tag: "expanded", view: ChannelInfo.ExpandedView, width: 277, header: 277, controls: true,
                    column: 277 / 2 - 4, tabs: false, border: 1 },
                { tag: "dynamics", view: ChannelInfo.DynamicView, width: 1064, header: 137, controls: true,
                    column: 0, tabs: true, border: 0 },
            ]
        }

        function test_eachViewLaysOutTheStrip(data) {
            var strip = makeStrip(2, data.view)
            fuzzyCompare(strip.width, data.width * scaleFactor, 1e-6)
            compare(strip.border.width, data.border)
            verify(Qt.colorEqual(strip.border.color, "#3a6969"))
            fuzzyCompare(strip.cInfo.width, data.header * scaleFactor, 1e-6)
            compare(strip.chControl.visible, data.controls)
            fuzzyCompare(strip.chControl.width, 137 * scaleFactor, 1e-6)
            // Made with the expanded view: half the strip less the margins of 2 on both sides.
            compare(strip.presetControls !== null, data.column > 0)
            if (strip.presetControls) {
                verify(strip.presetControls.visible)
                fuzzyCompare(strip.presetControls.width, strip.width / 2, 1e-6)
            }
            compare(findChild(strip, "advancedTabRect").visible, data.tabs)
            compare(findChild(strip, "presetControl").parent.visible, data.tabs)
            compare(strip.channelNumberText, "CH 3")
        }

        function test_thePopupAndTheDynamicsViewsPiecesSitWhereTheyShould() {
            var strip = makeStrip(2, ChannelInfo.DynamicView)
            var popup = strip.channelActionPopup
            popup.open()
            tryCompare(popup, "opened", true)
            fuzzyCompare(popup.x, strip.cInfo.x + strip.cInfo.width, 1e-6)
            compare(popup.y, strip.cInfo.y)
            fuzzyCompare(popup.width, 60 * scaleFactor, 1e-6)
            verify(Qt.colorEqual(popup.background.color, "#095571"))
            compare(popup.background.radius, 7)
            compare(popup.modal, false)
            compare(popup.dim, false)
            popup.close()

            var tabs = findChild(strip, "advancedTabRect")
            fuzzyCompare(tabs.x, 145 * scaleFactor, 1e-6)
            fuzzyCompare(tabs.width, strip.width - 145 * scaleFactor, 1e-6)
            verify(Qt.colorEqual(tabs.color, "black"))
            var collapse = findChild(strip, "collapseButton")
            fuzzyCompare(collapse.width, 30 * scaleFactor, 1e-6)
            fuzzyCompare(tabs.width - collapse.x - collapse.width, 15 * scaleFactor, 1e-6)
            fuzzyCompare(collapse.y, 15 * scaleFactor, 1e-6)
            var presetButton = findChild(strip, "presetControl")
            var presetRect = presetButton.parent
            fuzzyCompare(presetRect.width, 200 * scaleFactor, 1e-6)
            fuzzyCompare(presetRect.height, 40 * scaleFactor, 1e-6)
            fuzzyCompare(presetRect.y - tabs.y, 10 * scaleFactor, 1e-6)
            fuzzyCompare(tabs.x + tabs.width - presetRect.x - presetRect.width, 70 * scaleFactor, 1e-6)
            verify(Qt.colorEqual(presetButton.backgroundRect.color, "#071c28"))
            verify(Qt.colorEqual(presetButton.buttonText.color, "#9B9B9B"))
            // Popups take their place when they open.
            var presets = findChild(strip, "channelPresetsPopup")
            presets.open()
            tryCompare(presets, "opened", true)
            fuzzyCompare(presets.width, 250 * scaleFactor, 1e-6)
            fuzzyCompare(presets.height, 500 * scaleFactor, 1e-6)
            compare(presets.x, 0)
            fuzzyCompare(presets.y, presetRect.height, 1e-6)
            presets.close()
            var saveWindow = findChild(strip, "chPresetSaveWindow")
            saveWindow.open()
            tryCompare(saveWindow, "opened", true)
            fuzzyCompare(saveWindow.width, 450 * scaleFactor, 1e-6)
            fuzzyCompare(saveWindow.height, 250 * scaleFactor, 1e-6)
            fuzzyCompare(saveWindow.x, host.width / 2 - saveWindow.width / 2, 1e-6)
            fuzzyCompare(saveWindow.y, 200 * scaleFactor, 1e-6)
            saveWindow.close()
        }

        function test_theActionPopupFitsTheButtonsOfTheMode_data() {
            return [
                { tag: "setup", mode: AppState.SetupMode, aux: false, height: 300,
                    shown: [true, true, true, true, true] },
                { tag: "aux-send", mode: AppState.SetupMode, aux: true, height: 180,
                    shown: [true, true, false, false, true] },
                { tag: "go-live", mode: AppState.GoLiveMode, aux: false, height: 120,
                    shown: [true, false, false, false, true] },
            ]
        }

        function test_theActionPopupFitsTheButtonsOfTheMode(data) {
            var strip = makeStrip(2)
            appState.appMode = data.mode
            mixerModel.auxSendMode = data.aux
            strip.channelActionPopup.open()
            tryCompare(strip.channelActionPopup, "opened", true)
            fuzzyCompare(strip.channelActionPopup.height, data.height * scaleFactor, 1e-6)
            var buttons = [strip.editActionButton, strip.deleteActionButton, strip.groupActionButton,
                           strip.pairActionButton, strip.dynamicsActionButton]
            for (var i = 0; i < buttons.length; ++i)
                compare(buttons[i].visible, data.shown[i], buttons[i].objectName)
            compare(strip.editActionButton.objectName, "editActionBtn3")
            // A change of mode while open does not resize it.
            mixerModel.auxSendMode = !data.aux
            fuzzyCompare(strip.channelActionPopup.height, data.height * scaleFactor, 1e-6)
            strip.channelActionPopup.close()
        }

        function test_theFaderSendsTheLevelAndTheMixerMovesIt_data() {
            return [
                { tag: "main mix", aux: false, path: "i.2.mix", handle: "#33B5E5" },
                { tag: "aux send", aux: true, path: "i.2.aux.1.value", handle: "#F5A623" },
            ]
        }

        function test_theFaderSendsTheLevelAndTheMixerMovesIt(data) {
            if (data.aux) {
                mixerModel.auxSendMode = true
                mixerModel.selectedAuxIndex = 1
            }
            var strip = makeStrip(2)
            var fader = strip.chControl.fader
            verify(Qt.colorEqual(fader.handleColor, data.handle))
            verify(Qt.colorEqual(fader.backgroundColor, "#2e414f"))

            dragFader(fader, 0.8)
            var sent = lines()
            verify(sent.length > 0)
            var last = sent[sent.length - 1]
            compare(last.indexOf("SETD^" + data.path + "^"), 0, last)
            fuzzyCompare(Number(last.split("^")[2]), fader.position, 1e-5)
            for (var i = 0; i < sent.length; ++i)
                compare(sent[i].indexOf("SETD^" + data.path + "^"), 0, sent[i])

            host.rig.mixerSays("SETD^" + data.path + "^0.25")
            fuzzyCompare(fader.value, 0.25, 1e-9)

            // While the user holds it, the mixer's reports do not move it; the next one after
            // the release does.
            dragFader(fader, 0.6, true)
            var held = fader.value
            host.rig.mixerSays("SETD^" + data.path + "^0.125")
            fuzzyCompare(fader.value, held, 1e-9)
            mouseRelease(fader, fader.width / 2, 0.4 * fader.height)
            lines()
            host.rig.mixerSays("SETD^" + data.path + "^0.375")
            fuzzyCompare(fader.value, 0.375, 1e-9)
            compare(lines(), [])
        }

        // A level from the mixer shows at once: the handle and the fill below it follow it on a
        // strip that was laid out before and is not laid out again (the whole-application run
        // looks at the drawn fill).
        function test_aLevelFromTheMixerShowsItsFillAtOnce_data() {
            return [
                { tag: "up from the bottom", from: "0", to: "0.5" },
                { tag: "down from the top", from: "1", to: "0.25" },
                { tag: "up from a level", from: "0.25", to: "0.75" },
            ]
        }

        function test_aLevelFromTheMixerShowsItsFillAtOnce(data) {
            var strip = makeStrip(1)
            var fader = strip.chControl.fader
            host.rig.mixerSays("SETD^i.1.mix^" + data.from)
            waitForRendering(strip)
            host.rig.mixerSays("SETD^i.1.mix^" + data.to)
            fuzzyCompare(fader.value, Number(data.to), 1e-9)
            var handle = findChild(fader, "sliderHandle")
            var fill = findChild(fader, "sliderFill")
            var background = findChild(fader, "sliderBackground")
            var handleCentre = handle.mapToItem(fader, 0, handle.height / 2).y
            var fillTop = fill.mapToItem(fader, 0, 0).y
            var fillBottom = fill.mapToItem(fader, 0, fill.height).y
            fuzzyCompare(fillTop, handleCentre, 0.5)
            fuzzyCompare(fillBottom, background.mapToItem(fader, 0, background.height).y, 0.5)
            // Under the handle the fill is shown, as wide as the slot.
            verify(fill.visible && fill.opacity === 1)
            fuzzyCompare(fill.width, background.width, 0.5)
        }

        function test_switchingTheModeShowsTheLevelTheFaderNowStandsFor_data() {
            return [
                { tag: "aux-send mode on", from: false, to: true, shown: 0.3 },
                { tag: "aux-send mode off", from: true, to: false, shown: 0.6 },
            ]
        }

        function test_switchingTheModeShowsTheLevelTheFaderNowStandsFor(data) {
            mixerModel.selectedAuxIndex = 1
            mixerModel.auxSendMode = data.from
            var fader = makeStrip(2).chControl.fader
            host.rig.mixerSays("SETD^i.2.mix^0.6")
            host.rig.mixerSays("SETD^i.2.aux.1.value^0.3")
            lines()
            mixerModel.auxSendMode = data.to
            fuzzyCompare(fader.value, data.shown, 1e-9)
            compare(lines(), [])
        }

        // The preset column is made when the expanded view first opens, then kept hidden.
        function test_thePresetColumnIsMadeWhenTheExpandedViewFirstOpens() {
            var strip = makeStrip(2)
            var column = findChild(strip, "presetColumn")
            compare(strip.presetControls, null)
            compare(column.children.length, 0)
            host.mixerChannel.channelView = ChannelInfo.ExpandedView
            verify(strip.presetControls !== null)
            verify(strip.presetControls.visible)
            // It slides open to half the strip.
            tryCompare(strip.presetControls, "width", strip.width / 2)
            host.rig.mixerSays("SETD^i.2.phantom^1")
            compare(strip.presetControls.phantom.checked, true)
            host.mixerChannel.channelView = ChannelInfo.NormalView
            verify(strip.presetControls !== null)
            verify(!strip.presetControls.visible)
            compare(lines(), [])
        }

        function test_switchesSendTheirLinesAndFollowTheMixer_data() {
            return [
                { tag: "mute", aux: false, control: "mute", path: "i.2.mute" },
                { tag: "aux-send mute", aux: true, control: "mute", path: "i.2.aux.1.mute" },
                { tag: "solo", aux: false, control: "solo", path: "i.2.solo" },
                { tag: "pre/post", aux: true, control: "prePostButton", path: "i.2.aux.1.post" },
                { tag: "phantom", aux: false, control: "phantom", path: "i.2.phantom", input: "hw.2.phantom" },
            ]
        }

        function test_switchesSendTheirLinesAndFollowTheMixer(data) {
            if (data.aux) {
                mixerModel.auxSendMode = true
                mixerModel.selectedAuxIndex = 1
            }
            var strip = makeStrip(2, data.control === "phantom" ? ChannelInfo.ExpandedView : ChannelInfo.NormalView)
            var control = data.control === "phantom" ? strip.presetControls.phantom : strip.chControl[data.control]
            compare(control.checked, false)
            mouseClick(control)
            compare(control.checked, true)
            // The preamp's switches go to the channel and to its input.
            compare(lines(), data.input ? ["SETD^" + data.path + "^1", "SETD^" + data.input + "^1"]
                                        : ["SETD^" + data.path + "^1"])
            host.rig.mixerSays("SETD^" + data.path + "^0")
            compare(control.checked, false)
            host.rig.mixerSays("SETD^" + data.path + "^1")
            compare(control.checked, true)
            compare(lines(), [])
        }

        function test_auxSendModeShowsTheSendsControls_data() {
            return [
                { tag: "main mix", aux: false },
                { tag: "aux send", aux: true },
            ]
        }

        function test_auxSendModeShowsTheSendsControls(data) {
            var strip = makeStrip(2)
            mixerModel.auxSendMode = data.aux
            compare(strip.chControl.preAmp.visible, !data.aux)
            compare(strip.chControl.pan.visible, !data.aux)
            compare(strip.chControl.prePostHolder.visible, data.aux)
            compare(strip.chControl.vuMeterR.visible, false)
        }

        function test_theHeaderShowsTheChannel() {
            var channel = mixerModel.channelAt(2)
            channel.userName = "Snare top"
            channel.inputName = "XLR Live Level"
            channel.presetName = "Snare Drum 1"
            var strip = makeStrip(2)
            compare(strip.cInfo.channelNameText, "Snare top")
            compare(strip.cInfo.channelInputNameText, "XLR Live Level")
            compare(strip.cInfo.channelPresetText, "Snare Drum 1")
            compare(strip.cInfo.channelInstrumentText, channel.typeName)
            compare(strip.cInfo.channelInfoImgSrc, channel.imageSource)
            compare(strip.chControl.channelNumber.text, "CH 3")
            compare(strip.cInfo.editButton.objectName, "btnChannelActions3")
            channel.presetName = "Snare Drum 2"
            compare(strip.cInfo.channelPresetText, "Snare Drum 2")
        }

        function test_theHeaderDragIsOnlyOfferedInTheSetup_data() {
            return [
                { tag: "setup", mode: AppState.SetupMode, multiSelect: false, aux: false, enabled: true },
                { tag: "multi-select", mode: AppState.SetupMode, multiSelect: true, aux: false, enabled: false },
                { tag: "aux send", mode: AppState.SetupMode, multiSelect: false, aux: true, enabled: false },
                { tag: "live", mode: AppState.GoLiveMode, multiSelect: false, aux: false, enabled: false },
            ]
        }

        function test_theHeaderDragIsOnlyOfferedInTheSetup(data) {
            var strip = makeStrip(2)
            appState.appMode = data.mode
            mixerModel.auxSendMode = data.aux
            mixerModel.multiSelectMode = data.multiSelect
            compare(strip.cInfo.dragArea.enabled, data.enabled)
        }

        function test_theGroupSelectBoxSelectsTheChannelInMultiSelect_data() {
            return [
                { tag: "normal view", view: ChannelInfo.NormalView, enabled: true },
                { tag: "empty slot", view: ChannelInfo.EmptyView, enabled: false },
            ]
        }

        function test_theGroupSelectBoxSelectsTheChannelInMultiSelect(data) {
            var strip = makeStrip(2, data.view)
            var box = strip.cInfo.groupSelectButton
            compare(box.visible, false)
            mixerModel.multiSelectMode = true
            compare(box.visible, true)
            compare(box.enabled, data.enabled)
            if (!data.enabled)
                return
            mouseClick(box)
            compare(host.mixerChannel.selectedforGrouping, true)
            compare(mixerModel.selectedChannelCount, 1)
            // Leaving multi-select clears the selection, and the box follows.
            mixerModel.multiSelectMode = false
            compare(box.checked, false)
            compare(lines(), [])
        }

        // The rig's mixer model has no mixer connected (tst_ChannelStripLinked shows the levels).
        function test_theMeterShowsNothingWhileNoMixerIsConnected() {
            var strip = makeStrip(2)
            verify(mixerModel.isDisconnected)
            host.mixerChannel.vuPostFader = 0.5
            compare(strip.chControl.vuMeter.level, 0)
        }

        function test_thePreampWritesAtMostEveryFiftyMillisecondsAndItsLastPosition() {
            var strip = makeStrip(2)
            var dial = strip.chControl.preAmp
            var positions = [0.2, 0.3, 0.4, 0.45]
            for (var i = 0; i < positions.length; ++i)
                dial.value = positions[i]
            compare(lines(), [])
            var sent = linesUntil("SETD^hw.2.gain^0.45")
            // One write of the last position: the channel and its input.
            compare(sent, ["SETD^i.2.gain^0.45", "SETD^hw.2.gain^0.45"])
            fuzzyCompare(host.mixerChannel.inputGain, 0.45, 1e-9)

            // A turn that goes on writes on the way, not only once it stops.
            for (i = 1; i <= 12; ++i) {
                dial.value = 0.45 + i * 0.02
                wait(20)
            }
            var writes = linesUntil("SETD^i.2.gain^0.69").filter(function(line) { return line.indexOf("SETD^i.2.gain^") === 0 })
            verify(writes.length >= 2, writes.join(" | "))
            verify(writes.length <= 12, writes.join(" | "))
            compare(writes[writes.length - 1], "SETD^i.2.gain^0.69")
        }

        function test_panAndNameWriteEveryChange() {
            var strip = makeStrip(2, ChannelInfo.ExpandedView)
            strip.chControl.pan.value = 0.25
            compare(lines(), ["SETD^i.2.pan^0.25"])

            var field = strip.cInfo.channelNameEdit
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            var sent = lines()
            compare(sent[sent.length - 1], "SETS^i.2.name^ab")
            compare(host.mixerChannel.userName, "ab")
            host.rig.mixerSays("SETS^i.2.name^Lead")
            compare(strip.cInfo.channelNameText, "Lead")
            compare(lines(), [])
        }

        function test_theEditAndDynamicsActionsOpenTheirViews_data() {
            return [
                { tag: "edit", button: "editActionButton", view: ChannelInfo.ExpandedView },
                { tag: "dynamics", button: "dynamicsActionButton", view: ChannelInfo.DynamicView },
            ]
        }

        function test_theEditAndDynamicsActionsOpenTheirViews(data) {
            var strip = makeStrip(2)
            strip.channelActionPopup.open()
            tryCompare(strip.channelActionPopup, "opened", true)
            mouseClick(strip[data.button])
            compare(host.mixerChannel.channelView, data.view)
            compare(strip.channelActionPopup.visible, false)
            compare(lines(), ["PRESETLIST^ch"])
            if (data.view === ChannelInfo.DynamicView) {
                // The first tab's panel works on the channel while the view is open.
                var panel = findChild(strip, "MixerPEQPanel")
                verify(panel)
                compare(panel.mixerChModel, host.mixerChannel)
                compare(panel.expanded, true)
                mouseClick(findChild(strip, "collapseButton"))
                compare(host.mixerChannel.channelView, ChannelInfo.NormalView)
                compare(panel.expanded, false)
            }
        }

        function test_groupAndPairActionsStartTheSelection_data() {
            return [
                { tag: "group", button: "groupActionButton", grouping: true, step: "OB_GROUPING_BUTTON" },
                { tag: "pair", button: "pairActionButton", grouping: false, step: "OB_PAIRING_BUTTON" },
            ]
        }

        function test_groupAndPairActionsStartTheSelection(data) {
            var strip = makeStrip(2)
            mixerModel.groupingMode = !data.grouping
            strip.channelActionPopup.open()
            tryCompare(strip.channelActionPopup, "opened", true)
            mouseClick(strip[data.button])
            compare(mixerModel.groupingMode, data.grouping)
            compare(mixerModel.multiSelectMode, true)
            compare(strip.channelActionPopup.visible, false)
            compare(onBoardingWizard.calls, ["show(" + data.step + ")"])
            compare(onboardingBase.hilitItem, strip.cInfo.groupSelectButton)
            compare(strip.chCurrentIndex, 2)
            // The tip is shown once only.
            mixerModel.multiSelectMode = false
            onBoardingWizard.shownSteps = [data.step]
            onBoardingWizard.calls = []
            strip[data.button].clicked()
            compare(onBoardingWizard.calls, [])
            compare(mixerModel.multiSelectMode, true)
        }

        // A member of a view group is not dragged, not selected for another group, takes no
        // drop and does not ask for the tip; its group action leaves the group.
        function test_aGroupedChannelsStripAndItsGroupAction() {
            mixerModel.addInstrumentAtChannelSlot(0, 10, 1)
            mixerModel.addInstrumentAtChannelSlot(1, 11, 1)
            var channel = mixerModel.channelAt(0)
            var strip = makeStrip(0)
            mixerModel.group(0, 1)
            verify(channel.group !== -1)
            compare(strip.cInfo.dragArea.enabled, false)
            compare(findChild(strip, "dropSpace").enabled, false)
            mixerModel.multiSelectMode = true
            compare(strip.cInfo.groupSelectButton.visible, false)
            mixerModel.multiSelectMode = false
            onBoardingWizard.calls = []
            mouseClick(strip.cInfo.editButton)
            compare(onBoardingWizard.calls, [])
            tryCompare(strip.channelActionPopup, "opened", true)

            onBoardingWizard.shownSteps = ["OB_GROUPING_BUTTON"]
            mouseClick(strip.groupActionButton)
            compare(channel.group, -1)
            compare(mixerModel.multiSelectMode, false)
            compare(strip.channelActionPopup.visible, false)
            mixerModel.unGroup(1)
        }

        function test_theHeaderEditButtonAsksForTheTipOnTheFirstFreeChannelOnly_data() {
            return [
                { tag: "first channel", index: 0, mode: AppState.SetupMode, aux: false, tip: true },
                { tag: "another channel", index: 2, mode: AppState.SetupMode, aux: false, tip: false },
                { tag: "aux send", index: 0, mode: AppState.SetupMode, aux: true, tip: false },
                { tag: "live", index: 0, mode: AppState.GoLiveMode, aux: false, tip: false },
            ]
        }

        function test_theHeaderEditButtonAsksForTheTipOnTheFirstFreeChannelOnly(data) {
            var strip = makeStrip(data.index)
            appState.appMode = data.mode
            mixerModel.auxSendMode = data.aux
            onBoardingWizard.calls = []
            mouseClick(strip.cInfo.editButton)
            compare(onBoardingWizard.calls.indexOf("show(OB_EDIT_ACTION,true)") >= 0, data.tip)
            tryCompare(strip.channelActionPopup, "opened", true)
            strip.channelActionPopup.close()
        }

        function test_removalIsPromptedFromTheActionsAndTheHeader_data() {
            return [
                { tag: "delete action", view: ChannelInfo.NormalView, button: "deleteActionButton" },
                { tag: "header cancel", view: ChannelInfo.ExpandedView, button: "" },
            ]
        }

        function test_removalIsPromptedFromTheActionsAndTheHeader(data) {
            mixerModel.addInstrumentAtChannelSlot(2, 1, 1)
            var strip = makeStrip(2, data.view)
            var button = data.button ? strip[data.button] : strip.cInfo.okButton
            if (data.button) {
                strip.channelActionPopup.open()
                tryCompare(strip.channelActionPopup, "opened", true)
            }
            compare(button.visible, true)
            mouseClick(button)
            compare(channelRemovePopup.openCount, 1)
            compare(channelRemovePopup.channelIndex, 2)
            compare(channelRemovePopup.channelTypeName, host.mixerChannel.typeName)
            compare(strip.channelActionPopup.visible, false)
            compare(lines(), [])
            appState.appMode = AppState.GoLiveMode
            compare(strip.cInfo.okButton.visible, false)
        }

        function test_goingLiveReturnsToTheNormalView_data() {
            return [
                { tag: "normal", view: ChannelInfo.NormalView },
                { tag: "expanded", view: ChannelInfo.ExpandedView },
                { tag: "dynamics", view: ChannelInfo.DynamicView },
            ]
        }

        function test_goingLiveReturnsToTheNormalView(data) {
            var strip = makeStrip(2, data.view)
            appState.appMode = AppState.GoLiveMode
            compare(host.mixerChannel.channelView, ChannelInfo.NormalView)
            appState.appMode = AppState.SetupMode
            compare(host.mixerChannel.channelView, ChannelInfo.NormalView)
            // A double-click on the header's panel opens the expanded view, live too.
            appState.appMode = AppState.GoLiveMode
            mouseDoubleClickSequence(strip.cInfo.editShortcut)
            compare(host.mixerChannel.channelView, ChannelInfo.ExpandedView)
            compare(lines(), ["PRESETLIST^ch"])
        }

        // ---- Drops -----------------------------------------------------------------------

        Component {
            id: dragSourceComponent
            Item {
                property int channelIndex: -1
                property int instrument: -1
                property int instrumentType: -1
                width: 10
                height: 10
                Drag.dragType: Drag.Internal
            }
        }

        // Drags a source across the strip and drops it there.
        function dropOn(strip, source) {
            source.x = strip.width + 50
            source.y = 10
            source.Drag.active = true
            // The drag delivers its moves from the event loop.
            wait(0)
            source.x = strip.width / 2
            source.y = strip.height / 2
            wait(0)
            var area = findChild(strip, "dropSpace")
            compare(strip.dragDropHighlight, area.enabled)
            compare(area.children[0].border.width, area.enabled ? 1 : 0)
            return source.Drag.drop()
        }

        function test_whatADropDoes_data() {
            return [
                { tag: "instrument on an empty slot", view: ChannelInfo.EmptyView, channel: -1,
                    added: true, replace: 0, choice: 0 },
                { tag: "instrument on a channel", view: ChannelInfo.NormalView, channel: -1,
                    added: false, replace: 1, choice: 0 },
                { tag: "channel on itself", view: ChannelInfo.NormalView, channel: 2,
                    added: false, replace: 0, choice: 0 },
                // The move goes through the system's channel files (the mixer model's business);
                // the strip asks nothing.
                { tag: "channel on an empty slot", view: ChannelInfo.EmptyView, channel: 1,
                    added: false, replace: 0, choice: 0 },
                { tag: "channel on a channel", view: ChannelInfo.ExpandedView, channel: 1,
                    added: false, replace: 0, choice: 1 },
            ]
        }

        function test_whatADropDoes(data) {
            var strip = makeStrip(2, data.view)
            var source = createTemporaryObject(dragSourceComponent, host,
                                               { channelIndex: data.channel, instrument: 10, instrumentType: 1 })
            dropOn(strip, source)
            compare(strip.dragDropHighlight, false)
            compare(channelReplacePopup.openCount, data.replace)
            compare(dragDropActionPopup.openCount, data.choice)
            if (data.replace) {
                compare(channelReplacePopup.channelIndex, 2)
                compare(channelReplacePopup.instrument, 10)
                compare(channelReplacePopup.instrumentType, 1)
            }
            if (data.choice) {
                compare(dragDropActionPopup.channel1, 1)
                compare(dragDropActionPopup.channel2, 2)
            }
            var sent = lines()
            if (data.added) {
                compare(host.mixerChannel.instrument, 10)
                compare(sent[sent.length - 1], "SETS^i.2.instrument^Drums:Kick")
            } else {
                compare(sent, [])
            }
        }

        function test_aDragOverAnEmptySlotHidesItsArtworkUntilItLeaves() {
            var strip = makeStrip(2, ChannelInfo.EmptyView)
            var area = findChild(strip, "dropSpace")
            var source = createTemporaryObject(dragSourceComponent, host, { instrument: 10, instrumentType: 1 })
            source.x = strip.width + 50
            source.Drag.active = true
            wait(0)
            source.x = strip.width / 2
            source.y = 100
            wait(0)
            compare(strip.dragDropHighlight, true)
            compare(area.children[0].border.width, 1)
            compare(area.children[0].radius, 20)
            source.x = strip.width + 50
            wait(0)
            compare(strip.dragDropHighlight, false)
            compare(area.children[0].border.width, 0)
            source.Drag.active = false
            compare(lines(), [])
        }

        function test_aStripInMultiSelectTakesNoDrop() {
            var strip = makeStrip(2, ChannelInfo.EmptyView)
            mixerModel.multiSelectMode = true
            var source = createTemporaryObject(dragSourceComponent, host, { instrument: 3, instrumentType: 1 })
            dropOn(strip, source)
            compare(strip.dragDropHighlight, false)
            compare(host.mixerChannel.channelView, ChannelInfo.EmptyView)
            compare(lines(), [])
        }

        function test_theHeaderStartsAChannelDrag() {
            var strip = makeStrip(2)
            var area = strip.cInfo.dragArea
            verify(area.enabled)
            mousePress(area, area.width / 2, area.height / 2)
            compare(dragItem.channelIndex, 2)
            compare(dragItem.instrument, -1)
            compare(dragItem.imgSource, host.mixerChannel.imageSource)
            compare(host.dragMouseArea, area)
            mouseMove(area, area.width / 2 + 30, area.height / 2 + 20)
            var scenePoint = area.mapToItem(null, area.width / 2 + 30, area.height / 2 + 20)
            fuzzyCompare(dragItem.x, scenePoint.x, 1)
            fuzzyCompare(dragItem.y, scenePoint.y - dragItem.height, 1)
            mouseRelease(area, area.width / 2 + 30, area.height / 2 + 20)
            host.dragMouseArea = null
        }

        function test_turningEmptyClosesTheStripsPopups() {
            var strip = makeStrip(2, ChannelInfo.DynamicView)
            var popups = [strip.channelActionPopup, findChild(strip, "channelPresetsPopup"),
                          findChild(strip, "chPresetSaveWindow")]
            for (var i = 0; i < popups.length; ++i) {
                popups[i].open()
                tryCompare(popups[i], "opened", true)
            }
            host.mixerChannel.channelView = ChannelInfo.EmptyView
            for (i = 0; i < popups.length; ++i)
                tryCompare(popups[i], "visible", false)
        }

        // ---- Onboarding ------------------------------------------------------------------

        // Each step opens or closes the action popup, returns the strip to the normal view
        // and points the tip; the grouping steps point at the group-select box of the strip
        // that asked for them (the first one until another asks).
        function test_theChannelStripTipsActOnTheFirstChannel_data() {
            return [
                { tag: "edit action", index: 0, step: "OB_EDIT_ACTION", open: true, normal: true,
                    hilit: "editActionButton", offsetX: 15 },
                { tag: "pair action", index: 0, step: "OB_PAIR_ACTION", open: true, normal: true,
                    hilit: "pairActionButton", offsetX: 15 },
                { tag: "channel menu", index: 0, step: "OB_CHANNEL_MENU", open: false, normal: true,
                    hilit: "editButton", offsetX: 0 },
                { tag: "grouping button", index: 0, step: "OB_GROUPING_BUTTON", open: false, normal: false,
                    hilit: "groupSelectButton", offsetX: 0 },
                { tag: "another step", index: 0, step: "OB_SOMETHING", open: false, normal: false, hilit: "",
                    offsetX: 0 },
                { tag: "another channel", index: 2, step: "OB_EDIT_ACTION", open: false, normal: false,
                    hilit: "", offsetX: 0 },
                { tag: "aux send", index: 0, step: "OB_EDIT_ACTION", aux: true, open: false, normal: false,
                    hilit: "", offsetX: 0 },
            ]
        }

        function test_theChannelStripTipsActOnTheFirstChannel(data) {
            var strip = makeStrip(data.index, ChannelInfo.ExpandedView)
            mixerModel.auxSendMode = data.aux === true
            onboardingBase.hilitItem = null
            onboardingBase.offsetX = 0
            onBoardingWizard.currentStepChanged(data.step)
            if (data.open)
                tryCompare(strip.channelActionPopup, "opened", true)
            else
                compare(strip.channelActionPopup.visible, false)
            compare(host.mixerChannel.channelView, data.normal ? ChannelInfo.NormalView : ChannelInfo.ExpandedView)
            fuzzyCompare(onboardingBase.offsetX, data.offsetX * scaleFactor, 1)
            var expected = null
            if (data.hilit === "editButton" || data.hilit === "groupSelectButton")
                expected = strip.cInfo[data.hilit]
            else if (data.hilit !== "")
                expected = strip[data.hilit]
            compare(onboardingBase.hilitItem, expected)
            strip.channelActionPopup.close()
        }

        // A strip made while the wizard's step has not been shown yet applies it at once.
        function test_aNewStripAppliesAStepNotYetShown_data() {
            return [
                { tag: "not shown", shown: [], open: true },
                { tag: "shown", shown: ["OB_EDIT_ACTION"], open: false },
            ]
        }

        function test_aNewStripAppliesAStepNotYetShown(data) {
            onBoardingWizard.stepID = "OB_EDIT_ACTION"
            onBoardingWizard.shownSteps = data.shown
            var strip = makeStrip(0)
            if (data.open)
                tryCompare(strip.channelActionPopup, "opened", true)
            compare(strip.channelActionPopup.visible, data.open)
            strip.channelActionPopup.close()
        }

        function test_theTabTipsOpenTheDynamicsViewOnTheFirstChannel_data() {
            return [
                { tag: "equaliser", step: "OB_EQ", tab: 0 },
                { tag: "dynamics", step: "OB_DYN", tab: 1 },
                { tag: "effects", step: "OB_FX", tab: 2 },
                { tag: "empty first channel", step: "OB_DYN", tab: 1, empty: true },
            ]
        }

        function test_theTabTipsOpenTheDynamicsViewOnTheFirstChannel(data) {
            var strip = makeStrip(0, data.empty ? ChannelInfo.EmptyView : ChannelInfo.NormalView)
            onBoardingWizard.shownSteps = ["OB_EQ", "OB_DYN", "OB_FX"]
            onBoardingWizard.currentStepChanged(data.step)
            if (data.empty) {
                compare(host.mixerChannel.channelView, ChannelInfo.EmptyView)
                compare(onboardingBase.hilitItem, null)
                return
            }
            compare(host.mixerChannel.channelView, ChannelInfo.DynamicView)
            compare(findChild(strip, "advancedTab").currentIndex, data.tab)
            fuzzyCompare(onboardingBase.offsetY, 10 * scaleFactor, 1)
            verify(onboardingBase.hilitItem !== null)
            fuzzyCompare(onboardingBase.hilitItem.width, [50, 150, 60][data.tab] * scaleFactor, 1e-6)
        }

        function test_theFirstDynamicsViewShowsTheEqualiserTipOnce() {
            var strip = makeStrip(0)
            host.mixerChannel.channelView = ChannelInfo.DynamicView
            compare(onBoardingWizard.calls, ["show(OB_EQ,true)"])
            compare(findChild(strip, "advancedTab").currentIndex, 0)
        }

        // ---- Channel presets ---------------------------------------------------------------

        function openPresets(strip) {
            mixerModel.onPresetNameList("ch", ["f:Kick Drum", "f:Piano", "u:Mine"])
            lines()
            var popup = findChild(strip, "channelPresetsPopup")
            mouseClick(findChild(strip, "presetControl"))
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_thePresetPopupOpensOnTheFactoryListAtTheCurrentPreset() {
            var strip = makeStrip(2, ChannelInfo.DynamicView)
            var arrow = findChild(strip, "presetArrowButton")
            compare(arrow.rotation, 0)
            compare(findChild(strip, "presetControl").text, "No Preset")
            host.mixerChannel.presetName = "Kick Drum"
            var popup = openPresets(strip)
            compare(arrow.rotation, 180)
            compare(popup.factoryButton.checked, true)
            var factory = host.mixerChannel.preset.filteredFactoryPresetList
            compare(popup.presetListModel, factory)
            verify(factory.indexOf("Kick Drum") >= 0)
            compare(popup.presetListView.currentIndex, factory.indexOf("Kick Drum"))
            // The user list selects the channel's preset only when it is there.
            mouseClick(findChild(popup, "userButton"))
            compare(popup.presetListView.currentIndex, -1)
            host.mixerChannel.presetName = "Mine"
            compare(popup.presetListView.currentIndex, 0)
            mouseClick(arrow)
            tryCompare(popup, "visible", false)
            compare(arrow.rotation, 0)
        }

        function test_loadingAPresetSendsItsRequestAndAnEmptyChoiceSendsNothing_data() {
            return [
                { tag: "factory row", user: false, row: 0, name: "Kick Drum", line: "READPRESET^ch^f:Kick Drum" },
                { tag: "user row", user: true, row: 0, name: "Mine", line: "READPRESET^ch^u:Mine" },
                { tag: "no row", user: false, row: -1, name: "No Preset", line: "" },
            ]
        }

        function test_loadingAPresetSendsItsRequestAndAnEmptyChoiceSendsNothing(data) {
            var strip = makeStrip(2, ChannelInfo.DynamicView)
            var popup = openPresets(strip)
            if (data.user)
                mouseClick(findChild(popup, "userButton"))
            popup.presetListView.currentIndex = data.row
            popup.loadLabelClicked()
            compare(host.mixerChannel.presetName, data.name)
            compare(findChild(strip, "presetControl").text, data.name)
            compare(lines(), data.line ? [data.line] : [])
            popup.close()
        }

        function test_savingAPresetAsksForTheListsAgain() {
            var strip = makeStrip(2, ChannelInfo.DynamicView)
            var popup = openPresets(strip)
            popup.openPresetSavePopup()
            var window = findChild(strip, "chPresetSaveWindow")
            tryCompare(window, "opened", true)
            compare(window.dialogTitle, "Save channel preset")
            window.presetTextField.text = "Warm"
            window.savePresetButton.clicked()
            tryCompare(window, "visible", false)
            var sent = lines()
            compare(sent[sent.length - 1], "PRESETLIST^ch")
            popup.close()
        }
    }
}
