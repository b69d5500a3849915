import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "../host"

// The equaliser panel of a placed loudspeaker with three bands in use and the second selected,
// rendered with OpenGL and saved as equaliser-panel.png in the folder OMBREL_SCREENSHOT_DIR
// names, for a reviewer to look at.
SpeakerHost {
    id: host
    width: 1100
    height: 800
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    PEQPanel {
        id: panel
        x: 20
        width: 1060
        height: 780
    }

    TestCase {
        name: "EqualiserPanelScreenshot"
        when: windowShown

        function test_renderTheEqualiserPanel() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            var speaker = host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            speakersModel.selectedSpeaker = speaker
            appState.setPageState(AppState.GroupEQ)
            var eq = appState.eqModel
            verify(eq !== null)
            eq.isBypassed = false
            // Positions on the model's axes: gain -24..24 dB, frequency 20 Hz..20 kHz.
            var bands = [[0, 0.3, 0.625, 0.3], [1, 0.566323334, 0.4167, 0.6], [2, 0.86, 0.5625, 0.2]]
            for (var i = 0; i < bands.length; ++i) {
                var b = bands[i][0]
                eq.selectedBand = b
                eq.setBandFreq(b, bands[i][1])
                eq.setBandGain(b, bands[i][2])
                eq.setBandQ(b, bands[i][3])
            }
            eq.setBandFilterType(2, 0.2)
            eq.selectedBand = -1
            eq.selectedBand = 1
            compare(findChild(panel, "eqtypecb").currentIndex, 0)
            waitForRendering(host, 2000)
            var path = screenshotDirectory + "/equaliser-panel.png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }
    }
}
