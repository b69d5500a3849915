import QtQuick 2.6

// Puts the prompt it belongs to among the window's answersAwaited while `when` holds, and
// takes it out when `when` ends. The window's prompts live as long as the window (kept once
// made), so none goes while it is shown; at the window's end the list goes with them.
QtObject {
    id: awaited

    property bool when: false

    onWhenChanged: answersAwaited.hold(awaited, when)
    Component.onCompleted: {
        if (when)
            answersAwaited.hold(awaited, true)
    }
}
