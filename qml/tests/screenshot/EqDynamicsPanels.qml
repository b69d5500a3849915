import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// An input strip of a twenty-input mixer in its dynamics view with the equaliser page (a
// shaped curve, the de-esser on) and the compressor page, then an effects return's dynamics
// page, saved in the folder OMBREL_SCREENSHOT_DIR names for a reviewer to look at; the names
// end in "-software" when the software renderer drew them:
//   eq-panel.png           the input's EQ tab
//   compressor-panel.png   the input's DYNAMICS tab
//   return-dynamics.png    FX 2's DYNAMICS tab
ChannelStripHost {
    id: host
    width: 1500
    height: 900
    mixerType: "rivoc"

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Component {
        id: stripComponent
        ChannelDelegate { x: 20; y: 20 }
    }

    Loader {
        id: returnsLoader
        x: 20
        y: 20
        active: false
        sourceComponent: StripsOfType {
            height: 860
            spacing: 15
            channelType: ChannelInfo.FxRetunsChannel
            source: "qrc:///Components/FxReturnsDelegate.qml"
        }
    }

    TestCase {
        name: "EqDynamicsPanels"
        when: windowShown

        function save(name) {
            waitForRendering(host, 2000)
            var software = GraphicsInfo.api === GraphicsInfo.Software
            var path = screenshotDirectory + "/" + name + (software ? "-software" : "") + ".png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheInputsEqualiserAndDynamicsPages() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            mixerModel.isDisconnected = false
            var ch = mixerModel.channelAt(2)
            host.mixerChannel = ch
            ch.userName = "Lead vox"
            ch.resetEq()
            ch.setEqGain(0, 0.7)
            ch.setEqQ(0, 0.35)
            ch.setEqGain(2, 0.3)
            ch.setEqQ(2, 0.6)
            ch.setEqFreq(4, 0.2)
            ch.setEqFreq(5, 0.85)
            ch.setDSEnabled(true)
            ch.setDSFreq(0.45)
            ch.setDSThreshold(0.6)
            ch.setDSRatio(0.7)
            host.rig.echoSentLines()
            ch.setDynThreshold(0.55, true)
            ch.setDynRatio(0.3, true)
            ch.setDynSoftKnee(true, true)
            ch.setGateThreshold(0.15, true)
            ch.setDynGain(0.45, true)
            ch.setDynAttack(0.3, true)
            ch.setDynRelease(0.6, true)
            ch.dynModel.vuGateIn = 0.7
            ch.dynModel.vuCompOut = 0.55
            ch.dynModel.vuCompMeter = 0.3
            ch.channelView = ChannelInfo.DynamicView

            var strip = createTemporaryObject(stripComponent, host)
            var tabs = findChild(strip, "advancedTab")
            tabs.currentIndex = 0
            var eq = findChild(strip, "MixerPEQPanel")
            tryCompare(eq.peq, "width", 750 * scaleFactor)
            eq.peq.selectedBand = 2
            save("eq-panel")

            tabs.currentIndex = 1
            tryVerify(function () { return findChild(strip, "CompressorPanel") !== null })
            save("compressor-panel")
            strip.destroy()
            ch.channelView = ChannelInfo.NormalView
            wait(0)
        }

        function test_renderTheReturnDynamicsPage() {
            mixerModel.isDisconnected = false
            returnsLoader.active = true
            var returns = returnsLoader.item
            tryVerify(function () { return returns.count() === 4 })
            var fx = returns.model(1)
            fx.setDynThreshold(0.4, true)
            fx.setDynRatio(0.5, true)
            fx.setGateThreshold(0.1, true)
            fx.dynModel.vuGateIn = 0.5
            fx.dynModel.vuCompOut = 0.4
            fx.dynModel.vuCompMeter = 0.2
            fx.channelView = ChannelInfo.DynamicView
            var strip = returns.strip(1)
            findChild(strip, "fxTabs").currentIndex = 1
            tryVerify(function () { return findChild(strip, "GlobalFxDynamics").visible })
            save("return-dynamics")
        }
    }
}
