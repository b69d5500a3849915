import QtQuick 2.6
import "qrc:///qml/window" as WindowParts

// The mixer host with the master section's, the device view's and mini mode's models of the
// rig (aux masters, inputs, main outputs, instrument catalogue, discovery switch, loudspeaker
// system) and stand-ins for the main window's objects these screens reach: settings,
// statistics, the saved-systems list, the tip bubble and the popups of discovery.
MixerHost {
    id: masterSectionHost

    property QtObject masterAux: rig.masterAux
    property QtObject deviceViewModel: rig.deviceViewModel
    property QtObject mixOutModel: rig.mixOutModel
    property QtObject instrumentCluster: rig.instrumentCluster
    property QtObject ioNexaDiscoveryThread: rig.ioNexaDiscoveryThread
    property QtObject speakersModel: rig.speakersModel

    property QtObject appSettings: AppSettingsStub {}
    property QtObject appAnalytics: AnalyticsStub {}
    property QtObject lobbySystemListModel: LobbySystemsStub {}
    // The tip bubble: where it points and its offsets.
    property QtObject onboardingBase: QtObject {
        property var hilitItem: null
        property int offsetX: 0
        property int offsetY: 0
    }
    // The window's part of the device view, which lives while the view is hidden.
    property QtObject deviceViewFollower: WindowParts.DeviceViewFollower {}
    property QtObject omblDiscoveryGoLivePopup: PopupStandIn {}
    property QtObject topMenubar: QtObject {
        property bool showIoNexaPopup: true
        property bool runIoNexaOnWap: false
        property QtObject ioNexaDiscoveryPopup: PopupStandIn {}
        property QtObject spkFirmwareUpdateWarningPopup: PopupStandIn {}
    }
    // The Wi-Fi settings overlay: whether its form was asked for, and the form's outcome.
    property QtObject wapOverlay: PopupStandIn {
        property bool settingsAsked: false
        signal wiFiSettingsDone()
        signal wiFiSettingsCanceled()
        function openSettings() {
            open()
            settingsAsked = true
        }
    }
}
