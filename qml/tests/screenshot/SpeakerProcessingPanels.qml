import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/channelstrips"
import "qrc:///qml/panels"
import "../host"

// The loudspeaker channel strip beside the delay panel (mains pair selected) and beside the
// back-panel settings (a full-range loudspeaker, then a subwoofer), on the real loudspeaker
// system with offline loudspeakers. Rendered with OpenGL and saved as speaker-delay.png,
// speaker-backpanel.png and speaker-backpanel-sub.png in the folder OMBREL_SCREENSHOT_DIR
// names, for a reviewer to look at.
SpeakerHost {
    id: host

    width: 1366
    height: 800
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#0b1a27"
    }

    Item {
        id: stripColumn
        x: 1366 - width - 10
        y: 20
        width: 157
        height: 760
        SpeakersChannelStrip {
            id: strip
        }
    }

    Item {
        id: panelArea
        x: 20
        y: 20
        width: 1366 - 157 - 50
        height: 760

        DelayPanel {
            id: delayPanel
            visible: appState.pageState === AppState.GroupDelay
        }

        SpeakerBackPanelSetting {
            id: settingPanel
            visible: appState.pageState === AppState.SpeakerSetting
        }
    }

    TestCase {
        name: "SpeakerProcessingPanels"
        when: windowShown

        function place(model, group) {
            var placed = host.rig.placeInGroup(host.rig.addProduct(model), group)
            verify(placed !== null, model + " placed")
            return placed
        }

        function save(name) {
            waitForRendering(host, 2000)
            wait(200)
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name
            image.save(path)
            console.log("screenshot: " + path)
        }

        function test_renderThePanels() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            var left = place("TarnF1", QmlEnums.LeftMain)
            var right = place("TarnF1", QmlEnums.RightMain)
            var sub = place("TarnS1", QmlEnums.LeftSubs)
            appState.appMode = AppState.GoLiveMode

            speakersModel.selectedGroupType = QmlEnums.MainsLR
            mouseClick(strip.delayButton)
            compare(appState.pageState, AppState.GroupDelay)
            appState.delayModel.delay = 0.35
            appState.delayModel.bypassed = false
            save("speaker-delay.png")

            left.editableName = "Stage left"
            left.in1Meter = 0.55
            left.rcaMeter = 0.3
            left.ampOut = 0.6
            left.micLineInput1 = true
            left.tuning = true
            left.frontLedOn = true
            speakersModel.selectedSpeaker = left
            mouseClick(strip.settingButton)
            compare(appState.pageState, AppState.SpeakerSetting)
            save("speaker-backpanel.png")

            sub.editableName = "Sub left"
            sub.in1Meter = 0.4
            sub.in2Meter = 0.25
            sub.thruHighpass = true
            speakersModel.selectedSpeaker = sub
            compare(settingPanel.state, "SubSpeaker")
            save("speaker-backpanel-sub.png")
        }
    }
}
