import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "host"

// Older input strips in the horizontal channel list, on the real mixer model's channels: the
// fader, solo, names and group buttons write the channel model (and through it the mixer's
// lines), the page buttons open pages for the strip's channel, edit mode selects, deletes and
// shows the selection tools, and a hovered gap narrows the strips beside it.
OlderStripHost {
    id: host

    scrollView: channelList

    ListView {
        id: channelList
        objectName: "channelList"

        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1
        property real itemWidth: 130

        x: 10
        y: 10
        width: 5 * itemWidth
        height: 740
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        delegate: Rectangle {
            objectName: "qmlMixerChannelRectangle"
            color: "transparent"
            width: strip.visible ? channelList.itemWidth : 0
            height: 0.98 * channelList.height
            property alias strip: strip
            MixerChannel {
                id: strip
                model: modelData
                listvw: channelList
            }
        }
    }

    TestCase {
        name: "OlderInputStrip"
        when: windowShown

        property var channels: []

        function strip(i) {
            return channelList.itemAtIndex(i).strip
        }

        function part(i, name) {
            var item = findChild(strip(i), name)
            verify(item !== null, name)
            return item
        }

        function init() {
            appState.inMixerMode = true
            mixerModel.setEditMixer(false)
            mixerModel.setMode(MixerModel.ModeMainLR)
            appState.setPageState(AppState.Mixer)
            appState.selectedChannel = null
            // The last strip is the one the deletion case takes out of the rows, so that the
            // rows before it keep their channels.
            channels = [0, 1, 2, 3, 7].map(function(i) {
                var channel = mixerModel.channelAt(i)
                channel.isVisible = true
                channel.setShowControls(false)
                return channel
            })
            channelList.model = channels
            tryVerify(function() { return channelList.itemAtIndex(4) !== null })
            waitForRendering(channelList)
            host.rig.takeLines()
        }

        function cleanup() {
            channelList.model = []
            channelList.hoverSlotIndex = -1
        }

        function test_groupButtonsPutTheChannelIntoOneGroup() {
            var channel = channels[1]
            channel.setGroup(-1)
            mixerModel.setMode(MixerModel.ModeGroupSetup)
            verify(part(1, "groups").visible)
            verify(!part(1, "nonGroups").visible)
            for (var i = 1; i <= 4; ++i)
                verify(part(1, "groupBtn" + i).buttonUp)
            mouseClick(part(1, "groupBtn3"))
            compare(channel.group, 2)
            verify(!part(1, "groupBtn3").buttonUp)
            mouseClick(part(1, "groupBtn3"))
            compare(channel.group, -1)
            verify(part(1, "groupBtn3").buttonUp)
        }

        function test_muteGroupButtonsSendTheMask() {
            var channel = channels[2]
            channel.setMuteGroupVal(0)
            host.rig.takeLines()
            mixerModel.setMode(MixerModel.ModeGroupSetup)
            mouseClick(part(2, "muteGroupBtn6"))
            compare(host.rig.takeLines(), ["SETD^i.2.mgmask^32"])
            verify(channel.muteGroup6)
            verify(!part(2, "muteGroupBtn6").buttonUp)
            mouseClick(part(2, "muteGroupBtn6"))
            compare(host.rig.takeLines(), ["SETD^i.2.mgmask^0"])
        }

        function test_soloFollowsTheChannelWhereverItIsSet() {
            var channel = channels[0]
            channel.solo = false
            host.rig.takeLines()
            var solo = part(0, "solobtn")
            mouseClick(solo)
            compare(host.rig.takeLines(), ["SETD^i.0.solo^1"])
            verify(channel.solo)
            mouseClick(solo)
            compare(host.rig.takeLines(), ["SETD^i.0.solo^0"])
            // Soloed from elsewhere: the button shows it, and one click turns it off.
            host.rig.mixerSays("SETD^i.0.solo^1")
            verify(!solo.buttonUp)
            host.rig.takeLines()
            mouseClick(solo)
            verify(!channel.solo)
            compare(host.rig.takeLines(), ["SETD^i.0.solo^0"])
        }

        function test_theFaderSendsOnceAndTheMixersMoveSendsNothing() {
            var channel = channels[3]
            channel.gain = 0.1
            host.rig.takeLines()
            var fader = findChild(part(3, "fadermeter"), "fader")
            var grip = fader.handle.mapToItem(fader, fader.handle.width / 2, fader.handle.height / 2)
            var x = grip.x
            var handleY = grip.y
            mousePress(fader, x, handleY)
            mouseMove(fader, x, 0.4 * fader.height)
            mouseRelease(fader, x, 0.4 * fader.height)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            var last = lines[lines.length - 1]
            compare(last.indexOf("SETD^i.3.mix^"), 0)
            fuzzyCompare(channel.gain, fader.position, 1e-9)
            host.rig.echo(last)
            compare(host.rig.takeLines(), [])
            host.rig.mixerSays("SETD^i.3.mix^0.65")
            fuzzyCompare(fader.position, 0.65, 1e-9)
            compare(host.rig.takeLines(), [])
        }

        function test_pageButtonsOpenTheirPageForTheStripsChannel() {
            channels[1].setShowControls(true)
            verify(part(1, "processors").visible)
            verify(!part(1, "presetItem").visible)
            mouseClick(part(1, "inputBtn"))
            compare(appState.pageState, AppState.ChInput)
            compare(appState.selectedChannel, channels[1])
            // INPUT is down on every strip: another strip's INPUT goes back to the mixer page.
            channels[2].setShowControls(true)
            verify(!part(2, "inputBtn").buttonUp)
            mouseClick(part(2, "inputBtn"))
            compare(appState.pageState, AppState.Mixer)
            mouseClick(part(2, "eqBtn"))
            compare(appState.pageState, AppState.ChEQ)
            compare(appState.selectedChannel, channels[2])
            compare(appState.eqModel, channels[2].eqModel)
            mouseClick(part(1, "fxBtn"))
            compare(appState.pageState, AppState.ChFX)
            compare(appState.selectedChannel, channels[1])
            mouseClick(part(1, "fxBtn"))
            compare(appState.pageState, AppState.Mixer)
            mouseClick(part(1, "instNameBtn"))
            verify(!channels[1].showControls)
            verify(part(1, "presetItem").visible)
            channels[2].setShowControls(false)
        }

        function test_thePanButtonOpensAndLeavesThePanPage() {
            channels[0].pan = 0.3
            fuzzyCompare(part(0, "panBtn").val, 0.3, 1e-9)
            mouseClick(part(0, "panBtn"))
            compare(appState.pageState, AppState.ChPan)
            compare(appState.selectedChannel, channels[0])
            mouseClick(part(3, "panBtn"))
            compare(appState.pageState, AppState.Mixer)
            compare(appState.selectedChannel, null)
        }

        function test_namesWriteTheChannel() {
            var channel = channels[2]
            channel.userName = ""
            mixerModel.setEditMixer(true)
            host.rig.takeLines()
            var nameItem = part(2, "nameItem")
            var input = findChild(nameItem, "nameTxt")
            input.enabled = true
            mouseClick(input)
            keyClick(Qt.Key_V)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            compare(channel.userName, "vox")
            compare(host.rig.takeLines(), ["SETS^i.2.name^vox"])
            verify(strip(2).activeFocus)

            var typeInput = findChild(part(2, "typeTxt"), "nameTxt")
            typeInput.enabled = true
            mouseClick(typeInput)
            verify(!channel.selected)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(channel.typeName, "a")
            // Leaving the type name gives the channel its selection back.
            verify(channel.selected)
            compare(host.rig.takeLines(), [])
        }

        function test_editModeSelectsDeletesAndShowsTheTools() {
            mixerModel.setEditMixer(true)
            verify(!part(1, "panBtn").enabled)
            compare(part(1, "solobtn").opacity, 0.2)
            mousePress(strip(4), 40, 300)
            mouseRelease(strip(4), 40, 300)
            compare(appState.selectedChannel, channels[4])
            verify(channels[4].selected)
            compare(strip(4).color, QmlColors.gray45)
            compare(strip(4).border.color, QmlColors.gray100)
            verify(part(4, "deleteBtn").visible)
            verify(part(4, "selectStuff").visible)
            verify(!part(4, "faderRect").visible)
            verify(part(4, "micCombo").visible)
            verify(part(4, "auxCombo").visible)
            verify(!part(3, "deleteBtn").visible)
            var rows = mixerModel.rowCount()
            mouseClick(part(4, "deleteBtn"))
            compare(mixerModel.rowCount(), rows - 1)
            verify(mixerModel.channelAt(7) !== channels[4])
        }

        function test_aHoveredGapNarrowsTheStripsBesideIt() {
            var wide = strip(0).width
            fuzzyCompare(wide, 0.95 * channelList.itemWidth, 1e-6)
            channelList.hoverSlotIndex = 2
            fuzzyCompare(strip(1).width, 0.66 * channelList.itemWidth, 1e-6)
            fuzzyCompare(strip(2).width, 0.66 * channelList.itemWidth, 1e-6)
            fuzzyCompare(strip(3).width, wide, 1e-6)
            strip(0).hoverHighlight = true
            compare(strip(0).border.color, QmlColors.white)
            compare(strip(0).border.width, 6 * qResolution.visibleRatio)
        }

        function test_auxModesShowThePrePostSwitchOfTheChannel() {
            channels[0].auxSendPost = true
            mixerModel.setMode(MixerModel.ModeAux1)
            verify(part(0, "prepostswitch").visible)
            verify(!part(0, "processors").visible && !part(0, "presetItem").visible)
            verify(!part(0, "prepostswitch").checkedState)
            channels[0].auxSendPost = false
        }
    }
}
