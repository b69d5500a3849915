import QtQuick 2.6
import QtQuick.Templates 2.15

// A popup of the main window. A popup that waits for the user's answer says so with
// `awaitsAnswer`: while it is shown the window holds its tour.
Popup {
    id: windowPopup

    property bool awaitsAnswer: false

    readonly property AnswerAwaited answerAwaited: AnswerAwaited {
        when: windowPopup.awaitsAnswer && windowPopup.visible
    }
}
