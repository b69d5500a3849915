import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "../host"

// The onboarding, Wi-Fi and firmware screens with the real services, two test loudspeakers on
// 127.0.147.x and a firmware store on loopback: the tip bubble with the pointer, the hand and
// the dragging hand (setup-tip.png, setup-tip-hand.png, setup-tip-drag.png), the loudspeaker
// network guide (setup-guide-page2.png, its blue light below the instruction's lines, and
// setup-guide-page3.png), the firmware page during and
// after an update of both loudspeakers (setup-firmware-during.png, setup-firmware-after.png),
// the diagnostics after a run (setup-diagnostics.png), and the Wi-Fi settings and result pages
// (setup-wifi-settings.png, setup-wifi-result.png), in the folder OMBREL_SCREENSHOT_DIR names;
// with the software renderer each name ends in "-software".
SetupHost {
    id: host

    loudspeakers: 2

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Rectangle {
        id: tipTarget
        x: 80
        y: 120
        width: 140
        height: 44
        radius: 6
        color: "#095571"

        Text {
            anchors.centerIn: parent
            text: "Discover"
            color: "white"
        }
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(step) { onboardingBase.hilitItem = tipTarget }
    }

    TestCase {
        name: "SetupScreens"
        when: windowShown

        function shoot(name) {
            wait(400)
            waitForRendering(host, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/" + name + suffix + ".png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function test_renderTheScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")

            var tips = [["OB_IONEXA", "setup-tip"], ["OB_ADD_INSTRUMENT", "setup-tip-hand"],
                        ["OB_SPEAKER_DRAG_DROP", "setup-tip-drag"]]
            for (var i = 0; i < tips.length; ++i) {
                onBoardingWizard.reset()
                onBoardingWizard.show(tips[i][0], true)
                tryCompare(onboardingBase, "opened", true)
                tryCompare(onboardingBase, "opacity", 1)
                shoot(tips[i][1])
                onboardingBase.close()
                tryCompare(onboardingBase, "visible", false)
            }

            appSettings.showSpeakerOnBoarding = true
            onBoardingSpeakerOverlay.open()
            speakerOnBoardingDiag1.visible = true
            speakerOnBoardingDiag1.state = "Page2"
            shoot("setup-guide-page2")
            // The page's blue light stands below the instruction's last line, not on it.
            var instruction = findChild(speakerOnBoardingDiag1, "instrtxt")
            var light = findChild(speakerOnBoardingDiag1, "blueLight")
            var lines = instruction.mapToItem(host, 0, 0).y + instruction.contentHeight
            var lit = light.mapToItem(host, 0, 0).y
            verify(lit >= lines + 5, "the light at " + lit + " stands below the instruction's lines, which end at "
                   + lines)
            speakerOnBoardingDiag1.state = "Page3"
            shoot("setup-guide-page3")
            onBoardingSpeakerOverlay.close()
            speakerOnBoardingDiag1.visible = false

            host.setup.publishFirmware("1.0.2", 400000)
            spkFirmwareOverlay.open()
            firmwareDialog.visible = true
            mouseClick(findChild(firmwareDialog, "checkFrmBtn"))
            tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)
            var list = findChild(firmwareDialog, "idDevices")
            for (var i = 0; i < 2; ++i) {
                var box = findChild(findChild(list, "firmwareRow" + i), "checkBtn")
                tryCompare(box, "visible", true)
                mouseClick(box)
            }
            // The loudspeakers hold the upload half-way while the screen is taken. An upload
            // that stands still fifteen progress reports in a row is ended as failed: with the
            // application's own interval that is half a minute, well past the pictures however
            // slowly they are drawn.
            host.setup.setUploadProgressInterval(2000)
            host.rig.holdFirmwareUploads(200000)
            mouseClick(findChild(firmwareDialog, "updateBtn"))
            tryCompare(tarnFirmware, "showBusyIndicator", true, 10000)
            tryVerify(function() {
                var bar = findChild(findChild(list, "firmwareRow0"), "progressBar")
                return bar.visible && bar.value > 0
            }, 30000)
            shoot("setup-firmware-during")
            // The busy text stands on a black band of its own, not on the table's rows.
            var busy = findChild(findChild(firmwareDialog, "speakerFiemwareUpdateIndicator").contentItem, "busyText")
            var band = busy.parent
            verify(busy.visible && Qt.colorEqual(band.color, "#000000") && band.opacity === 1)
            verify(busy.y >= 0 && busy.y + busy.contentHeight <= band.height, busy.y + " " + band.height)
            var picture = grabImage(host)
            var top = band.mapToItem(host, 0, 0)
            var others = 0
            for (var x = 2; x < band.width - 2; x += 3) {
                for (var y = 2; y < 8; ++y) {
                    if (!Qt.colorEqual(picture.pixel(top.x + x, top.y + y), "#000000"))
                        ++others
                }
            }
            compare(others, 0)
            host.rig.releaseFirmwareUploads()
            tryCompare(tarnFirmware, "showBusyIndicator", false, 60000)
            shoot("setup-firmware-after")
            spkFirmwareOverlay.close()

            host.setup.setDiagnosticPeriod(300)
            wifiDiagOverlay.open()
            diagdlg.visible = true
            mouseClick(findChild(diagdlg, "startBtn"))
            tryCompare(speakersModel, "inDiag", false, 10000)
            shoot("setup-diagnostics")
            // Each loudspeaker's name reads whole in its column.
            var rows = findChild(diagdlg, "idDiagMessages")
            var names = 0
            for (var r = 0; r < rows.contentItem.children.length; ++r) {
                var name = findChild(rows.contentItem.children[r], "diagSpeaker")
                if (!name || name.text === "")
                    continue
                ++names
                verify(!name.truncated && name.contentWidth <= name.width + 1, name.text)
            }
            compare(names, 2)
            wifiDiagOverlay.close()

            lobbySystemListModel.currentSystemTypeIndex = 0
            appSettings.securityType = 2
            appSettings.ssid = "Stage Net"
            appSettings.password = "secret phrase"
            wapOverlay.open()
            wapDialog.visible = true
            shoot("setup-wifi-settings")
            mouseClick(findChild(wapDialog, "setButton"))
            tryCompare(wapDialog3, "visible", true)
            shoot("setup-wifi-result")
            // The last paragraph ends above the buttons.
            var last = findChild(wapDialog3, "secondBlock")
            var againTop = findChild(wapDialog3, "runAgainButton").mapToItem(host, 0, 0).y
            var lastBottom = last.mapToItem(host, 0, last.contentHeight).y
            verify(lastBottom <= againTop, lastBottom + " > " + againTop)
        }
    }
}
