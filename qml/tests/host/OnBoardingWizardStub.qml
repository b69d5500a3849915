import QtQuick 2.6

// The onboarding wizard: `show` makes a step current and announces it, as the wizard does;
// the steps marked shown are kept in `shownSteps`.
ServicesStub {
    id: wizard

    property string stepID: ""
    property bool resumeVisible: false
    property var shownSteps: []
    property string seriesID: ""
    // The tip's Back and Next buttons.
    property bool backVisible: true
    property bool nextVisible: true

    signal currentStepChanged(string currentStep)
    signal doneButtonPressed(string stepID)

    function show(id, alone) {
        record("show(" + id + (alone === undefined ? "" : "," + alone) + ")")
        resumeVisible = false
        stepID = id
        currentStepChanged(id)
    }
    function isStepShown(id) { return shownSteps.indexOf(id) >= 0 }
    function setShown(id, value) { record("setShown(" + id + "," + value + ")") }
    function getCurrentSeriesID() { return seriesID }
    function resume() { record("resume()") }
    function reset() { record("reset()") }
}
