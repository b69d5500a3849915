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

            // The line starts `rowMargin` in from the box's left edge and keeps a gap of its own
            // from both edges: where the names are too wide for that it stands centred, and names
            // still too wide are both drawn smaller, so that neither ends on the box's edge.
            Row {
                id: switchLine

                readonly property real edgeGap: 10 * scaleFactor
                // What the two position names may take together beside the toggle and the spacing,
                // and by how much both are drawn smaller where they need more than that.
                readonly property real namesRoom: Math.max(0, parent.width - 2 * edgeGap - tglButton.width
                                                              - 2 * spacing)
                readonly property real namesScale: Math.min(1, namesRoom / Math.max(1, normalText.implicitWidth
                                                                                     + boostText.implicitWidth))

                x: Math.max(edgeGap, Math.min(root.rowMargin, (parent.width - width) / 2))
                height: parent.height
                spacing: root.rowSpacing

                Text {
                    id: normalText
                    objectName: "offText"
                    width: implicitWidth * switchLine.namesScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.toggleOffText
                    color: "#9b9b9b"
                    font.pixelSize: 16 * fontFactor
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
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
                    objectName: "onText"
                    width: implicitWidth * switchLine.namesScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.toggleOnText
                    color: "#9b9b9b"
                    font.pixelSize: 16 * fontFactor
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
