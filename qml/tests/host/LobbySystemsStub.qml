import QtQuick 2.6

// The saved-systems list as the main window and its lobby screens use it: `storedSystems`
// rows (the "Create New System" row included), the current system and the operations the
// screens call. The operations that change the list are recorded in `calls` as
// "name(arguments)" texts and change nothing.
ListModel {
    id: stub

    property var calls: []
    property int storedSystems: 2
    property int systemCount: count
    property string currentSystemType: ""
    property string currentSystemName: ""
    property int currentSystemTypeIndex: 1
    property int currentSystemIndex: -1
    property string lobbySystemDefaultName: "New System 1"
    property QtObject editingLobbySystem: null
    property QtObject currentLobbySystem: null
    property int syncAction: 1
    property string selectedIpAddress: ""
    property string selectedRivoModel: ""
    property string saveError: ""
    property string duplicateError: ""
    property string indexNotice: ""
    property string startRefusal: ""

    signal promptSendReceive()

    function record(text) {
        var list = calls.slice()
        list.push(text)
        calls = list
    }
    function fill() {
        clear()
        for (var row = 0; row < storedSystems; ++row)
            append({ name: row === 0 ? "Create New System" : "System " + row, date: "", systemType: "BELVANE RivoB",
                     systemTypeIndex: row === 0 ? 0 : 2, venueType: "NONE", venueTypeIndex: 0, genre: "ALL",
                     folderMissing: false })
    }

    onStoredSystemsChanged: fill()
    Component.onCompleted: fill()

    function getIndexData(row, role) { return row >= 0 && row < count ? get(row).name : undefined }
    function lobbySystemExists(name) {
        for (var row = 0; row < count; ++row) {
            if (get(row).name === name)
                return true
        }
        return false
    }
    function systemNameError(name) { return lobbySystemExists(name) ? "'" + name + "' already exits." : "" }
    function systemPath() { return "/MySystems/default" }
    function loadRefusal(row) { return "" }
    function createNewSystem(name) { record("createNewSystem(" + name + ")") }
    function onApplicationStateChanged(state) { record("onApplicationStateChanged(" + state + ")") }
    function setCurrentLobbySystem(row) { record("setCurrentLobbySystem(" + row + ")") }
    function loadSystem(row) { record("loadSystem(" + row + ")") }
    function chooseOpening(action) { record("chooseOpening(" + action + ")") }
    function setEditingLobbySystem(row) { record("setEditingLobbySystem(" + row + ")") }
    function setIndexData(row, value, role) { record("setIndexData(" + row + "," + value + "," + role + ")") }
    function addSystemToExistingList() { record("addSystemToExistingList()") }
    function systemCreated(row) { record("systemCreated(" + row + ")") }
    function cancelCreatedSystem() { record("cancelCreatedSystem()") }
    function acknowledgeIndexNotice() { record("acknowledgeIndexNotice()"); indexNotice = "" }
    function acknowledgeStartRefusal() { record("acknowledgeStartRefusal()"); startRefusal = "" }
    function duplicateSystem(row) { record("duplicateSystem(" + row + ")") }
    function removeSystemFromExistingList(row) { record("removeSystemFromExistingList(" + row + ")") }
    function createNewSystemAndSync(name, model) { record("createNewSystemAndSync(" + name + "," + model + ")") }
}
