import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "qrc:///qml/controls"
import "../host"

// The older console's strips side by side on the real mixer model: master (flyout open),
// two input strips (preset pane and processing buttons), an aux master pair, a group strip, the
// loudspeaker master and the instrument strip; then the console in group set-up, and with the
// master's mode menu open and a strip selected in edit mode. Saved as older-strips*.png (with
// "-software" for the software renderer) in the folder OMBREL_SCREENSHOT_DIR names, for a
// reviewer to look at.
OlderStripHost {
    id: host

    width: 1880
    height: 940
    scaleFactor: 1
    fontFactor: 1

    scrollView: channelList
    property real channelWidth: 150
    // What the instrument strip's host screen gives it.
    property var devModel: null
    property real buttonHt: 30
    property bool isMon: true
    property bool showControls: false
    property real fs1: 10
    property real fs2: 12
    readonly property string suffix: GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Item {
        id: ostrelRect
        y: 20 + 0.45 * 860
    }

    ChannelMaster {
        id: master
        x: 250
        y: 40
        width: 180
        height: 860
        model: mixerModel
    }

    ListView {
        id: channelList

        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1

        x: 450
        y: 40
        width: 340
        height: 877
        orientation: ListView.Horizontal
        spacing: 10
        interactive: false
        delegate: Rectangle {
            objectName: "qmlMixerChannelRectangle"
            color: "transparent"
            width: 170
            height: 0.98 * channelList.height
            MixerChannel {
                model: modelData
                listvw: channelList
            }
        }
    }

    AuxChannelPair {
        x: 800
        y: 40
        width: 380
        height: 860
        channelStart: 0
    }

    GroupChannel {
        x: 1190
        y: 40
        width: 160
        height: 860
        channel: 1
        grpModel: groupModel
    }

    GroupsModel { id: groupModel }

    SpeakerMaster {
        x: 1360
        y: 40
        width: 160
        height: 860
        type: QmlEnums.Mains
        enabled: true
    }

    InstrumentChannel {
        x: 1530
        y: 40
        width: 160
        height: 860
        enabled: true
        configure: false
    }

    Repeater {
        model: [
            { x: 250, text: "master" }, { x: 450, text: "input strips" }, { x: 800, text: "aux master pair" },
            { x: 1190, text: "group" }, { x: 1360, text: "loudspeaker master" }, { x: 1530, text: "instrument" }
        ]
        Text {
            x: modelData.x
            y: 12
            text: modelData.text
            color: "white"
            font.pixelSize: 14
        }
    }

    TestCase {
        name: "OlderStrips"
        when: windowShown

        function save(name) {
            wait(600) // animations settle
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name + host.suffix + ".png"
            image.save(path)
            console.log("screenshot written to " + path)
        }

        function test_renderTheStrips() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            appState.inMixerMode = true
            mixerModel.setEditMixer(false)
            var first = mixerModel.channelAt(0)
            var second = mixerModel.channelAt(1)
            first.isVisible = true
            second.isVisible = true
            first.userName = "Lead vox"
            second.userName = "Kick"
            first.gain = 0.7
            first.vuPostFader = 0.55
            first.pan = 0.35
            second.gain = 0.5
            second.vuPostFader = 0.4
            second.setShowControls(true)
            second.dynModel.gated = true
            second.dynModel.vuCompMeter = 0.4
            channelList.model = [first, second]
            var aux = mixerModel.auxMaster(0)
            aux.userName = "Wedges"
            // As the mixer reports it.
            aux.setGain(0.6, true)
            mixerModel.auxMaster(1).userName = "Drums"
            groupModel.userName = "Choir"
            groupModel.gain = 0.65
            groupModel.pan = 0.7
            mixerModel.masterChModel.gain = 0.75
            master.showFlyout = true
            tryVerify(function() { return channelList.count === 2 })
            save("older-strips")

            master.showFlyout = false
            mixerModel.setMode(MixerModel.ModeGroupSetup)
            first.setGroup(2)
            first.setMuteGroup(0, true)
            first.setMuteGroup(4, true)
            save("older-strips-group-setup")

            mixerModel.setMode(MixerModel.ModeMainLR)
            mixerModel.setEditMixer(true)
            appState.setSelectedMixerChannel(second)
            master.showMenu = true
            save("older-strips-edit")
        }
    }
}
