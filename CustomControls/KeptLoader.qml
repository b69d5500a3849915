import QtQuick 2.6

// Makes its item the first time it is shown (it and every item above it visible) and then
// keeps it: a page the user has not opened holds no items, and one opened keeps its state.
Loader {
    active: false
    onVisibleChanged: active = active || visible
    Component.onCompleted: active = active || visible
}
