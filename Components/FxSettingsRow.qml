import QtQuick 2.6
import QtQml 2.15
import "qrc:///CustomControls"

// One settings row of the effects tab's global panels: a label, a slider over the member
// `member` of `fxModel` and a box with the member's value as the user reads it (`format`).
// While the slider is held the model does not move it; the position reaches the model at
// most once per 20 ms, by the update timer. Without a model the slider keeps its place and
// takes no input, the box is empty and nothing is written.
Rectangle {
    id: row

    property var fxModel
    property string member
    property alias label: rowLabel.text
    // The value's text from the member's value.
    property var format: function(v) { return "" + v }
    property alias slider: rowSlider
    property alias updateTimer: rowTimer
    property alias valueText: rowValue

    color: "transparent"
    height: rowLabel.height + rowSlider.height

    Text {
        id: rowLabel
        anchors.top: row.top
        anchors.left: row.left
        color: "#2E414F"
        font.pixelSize: 16 * scaleFactor
    }

    CustomSlider {
        id: rowSlider
        anchors.top: rowLabel.bottom
        anchors.left: row.left
        width: 240 * scaleFactor
        height: 40 * scaleFactor
        orientation: Qt.Horizontal
        enableMultiTouch: false
        holdsFromTrack: true
        enabled: !!row.fxModel
        from: 0
        to: 1
        stepSize: 0.01

        Binding {
            target: rowSlider
            property: "value"
            restoreMode: Binding.RestoreNone
            value: row.fxModel ? row.fxModel[row.member] : 0
            when: !rowSlider.pressed && !!row.fxModel
        }

        onPositionChanged: {
            if (pressed && !rowTimer.running)
                rowTimer.running = true
        }

        Timer {
            id: rowTimer
            interval: 20
            repeat: false
            onTriggered: {
                if (row.fxModel)
                    row.fxModel[row.member] = rowSlider.position
            }
        }
    }

    Rectangle {
        id: valueBox
        width: 84 * scaleFactor
        height: 35 * scaleFactor
        radius: 5 * scaleFactor
        anchors.left: rowSlider.right
        anchors.leftMargin: 20 * scaleFactor
        anchors.verticalCenter: rowSlider.verticalCenter
        color: "#2E363E"

        Text {
            id: rowValue
            anchors.fill: parent
            color: "#32B5E4"
            font.pixelSize: 16 * fontFactor
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: row.fxModel ? row.format(row.fxModel[row.member]) : ""
        }
    }
}
