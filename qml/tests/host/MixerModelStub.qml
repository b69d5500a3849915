import QtQuick 2.6

// The members of the mixer model that the controls and the main window read, write and
// call. Calls are recorded in `calls` as "name(arguments)" texts.
QtObject {
    id: stub

    // Sliders, dials and pan controls held at this moment.
    property int pressedSlidersCount: 0
    // False while an exclusive slider is held.
    property bool enableMultiTouch: true

    property bool isDisconnected: true
    property bool inOfflineMode: false
    readonly property bool metersLive: !isDisconnected && !inOfflineMode
    property bool editMixer: false
    property bool inDeviceView: false
    property bool miniModeView: false
    property bool auxSendMode: false
    // A fine-drag control is held.
    property bool mouseActive: false
    property bool multiSelectMode: false
    property bool groupingMode: false
    property int selectedChannelCount: 0
    property string rivoModelString: "RivoB"
    property int rivoModel: 2
    property string ipAddress: ""
    // The first channel, as channelAt(0) returns it.
    property var firstChannel: ({ channelIndex: 0, selectedforGrouping: false })
    property var calls: []
    // The aux bus whose sends the strips show, and the main mix master.
    property int selectedAuxIndex: -1
    property QtObject masterChModel: QtObject {
        property real gain: 0
        property bool mute: false
        property real vuPostFaderL: 0
        property real vuPostFaderR: 0
    }

    signal connectingToMixer(bool connecting)
    signal sendingToMixer(bool sending)
    signal loadingSystem(bool loading)
    signal showFirmwareVersionWarningPopup(string firmwareVersion)
    signal showHideMixerOfflineWarning()
    signal noGroupSlotsAvailable()
    signal groupChannelLimitExceeded()
    signal channelStripCreationFailed()
    signal pairingError()
    signal ioNexaInputFound(int channelNumber, string deviceID, string userName, string deviceType)

    function record(text) {
        var list = calls.slice()
        list.push(text)
        calls = list
    }

    function setPressedSlidersCount(count) {
        pressedSlidersCount = count
    }

    function setEnableMultiTouch(enable) {
        enableMultiTouch = enable
    }

    function connectToDevice(ipAddress, model) { record("connectToDevice(" + ipAddress + "," + model + ")") }
    function channelAt(index) { return index === 0 ? firstChannel : null }
    function selectAllChannels() { record("selectAllChannels()") }
    function unSelectAllChannels() { record("unSelectAllChannels()") }
    function group(a, b) { record(a === undefined ? "group()" : "group(" + a + "," + b + ")") }
    function pair(a, b) { record(a === undefined ? "pair()" : "pair(" + a + "," + b + ")") }
    function moveChannel(source, destination) { record("moveChannel(" + source + "," + destination + ")") }
    function addInstrumentAtChannelSlot(slot, instrument, type) {
        record("addInstrumentAtChannelSlot(" + slot + "," + instrument + "," + type + ")")
    }
    function removeAt(index) { record("removeAt(" + index + ")") }
    function setSelectedInstrumentTypeIndex(type) { record("setSelectedInstrumentTypeIndex(" + type + ")") }
    function addInstrument(instrument, type) { record("addInstrument(" + instrument + "," + type + ")") }
    function deleteSelectedChannels() { record("deleteSelectedChannels()") }
    function appendCommand(command) { record("appendCommand(" + command + ")") }
    function receiveMixerSettings() { record("receiveMixerSettings()") }
    function sendSystemData(path) { record("sendSystemData(" + path + ")") }
}
