import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// Input strips of the real mixer model in their views, rendered with OpenGL and saved in the
// folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at:
//   input-strips.png         empty slot, normal, expanded and dynamics views
//   input-strips-aux.png     aux-send mode with the channel action popup open
//   input-strips-presets.png the dynamics view with the channel preset popup open
ChannelStripHost {
    id: host
    width: 1800
    height: 860
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    // The first four rows of the mixer model, each strip in its row's context.
    Row {
        id: strips
        x: 20
        y: 20
        height: 800
        spacing: 20
        Repeater {
            model: mixerModel
            Loader {
                active: index < 4
                height: strips.height
                sourceComponent: Component {
                    ChannelDelegate {
                        objectName: "strip" + index
                    }
                }
            }
        }
    }

    TestCase {
        name: "InputStrips"
        when: windowShown

        function save(name) {
            waitForRendering(host, 2000)
            var path = screenshotDirectory + "/" + name
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheInputStrips() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            onBoardingWizard.shownSteps = ["OB_EQ", "OB_DYN", "OB_FX", "OB_CHANNEL_STRIP"]
            // Kick drum, snare and a male voice; the first slot stays empty.
            var instruments = [[10, 1], [11, 1], [1, 4]]
            for (var i = 0; i < instruments.length; ++i)
                mixerModel.addInstrumentAtChannelSlot(i + 1, instruments[i][0], instruments[i][1])
            var views = [ChannelInfo.EmptyView, ChannelInfo.NormalView, ChannelInfo.ExpandedView,
                         ChannelInfo.DynamicView]
            for (i = 0; i < views.length; ++i)
                mixerModel.channelAt(i).channelView = views[i]
            mixerModel.channelAt(1).userName = "Kick"
            mixerModel.channelAt(1).gain = 0.7
            mixerModel.channelAt(1).mute = true
            mixerModel.channelAt(2).userName = "Snare top"
            mixerModel.channelAt(2).phantom = true
            mixerModel.channelAt(2).gain = 0.55
            mixerModel.channelAt(3).userName = "Lead"
            mixerModel.channelAt(3).gain = 0.8
            // The headers fade in over a second.
            wait(1200)
            save("input-strips.png")

            // The mixer screen switches aux-send mode on and then selects an aux.
            mixerModel.auxSendMode = true
            mixerModel.selectedAuxIndex = 0
            mixerModel.channelAt(1).auxSendGain = 0.4
            var normal = findChild(host, "strip1")
            normal.cInfo.editButton.clicked()
            tryCompare(normal.channelActionPopup, "opened", true)
            save("input-strips-aux.png")
            normal.channelActionPopup.close()
            mixerModel.auxSendMode = false

            mixerModel.onPresetNameList("ch", ["f:Kick Drum", "f:Male Vocal 1", "u:Mine"])
            var dynamics = findChild(host, "strip3")
            mouseClick(findChild(dynamics, "presetControl"))
            tryCompare(findChild(dynamics, "channelPresetsPopup"), "opened", true)
            save("input-strips-presets.png")
        }
    }
}
