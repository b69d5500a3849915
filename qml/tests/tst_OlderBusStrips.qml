import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "host"

// The aux master pair, the group strip and the loudspeaker master strip of the older console:
// the aux masters come from the real mixer model, their faders and solo buttons act on them
// (and follow them without sending anything back); the group strip acts on its group model;
// the page buttons open their page for the strip.
OlderStripHost {
    id: host

    // One strip's width in the aux pair, a name of the screen that places the pair.
    property real channelWidth: 150

    Component {
        id: pairComponent
        AuxChannelPair { x: 10; y: 10; width: 420; height: 720; channelStart: 2 }
    }
    Component {
        id: groupComponent
        Item {
            x: 10; y: 10; width: 150; height: 720
            property alias strip: strip
            property alias model: groupModel
            GroupsModel { id: groupModel }
            GroupChannel { id: strip; channel: 3; grpModel: groupModel }
        }
    }
    Component {
        id: speakerComponent
        Item {
            x: 10; y: 10; width: 150; height: 720
            property alias strip: strip
            SpeakerMaster { id: strip }
        }
    }

    TestCase {
        name: "OlderBusStrips"
        when: windowShown

        function init() {
            appState.inMixerMode = true
            mixerModel.setMode(MixerModel.ModeMainLR)
            appState.setPageState(AppState.Mixer)
            appState.selectedChannel = null
            host.rig.takeLines()
        }

        function dragFader(control, toFraction) {
            var fader = findChild(control, "fader")
            var grip = fader.handle.mapToItem(fader, fader.handle.width / 2, fader.handle.height / 2)
            var x = grip.x
            var handleY = grip.y
            mousePress(fader, x, handleY)
            mouseMove(fader, x, toFraction * fader.height)
            mouseRelease(fader, x, toFraction * fader.height)
            return fader
        }

        function test_thePairShowsTheMixersAuxMasters() {
            var pair = createTemporaryObject(pairComponent, host)
            var a1 = findChild(pair, "a1")
            var a2 = findChild(pair, "a2")
            compare(a1.model, mixerModel.auxMaster(2))
            compare(a2.model, mixerModel.auxMaster(3))
            compare(findChild(a1, "headerTxt").text, "AUX MASTER 2")
            compare(findChild(a2, "headerTxt").text, "AUX MASTER 3")
            compare(a2.x + a2.width, pair.width)
            var link = findChild(pair, "linkBtn")
            mouseClick(link)
            verify(!link.buttonUp)
            compare(host.rig.takeLines(), [])
        }

        function test_theAuxFaderAndSoloActOnTheAuxMaster() {
            var pair = createTemporaryObject(pairComponent, host)
            var strip = findChild(pair, "a1")
            var aux = strip.model
            aux.setGain(0.1, true)
            aux.setSolo(false, true)
            host.rig.takeLines()
            var fader = dragFader(findChild(strip, "fadermeter"), 0.3)
            var lines = host.rig.takeLines()
            verify(lines.length > 0)
            var last = lines[lines.length - 1]
            compare(last.indexOf("SETD^a.2.mix^"), 0)
            fuzzyCompare(Number(last.split("^")[2]), fader.position, 1e-5)
            // The aux master stores the level when the mixer reports it back.
            aux.setGain(Number(last.split("^")[2]), true)
            fuzzyCompare(fader.position, aux.gain, 1e-9)
            compare(host.rig.takeLines(), [])
            mouseClick(findChild(strip, "solobtn"))
            verify(aux.solo)
            compare(host.rig.takeLines(), ["SETD^a.2.solo^1"])
            // The mixer's report moves the strip and sends nothing back.
            aux.setGain(0.8, true)
            aux.setSolo(false, true)
            fuzzyCompare(fader.position, 0.8, 1e-9)
            verify(findChild(strip, "solobtn").buttonUp)
            compare(host.rig.takeLines(), [])
        }

        function test_auxPageButtons() {
            var pair = createTemporaryObject(pairComponent, host)
            var strip = findChild(pair, "a2")
            mouseClick(findChild(strip, "eqBtn"))
            compare(appState.pageState, AppState.ChEQ)
            compare(appState.selectedChannel, strip.model)
            compare(appState.eqModel, strip.model.eqModel)
            mouseClick(findChild(strip, "eqBtn"))
            compare(appState.pageState, AppState.Mixer)
            mouseClick(findChild(strip, "fxBtn"))
            compare(appState.pageState, AppState.ChFX)
            verify(!findChild(findChild(pair, "a1"), "fxBtn").buttonUp)
            mouseClick(findChild(strip, "rembaBtn"))
            compare(appState.pageState, AppState.ChREMBA)
            // In an aux mode the page changes but the selection stays.
            appState.selectedChannel = null
            appState.setPageState(AppState.Mixer)
            mixerModel.setMode(MixerModel.ModeAux1)
            mouseClick(findChild(strip, "fxBtn"))
            compare(appState.pageState, AppState.ChFX)
            compare(appState.selectedChannel, null)
        }

        function test_auxNameEditWritesTheAuxMaster() {
            var pair = createTemporaryObject(pairComponent, host)
            var strip = findChild(pair, "a1")
            strip.model.userName = ""
            host.rig.takeLines()
            var input = findChild(findChild(strip, "nameItem"), "nameTxt")
            input.enabled = true
            mouseClick(input)
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_Return)
            compare(strip.model.userName, "m")
            compare(host.rig.takeLines(), ["SETS^a.2.name^m"])
        }

        function test_theGroupStripActsOnItsGroup() {
            var holder = createTemporaryObject(groupComponent, host)
            var strip = holder.strip
            var group = holder.model
            compare(findChild(strip, "headerTxt").text, "GROUP 3")
            group.pan = 0.8
            fuzzyCompare(findChild(strip, "panBtn").val, 0.8, 1e-9)
            var fader = dragFader(findChild(strip, "fadermeter"), 0.25)
            verify(fader.position > 0)
            fuzzyCompare(group.gain, fader.position, 1e-9)
            mouseClick(findChild(strip, "solobtn"))
            verify(group.solo)
            group.solo = false
            verify(findChild(strip, "solobtn").buttonUp)
            mouseClick(findChild(strip, "panBtn"))
            compare(appState.pageState, AppState.ChPan)
            compare(appState.selectedChannel, group)
            mouseClick(findChild(strip, "panBtn"))
            compare(appState.pageState, AppState.Mixer)
        }

        function test_theGroupStripWithoutAModel() {
            var holder = createTemporaryObject(groupComponent, host)
            var strip = holder.strip
            strip.grpModel = null
            fuzzyCompare(findChild(strip, "panBtn").val, 0.5, 1e-9)
            compare(findChild(findChild(strip, "nameItem"), "idText").text, "NAME")
            appState.selectedChannel = mixerModel.channelAt(0)
            mouseClick(findChild(strip, "fxBtn"))
            compare(appState.pageState, AppState.ChFX)
            compare(appState.selectedChannel, null)
        }

        function test_theLoudspeakerMasterCaptionAndDimming_data() {
            return [
                { tag: "system", type: QmlEnums.System, text: "SYSTEM" },
                { tag: "mains", type: QmlEnums.Mains, text: "MAINS" },
                { tag: "subs", type: QmlEnums.Subs, text: "SUBS" },
                { tag: "none", type: QmlEnums.NoChType, text: "" }
            ]
        }

        function test_theLoudspeakerMasterCaptionAndDimming(data) {
            var strip = createTemporaryObject(speakerComponent, host).strip
            strip.type = data.type
            compare(findChild(strip, "typeTxt").text, data.text)
            compare(findChild(strip, "lowerPanel").opacity, 0.2)
            compare(findChild(findChild(strip, "presetPane"), "label").text, "PRESET")
            verify(findChild(strip, "presetItem").visible)
            strip.enabled = true
            compare(findChild(strip, "lowerPanel").opacity, 1)
            strip.showControls = true
            verify(!findChild(strip, "presetItem").visible)
        }
    }
}
