import QtQuick 2.6
import QtQuick.Window 2.2
import OmbrelTest 1.0
import DvControls 1.0
import ApplicationUpdater 1.0

// Stands in for the start-up code in the tests of the main window: it publishes stand-ins
// for the object layer's context objects (the real screen information comes from the test
// runner) and creates the window from the compiled scene, which finds them by name.
Item {
    id: host

    property QtObject appState: AppStateStub {}
    property QtObject mixerModel: MixerModelStub {}
    property QtObject speakersModel: SpeakersModelStub { groupSource: speakerSystem.speakersModel }
    property QtObject speakersModeModel: speakersModel
    property QtObject foundSpeakers: speakerSystem.foundSpeakers
    property QtObject fileService: speakerSystem.fileService
    // The loudspeaker screens' lists and groups come from the real loudspeaker system, offline
    // (the found list among them: rig.addProduct() below fills it); the stand-in above answers
    // for the selection and the calls the window makes.
    property QtObject speakerProducts: speakerSystem.speakerProducts
    property QtObject venueDevices: speakerSystem.venueDevices
    property QtObject mainsLeftGroupModel: speakerSystem.mainsLeftGroupModel
    property QtObject mainsRightGroupModel: speakerSystem.mainsRightGroupModel
    property QtObject subsLeftGroupModel: speakerSystem.subsLeftGroupModel
    property QtObject subsRightGroupModel: speakerSystem.subsRightGroupModel

    SpeakerRig {
        id: speakerSystem
    }
    // A case reaches the loudspeaker system as `rig`: rig.addProduct(name) gives a real, offline
    // loudspeaker to select.
    readonly property SpeakerRig rig: speakerSystem
    property QtObject appSettings: AppSettingsStub {}
    property QtObject applicationUpdater: UpdaterStub {}
    property QtObject appAnalytics: AnalyticsStub {}
    property QtObject lobbySystemListModel: LobbySystemsStub {}
    property QtObject onBoardingWizard: OnBoardingWizardStub {}
    // The loudspeaker firmware service, idle with no image.
    property QtObject tarnFirmware: QtObject {
        property int status: 0
        property int checkCount: 0
        property string storedVersion: ""
        property bool showBusyIndicator: false
        property ListModel tarnDevices: ListModel {}
        signal message(string message)
        signal showMessage(bool showMessage)
        function clear() {}
        function readFirmwareSettings() { return false }
        function clearFirmwareList() {}
        function clearMessages() {}
        function checkForCurrentFirmware() {}
        function updateAllFoundSpeakers() {}
    }
    property QtObject ioNexaDiscoveryThread: QtObject { property bool startDiscovery: false }
    // The discovered mixers; every row but the mixer connected counts as new.
    property ListModel discoveredDeviceListModel: ListModel {
        function newDevices(ownAddress) {
            var fresh = []
            for (var i = 0; i < count; ++i) {
                if (get(i).ipAddress !== ownAddress)
                    fresh.push(get(i).ipAddress)
            }
            return fresh
        }
        function announced() {}
    }
    // The primary components the lobby page offers.
    property ListModel lobbyDeviceListModel: ListModel {
        ListElement { modelName: "Velk Tarn SPEAKERS ONLY"; online: false }
        ListElement { modelName: "BELVANE RivoA"; online: false }
        ListElement { modelName: "BELVANE RivoB"; online: false }
        ListElement { modelName: "BELVANE RivoC"; online: false }
        function getIndexData(row) { return get(row).modelName }
    }
    property ListModel auxSendModel: ListModel {}
    property QtObject splash: QtObject {
        property int closeCount: 0
        function close() { ++closeCount }
    }
    // The master section's and the device view's lists, empty: no mixer is connected.
    property ListModel masterAux: ListModel {
        property var auxNameList: []
        function auxChannelAt(index) { return null }
    }
    property ListModel deviceViewModel: ListModel {}
    property ListModel mixOutModel: ListModel {}
    property ListModel instrumentCluster: ListModel {
        property int selectedInstrumentType: -1
        property var instruments: []
        signal expandInstrumentCluster()
        signal expandInstrument()
    }
    property string appVersion: "Version: 1.1.3"
    property string buildVersion: "Build: 1"
    property bool showBuild: false

    // Puts every stand-in back as a case of the window starts from: no mixer, no loudspeaker found,
    // two stored systems, no guide step shown, no call recorded.
    function resetStandIns() {
        appState.appMode = AppState.SetupMode
        appState.inMixerMode = false
        appState.audibleLocate = false
        mixerModel.isDisconnected = true
        mixerModel.inOfflineMode = false
        mixerModel.inDeviceView = false
        mixerModel.miniModeView = false
        mixerModel.multiSelectMode = false
        mixerModel.selectedChannelCount = 0
        mixerModel.calls = []
        speakersModel.droppedDevicesCount = 0
        speakersModel.selectedSpeaker = null
        // No loudspeaker found: the offline ones a case added go.
        rig.reset()
        speakersModel.calls = []
        appSettings.showSystemOnBoarding = false
        appSettings.showMixerOnBoarding = false
        applicationUpdater.calls = []
        applicationUpdater.updateState = ApplicationUpdater.CheckForUpdate
        applicationUpdater.isIdle = true
        appAnalytics.calls = []
        appAnalytics.isAnalyticsAllowed = true
        lobbySystemListModel.calls = []
        lobbySystemListModel.storedSystems = 2
        lobbySystemListModel.indexNotice = ""
        lobbySystemListModel.startRefusal = ""
        lobbySystemListModel.currentSystemTypeIndex = 1
        lobbySystemListModel.currentSystemType = ""
        onBoardingWizard.calls = []
        onBoardingWizard.shownSteps = []
        onBoardingWizard.stepID = ""
        onBoardingWizard.seriesID = ""
        onBoardingWizard.resumeVisible = false
        splash.closeCount = 0
    }

    // A new main window, shown windowed at the given size unless `properties` say otherwise.
    function createWindow(properties) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        var initial = { visibility: Window.Windowed, width: 1024, height: 768 }
        for (var key in properties)
            initial[key] = properties[key]
        return component.createObject(null, initial)
    }
}
