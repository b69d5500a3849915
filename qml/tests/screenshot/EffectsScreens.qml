import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// An input strip's effects page with each global panel, and the four effects returns' settings
// pages, over the real mixer model, saved in the folder OMBREL_SCREENSHOT_DIR names for a
// reviewer to look at. Rendered with OpenGL, or with the software renderer when
// QT_QUICK_BACKEND=software, whose pictures end in "-software":
//   effects-tab-reverb.png, effects-tab-delay.png, effects-tab-chorus.png, effects-tab-room.png
//   effects-tab-presets.png   the delay slot's preset popup open
//   effects-returns.png       the reverb and delay returns' settings pages
//   effects-returns-2.png     the chorus and room returns' settings pages
ChannelStripHost {
    id: host
    width: 2600
    height: 1000
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    // The part of the host the effects page's pictures show.
    Item {
        id: frame
        width: 1300
        height: 1000
    }

    Component {
        id: stripComponent
        ChannelDelegate {
            x: 20
            y: 20
            height: 860
        }
    }

    Component {
        id: returnsComponent
        StripsOfType {
            x: 20
            y: 20
            height: 860
            spacing: 15
            channelType: ChannelInfo.FxRetunsChannel
            source: "qrc:///Components/FxReturnsDelegate.qml"
        }
    }

    TestCase {
        name: "EffectsScreens"
        when: windowShown

        readonly property string suffix: GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""

        // The picture of item (the whole host by default).
        function save(name, item) {
            waitForRendering(host, 2000)
            var path = screenshotDirectory + "/" + name + suffix + ".png"
            grabImage(item || host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheEffectsScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            onBoardingWizard.shownSteps = ["OB_EQ", "OB_DYN", "OB_FX", "OB_CHANNEL_STRIP"]
            mixerModel.isDisconnected = false
            var lines = ["SETD^f.0.fxtype^0", "SETD^f.1.fxtype^1", "SETD^f.2.fxtype^2", "SETD^f.3.fxtype^3",
                         "SETD^f.0.par1^0.5", "SETD^f.0.par2^0.35", "SETD^f.0.par3^0.6", "SETD^f.0.par4^0.75",
                         "SETD^f.0.par5^0.25", "SETD^f.1.par1^0.4", "SETD^f.1.par2^0.375", "SETD^f.1.par3^0.45",
                         "SETD^f.1.par4^0.8", "SETD^f.1.bpm^120", "SETD^f.2.par1^0.3", "SETD^f.2.par2^0.7",
                         "SETD^f.2.par3^0.65", "SETD^f.3.par1^0.35", "SETD^f.3.par2^0.5", "SETD^f.3.par3^0.4",
                         "SETD^f.3.par4^0.9", "SETD^f.3.par5^0.1",
                         "PRESETLIST^fxdel^f:PA Default^f:Slap Back^f:Quarter Note^u:Long Tail"]
            for (var i = 0; i < lines.length; ++i)
                host.rig.mixerSays(lines[i])
            host.mixerChannel = mixerModel.channelAt(1)
            host.mixerChannel.userName = "Kick"
            host.mixerChannel.fxReverb = 0.6
            host.mixerChannel.fxDelay = 0.3
            host.mixerChannel.fxChorus = 0.2
            host.mixerChannel.fxRoom = 0.8
            host.mixerChannel.fxChorusMute = true
            host.mixerChannel.channelView = ChannelInfo.DynamicView
            var strip = createTemporaryObject(stripComponent, host)
            findChild(strip, "advancedTab").currentIndex = 2
            tryVerify(function() { return findChild(strip, "MixerFxPanel") !== null }, 3000)
            var tab = findChild(strip, "MixerFxPanel")
            var names = ["reverb", "delay", "chorus", "room"]
            for (var n = 0; n < 4; ++n) {
                mouseClick(tab.tiles[n].button)
                wait(1200)
                save("effects-tab-" + names[n], frame)
            }
            mouseClick(tab.tiles[1].button)
            var control = findChild(tab, "fxPresetControl")
            mouseClick(control.button)
            tryCompare(control.presetsPopup, "opened", true)
            save("effects-tab-presets", frame)
            control.presetsPopup.close()
            strip.destroy()
            wait(50)

            // Two returns at a time in their dynamics view, on their settings pages.
            var returns = createTemporaryObject(returnsComponent, host)
            for (n = 0; n < 2; ++n)
                returns.model(n).channelView = ChannelInfo.DynamicView
            wait(1200)
            save("effects-returns")
            for (n = 0; n < 4; ++n)
                returns.model(n).channelView = n < 2 ? ChannelInfo.NormalView : ChannelInfo.DynamicView
            wait(1200)
            save("effects-returns-2")
        }
    }
}
