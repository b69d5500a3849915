import QtQuick 2.6

// The onboarding wizard: `show` makes a step current and announces it, as the wizard does;
// the steps marked shown are kept in `shownSteps`.
ServicesStub {
    id: wizard

    property string stepID: ""
    property bool resumeVisible: false
    // Set by the window while a prompt waits for an answer.
    property bool held: false
    property var shownSteps: []
    property string seriesID: ""
    // The tip's Back and Next buttons.
    property bool backVisible: true
    property bool nextVisible: true

    // What the tip bubble shows and where it points.
    property string displayText: ""
    property string icon: ""
    property int displayDirection: 0
    property int alignment: Qt.AlignLeft
    property int popupWidth: 0
    property int popupHeight: 0

    signal showOnBoarding()
    signal hideOnBoarding()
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
    function hide() { record("hide()") }
    function next() { record("next()") }
    function back() { record("back()") }
    function skip() { record("skip()") }
    // As the wizard's: the tip is seen, then its Done is announced.
    function done() {
        record("done()")
        if (!isStepShown(stepID))
            shownSteps = shownSteps.concat([stepID])
        doneButtonPressed(stepID)
    }
    function reset() { record("reset()") }
    // Recorded with whether a prompt held the tour then.
    function asideTaken(id) { record("asideTaken(" + id + "," + held + ")") }
}
