import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:///qml/panels"
import "qrc:///Components"
import "../host"

// The older equaliser pages on the real mixer model connected to the fake mixer: the graphic
// equaliser page with a drawn curve (and bypassed), a channel's graphic equaliser page opened,
// and an effects return's equaliser page on a band, on the de-esser, and with its preset list
// and save window. Saved as older-eq-*.png (with "-software" for the software renderer) in the
// folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at.
OlderEqualiserPanelsHost {
    id: host

    width: 1900
    height: 940
    scaleFactor: 1
    fontFactor: 1
    readonly property string suffix: GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    GEQPanel {
        id: geqPanel
        x: 0
        y: 0
        width: 900
        height: 560
        geqModel: host.geqModel
    }

    Item {
        id: channelPage
        x: 0
        y: 570
        width: 900
        height: 360
        MixerGEQPanel {
            id: channelGeq
        }
    }

    GlobalFxPEQ {
        id: returnPage
        x: 910
        y: 0
        width: 980
        height: 860
    }

    TestCase {
        name: "OlderEqualiserPanels"
        when: windowShown

        function save(item, name) {
            wait(600) // animations settle
            var image = grabImage(item)
            var path = screenshotDirectory + "/" + name + host.suffix + ".png"
            image.save(path)
            console.log("screenshot written to " + path)
        }

        function test_renderThePages() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            verify(host.rig.waitForConnection(5000))

            // A drawn curve on "MY BAND": a bass lift, a mid dip and a bar beyond the scale.
            geqPanel.presetOn = 1
            for (var i = 0; i < 31; ++i)
                host.geqModel.setGainAtBar(i, 0.8 * Math.cos(i / 30 * 2 * Math.PI) - 0.1)
            host.geqModel.setGainAtBar(28, 1.6)
            host.geqModel.doDraw = true
            save(geqPanel, "older-eq-graphic")
            host.geqModel.isBypassed = true
            save(geqPanel, "older-eq-graphic-bypassed")
            host.geqModel.isBypassed = false

            // The channel's page opened, with a few bands moved.
            channelGeq.expanded = true
            host.mixerChModel.setEqBypass(true)
            var graph = findChild(channelGeq, "geqGraph")
            graph.height = 250
            for (i = 0; i < 31; ++i)
                graph.setValue(i, 0.5 + 0.4 * Math.sin(i / 5))
            save(channelPage, "older-eq-channel")

            // The effects return on band 2 with moved values, then on the de-esser.
            // The return's bands in their usual places first; the return stores what comes
            // back through the link.
            var ch = host.mixerChannel
            ch.resetEq()
            tryVerify(function () { return Math.abs(ch.eqFreq(3) - 0.8871249639956648) < 1e-6 }, 5000)
            ch.setEqGain(1, 0.8)
            ch.setEqFreq(1, 0.45)
            ch.setEqQ(1, 0.3)
            ch.setEqGain(2, 0.3)
            ch.setEqFreq(2, 0.7)
            tryVerify(function () { return Math.abs(ch.eqFreq(2) - 0.7) < 1e-9 }, 5000)
            mouseClick(findChild(returnPage, "twoButton"))
            save(returnPage, "older-eq-return")
            ch.setDSEnabled(true)
            ch.setDSFreq(0.4)
            ch.setDSThreshold(0.6)
            ch.setDSRatio(0.5)
            save(returnPage, "older-eq-return-deesser")

            // The preset list and the save window.
            host.rig.mixerSays("PRESETLIST^eqch^f:Bright^f:Warm^u:Vocal Hall")
            findChild(returnPage, "loadPresetBtn").clicked()
            var list = findChild(returnPage, "presetListView")
            tryVerify(function () { return list.count === 3 }, 5000)
            save(host, "older-eq-return-presets")
            findChild(returnPage, "eqPresetPopup").close()
            findChild(returnPage, "savePresetBtn").clicked()
            findChild(returnPage, "presetSaveWindow").presetTextField.text = "Vocal Hall"
            save(host, "older-eq-return-save")
            findChild(returnPage, "presetSaveWindow").close()
        }
    }
}
