import QtQuick 2.6

// Mini mode: every strip of the mixer as a compact cell, side by side and wrapping into more
// rows. It lists the mixer model's rows, or in aux-send mode the aux-send list, where every
// input has its own row and each cell shows the send to the selected aux bus.
Rectangle {
    id: miniModeRoot

    anchors.fill: parent
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        Flow {
            id: miniModeFlow
            objectName: "miniModeFlow"
            anchors.fill: parent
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
