import QtQuick 2.6

// One row of the settings popup: a label and an ON/OFF switch whose knob jumps to the right
// on a green circle while the setting is on, to the left on a red one while it is off. A
// click only reports itself; the owner changes the setting.
Rectangle {
    id: row

    property alias label: labelText.text
    property bool on: false
    property alias labelItem: labelText
    property alias track: trackRect
    property alias knob: knobItem

    signal toggled()

    color: "transparent"

    Text {
        id: labelText
        color: "#FFFFFF"
        wrapMode: Text.WordWrap
        width: 300 * scaleFactor
        font.pixelSize: 18 * fontFactor
        anchors.top: parent.top
        anchors.topMargin: 30 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 40 * scaleFactor
    }

    Rectangle {
        color: "transparent"
        width: trackRect.width + 20 * scaleFactor
        height: trackRect.height
        anchors.top: labelText.top
        anchors.topMargin: -8 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 40 * scaleFactor

        Rectangle {
            id: trackRect
            objectName: "track"
            width: 80 * scaleFactor
            height: 40 * scaleFactor
            radius: height / 2
            color: "#2E414F"
            anchors.right: parent.right
            anchors.rightMargin: 5 * scaleFactor
            state: row.on ? "bypassed" : "notbypassed"

            Rectangle {
                id: knobItem
                objectName: "knob"
                color: "transparent"
                width: trackRect.height
                height: trackRect.height

                Rectangle {
                    objectName: "knobCircle"
                    anchors.fill: parent
                    anchors.margins: Math.max(1, 1 * scaleFactor)
                    radius: width / 2
                    color: row.on ? "#6EA62A" : "#FF776C"

                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14 * fontFactor
                        text: row.on ? "ON" : "OFF"
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: row.toggled()
            }

            states: [
                State {
                    name: "bypassed"
                    AnchorChanges {
                        target: knobItem
                        anchors.right: trackRect.right
                    }
                },
                State {
                    name: "notbypassed"
                    AnchorChanges {
                        target: knobItem
                        anchors.left: trackRect.left
                    }
                }
            ]
        }
    }
}
