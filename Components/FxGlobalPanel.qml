import QtQuick 2.6

// The frame of the effects tab's global settings panels: the settings rows one below the
// other over the engine model `fxModel`. The panel is shown while the tab's selected effect
// type is `fxType`.
Rectangle {
    id: panel

    property var fxModel
    property int fxType: -1
    default property alias rows: rowColumn.data

    width: 410 * scaleFactor
    height: 391 * scaleFactor
    radius: 5 * scaleFactor
    color: "#02080E"
    border.color: "#095571"
    border.width: 1 * scaleFactor

    Column {
        id: rowColumn
        x: 32 * scaleFactor
        y: 20 * scaleFactor
        width: panel.width - x
        spacing: 10 * scaleFactor
    }
}
