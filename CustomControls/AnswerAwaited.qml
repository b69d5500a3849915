import QtQuick 2.6

// Puts the prompt it belongs to among the window's answersAwaited while `when` holds, and
// takes it out when `when` ends or the prompt goes.
QtObject {
    id: awaited

    property bool when: false

    onWhenChanged: answersAwaited.hold(awaited, when)
    Component.onCompleted: answersAwaited.hold(awaited, when)
    Component.onDestruction: answersAwaited.hold(awaited, false)
}
