import QtQuick 2.6
import DvControls 1.0
import OmbrelTest 1.0
import "qrc:///Popups"
import "qrc:///qml/PanelHelpers.js" as PanelHelpers

// The test host of the loudspeaker screens: the real loudspeaker system, application state,
// file service and (offline) mixer model of a SpeakerRig (rig/SpeakerRig.h), published under
// the names the screens read, and the names the main window and the loudspeaker main panel
// give the components inside them, so that a component can be tested on its own. A case that
// creates the whole main panel (MainPanelController) inside the host gets the panel's own
// names instead of the stand-ins below.
//
// `loudspeakers` (at most 2) and `designs` are read where the host is declared: the rig then
// starts that many test loudspeakers on loopback and the application's networking finds them
// (rig.waitForFound(n)). A case reaches the rig as `rig`.
TestHost {
    id: speakerHost

    property int loudspeakers: 0
    property var designs: ["TarnF1", "TarnS1"]
    readonly property SpeakerRig rig: speakerRig

    // The object layer's context objects.
    appState: speakerRig.appState
    mixerModel: speakerRig.mixerModel
    property QtObject speakersModel: speakerRig.speakersModel
    property QtObject speakersModeModel: speakerRig.speakersModel
    property QtObject speakerProducts: speakerRig.speakerProducts
    property QtObject foundSpeakers: speakerRig.foundSpeakers
    property QtObject venueDevices: speakerRig.venueDevices
    property QtObject mainsLeftGroupModel: speakerRig.mainsLeftGroupModel
    property QtObject mainsRightGroupModel: speakerRig.mainsRightGroupModel
    property QtObject subsLeftGroupModel: speakerRig.subsLeftGroupModel
    property QtObject subsRightGroupModel: speakerRig.subsRightGroupModel
    property QtObject fileService: speakerRig.fileService
    property QtObject onBoardingWizard: OnBoardingWizardStub {}

    // The main window's members.
    property bool showingFound: appState.devPanelState === AppState.Found
    property bool lookLocate: appState.appMode !== AppState.GoLiveMode && !appState.inMixerMode
    property QtObject onboardingBase: QtObject {
        property var hilitItem: null
        property int offsetY: 0
    }

    // The loudspeaker main panel's members, for components tested outside it.
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property real fs14: 14 * fontFactor
    property real fs16: 16 * fontFactor
    property real fs18: 18 * fontFactor
    property real defBtnHeight: 31.5 * scaleFactor
    property int faderHandleHeight: 66.7 * scaleFactor
    property int sliderWidth: 5 * scaleFactor
    property real columnWidth: 157 * scaleFactor
    property real delBtnSize: 0.029 * (createSpeakersPanel ? createSpeakersPanel.width : width)
    property int zcombobox: 5
    property int zforemost: 10
    property var selectedSpeaker: speakersModel.selectedSpeaker

    // The band knobs of the equaliser graph are made under the engine's root context, where
    // the application publishes its context objects.
    Component.onCompleted: {
        rootContext.publish("appState", appState)
        rootContext.publish("mixerModel", mixerModel)
    }
    property var speaker: speakersModel.selectedSpeaker
    property bool showFlyout: false

    function toFixed(number, precision) {
        return PanelHelpers.toFixed(number, precision)
    }

    function insideQuickItem(dest, x, y) {
        return PanelHelpers.insideQuickItem(dest, x, y)
    }

    function isInMapped(src, dest, x, y) {
        return PanelHelpers.isInMapped(src, dest, x, y)
    }

    // The panel's children that components reach by id: a case sets the ones it creates
    // itself (createSpeakersPanel, channelStrip, idSpeakerRightColumn, idDeviceMenu).
    property Item createSpeakersPanel: null
    property Item channelStrip: null
    property Item idSpeakerRightColumn: null
    property Item idDeviceMenu: null
    // The message box, as the panel has it: show(text) sets the text and opens it.
    property QtObject messageDialog: StyledMessageBox {
        function show(inText) {
            text = inText
            visible = true
        }
        parent: speakerHost
        okVis: true
    }
    // The drag marker.
    property Item dragTarget: Rectangle {
        objectName: "dragTarget"
        property bool allowed: true
        parent: speakerHost
        width: 20 * qResolution.visibleRatio
        height: 40 * qResolution.visibleRatio
        color: QmlColors.speakerColor
        opacity: 0.5
        visible: false
    }
    property Item disableMask: Rectangle {
        objectName: "disableMask"
        parent: speakerHost
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: false
    }
    // The settings-update prompts the context menu and the venue prompt open.
    property QtObject pushpullsingle: PushPull2 {
        objectName: "pushpullsingle"
        parent: speakerHost
        prompt: "be changed"
        chkBtn.visible: false
    }
    property QtObject pushpullmultiple: PushPull2 {
        objectName: "pushpullmultiple"
        parent: speakerHost
        prompt: "be changed"
        chkBtn.visible: false
    }

    SpeakerRig {
        id: speakerRig
        loudspeakers: speakerHost.loudspeakers
        designs: speakerHost.designs
    }
}
