import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:///Components"
import "qrc:///Popups"
import "../host"

// The preset menu, the preset save window, the pair strip's action menu and the preset
// selection column of an expanded strip, opened side by side on the real mixer model.
// Rendered with OpenGL and saved as preset-popups.png in the folder OMBREL_SCREENSHOT_DIR
// names, for a reviewer to look at.
MixerHost {
    id: host

    // The row's roles, as the strip lists give them to the column.
    property var mixerChannel: null
    property var pairModel: null

    width: 1366
    height: 900
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Rectangle {
        id: presetField
        x: 30
        y: 40
        width: 250
        height: 36
        color: "#082037"
        Text {
            anchors.centerIn: parent
            color: "#FFFFFF"
            text: "Snare Drum 1"
        }

        PresetPopup {
            id: presetPopup
            y: presetField.height
            width: 250
            height: 500
        }
    }

    PresetSaveWindow {
        id: saveWindow
        x: 320
        y: 40
        width: 500
        height: 260
        dialogTitle: "Save channel preset"
    }

    Rectangle {
        id: pairHeader
        x: 860
        y: 40
        width: 137
        height: 186
        color: Qt.rgba(0, 0, 0, 0.4)
        border.color: "#3a6969"

        PairChannelActionPopup {
            id: pairPopup
            x: pairHeader.width + 4
            y: 10
        }
    }

    Rectangle {
        x: 1080
        y: 40
        width: 139
        height: 600
        color: Qt.rgba(0, 0, 0, 0.4)
        border.color: "#3a6969"

        Loader {
            id: columnLoader
            x: 1
            width: 137
            height: 600
            active: false
            sourceComponent: PresetSelection {}
        }
    }

    TestCase {
        name: "PresetPopups"
        when: windowShown

        function test_renderThePresetPopups() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")

            host.rig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Snare Drum 1^f:Piano^f:Male Vocal 1^u:Sunday")
            presetPopup.presetListModel = mixerModel.channelAt(0).preset.factoryPresetList
            presetPopup.currentIndex = 1
            presetPopup.open()

            saveWindow.open()
            keyClick("K")
            keyClick("i")
            keyClick("t")

            pairPopup.open()

            var channel = mixerModel.channelAt(2)
            channel.inputName = "Vomo Nesko"
            channel.preset.loadPreset("Piano")
            host.mixerChannel = channel
            columnLoader.active = true
            columnLoader.item.phantom.checked = true

            wait(1200)
            waitForRendering(host, 2000)
            var image = grabImage(host)
            var path = screenshotDirectory + "/preset-popups.png"
            image.save(path)
            console.log("screenshot: " + path)
        }
    }
}
