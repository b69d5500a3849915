import QtQuick 2.6

// The mixer's output section beside the channel strips, as far as the window needs it: a
// full-height column that can be expanded, with its content shown or hidden by the window.
Item {
    id: masterPanelRoot

    property bool expanded: false
    property bool expandAnimation: false
    property alias masterContent: content

    // Collapsed, the panel keeps a narrow column beside the mixer's strips; on the loudspeaker
    // page it takes no room, so the found-loudspeakers list at the window's left edge stays clear.
    width: (expanded ? 300 : (appState.inMixerMode ? 70 : 0)) * scaleFactor

    Rectangle {
        id: content
        objectName: "masterContent"
        anchors.fill: parent
        color: "#0C2C40"
        opacity: 0.8
    }
}
