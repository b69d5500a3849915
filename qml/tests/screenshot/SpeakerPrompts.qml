import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "../host"

// The loudspeaker main panel's prompts on the real loudspeaker system: the venue matching prompt
// over the dimmed panel with the drag marker's no-entry sign above it
// (speaker-prompts-venue.png), the group-settings prompt (speaker-prompts-update.png) and the
// message box with a placement refusal (speaker-prompts-message.png), in the folder
// OMBREL_SCREENSHOT_DIR names.
SpeakerHost {
    id: host

    width: 1366
    height: 768

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    MainPanelController {
        id: panel
        height: host.height
    }

    TestCase {
        name: "SpeakerPrompts"
        when: windowShown

        function shoot(file) {
            wait(600)
            waitForRendering(host, 2000)
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + file
            image.save(path)
            console.log("screenshot: " + path)
        }

        function test_renderThePrompts() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            host.rig.placeInGroup(host.rig.speakerByModel("TarnF1"), QmlEnums.LeftMain)
            host.rig.placeInGroup(host.rig.speakerByModel("TarnS1"), QmlEnums.LeftSubs)

            speakersModel.canAutomatch = true
            var prompt = findChild(panel, "pushpull1")
            verify(prompt.visible)
            var marker = findChild(panel, "dragTarget")
            marker.x = 1100
            marker.y = 120
            marker.allowed = false
            marker.visible = true
            shoot("speaker-prompts-venue.png")

            mouseClick(findChild(panel, "movedBtn"))
            verify(!prompt.visible)
            marker.visible = false
            var speaker = host.rig.addProduct("TarnS2")
            speakersModel.pushGroupSpeaker(subsRightGroupModel, speaker, false)
            shoot("speaker-prompts-update.png")

            var update = findChild(panel, "pushpullclear")
            mouseClick(findChild(update, "currentSettingBtn"))
            verify(!update.visible)
            findChild(panel, "messageDialog").show("A subwoofer cannot be added to a full-range group")
            shoot("speaker-prompts-message.png")
        }
    }
}
