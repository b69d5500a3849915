import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "../host"

// The older mixer panels on the real mixer model, for a reviewer to look at, saved in the
// folder OMBREL_SCREENSHOT_DIR names (with "-software" for the software renderer):
//   older-panels-channel.png  input, dynamics, pan and effects panels on a selected channel
//   older-panels-mixer.png    feedback suppression (greyed), instrument picker with its menu
//                             open and the main master's place
//   older-panels-strips.png   the channel list, the group strips and the aux pairs
//   older-panels-device.png   the device panel of a twelve-input mixer, input 6 and aux 2
//                             selected
OlderMixerPanelsHost {
    id: host

    linked: false
    width: 2580
    height: 980
    scaleFactor: 1
    fontFactor: 1
    property real channelWidth: 150
    property int page: 0
    readonly property string suffix: GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Item {
        anchors.fill: parent
        visible: host.page === 0
        Item { x: 10; y: 10; width: 260; height: 900; InputPanel {} }
        Item { x: 290; y: 10; width: 900; height: 640; DynamicsPanel { isShown: true } }
        Item { x: 290; y: 700; width: 900; height: 200; PanPanel { anchors.fill: parent } }
        Item { x: 1210; y: 10; width: 650; height: 900; FXPanel { id: fxPanel } }
    }

    Item {
        anchors.fill: parent
        visible: host.page === 1
        Item { x: 10; y: 10; width: 900; height: 700; REMBAPanel { anchors.fill: parent } }
        Item { id: pickerArea; x: 940; y: 10; width: 320; height: 950; InstrumentPane { id: instruments } }
        Item { x: 1660; y: 10; width: 200; height: 950; MainChannelMaster {} }
    }

    Item {
        anchors.fill: parent
        visible: host.page === 2
        Item { x: 10; y: 10; width: 1860; height: 470; MixerChannels {} }
        Item { x: 10; y: 490; width: 900; height: 480; GroupsPanel {} }
        Item { x: 930; y: 490; width: 1240; height: 480; AuxesPanel {} }
    }

    Item {
        anchors.fill: parent
        visible: host.page === 3
        Item { x: 10; y: 10; width: 1600; height: 960; MixerDevicePanel { id: devicePanel } }
    }

    TestCase {
        name: "OlderMixerPanels"
        when: windowShown

        function save(name) {
            wait(600) // animations settle
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name + host.suffix + ".png"
            image.save(path)
            console.log("screenshot written to " + path)
        }

        function test_renderThePanels() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            verify(host.rig.waitForConnection(5000))
            appState.inMixerMode = true
            var channel = mixerModel.channelAt(1)
            channel.inputGain = 0.6
            channel.phantom = true
            channel.pan = 0.3
            channel.fxReverb = 0.7
            channel.fxDelay = 0.4
            channel.fxChorusMute = true
            channel.dynModel.threshold = 0.4
            channel.dynModel.normRatio = 0.3
            channel.dynModel.attack = 0.2
            channel.dynModel.release = 0.5
            channel.dynModel.gateLvl = 0.3
            channel.dynModel.gain = 0.45
            channel.dynModel.vuGateIn = 0.7
            channel.dynModel.vuCompOut = 0.55
            channel.dynModel.vuCompMeter = 0.3
            channel.vuPre = 0.65
            appState.selectedChannel = channel
            fxPanel.selGlobal = 1
            host.page = 0
            save("older-panels-channel")

            mixerModel.rembaBypass = true
            host.page = 1
            // The menu fills itself only while it can be seen.
            instruments.setInst(7)
            save("older-panels-mixer")

            for (var i = 0; i < 3; ++i)
                mixerModel.channelAt(i).isVisible = true
            host.page = 2
            save("older-panels-strips")

            devicePanel.selectedInput = 5
            devicePanel.selectedOutput = 3
            host.page = 3
            save("older-panels-device")
        }
    }
}
