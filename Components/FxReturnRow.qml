import QtQuick 2.6
import QtQml 2.15
import "qrc:///CustomControls"

// One row of an effects return's settings panel: a label above a slider over the member
// `member` of the strip model `mixerChannel`, with its read-out (`format` of the member's
// value). While the slider is held the model does not move it; the position reaches the
// model at most once per 20 ms, by the update timer.
Column {
    id: row

    property string member
    property alias label: rowLabel.text
    property var format: function(v) { return "" + v }
    property alias slider: rowSlider
    property alias updateTimer: rowTimer
    property alias readout: rowReadout

    width: parent ? parent.width : 0

    Text {
        id: rowLabel
        width: row.width
        height: 20 * scaleFactor
        color: "#2E414F"
        font.pixelSize: 16 * scaleFactor
    }

    Row {
        width: row.width
        height: childrenRect.height
        spacing: 20 * scaleFactor

        CustomSlider {
            id: rowSlider
            width: row.width / 1.3
            height: 40 * scaleFactor
            orientation: Qt.Horizontal
            holdsFromTrack: true
            from: 0
            to: 1

            Binding {
                target: rowSlider
                property: "value"
                restoreMode: Binding.RestoreNone
                value: mixerChannel[row.member]
                when: !rowSlider.pressed
            }

            onPositionChanged: {
                if (pressed && !rowTimer.running)
                    rowTimer.running = true
            }

            Timer {
                id: rowTimer
                interval: 20
                repeat: false
                onTriggered: mixerChannel[row.member] = rowSlider.position
            }
        }

        ValueDisplay {
            id: rowReadout
            objectName: rowSlider.objectName + "Readout"
            text: row.format(mixerChannel[row.member])
        }
    }
}
