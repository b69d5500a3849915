pragma Singleton
import QtQuick 2.6

// The application's colours that the controls use, for as long as the object layer's
// palette does not publish them yet.
QtObject {
    readonly property color cyan: Qt.rgba(55 / 255, 145 / 255, 184 / 255, 1)
    readonly property color halfCyan: Qt.rgba(45 / 255, 90 / 255, 109 / 255, 1)
    readonly property color darkBlue: Qt.rgba(39 / 255, 101 / 255, 128 / 255, 1)
    readonly property color lightBlue: Qt.rgba(77 / 255, 201 / 255, 255 / 255, 1)
    readonly property color verydarkBlue: Qt.rgba(27 / 255, 70 / 255, 89 / 255, 1)
    readonly property color mostlyblackBlue: Qt.rgba(11 / 255, 30 / 255, 38 / 255, 1)
    readonly property color gray45: Qt.rgba(45 / 255, 45 / 255, 45 / 255, 1)
    readonly property color gray77: Qt.rgba(77 / 255, 77 / 255, 77 / 255, 1)
    readonly property color gray120: Qt.rgba(120 / 255, 120 / 255, 120 / 255, 1)
    readonly property color white: Qt.rgba(1, 1, 1, 1)
}
