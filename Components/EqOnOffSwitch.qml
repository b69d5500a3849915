import QtQuick 2.6

// The ON/OFF switch of an equaliser's bypass: a dark track with a round knob that sits at the
// right end, green, reading "ON" while the equaliser works, and at the left end, red, reading
// "OFF" while it is bypassed. It shows `bypassed` and reports a click on the track through
// toggled(); it never changes its state itself, so it moves only when the model reports.
Rectangle {
    id: bypass

    property bool bypassed: false

    signal toggled()

    width: 80 * scaleFactor
    height: 40 * scaleFactor
    radius: height / 2
    color: "#2E414F"
    // The state names say where the knob is, not what the equaliser does: "bypassed" shows
    // the knob on the right, for an equaliser that works.
    state: bypassed ? "notbypassed" : "bypassed"

    Rectangle {
        id: toggle
        objectName: "toggle"
        width: bypass.height
        height: bypass.height
        color: "transparent"

        Rectangle {
            id: knob
            objectName: "knob"
            anchors.fill: parent
            anchors.margins: Math.max(1, scaleFactor)
            radius: width / 2
            color: bypass.bypassed ? "#FF776C" : "#6EA62A"

            Text {
                objectName: "knobText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16 * fontFactor
                text: bypass.bypassed ? qsTr("OFF") : qsTr("ON")
            }
        }
    }

    MouseArea {
        objectName: "trackArea"
        anchors.fill: parent
        onClicked: bypass.toggled()
    }

    states: [
        State {
            name: "bypassed"
            AnchorChanges { target: toggle; anchors.right: bypass.right }
        },
        State {
            name: "notbypassed"
            AnchorChanges { target: toggle; anchors.left: bypass.left }
        }
    ]
}
