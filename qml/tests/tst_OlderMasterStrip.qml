import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "host"

// The older master strip on the real mixer model: the mode text, menu and flyout, what each
// console mode shows, the processor buttons' pages, the link switch and the main fader, which
// sends the main mix level once per move and nothing back for the mixer's own report.
OlderStripHost {
    id: host

    Component {
        id: stripComponent
        Item {
            x: 300
            y: 20
            width: 180
            height: 720
            property alias strip: master
            ChannelMaster {
                id: master
                model: mixerModel
            }
        }
    }

    TestCase {
        name: "OlderMasterStrip"
        when: windowShown

        property var strip: null
        property var chModel: null

        function init() {
            appState.inMixerMode = true
            mixerModel.setEditMixer(false)
            mixerModel.setMode(MixerModel.ModeMainLR)
            appState.setPageState(AppState.Mixer)
            appState.selectedChannel = null
            chModel = mixerModel.masterChModel
            chModel.setShowControls(false)
            strip = createTemporaryObject(stripComponent, host).strip
            waitForRendering(strip)
            host.rig.takeLines()
        }

        function shown(name) {
            var item = findChild(strip, name)
            verify(item !== null, name)
            return item.visible
        }

        function clickMode() {
            mouseClick(findChild(strip, "modeText"))
        }

        function test_theMenuSetsTheModeAndClosesAndTheTextFollowsAnyChange() {
            compare(findChild(strip, "modeText").text, "MAIN L/R")
            appState.setPageState(AppState.ChFX)
            clickMode()
            verify(strip.showMenu)
            verify(shown("chMenu"))
            compare(appState.pageState, AppState.Mixer)
            var menu = findChild(strip, "chMenu")
            verify(!findChild(menu, "entry" + MixerModel.ModeMainLR).buttonUp)
            verify(findChild(menu, "entry" + MixerModel.ModeAux2).buttonUp)
            appState.setPageState(AppState.ChFX)
            mouseClick(findChild(menu, "entry" + MixerModel.ModeAux2))
            compare(mixerModel.mode, MixerModel.ModeAux2)
            verify(!strip.showMenu)
            compare(appState.pageState, AppState.Mixer)
            compare(findChild(strip, "modeText").text, "AUX 2")
            mixerModel.setMode(MixerModel.ModeDevice)
            compare(findChild(strip, "modeText").text, "DEVICE VIEW")
            verify(!findChild(menu, "entry" + MixerModel.ModeDevice).buttonUp)
        }

        function test_editModeClosesMenuAndFlyoutAndIgnoresTheirClicks() {
            clickMode()
            mouseClick(findChild(strip, "flyoutRect"))
            verify(strip.showMenu && strip.showFlyout)
            verify(shown("flyout"))
            mixerModel.setEditMixer(true)
            verify(!strip.showMenu && !strip.showFlyout)
            clickMode()
            mouseClick(findChild(strip, "flyoutRect"))
            verify(!strip.showMenu && !strip.showFlyout)
            compare(findChild(strip, "modeSelect").opacity, 0.2)
            verify(shown("venueSize"))
            verify(!shown("subPanel1"))
            mixerModel.setEditMixer(false)
            verify(!strip.showMenu && !strip.showFlyout)
        }

        function test_loudspeakerModeHidesTheTitleAndKeepsTheMenuShut() {
            appState.inMixerMode = false
            verify(!shown("flyoutRect"))
            verify(!findChild(strip, "udarrowimg").visible)
            clickMode()
            verify(!strip.showMenu)
            verify(shown("modeSelect"))
            mixerModel.setMode(MixerModel.ModeGroups)
            verify(shown("subPanel1"))
        }

        function test_eachModeShowsItsSections_data() {
            return [
                { tag: "main", mode: MixerModel.ModeMainLR, master: true, switches: false, fader: true, preset: true, labels: false },
                { tag: "aux 3", mode: MixerModel.ModeAux3, master: true, switches: true, fader: true, preset: false, labels: false },
                { tag: "aux master", mode: MixerModel.ModeAuxes, master: false, switches: false, fader: false, preset: false, labels: false },
                { tag: "sub groups", mode: MixerModel.ModeGroups, master: false, switches: false, fader: false, preset: false, labels: false },
                { tag: "group setup", mode: MixerModel.ModeGroupSetup, master: false, switches: false, fader: false, preset: false, labels: true },
                { tag: "device view", mode: MixerModel.ModeDevice, master: true, switches: false, fader: true, preset: false, labels: false }
            ]
        }

        function test_eachModeShowsItsSections(data) {
            mixerModel.setMode(data.mode)
            compare(shown("masterProcessors"), data.master)
            compare(shown("prePostSwitch"), data.switches)
            compare(shown("linkCheck"), data.switches)
            compare(shown("subPanel1"), data.fader)
            compare(shown("presetItem"), data.preset)
            compare(shown("groupsSetupLabels"), data.labels)
            verify(!shown("auxGroupProcessors"))
            clickMode()
            verify(!shown("processors") && !shown("presetItem") && !shown("groupsSetupLabels"))
            verify(!shown("subPanel1"))
        }

        function test_groupSetupLabels() {
            mixerModel.setMode(MixerModel.ModeGroupSetup)
            var labels = findChild(strip, "groupsSetupLabels")
            var texts = []
            var collect = function(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.text !== undefined && child.color !== undefined)
                        texts.push(child.text)
                    collect(child)
                }
            }
            collect(labels)
            compare(texts, ["GROUP 1", "GROUP 2", "GROUP 3", "GROUP 4", "MUTE GROUP 1", "MUTE GROUP 2",
                            "MUTE GROUP 3", "MUTE GROUP 4", "MUTE GROUP 5", "MUTE GROUP 6"])
        }

        function test_masterPageButtonsOpenThePageWithoutASelection() {
            // The preset pane covers the buttons until its handle shows them.
            chModel.setShowControls(true)
            var channel = mixerModel.channelAt(2)
            appState.selectedChannel = channel
            mouseClick(findChild(strip, "geqBtn"))
            compare(appState.pageState, AppState.ChGEQ)
            compare(appState.selectedChannel, null)
            verify(!findChild(strip, "geqBtn").buttonUp)
            appState.selectedChannel = channel
            mouseClick(findChild(strip, "geqBtn"))
            compare(appState.pageState, AppState.Mixer)
            compare(appState.selectedChannel, channel)
            mouseClick(findChild(strip, "fxReturnsBtn"))
            compare(appState.pageState, AppState.ChFX)
            mouseClick(findChild(strip, "rembaBtn"))
            compare(appState.pageState, AppState.ChREMBA)
        }

        function test_presetButtonShowsThePresetPaneOfTheMaster() {
            compare(findChild(strip, "presetBtn").text, chModel.presetName)
            chModel.setShowControls(true)
            verify(!shown("presetItem"))
            mouseClick(findChild(strip, "presetBtn"))
            verify(!chModel.showControls)
            verify(shown("presetItem"))
        }

        function test_auxAndGroupButtonsShowOnAChannelPage() {
            var channel = mixerModel.channelAt(1)
            channel.pan = 0.2
            mixerModel.setMode(MixerModel.ModeGroups)
            verify(!shown("auxGroupProcessors"))
            appState.selectedChannel = channel
            appState.setPageState(AppState.ChFX)
            verify(shown("auxGroupProcessors"))
            verify(shown("groupsPanBtn"))
            verify(!shown("auxesRembaBtn"))
            fuzzyCompare(findChild(strip, "groupsPanBtn").val, 0.2, 1e-9)
            compare(findChild(strip, "groupsDynamicsBtn").model, channel)
            // The equaliser opens for the selected channel.
            mouseClick(findChild(strip, "groupsEqBtn"))
            compare(appState.pageState, AppState.ChEQ)
            compare(appState.selectedChannel, channel)
            mixerModel.setMode(MixerModel.ModeAuxes)
            verify(shown("auxesRembaBtn"))
            verify(!shown("groupsPanBtn"))
            appState.selectedChannel = null
            fuzzyCompare(findChild(strip, "groupsPanBtn").val, 0.5, 1e-9)
        }

        function test_theLinkSwitchFollowsAndSetsTheMastersLink() {
            mixerModel.setMode(MixerModel.ModeAux1)
            var link = findChild(strip, "linkCheck")
            chModel.setLink(false)
            verify(!link.checkedState)
            mouseClick(link)
            verify(chModel.link)
            verify(link.checkedState)
            verify(findChild(strip, "prePostSwitch").checkedState)
            compare(host.rig.takeLines(), [])
        }

        function test_theFaderSendsTheMainMixOnceAndNothingBack() {
            chModel.gain = 0.2
            host.rig.takeLines()
            var control = findChild(strip, "fadermeter")
            var fader = findChild(control, "fader")
            fuzzyCompare(fader.position, 0.2, 1e-9)
            var grip = fader.handle.mapToItem(fader, fader.handle.width / 2, fader.handle.height / 2)
            var x = grip.x
            var handleY = grip.y
            mousePress(fader, x, handleY)
            mouseMove(fader, x, 0.3 * fader.height)
            mouseRelease(fader, x, 0.3 * fader.height)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            var last = lines[lines.length - 1]
            compare(last.indexOf("SETD^m.mix^"), 0)
            fuzzyCompare(Number(last.split("^")[2]), fader.position, 1e-5)
            fuzzyCompare(chModel.gain, fader.position, 1e-9)
            // One line per position: no value is sent twice in a row.
            for (var i = 1; i < lines.length; ++i)
                verify(lines[i] !== lines[i - 1])
            host.rig.echo(last)
            compare(host.rig.takeLines(), [])

            host.rig.mixerSays("SETD^m.mix^0.75")
            fuzzyCompare(fader.position, 0.75, 1e-9)
            compare(host.rig.takeLines(), [])
        }
    }
}
