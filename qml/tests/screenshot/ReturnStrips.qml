import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "../host"

// The line-in strip and the four effects-return strips of the real mixer model in their
// views, rendered with OpenGL and saved in the folder OMBREL_SCREENSHOT_DIR names, for a
// reviewer to look at:
//   return-strips.png         line in; FX 1 normal, FX 2 expanded, FX 3 dynamics, FX 4 normal
//   return-strips-aux.png     aux-send mode, line in expanded, FX 1's action popup open
//   return-strips-presets.png FX 3's channel preset popup open
MixerHost {
    id: host
    width: 2000
    height: 860
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Row {
        x: 20
        y: 20
        spacing: 15

        StripsOfType {
            id: lineIn
            height: 800
            channelType: ChannelInfo.LineInput
            source: "qrc:///Components/LineInDelegate.qml"
        }
        StripsOfType {
            id: returns
            height: 800
            spacing: 15
            channelType: ChannelInfo.FxRetunsChannel
            source: "qrc:///Components/FxReturnsDelegate.qml"
        }
    }

    TestCase {
        name: "ReturnStrips"
        when: windowShown

        function save(name) {
            waitForRendering(host, 2000)
            var path = screenshotDirectory + "/" + name
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheReturnAndLineInStrips() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            mixerModel.isDisconnected = false
            host.rig.mixerSays("SETD^f.1.fxtype^1")
            host.rig.mixerSays("SETD^f.2.fxtype^2")
            host.rig.mixerSays("SETD^f.3.fxtype^3")
            host.rig.mixerSays("PRESETLIST^fxdel^f:PA Default^f:Slap Back^f:Quarter Note^u:Long Tail")
            host.rig.mixerSays("PRESETLIST^ch^f:Vocal Hall^f:Drum Room^u:My Return")
            var levels = [[0.7, 0.65, 0.5, 0.45], [0.3, 0.35, 0.2, 0.1], [0.8, 0.75, 0.6, 0.5]]
            for (var n = 0; n < 4; ++n) {
                var model = returns.model(n)
                model.gain = levels[0][n]
                model.vuPostFaderL = levels[1][n]
                model.vuPostFaderR = levels[1][n] * 0.9
            }
            returns.model(0).userName = "Vocal verb"
            returns.model(0).mute = true
            returns.model(1).userName = "Slap"
            returns.model(1).channelView = ChannelInfo.ExpandedView
            returns.model(1).fxReturnsPreset.loadPreset("Slap Back")
            returns.model(2).channelView = ChannelInfo.DynamicView
            returns.model(3).solo = true
            lineIn.model(0).userName = "Playback"
            lineIn.model(0).gain = 0.6
            lineIn.model(0).pan = 0.7
            lineIn.model(0).vuPostFaderL = 0.4
            lineIn.model(0).vuPostFaderR = 0.45
            // The headers fade in over a second.
            wait(1200)
            save("return-strips.png")

            mixerModel.auxSendMode = true
            mixerModel.selectedAuxIndex = 0
            returns.model(0).auxSendGain = 0.3
            lineIn.model(0).auxSendGain = 0.5
            lineIn.model(0).channelView = ChannelInfo.ExpandedView
            var first = returns.strip(0)
            findChild(first, "fxStripInfo").editButton.clicked()
            tryCompare(findChild(first, "fxActionPopup"), "opened", true)
            wait(1200)
            save("return-strips-aux.png")
            findChild(first, "fxActionPopup").close()
            mixerModel.auxSendMode = false

            var dynamics = returns.strip(2)
            mouseClick(findChild(dynamics, "fxChannelPresetControl"))
            tryCompare(findChild(dynamics, "fxChannelPresetPopup"), "opened", true)
            save("return-strips-presets.png")
        }
    }
}
