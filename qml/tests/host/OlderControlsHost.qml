import QtQuick 2.6
import DvControls 1.0
import OmbrelTest 1.0
import "qrc:///qml/panels"
import "qrc:///qml/PanelHelpers.js" as PanelHelpers

// The test host of the older onboarding screens and back-panel controls: the real loudspeaker
// system, application state and venue files of a SpeakerRig (with `loudspeakers` test
// loudspeakers on 127.0.148.100 and .101), the real mixer model and its presets of a MixerRig
// (linked to the fake mixer on 127.0.148.150 unless `linked` is false), and the names these
// components read from the screens that host them: the main window's dimming mask, yes/no
// dialog and Wi-Fi dialog, the loudspeaker main panel's sizes, fonts, selected loudspeaker and
// flyout flag, the loudspeaker strip's button height, and the older onboarding screen's pages
// and flags. `screens` holds one instance of each onboarding page, hidden; a case shows them.
//
// The mixer rig is made first and the loudspeaker rig once the host is complete, so that the
// loudspeaker system model is the process's one (the mixer rig keeps a side one of its own).
// Until then `rig` is null: cases start when the window is shown, after both.
TestHost {
    id: host

    property int loudspeakers: 0
    property var designs: ["TarnF1", "TarnS1"]
    property bool linked: true
    property SpeakerRig rig: null
    readonly property MixerRig mixerRig: mixerRigObject

    // The object layer's context objects.
    appState: rig ? rig.appState : null
    mixerModel: mixerRigObject.mixerModel
    property QtObject speakersModel: rig ? rig.speakersModel : null
    property QtObject speakersModeModel: speakersModel
    property QtObject fileService: rig ? rig.fileService : null
    property bool showTestControls: true

    // The main window's members.
    property real delBtnSize: 0.03 * width
    readonly property Item disableMask: mask
    readonly property Item yesnoDlg: yesNo
    readonly property Item wapDialog: wifiDialog

    // The loudspeaker main panel's members.
    property real fs8: 8 * fontFactor
    property real fs9: 9 * fontFactor
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property real fs14: 14 * fontFactor
    property real fs16: 16 * fontFactor
    property real fs18: 18 * fontFactor
    property real fs28: 28 * fontFactor
    property real defBtnWidth: 84 * scaleFactor
    property real defBtnHeight: 31.5 * scaleFactor
    property real channelBtnHt: defBtnHeight
    property int faderHandleWidth: 40 * scaleFactor
    property int faderHandleHeight: 66.7 * scaleFactor
    property int znormal: 2
    property int zcombobox: 5
    property var speaker: speakersModel ? speakersModel.selectedSpeaker : null
    property bool showFlyout: false
    // The subwoofer flag of the panel that creates an input gain column, for a column made on
    // its own (the back-panel flyout gives its columns its own).
    property bool isSub: false
    // The loudspeaker strip's button height, for a strip as high as the host.
    property real buttonHeight: 0.049 * height

    function toFixed(number, precision) {
        return PanelHelpers.toFixed(number, precision)
    }

    // The older onboarding screen's pages and flags.
    property bool onBoarding: true
    property string loadingVenueName: ""
    readonly property Item screens: onboardingScreens.item
    readonly property Item onboard1: screens ? screens.welcome : null
    readonly property Item onBoardExistingVenue: screens ? screens.existingVenue : null
    readonly property Item onboardConnect: screens ? screens.names : null
    readonly property Item onBoardWifi1: screens ? screens.wifiPage1 : null
    readonly property Item onBoardWifi3: screens ? screens.wifiPage3 : null
    readonly property Item onBoardSystemSetup: screens ? screens.systemSetup : null
    readonly property Item waitingDlg: screens ? screens.waiting : null
    readonly property Item startupInfo: screens ? screens.systemInformation : null
    // The popup that holds the Wi-Fi information pages: it records its closing.
    property QtObject wifiSettingInfoOverlay: QtObject {
        property int closeCount: 0
        function close() { ++closeCount }
    }

    Component.onCompleted: rig = speakerRigComponent.createObject(host, {
        loudspeakers: host.loudspeakers, designs: host.designs, addressBlock: 148, firstHost: 100
    })

    Component {
        id: speakerRigComponent
        SpeakerRig {}
    }

    MixerRig {
        id: mixerRigObject
        linked: host.linked
        mixerAddress: "127.0.148.150"
    }

    Loader {
        id: onboardingScreens
        anchors.fill: parent
        active: host.appState !== null && host.fileService !== null && host.speakersModel !== null
        sourceComponent: Item {
            property alias welcome: welcomePage
            property alias existingVenue: existingVenuePage
            property alias names: namesPage
            property alias wifiPage1: wifiPageOne
            property alias wifiPage3: wifiPageThree
            property alias systemSetup: systemSetupPage
            property alias waiting: waitingPanel
            property alias systemInformation: systemInformationBox

            anchors.fill: parent

            OnboardDlg1 {
                id: welcomePage
                objectName: "onboard1"
                width: 0.7 * host.width
                height: 0.7 * host.height
                anchors.centerIn: parent
                visible: false
            }
            OnboardExistingVenueDlg {
                id: existingVenuePage
                objectName: "onBoardExistingVenue"
                width: 0.7 * host.width
                height: 0.7 * host.height
                anchors.centerIn: parent
                visible: false
            }
            OnboardConnectSetup {
                id: namesPage
                objectName: "onboardConnect"
                width: 0.8 * host.width
                height: 0.7 * host.height
                anchors.centerIn: parent
                visible: false
            }
            OnBoardWifiSetup3 {
                id: wifiPageThree
                objectName: "onBoardWifi3"
                width: 0.85 * host.width
                height: 0.8 * host.height
                anchors.centerIn: parent
                visible: false
            }
            // The pages of the older onboarding that have no screen of their own.
            Rectangle {
                id: wifiPageOne
                objectName: "onBoardWifi1"
                anchors.fill: parent
                color: QmlColors.gray34
                visible: false
            }
            Rectangle {
                id: systemSetupPage
                objectName: "onBoardSystemSetup"
                anchors.fill: parent
                color: QmlColors.gray34
                visible: false
            }
            WaitingPanel {
                id: waitingPanel
                objectName: "waitingDlg"
                width: 0.5 * host.width
                height: 0.3 * host.height
                anchors.centerIn: parent
                visible: false
            }
            StartupDetectionInfo {
                id: systemInformationBox
                objectName: "startupInfo"
                width: 0.6 * host.width
                height: 0.6 * host.height
                anchors.centerIn: parent
                visible: false
            }
        }
    }

    // The main window's Wi-Fi network dialog, as far as the pages use it: shown and hidden.
    Rectangle {
        id: wifiDialog
        objectName: "wapDialog"
        anchors.fill: parent
        color: QmlColors.gray41
        visible: false
    }

    Rectangle {
        id: mask
        objectName: "disableMask"
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: false
        z: 20

        MouseArea {
            anchors.fill: parent
            onClicked: mouse.accepted = true
        }
    }

    YesNoDlg {
        id: yesNo
        objectName: "yesnoDlg"

        property var callback

        width: parent.width * 0.5
        height: parent.height * 0.4
        anchors.centerIn: parent
        visible: false
        z: 21
        onYesnoClick: {
            visible = false
            if (callback)
                callback(yes)
        }
    }
}
