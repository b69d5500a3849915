import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The master panel, the device view and mini mode on a mixer model connected to the fake
// mixer on loopback: the aux buses come from the mixer's type, the user's mutes reach the
// mixer as its lines, and a networked I/O device the mixer announces on an input is reported
// on the device view's banner and lights the input's connector.
MasterSectionHost {
    id: host
    linked: true
    mixerAddress: "127.0.144.1"

    width: 1600
    height: 1000
    scaleFactor: 1
    fontFactor: 1

    MasterPanel {
        id: panel
        x: 1300
        height: 900
        expanded: true
    }

    Item {
        id: viewHolder
        width: 1290
        height: 1000

        DeviceView {
            id: deviceView
        }
    }

    Component {
        id: miniComponent
        MiniModeView {}
    }

    TestCase {
        name: "MasterSectionLinked"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            appState.inMixerMode = true
            host.onBoardingWizard.shownSteps = ["OB_IONEXA"]
            host.appSettings.ssid = "Stage"
            host.topMenubar.showIoNexaPopup = false
            mixerModel.inDeviceView = true
        }

        function test_theMixersTypeGivesTheAuxBusesAndTheMasterMuteReachesIt() {
            tryCompare(masterAux, "auxNameList", ["A1", "A2", "A3", "A4"])
            mouseClick(findChild(panel, "auxButton"))
            compare(findChild(panel, "auxListView").count, 4)
            compare(mixerModel.auxSendMode, true)
            mouseClick(findChild(panel, "mixButton"))
            mouseClick(findChild(panel, "masterMuteBtn"))
            verify(host.rig.waitForLine("SETD^mgmask^8388608", 3000))
            mouseClick(findChild(panel, "masterMuteBtn"))
            verify(host.rig.waitForLine("SETD^mgmask^0", 3000))
        }

        function test_checkConnectionsAndADeviceAnnouncedOnAnInputShowTheBanner() {
            compare(findChild(deviceView, "inputRepeater").count, 12)
            mouseClick(findChild(deviceView, "checkConnectionsArea"))
            compare(host.ioNexaDiscoveryThread.startDiscovery, true)
            host.rig.mixerSays("MSG^[IONEXA].2:VOMO_DI7")
            var text = findChild(deviceView, "discoveredDeviceText")
            tryCompare(text, "text", "DISCOVERED: Vomo nesko, ID#VOMO_DI7 on CH 3", 3000)
            verify(findChild(deviceView, "discoveredDeviceTextRect").visible)
            var input = findChild(deviceView, "input2")
            tryCompare(findChild(input, "inputIcon").backgroundImage, "source",
                       "qrc:///Icons/Icon_ComboJackInput-Green.png", 3000)
            mouseClick(findChild(input, "inputIcon"))
            verify(findChild(deviceView, "detailsItem").visible)
            mouseClick(findChild(deviceView, "checkConnectionsArea"))
            compare(host.ioNexaDiscoveryThread.startDiscovery, false)
        }

        function test_miniModesLineInMuteReachesTheMixerForBothSides() {
            var view = createTemporaryObject(miniComponent, viewHolder)
            verify(view)
            waitForRendering(view)
            var cell = findChild(view, "miniModeLineInInfo")
            verify(cell)
            host.rig.takeLines()
            mouseClick(findChild(cell, "miniMuteBtn"))
            verify(host.rig.waitForLine("SETD^l.0.mute^1", 3000))
            verify(host.rig.waitForLine("SETD^l.1.mute^1", 3000))
        }
    }
}
