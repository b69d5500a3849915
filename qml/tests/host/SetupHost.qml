import QtQuick 2.6
import OmbrelTest 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"
import "qrc:///qml/panels"

// The test host of the onboarding, Wi-Fi and firmware screens: the real loudspeaker system of
// a SpeakerRig (with `loudspeakers` test loudspeakers on 127.0.<addressBlock>.x), the real
// application settings, onboarding wizard and firmware service of a SetupRig (firmware store on
// loopback), and the main window's holders with one instance of each screen, under the names
// the screens reach them by. A case reaches the rigs as `rig` and `setup`.
TestHost {
    id: setupHost

    property int loudspeakers: 0
    property var designs: ["TarnF1", "TarnS1"]
    // The third part of the test loudspeakers' loopback addresses: a case file whose test
    // loudspeakers may run beside another file's takes a block of its own.
    property int addressBlock: 147
    readonly property SpeakerRig rig: speakerRig
    readonly property SetupRig setup: setupRig

    // The object layer's context objects.
    appState: speakerRig.appState
    mixerModel: speakerRig.mixerModel
    property QtObject speakersModel: speakerRig.speakersModel
    property QtObject speakersModeModel: speakerRig.speakersModel
    property QtObject foundSpeakers: speakerRig.foundSpeakers
    property QtObject fileService: speakerRig.fileService
    property QtObject appSettings: setupRig.appSettings
    property QtObject onBoardingWizard: setupRig.onBoardingWizard
    property QtObject tarnFirmware: setupRig.tarnFirmware
    property QtObject lobbySystemListModel: LobbySystemsStub {}

    // The main window's members the screens reach.
    property QtObject topMenubar: QtObject { property bool runIoNexaOnWap: false }
    readonly property var onboardingBase: bubble
    readonly property var onBoardingSpeakerOverlay: speakerOverlay
    readonly property var speakerOnBoardingDiag1: speakerPages
    readonly property var wapOverlay: wifiOverlay
    readonly property var wapDialog: wifiSettings
    readonly property var wapDialog3: wifiResult
    readonly property var wifiDiagOverlay: diagnosticsOverlay
    readonly property var diagdlg: diagnostics
    readonly property var spkFirmwareOverlay: firmwareOverlay
    readonly property var firmwareDialog: firmwarePage

    OnBoardingPopupBase {
        id: bubble
        objectName: "onboardingBase"
    }

    PageOverlay {
        id: speakerOverlay
        objectName: "onBoardingSpeakerOverlay"
        width: 900 * scaleFactor
        height: 600 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        function openAtFirstPage() {
            open()
            speakerPages.state = "Page1"
            speakerPages.visible = true
        }

        SpeakerOnBoardingDiag1 {
            id: speakerPages
            objectName: "speakerOnBoardingDiag1"
            visible: false
        }
    }

    PageOverlay {
        id: wifiOverlay
        objectName: "wapOverlay"
        width: 900 * scaleFactor
        height: wifiSettings.visible ? 600 * scaleFactor : (wifiResult.visible ? 700 * scaleFactor : 0)
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        function openSettings() {
            open()
            wifiSettings.visible = true
        }

        WAPDialog {
            id: wifiSettings
            objectName: "wapDialog"
            visible: false
        }
        WAPDialog3 {
            id: wifiResult
            objectName: "wapDialog3"
            visible: false
        }
    }

    PageOverlay {
        id: diagnosticsOverlay
        objectName: "wifiDiagOverlay"
        width: 900 * scaleFactor
        height: 600 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        DiagDlg {
            id: diagnostics
            objectName: "diagdlg"
            anchors.fill: parent
        }
    }

    PageOverlay {
        id: firmwareOverlay
        objectName: "spkFirmwareOverlay"
        width: 1100 * scaleFactor
        height: 760 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        FirmwareSpkDiag {
            id: firmwarePage
            objectName: "firmwareDialog"
            visible: false
        }
    }

    SpeakerRig {
        id: speakerRig
        loudspeakers: setupHost.loudspeakers
        designs: setupHost.designs
        addressBlock: setupHost.addressBlock
    }

    SetupRig {
        id: setupRig
        speakerRig: speakerRig
    }
}
