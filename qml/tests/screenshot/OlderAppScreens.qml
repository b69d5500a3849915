import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "../host"

// The older application screens on the real models with offline loudspeakers and a firmware
// store on loopback: the landing screen under the top bar (older-landing.png), the top bar in
// mixer mode renaming the show (older-top-bar-mixer.png) and its refusal
// (older-rename-refused.png), the system options with the test controls
// (older-system-options.png), the provisioning type (older-provisioning.png), the Wi-Fi set-up
// pages (older-wifi-page1.png, older-wifi-page1-connect.png, older-wifi-page2.png), the set-up
// guide's first and last pages (older-guide-first.png, older-guide-last.png), the firmware
// dialog before and after an update nobody could take (older-firmware.png,
// older-firmware-unreachable.png), the side menu browsing and editing the saved venues
// (older-side-menu.png, older-side-menu-edit.png) and the system-information window
// (older-system-information.png), in the folder OMBREL_SCREENSHOT_DIR names; with the software
// renderer each name ends in "-software".
OlderAppScreensHost {
    id: host

    Component {
        id: informationWindow
        TraveskProperties {}
    }

    TestCase {
        name: "OlderAppScreens"
        when: windowShown

        function shoot(name, item) {
            var target = item || host
            wait(300)
            waitForRendering(target, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/" + name + suffix + ".png"
            grabImage(target).save(path)
            console.log("screenshot: " + path)
        }

        function saveVenue(name) {
            host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            fileService.fileName = name
            fileService.save()
            fileService.newVenue()
            host.rig.reset()
        }

        function test_renderTheScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            saveVenue("Club Night")
            saveVenue("Festival Stage")
            saveVenue("Sunday Service")
            fileService.readVenue("Festival Stage")
            host.rig.addProduct("TarnF1")
            host.rig.addProduct("TarnS1")

            appState.pageState = AppState.MixerLanding
            speakersModel.setEditSpeakers(false)
            shoot("older-landing")

            appState.inMixerMode = true
            speakersModel.setEditSpeakers(true)
            mixerModel.setEditMixer(true)
            findChild(mainMenu, "setupLiveToggle").checked = true
            mouseClick(findChild(mainMenu, "venueName"))
            shoot("older-top-bar-mixer")
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            shoot("older-rename-refused")
            messageDialog.visible = false
            appState.inMixerMode = false
            appState.pageState = AppState.Speakers

            appState.meterUpdateInterval = "150"
            appState.faderUpdateInterval = "50"
            appState.discoUpdateInterval = "10"
            appState.keepAliveTimeoutInterval = "30"
            host.showTestControls = true
            settingsDlg.visible = true
            shoot("older-system-options")
            settingsDlg.visible = false
            host.showTestControls = false

            host.rig.reset()
            wapDialog2.visible = true
            shoot("older-provisioning")
            wapDialog2.visible = false
            host.rig.addProduct("TarnF1")

            onBoardWifi1.visible = true
            shoot("older-wifi-page1")
            onBoardWifi1.pageNo = 2
            shoot("older-wifi-page1-connect")
            onBoardWifi1.visible = false
            onBoardWifi2.visible = true
            shoot("older-wifi-page2")
            onBoardWifi2.visible = false

            onBoardSystemSetup.visible = true
            shoot("older-guide-first")
            onBoardSystemSetup.pageNum = 5
            shoot("older-guide-last")
            onBoardSystemSetup.visible = false
            onBoardSystemSetup.pageNum = 0

            host.setup.forgetStoredFirmware()
            host.setup.publishFirmware("1.0.2", 3000)
            firmwareOverlay.open()
            tryCompare(findChild(firmwareDialog, "firmwarePanel"), "visible", true)
            shoot("older-firmware")
            mouseClick(findChild(firmwareDialog, "checkBtn"))
            tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)
            mouseClick(findChild(firmwareDialog, "updateBtn"))
            tryCompare(findChild(firmwareDialog, "idDeviceMessages"), "count", 1)
            tryCompare(tarnFirmware, "status", TarnFirmware.None)
            shoot("older-firmware-unreachable")
            firmwareOverlay.close()
            tryCompare(firmwareOverlay, "visible", false)

            host.hamMenuVis = true
            shoot("older-side-menu")
            mouseClick(findChild(hamMenu, "editItm"))
            mouseClick(findChild(findChild(hamMenu, "venueRow_Club Night"), "venueCheck"))
            shoot("older-side-menu-edit")
            host.hamMenuVis = false

            var info = informationWindow.createObject(host)
            info.visible = true
            waitForRendering(info.contentItem)
            var devices = findChild(info.contentItem, "deviceList")
            verify(devices.rowCount > 0, "the offline loudspeakers have devices")
            devices.selection.select(0)
            devices.clicked(0)
            var properties = findChild(info.contentItem, "propertyList")
            properties.selection.select(1)
            properties.clicked(1)
            shoot("older-system-information", info.contentItem)
            info.destroy()
        }
    }
}
