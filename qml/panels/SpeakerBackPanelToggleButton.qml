import QtQuick 2.6
import QtQuick.Controls 1.2
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"
import "../controls"

// One labelled two-position switch of the back-panel settings: a caption above a line with
// the off name, the toggle and the on name. The row has no logic of its own; its user reads
// and drives the toggle through `toggleButton`.
Rectangle {
    id: root

    property string toggleHeaderText: ""
    property string toggleOffText: ""
    property string toggleOnText: ""
    property real rowSpacing: 0
    property real rowMargin: 0
    property color colorChecked: "#33B5E5"
    property color colorUnchecked: "#33B5E5"
    property alias toggleButton: tglButton

    color: Qt.rgba(0, 0, 0, 0.4)
    radius: 20 * scaleFactor

    Rectangle {
        id: tuningRect
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            width: parent.width
            height: 55 * scaleFactor
            anchors.top: parent.top
            color: "transparent"

            Text {
                id: tuningText
                anchors.fill: parent
                text: root.toggleHeaderText
                color: "#9b9b9b"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Rectangle {
            width: parent.width
            height: 62 * scaleFactor
            anchors.bottom: parent.bottom
            color: "transparent"

            Row {
                anchors.fill: parent
                anchors.leftMargin: root.rowMargin
                spacing: root.rowSpacing

                Text {
                    id: normalText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.toggleOffText
                    color: "#9b9b9b"
                    font.pixelSize: 16 * fontFactor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                ToggleButton {
                    id: tglButton
                    anchors.verticalCenter: parent.verticalCenter
                    textChecked: ""
                    textUnChecked: ""
                    colorChecked: root.colorChecked
                    colorUnChecked: root.colorUnchecked
                }

                Text {
                    id: boostText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.toggleOnText
                    color: "#9b9b9b"
                    font.pixelSize: 16 * fontFactor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
