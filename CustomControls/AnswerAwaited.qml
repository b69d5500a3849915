import QtQuick 2.6

// Puts the prompt it belongs to among the window's answersAwaited while `when` holds, and
// takes it out when `when` ends, or when the prompt goes while it waits (a view made only while
// shown takes its prompts with it).
QtObject {
    id: awaited

    property bool when: false
    // The list it joins, named once: when the whole scene goes, the prompt reaches the list
    // through this and not through the window's names, which may be gone by then.
    readonly property QtObject list: answersAwaited

    onWhenChanged: {
        if (list)
            list.hold(awaited, when)
    }
    Component.onCompleted: {
        if (when && list)
            list.hold(awaited, true)
    }
    // Going, it only writes to the list: when the whole scene goes, the list's context may be
    // gone already, and a call of the list's function would run in it.
    Component.onDestruction: {
        if (list && when)
            list.gone = list.gone.concat([awaited])
    }
}
