import QtQuick 2.8
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// The master panel, the device view and mini mode on the real models of a twenty-input,
// eight-aux mixer: the master panel in MIX and in AUX mode, the device view with one input's
// details open, mini mode with a group, a pair, inputs, the line input, the player and the
// effects returns, and the device view's banner of a device found while discovery runs.
// Saved as master-panel-mix.png, master-panel-aux.png, device-view.png, mini-mode.png and
// discovery-banner.png in the folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at.
MasterSectionHost {
    id: host

    mixerType: "rivoc"
    width: 1480
    height: 980
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Item {
        id: stage
        anchors.fill: parent
        anchors.rightMargin: panel.width + 10
        anchors.topMargin: 10

        DeviceView {
            id: deviceView
            visible: false
        }

        MiniModeView {
            id: miniMode
            visible: false
        }
    }

    MasterPanel {
        id: panel
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        expanded: true
    }

    TestCase {
        name: "MasterSection"
        when: windowShown

        function save(name) {
            wait(700) // fades and widths settle
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name
            image.save(path)
            console.log("screenshot written to " + path)
        }

        function test_renderTheScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            appState.inMixerMode = true
            mixerModel.isDisconnected = false
            // Instruments of four types on the first twelve inputs, as the cluster places them.
            var types = [4, 3, 2, 1]
            for (var i = 0; i < 12; ++i) {
                instrumentCluster.selectedInstrumentType = types[i % types.length]
                var offered = instrumentCluster.instruments
                var entry = offered[Math.floor(i / types.length) % offered.length]
                mixerModel.addInstrumentAtChannelSlot(i, entry.instrument, entry.instrumentType)
                host.rig.mixerSays("SETD^i." + i + ".mix^" + (0.3 + 0.05 * (i % 10)))
                mixerModel.channelAt(i).vuPostFader = 0.2 + 0.06 * (i % 10)
            }
            for (i = 0; i < 3; ++i)
                mixerModel.channelAt(i).selectedforGrouping = true
            verify(mixerModel.group() !== null)
            verify(mixerModel.pair(4, 5) !== null)
            mixerModel.channelAt(6).userName = "Lead vocal"
            host.rig.mixerSays("MSG^[IONEXA].8:VOMO_DI17")
            mixerModel.masterChModel.setGain(0.72, true)
            mixerModel.masterChModel.vuPostFaderL = 0.66
            mixerModel.masterChModel.vuPostFaderR = 0.58
            host.rig.mixerSays("SETD^a.2.mix^0.55")
            host.rig.mixerSays("SETD^a.2.solo^1")
            var aux = masterAux.auxChannelAt(2)
            aux.vuPostFader = 0.5
            aux.connectedSpeakerName = "Monitor 1"
            aux.connectedSpeakerImage = "qrc:///Icons/Icons/Icon_TarnF1-Active.png"
            aux.speakerConnected = true

            save("master-panel-mix.png")

            mouseClick(findChild(panel, "auxButton"))
            mouseClick(findChild(panel, "downArrBtn"))
            mouseClick(findChild(panel, "downArrBtn"))
            save("master-panel-aux.png")
            mouseClick(findChild(panel, "mixButton"))

            deviceView.visible = true
            mouseClick(findChild(findChild(deviceView, "input6"), "inputIcon"))
            save("device-view.png")

            host.onBoardingWizard.shownSteps = ["OB_IONEXA"]
            host.appSettings.ssid = "Stage"
            host.topMenubar.showIoNexaPopup = false
            mixerModel.inDeviceView = true
            mouseClick(findChild(deviceView, "checkConnectionsArea"))
            host.rig.mixerSays("MSG^[IONEXA].9:Varet23")
            mouseClick(findChild(findChild(deviceView, "auxOut2"), "outputIcon"))
            save("discovery-banner.png")
            host.ioNexaDiscoveryThread.startDiscovery = false

            deviceView.visible = false
            miniMode.visible = true
            save("mini-mode.png")
        }
    }
}
