import QtQuick 2.6
import OmbrelTest 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"
import "qrc:///qml"
import "qrc:///qml/panels"

// The test host of the older application screens: the real loudspeaker system of a SpeakerRig
// (with `loudspeakers` test loudspeakers on 127.0.<addressBlock>.x), the real application state,
// file service, system information and firmware service (store on loopback) of a SetupRig, and
// one instance of each older screen under the name the others reach it by, with the names the
// screens read from the window and the loudspeaker panel that host them in the application:
// font and button sizes, the window's mask, the Wi-Fi dialogs, the message box, the flags of
// the older first-use flow and the hamburger menu. A case reaches the rigs as `rig` and `setup`.
//
// The set-up page of the band and venue names (`onboardConnect`), Wi-Fi set-up page 3
// (`onBoardWifi3`) and the please-wait panel (`waitingDlg`) stand in here: plain items that
// can be shown, the waiting panel loading the venue `loadingVenueName` names as the real one
// does.
TestHost {
    id: olderHost

    property int loudspeakers: 0
    property var designs: ["TarnF1", "TarnS1"]
    property int addressBlock: 148
    readonly property SpeakerRig rig: speakerRig
    readonly property SetupRig setup: setupRig

    // The object layer's context objects.
    appState: speakerRig.appState
    mixerModel: speakerRig.mixerModel
    property QtObject speakersModel: speakerRig.speakersModel
    property QtObject speakersModeModel: speakerRig.speakersModel
    property QtObject foundSpeakers: speakerRig.foundSpeakers
    property QtObject fileService: speakerRig.fileService
    property QtObject traveskInfo: speakerRig.traveskInfo
    property QtObject appSettings: setupRig.appSettings
    property QtObject onBoardingWizard: setupRig.onBoardingWizard
    property QtObject tarnFirmware: setupRig.tarnFirmware
    property QtObject lobbySystemListModel: LobbySystemsStub {}
    property bool showTestControls: false

    // The loudspeaker main panel's sizes.
    property real fs8: 8 * fontFactor
    property real fs12: 12 * fontFactor
    property real fs14: 14 * fontFactor
    property real fs16: 16 * fontFactor
    property real fs18: 18 * fontFactor
    property real defBtnWidth: 84 * scaleFactor
    property real defBtnHeight: 31.5 * scaleFactor
    // Where drop-down lists open, above their neighbours.
    property int zcombobox: 5

    // The main window's edit flag and the flags of the older screens' hosting window.
    readonly property bool workOffline: appState.inMixerMode ? mixerModel.editMixer : speakersModel.editSpeakers
    property bool hamMenuVis: false
    property string currentState: ""
    property bool inFirmwareUpdate: false
    property bool inUserGuide: false
    property string loadingVenueName: ""
    property bool onBoarding: false

    // The window and the loudspeaker panel, as far as the top bar listens to them.
    signal mainMouseClick(var mouse)
    readonly property Item window: olderHost
    readonly property Item mainpanel: loudspeakerPanel
    property QtObject topMenubar: QtObject { property bool runIoNexaOnWap: false }
    property QtObject fakes: QtObject { property bool online: false }
    readonly property var popup: PopupStandIn {}

    readonly property var landing: landingScreen
    readonly property var mainMenu: topBar
    readonly property var hamMenu: sideMenu
    readonly property var settingsDlg: systemOptions
    readonly property var wapOverlay: wifiOverlay
    readonly property var wapDialog: wifiSettings
    readonly property var wapDialog2: provisioningType
    readonly property var wapDialog3: wifiResult
    readonly property var onBoardWifi1: wifiPage1
    readonly property var onBoardWifi2: wifiPage2
    readonly property var onBoardWifi3: wifiPage3
    readonly property var onboardConnect: connectPage
    readonly property var onBoardSystemSetup: systemGuide
    readonly property var firmwareOverlay: firmwarePopup
    // The menu shows the firmware dialog by showing the popup that holds it.
    readonly property var firmwareDlg1: firmwarePopup
    readonly property var firmwareDialog: firmwareDialogItem
    readonly property var wifiDiagOverlay: diagnosticsOverlay
    readonly property var diagdlg: diagnostics
    readonly property var waitingDlg: waitingPanel
    readonly property var disableMask: mask
    readonly property var messageDialog: messageBox

    Component.onCompleted: provisioningType.visible = false

    function insideQuickItem(dest, x, y) {
        return x >= 0 && x <= dest.width && y >= 0 && y <= dest.height
    }

    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: {
            olderHost.mainMouseClick(mouse)
            mouse.accepted = false
        }
    }

    // The loudspeaker panel's area below the top bar.
    Item {
        id: loudspeakerPanel
        objectName: "mainpanel"

        signal mainPanelMouseClick(var mouse)

        y: topBar.height
        width: parent.width
        height: parent.height - topBar.height

        LandingScreen {
            id: landingScreen
            objectName: "landing"
        }

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: true
            onClicked: {
                loudspeakerPanel.mainPanelMouseClick(mouse)
                mouse.accepted = false
            }
        }
    }

    Item {
        id: topBarFrame
        width: parent.width
        height: parent.height

        MainMenu {
            id: topBar
            objectName: "mainMenu"
        }
    }

    Item {
        y: topBar.height
        width: parent.width * 0.3
        height: parent.height - topBar.height
        visible: olderHost.hamMenuVis

        HamMenu {
            id: sideMenu
            objectName: "hamMenu"
        }
    }

    Rectangle {
        id: mask
        objectName: "disableMask"
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: false

        MouseArea {
            anchors.fill: parent
        }
    }

    SettingsDlg {
        id: systemOptions
        objectName: "settingsDlg"
        width: parent.width * 0.5
        height: parent.height * 0.8
        anchors.centerIn: parent
        visible: false
    }

    // The provisioning page keeps a fifth of its holder's width free on every side: a holder
    // taller than the window leaves the page most of the window's height. The page is hidden
    // once the names it reads when its visibility changes are bound.
    Item {
        width: parent.width
        height: parent.height * 0.8 + parent.width * 0.4
        anchors.centerIn: parent

        WAPDialog2 {
            id: provisioningType
            objectName: "wapDialog2"
        }
    }

    OnboardWifiSetup1 {
        id: wifiPage1
        objectName: "onBoardWifi1"
        width: parent.width * 0.8
        height: parent.height * 0.8
        anchors.centerIn: parent
        visible: false
    }

    OnboardWifiSetup2 {
        id: wifiPage2
        objectName: "onBoardWifi2"
        width: parent.width * 0.8
        height: parent.height * 0.8
        anchors.centerIn: parent
        visible: false
    }

    OnboardSystemSetup {
        id: systemGuide
        objectName: "onBoardSystemSetup"
        width: parent.width * 0.9
        height: parent.height * 0.9
        anchors.centerIn: parent
        visible: false
    }

    Rectangle {
        id: wifiPage3
        objectName: "onBoardWifi3"
        anchors.fill: parent
        color: "#2d2d2d"
        visible: false
    }

    Rectangle {
        id: connectPage
        objectName: "onboardConnect"
        anchors.fill: parent
        color: "#2d2d2d"
        visible: false
    }

    Rectangle {
        id: waitingPanel
        objectName: "waitingDlg"
        anchors.fill: parent
        color: "#222222"
        visible: false

        onVisibleChanged: {
            if (visible && olderHost.loadingVenueName !== "") {
                fileService.replaceVenue(olderHost.loadingVenueName)
                visible = false
            }
        }
    }

    PageOverlay {
        id: firmwarePopup
        objectName: "firmwareOverlay"
        width: parent.width
        height: parent.height

        FirmwareDlg1 {
            id: firmwareDialogItem
            objectName: "firmwareDialog"
        }
    }

    // The window's Wi-Fi overlay: a frame that stays shown, so that the screens' own
    // visibility is what the cases read; closing it hides both dialogs.
    Item {
        id: wifiOverlay
        objectName: "wapOverlay"

        function open() {}
        function close() {
            wifiSettings.visible = false
            wifiResult.visible = false
        }
        function openSettings() {
            open()
            wifiSettings.visible = true
        }

        width: 900 * scaleFactor
        height: wifiSettings.visible ? 600 * scaleFactor : (wifiResult.visible ? 700 * scaleFactor : 0)
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        Rectangle {
            anchors.fill: parent
            color: "#071c35"
            visible: wifiSettings.visible || wifiResult.visible
        }

        WAPDialog {
            id: wifiSettings
            objectName: "wapDialog"
            // Whether the dialog was opened from the first-use flow; the menu's Wi-Fi entry
            // clears it.
            property bool onBoard: true
            visible: false
        }
        WAPDialog3 {
            id: wifiResult
            objectName: "wapDialog3"
            visible: false
        }
    }

    // The window's diagnostics overlay, a frame that stays shown like the Wi-Fi one.
    Item {
        id: diagnosticsOverlay
        objectName: "wifiDiagOverlay"

        function open() {}
        function close() { diagnostics.visible = false }

        width: 900 * scaleFactor
        height: 600 * scaleFactor
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5

        DiagDlg {
            id: diagnostics
            objectName: "diagdlg"
            anchors.fill: parent
            visible: false
        }
    }

    StyledMessageBox {
        id: messageBox
        objectName: "messageDialog"

        function show(inText) {
            text = inText
            visible = true
        }

        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        okVis: true
        visible: false
    }

    SpeakerRig {
        id: speakerRig
        loudspeakers: olderHost.loudspeakers
        designs: olderHost.designs
        addressBlock: olderHost.addressBlock
    }

    SetupRig {
        id: setupRig
        speakerRig: speakerRig
    }
}
