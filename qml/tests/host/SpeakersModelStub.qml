import QtQuick 2.6

// The members of the loudspeaker system model that the main window uses.
ServicesStub {
    property var selectedSpeaker: null
    property int selectedGroupType: 0
    property bool editSpeakers: false
    property int droppedDevicesCount: 0
    property int fullSystemDevicesCount: 0
    property bool canAutomatch: false
    property int matchMode: 0
    // No placed loudspeaker came back holding other settings.
    property int waitingReturns: 0

    // The latency test, idle.
    property bool inDiag: false
    property var diagMsgs: []
    property var systemDiagnostics: null
    property string diagNotice: ""

    signal pushGroupSpeaker(var group, var speaker, bool justClearingSpeaker)

    // The monitor groups of a real loudspeaker system, set by the host.
    property var groupSource: null

    function monsAtAux(n) { return groupSource ? groupSource.monsAtAux(n) : null }
    function turnOffLocates() { record("turnOffLocates()") }
    function refreshFullSystemGrpModel() { record("refreshFullSystemGrpModel()") }
    function clearLocates() { record("clearLocates()") }
    function clearDiagMsgs() {}
    function runDiags() {}
    function stopDiags() {}
    function changeSubscriptions(subscribe) {}
    function settleReturns(doPush) { record("settleReturns(" + doPush + ")") }
}
