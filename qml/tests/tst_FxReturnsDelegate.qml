import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "host"

// The effects-return strips of a four-return mixer, each made in its row as the strip list
// makes it, on the real mixer model: what they show, the lines their controls send, and
// the mixer's lines moving them.
MixerHost {
    id: host

    width: 1500
    height: 800

    StripsOfType {
        id: returns
        channelType: ChannelInfo.FxRetunsChannel
        source: "qrc:///Components/FxReturnsDelegate.qml"
    }

    TestCase {
        name: "FxReturnsDelegate"
        when: windowShown

        function info(n) { return findChild(returns.strip(n), "fxStripInfo") }
        function controls(n) { return findChild(returns.strip(n), "fxStripControls") }

        // Holds the fader's handle and drags it to y; the caller releases it.
        function holdAndDrag(fader, y) {
            var handleY = (1 - fader.position) * (fader.height - fader.width / 2) + fader.width / 4
            mousePress(fader, fader.width / 2, handleY)
            mouseMove(fader, fader.width / 2, y)
            verify(fader.pressed)
        }

        // As the mixer screen does it: the mode first, then the aux.
        function setAuxSendMode(on) {
            mixerModel.auxSendMode = on
            mixerModel.selectedAuxIndex = on ? 1 : -1
        }

        // The expanded view, once its preset column has grown to its width.
        function expand(n) {
            var strip = returns.strip(n)
            returns.model(n).channelView = ChannelInfo.ExpandedView
            var list = findChild(strip, "presetListView")
            tryVerify(function () { return Math.abs(list.width - strip.width / 2) < 0.5 })
            waitForRendering(strip)
        }

        function openActionPopup(n) {
            mouseClick(info(n).editButton)
            var popup = findChild(returns.strip(n), "fxActionPopup")
            tryCompare(popup, "opened", true)
            return popup
        }

        function init() {
            setAuxSendMode(false)
            appState.appMode = AppState.SetupMode
            for (var n = 0; n < returns.count(); ++n)
                returns.model(n).channelView = ChannelInfo.NormalView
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

        function test_eachReturnIsNamedAfterItsEngine_data() {
            return [0, 1, 2, 3].map(function (n) { return { tag: "FX " + (n + 1), n: n } })
        }

        function test_eachReturnIsNamedAfterItsEngine(data) {
            compare(returns.count(), 4)
            var model = returns.model(data.n)
            compare(controls(data.n).channelNumber.text, data.tag)
            compare(info(data.n).channelInputNameText, "Oxilent")
            compare(info(data.n).channelInstrumentText, model.typeName)
            compare(info(data.n).channelInfoImgSrc, model.imageSource)
            compare(info(data.n).channelPresetText, model.fxReturnsPreset.presetName)
            verify(!info(data.n).groupSelectButton.visible)
            verify(!info(data.n).dragArea.enabled)
            verify(!controls(data.n).preAmp.visible)
            compare(controls(data.n).pan.panControl.label, "Balance")
            compare(returns.strip(data.n).channelNumberText, "FX")
        }

        function test_theEngineDressesTheReturnAndPicksItsSettingsPage_data() {
            return [
                { tag: "delay", type: 1, name: "Delay", page: "DelayGlobalSettings" },
                { tag: "chorus", type: 2, name: "Chorus", page: "ChorusGlobalSettings" },
                { tag: "room", type: 3, name: "Room", page: "RoomGlobalSettings" },
                { tag: "reverb", type: 0, name: "Reverb", page: "ReverbGlobalSettings" },
            ]
        }

        function test_theEngineDressesTheReturnAndPicksItsSettingsPage(data) {
            var strip = returns.strip(1)
            returns.model(1).channelView = ChannelInfo.DynamicView
            host.rig.mixerSays("SETD^f.1.fxtype^" + data.type)
            compare(info(1).channelInstrumentText, data.name)
            compare(findChild(strip, "fxTabs").currentIndex, 2)
            var page = findChild(strip, "fxSettingsPage").item
            verify(page !== null)
            compare(page.objectName, data.page)
            compare(page.width, findChild(strip, "fxPages").width)
        }

        function test_theDynamicsViewOpensOnTheEffectAndKeepsTheChosenTab() {
            // A new strip starts on "FX".
            returns.rebuild()
            var strip = returns.strip(3)
            returns.model(3).channelView = ChannelInfo.DynamicView
            waitForRendering(strip)
            var tabs = findChild(strip, "fxTabs")
            var pages = findChild(strip, "fxPages")
            compare(tabs.currentIndex, 2)
            var names = ["EQ", "DYNAMICS", "FX"]
            for (var i = 0; i < names.length; ++i) {
                var label = findChild(strip, "fxTab" + names[i]).contentItem
                compare(label.text, names[i])
                compare(label.font.pixelSize, Math.round(18 * scaleFactor))
                verify(Qt.colorEqual(label.color, i === 2 ? "#FFFFFF" : "#657280"))
            }
            compare(pages.children[0].item, null, "the equaliser page is made when its tab first shows")
            mouseClick(findChild(strip, "fxTabEQ"))
            compare(tabs.currentIndex, 0)
            compare(pages.currentIndex, 0)
            compare(pages.children[0].item.objectName, "MixerPEQPanel")
            verify(pages.children[0].item.visible)
            fuzzyCompare(pages.children[0].item.width, pages.width, 1e-6)
            verify(!pages.children[2].visible)
            compare(pages.children[1].item, null, "a tab never shown has no page")

            returns.model(3).channelView = ChannelInfo.NormalView
            verify(!findChild(strip, "fxAdvancedTab").visible)
            returns.model(3).channelView = ChannelInfo.DynamicView
            compare(tabs.currentIndex, 0)
        }

        function test_aHeldFaderWritesItsSendAndTheMixerMovesItOnlyOnceLetGo_data() {
            return [
                { tag: "main mix", aux: false, line: "SETD^f.0.mix^", handle: "#33B5E5" },
                { tag: "aux send", aux: true, line: "SETD^f.0.aux.1.value^", handle: "#F5A623" },
            ]
        }

        function test_aHeldFaderWritesItsSendAndTheMixerMovesItOnlyOnceLetGo(data) {
            setAuxSendMode(data.aux)
            host.rig.takeLines()
            var fader = controls(0).fader
            verify(Qt.colorEqual(fader.handleColor, data.handle))
            verify(Qt.colorEqual(fader.backgroundColor, "#2e414f"))

            holdAndDrag(fader, fader.height * 0.3)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            for (var i = 0; i < lines.length; ++i)
                compare(lines[i].indexOf(data.line), 0, lines[i])
            fuzzyCompare(Number(lines[lines.length - 1].split("^")[2]), fader.position, 1e-5)
            var held = fader.value
            host.rig.mixerSays(data.line + "0.1")
            compare(fader.value, held)

            mouseRelease(fader, fader.width / 2, fader.height * 0.3)
            compare(host.rig.takeLines(), [])
            host.rig.mixerSays(data.line + "0.2")
            fuzzyCompare(fader.value, 0.2, 1e-9)
            compare(host.rig.takeLines(), [])
        }

        function test_theFaderShowsTheLevelOfTheModeItWasMadeOrLeftIn() {
            returns.model(3).gain = 0.6
            setAuxSendMode(true)
            host.rig.mixerSays("SETD^f.3.aux.1.value^0.3")
            fuzzyCompare(controls(3).fader.value, 0.3, 1e-9)
            // A strip made in aux-send mode starts on the send's level.
            returns.rebuild()
            fuzzyCompare(controls(3).fader.value, 0.3, 1e-9)
            setAuxSendMode(false)
            fuzzyCompare(controls(3).fader.value, 0.6, 1e-9)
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
            host.rig.mixerSays("SETD^f.3.mix^0.6")
            host.rig.mixerSays("SETD^f.3.aux.1.value^0.3")
            host.rig.takeLines()
            mixerModel.auxSendMode = data.to
            fuzzyCompare(controls(3).fader.value, data.shown, 1e-9)
            compare(host.rig.takeLines(), [])
        }

        function test_switchesReachTheMixerAndFollowIt_data() {
            return [
                { tag: "mute", aux: false, control: "mute", line: "SETD^f.2.mute^" },
                { tag: "solo", aux: false, control: "solo", line: "SETD^f.2.solo^" },
                { tag: "send mute", aux: true, control: "mute", line: "SETD^f.2.aux.1.mute^" },
                { tag: "solo in aux-send mode", aux: true, control: "solo", line: "SETD^f.2.solo^" },
                { tag: "pre/post", aux: true, control: "prePostButton", line: "SETD^f.2.aux.1.post^" },
            ]
        }

        function test_switchesReachTheMixerAndFollowIt(data) {
            setAuxSendMode(data.aux)
            host.rig.takeLines()
            var control = controls(2)[data.control]
            verify(control.visible)
            verify(!control.checked)
            mouseClick(control)
            compare(host.rig.takeLines(), [data.line + "1"])
            host.rig.echo(data.line + "1")
            verify(control.checked)
            host.rig.mixerSays(data.line + "0")
            verify(!control.checked)
            compare(host.rig.takeLines(), [])
        }

        function test_auxSendModeShowsTheSendsControls_data() {
            return [
                { tag: "main mix", aux: false },
                { tag: "aux send", aux: true },
            ]
        }

        function test_auxSendModeShowsTheSendsControls(data) {
            setAuxSendMode(data.aux)
            compare(controls(0).pan.visible, !data.aux)
            compare(controls(0).vuMeterR.visible, !data.aux)
            compare(controls(0).prePostHolder.visible, data.aux)
            verify(controls(0).vuMeterL.visible)
        }

        function test_theBalanceGoesToTheReturnsPan() {
            returns.model(1).pan = 0.25
            host.rig.takeLines()
            var pan = controls(1).pan.panControl
            mousePress(pan, pan.width / 2, pan.height / 2)
            mouseMove(pan, pan.width / 2 + 20, pan.height / 2)
            mouseRelease(pan, pan.width / 2 + 20, pan.height / 2)
            verify(pan.value > 0.25)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            compare(lines[lines.length - 1], "SETD^f.1.pan^" + Number(pan.value.toPrecision(6)))
            host.rig.mixerSays("SETD^f.1.pan^0.4")
            fuzzyCompare(controls(1).pan.panControl.value, 0.4, 1e-9)
        }

        function test_metersReadZeroUnlessAMixerIsConnected_data() {
            return [
                { tag: "disconnected", disconnected: true, left: 0, right: 0 },
                { tag: "connected", disconnected: false, left: 0.25, right: 0.5 },
            ]
        }

        function test_metersReadZeroUnlessAMixerIsConnected(data) {
            var model = returns.model(2)
            model.vuPostFaderL = 0.25
            model.vuPostFaderR = 0.5
            mixerModel.isDisconnected = data.disconnected
            compare(controls(2).vuMeterL.level, data.left)
            compare(controls(2).vuMeterR.level, data.right)
        }

        function test_theStripChangesViewsThroughItsModel_data() {
            return [
                { tag: "edit action", how: "edit", view: ChannelInfo.ExpandedView, width: 277 },
                { tag: "dynamics action", how: "dynamics", view: ChannelInfo.DynamicView, width: 1064 },
                { tag: "double-click on the header", how: "shortcut", view: ChannelInfo.ExpandedView, width: 277 },
            ]
        }

        function test_theStripChangesViewsThroughItsModel(data) {
            var strip = returns.strip(0)
            if (data.how === "shortcut") {
                mouseDoubleClickSequence(info(0).editShortcut)
            } else {
                var popup = openActionPopup(0)
                compare(popup.height, 120 * scaleFactor)
                mouseClick(findChild(strip, data.how + "ActionBtn" + (returns.model(0).channelIndex + 1)))
                verify(!popup.visible)
            }
            compare(returns.model(0).channelView, data.view)
            compare(strip.width, data.width * scaleFactor)
            compare(strip.border.width, data.view === ChannelInfo.ExpandedView ? 1 : 0)
            verify(Qt.colorEqual(strip.border.color, "#3a6969"))
            compare(findChild(strip, "fxAdvancedTab").visible, data.view === ChannelInfo.DynamicView)

            appState.appMode = AppState.SetupMode
            compare(returns.model(0).channelView, data.view)
            appState.appMode = AppState.GoLiveMode
            compare(returns.model(0).channelView, ChannelInfo.NormalView)
            compare(strip.width, 137 * scaleFactor)
        }

        function test_theCloseAndCollapseButtonsReturnToTheNormalView_data() {
            return [
                { tag: "expanded", view: ChannelInfo.ExpandedView, button: "closeButton" },
                { tag: "dynamics", view: ChannelInfo.DynamicView, button: "fxCollapseButton" },
            ]
        }

        function test_theCloseAndCollapseButtonsReturnToTheNormalView(data) {
            returns.model(0).channelView = data.view
            var button = data.button === "closeButton" ? info(0).closeButton
                                                        : findChild(returns.strip(0), data.button)
            waitForRendering(returns.strip(0))
            mouseClick(button)
            compare(returns.model(0).channelView, ChannelInfo.NormalView)
        }

        function test_theActionPopupIsAsHighInAuxSendMode() {
            setAuxSendMode(true)
            compare(openActionPopup(3).height, 120 * scaleFactor)
        }

        function test_theExpandedReturnLoadsItsEnginesPresetsFromItsList_data() {
            return [
                { tag: "a row", row: 0, action: "click 1", line: "READPRESET^fxrev^f:Plate", name: "Plate" },
                { tag: "a user preset", row: 0, action: "click 2", line: "READPRESET^fxrev^u:Mine", name: "Mine" },
                { tag: "up", row: 1, action: "up", line: "READPRESET^fxrev^f:Hall", name: "Hall" },
                { tag: "up at the first row loads it again", row: 0, action: "up", line: "READPRESET^fxrev^f:Hall",
                  name: "Hall" },
                { tag: "down", row: 1, action: "down", line: "READPRESET^fxrev^u:Mine", name: "Mine" },
                { tag: "down at the last row loads it again", row: 2, action: "down",
                  line: "READPRESET^fxrev^u:Mine", name: "Mine" },
                { tag: "down with no row takes the first", row: -1, action: "down", line: "READPRESET^fxrev^f:Hall",
                  name: "Hall" },
                { tag: "up with no row loads nothing", row: -1, action: "up", line: null, name: "" },
            ]
        }

        function test_theExpandedReturnLoadsItsEnginesPresetsFromItsList(data) {
            var strip = returns.strip(0)
            host.rig.mixerSays("SETD^f.0.fxtype^0")
            host.rig.mixerSays("PRESETLIST^fxrev^f:Hall^f:Plate^u:Mine")
            expand(0)
            var list = findChild(strip, "presetListView")
            verify(list.visible)
            compare(list.count, 3)
            list.currentIndex = data.row
            var before = info(0).channelPresetText
            host.rig.takeLines()

            if (data.action.indexOf("click") === 0) {
                var row = Number(data.action.split(" ")[1])
                list.positionViewAtIndex(row, ListView.Contain)
                waitForRendering(list)
                mouseClick(list.itemAtIndex(row))
            } else
                mouseClick(findChild(strip, data.action === "up" ? "presetUpArrow" : "presetDownArrow"))

            compare(host.rig.takeLines(), data.line ? [data.line] : [])
            compare(info(0).channelPresetText, data.name !== "" ? data.name : before)
            compare(list.selectedItemText, data.name)
        }

        // The highlight of the expanded return's list stands on the engine's preset, also after
        // the user's click moved it and the preset was then set elsewhere (the engine's own
        // selector), a user preset's row included.
        function test_theHighlightFollowsTheEnginesPresetAfterTheUsersPick() {
            var strip = returns.strip(0)
            host.rig.mixerSays("SETD^f.0.fxtype^0")
            host.rig.mixerSays("PRESETLIST^fxrev^f:Cathedral^f:Default Reverb^f:Large Hall^u:Mine")
            expand(0)
            var list = findChild(strip, "presetListView")
            list.positionViewAtIndex(0, ListView.Contain)
            waitForRendering(list)
            mouseClick(list.itemAtIndex(0))
            compare(info(0).channelPresetText, "Cathedral")
            compare(list.currentIndex, 0)

            var engine = mixerModel.fxModel1.presetFx
            engine.loadPreset("Large Hall")
            tryCompare(info(0), "channelPresetText", "Large Hall")
            compare(list.currentIndex, 2)

            engine.loadPreset("Mine")
            host.rig.mixerSays('READPRESET^fxrev^u:Mine^{".par1":0.1,".par2":0.2,".par3":0.3,".par4":0.4,".par5":0.5,".par6":0.6}')
            tryCompare(info(0), "channelPresetText", "Mine")
            compare(list.currentIndex, 3)
            compare(list.selectedItemText, "Mine")
        }

        // A return whose engine has no presets listed: neither arrow loads one.
        function test_anEmptyPresetListLoadsNothing() {
            var strip = returns.strip(2)
            host.rig.mixerSays("SETD^f.2.fxtype^2")
            expand(2)
            compare(findChild(strip, "presetListView").count, 0)
            // The engine the mixer reported runs its own values, under no preset name of ours.
            var loaded = info(2).channelPresetText
            compare(loaded, "")
            host.rig.takeLines()
            mouseClick(findChild(strip, "presetUpArrow"))
            mouseClick(findChild(strip, "presetDownArrow"))
            compare(host.rig.takeLines(), [])
            compare(info(2).channelPresetText, loaded)
        }

        function openChannelPresets(n) {
            var strip = returns.strip(n)
            returns.model(n).channelView = ChannelInfo.DynamicView
            waitForRendering(strip)
            var popup = findChild(strip, "fxChannelPresetPopup")
            mouseClick(findChild(strip, "fxChannelPresetControl"))
            tryCompare(popup, "opened", true)
            compare(findChild(strip, "fxChannelPresetArrow").rotation, 180)
            return popup
        }

        function test_theChannelPresetPopupLoadsTheChosenRow_data() {
            return [
                { tag: "factory", user: false, row: 1, line: "READPRESET^ch^f:Guitar", name: "Guitar" },
                { tag: "user", user: true, row: 0, line: "READPRESET^ch^u:Mine", name: "Mine" },
                { tag: "no row", user: false, row: -1, line: null, name: "Acoustic 1" },
            ]
        }

        function test_theChannelPresetPopupLoadsTheChosenRow(data) {
            var model = returns.model(1)
            model.preset.loadPreset("Acoustic 1")
            host.rig.mixerSays("PRESETLIST^ch^f:Vocal^f:Guitar^u:Mine")
            var popup = openChannelPresets(1)
            compare(popup.presetListModel, model.preset.filteredFactoryPresetList)
            verify(findChild(popup, "factoryButton").checked)
            if (data.user) {
                mouseClick(findChild(popup, "userButton"))
                compare(popup.presetListModel, model.preset.userPresetList)
            }
            popup.currentIndex = data.row
            host.rig.takeLines()

            mouseClick(findChild(popup, "loadButton"))
            tryCompare(popup, "visible", false)
            compare(host.rig.takeLines(), data.line ? [data.line] : [])
            compare(model.presetName, data.name)
            compare(findChild(returns.strip(1), "fxChannelPresetControl").text, data.name)
            compare(findChild(returns.strip(1), "fxChannelPresetArrow").rotation, 0)
        }

        function test_theChannelPresetPopupOpensOnTheFactoryPresetsAndClosesOnASecondClick() {
            var strip = returns.strip(1)
            var popup = openChannelPresets(1)
            mouseClick(findChild(popup, "userButton"))
            mouseClick(findChild(strip, "fxChannelPresetArrow"))
            tryCompare(popup, "visible", false)
            mouseClick(findChild(strip, "fxChannelPresetArrow"))
            tryCompare(popup, "opened", true)
            verify(findChild(popup, "factoryButton").checked)
            compare(popup.presetListModel, returns.model(1).preset.filteredFactoryPresetList)
            mouseClick(findChild(strip, "fxChannelPresetControl"))
            tryCompare(popup, "visible", false)
        }

        // The last return's row lies beyond the mixer's channel models: its save still has
        // the channel preset lists asked for again.
        function test_savingAChannelPresetAsksForTheListsAgain() {
            var popup = openChannelPresets(3)
            mouseClick(findChild(popup, "saveButton"))
            var window = findChild(returns.strip(3), "fxChannelPresetSaveWindow")
            tryCompare(window, "opened", true)
            compare(window.dialogTitle, "Save channel preset")
            keyClick("B")
            keyClick("r")
            host.rig.takeLines()
            mouseClick(window.savePresetButton)
            tryCompare(window, "visible", false)
            var lines = host.rig.takeLines()
            compare(lines.length, 2)
            compare(lines[0].indexOf("WRITEPRESET^ch^u:Br^{"), 0)
            compare(lines[1], "PRESETLIST^ch")
        }

        function test_renamingTheReturnSendsItsNameOnce() {
            returns.model(2).channelView = ChannelInfo.ExpandedView
            var field = findChild(info(2), "channelName")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            host.rig.takeLines()
            keyClick("k")
            keyClick("E")
            compare(host.rig.takeLines(), ["SETS^f.2.name^k", "SETS^f.2.name^kE"])
            returns.model(2).userName = "kE"
            compare(host.rig.takeLines(), [])
            host.rig.mixerSays("SETS^f.2.name^Keys")
            compare(info(2).channelNameText, "Keys")
            compare(host.rig.takeLines(), [])
        }
    }
}
