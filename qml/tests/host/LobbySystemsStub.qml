import QtQuick 2.6

// The saved-systems list as the main window uses it: its size, the current system and the
// creation of a new one.
ServicesStub {
    property int storedSystems: 2
    property string currentSystemType: ""
    property string currentSystemName: ""
    property int currentSystemTypeIndex: 1
    property string lobbySystemDefaultName: "New System 1"

    signal currentLobbySystemChanged()
    signal promptSendReceive()

    function rowCount() { return storedSystems }
    function createNewSystem(name) { record("createNewSystem(" + name + ")") }
    function onApplicationStateChanged(state) { record("onApplicationStateChanged(" + state + ")") }
}
