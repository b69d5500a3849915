import QtQuick 2.6

// Mini mode: every strip of the mixer as a compact cell, side by side and wrapping into more
// rows. It lists the mixer model's rows, or in aux-send mode the aux-send list, where every
// input has its own row and each cell shows the send to the selected aux bus.
Rectangle {
    id: miniModeRoot

    // The rows of cells, as high as they are: what the tour's tip points at.
    readonly property alias cells: miniModeFlow

    anchors.fill: parent
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        Flow {
            id: miniModeFlow
            objectName: "miniModeFlow"
            // As wide as the view, and as high as its rows.
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 10 * scaleFactor

            Repeater {
                id: miniModeChInfoRepeater
                objectName: "miniModeChInfoRepeater"
                model: mixerModel.auxSendMode ? auxSendModel : mixerModel
                delegate: MiniModeCommonDelegate {}
            }
        }
    }
}
