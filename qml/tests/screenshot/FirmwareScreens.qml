import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "../host"

// The firmware page at 1366 x 768 with the real firmware service, two test loudspeakers on
// 127.0.161.x and a firmware store on loopback: once the store offers the image already kept
// (firmware-up-to-date.png), and once the store answers "not found" (firmware-not-found.png),
// in the folder OMBREL_SCREENSHOT_DIR names; with the software renderer each name ends in
// "-software".
SetupHost {
    id: host

    width: 1366
    height: 768
    loudspeakers: 2
    addressBlock: 161

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    TestCase {
        name: "FirmwareScreens"
        when: windowShown

        function shoot(name) {
            wait(400)
            waitForRendering(host, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/" + name + suffix + ".png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheFirmwarePage() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            var line = findChild(firmwareDialog, "firmwareMessage")
            var check = findChild(firmwareDialog, "checkFrmBtn")

            host.setup.publishFirmware("1.0.2", 6000)
            spkFirmwareOverlay.open()
            firmwareDialog.visible = true
            tryCompare(spkFirmwareOverlay, "opened", true)
            mouseClick(check)
            tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)

            // The line stays up long enough for its picture.
            host.setup.setMessageShowingTime(600000)
            mouseClick(check)
            tryCompare(line, "text", "Already up to date  ...", 10000)
            verify(line.visible)
            shoot("firmware-up-to-date")

            host.setup.withdrawFirmware()
            mouseClick(check)
            tryCompare(line, "text",
                       "The content requested was not found in the remote server. Please contact customer care.",
                       10000)
            compare(tarnFirmware.status, TarnFirmware.None)
            verify(line.visible)
            var page = findChild(firmwareDialog, "firmwareCloseButton").parent
            verify(line.mapToItem(page, line.width, 0).x <= page.width, "the line stays on the page")
            verify(line.paintedWidth <= line.width + 1, "its text fits its width")
            shoot("firmware-not-found")
        }
    }
}
