import QtQuick 2.6

// The tile shared by the buttons of the loudspeaker channel strip: a hint line at the top
// (shown while the button is inactive), a centre area for the button's own content and a
// label at the bottom, all under one mouse area that reports clicks. The tile only draws;
// its creator decides what a click does and whether the button is enabled.
Rectangle {
    id: frame

    // True while the button's panel is not open. The look does not depend on it; the
    // creator reads it back in its click handler.
    property bool buttonUp: true
    // Whether the button shows its active look (set by each button from the selection).
    property bool active: false
    property string hintText: ""
    property string labelText: ""
    // Top margin of the label inside its area.
    property real labelTopMargin: 5 * scaleFactor
    property real defButtonWidth: 110 * scaleFactor
    property real defButtonHeight: 35.5 * scaleFactor
    // The button's own content, placed in the centre area.
    default property alias centreContent: centreArea.data
    readonly property alias centreArea: centreArea
    readonly property alias hint: hintLabel
    readonly property alias label: labelTextItem
    readonly property alias mouseArea: fingerArea

    signal btnClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#192835"
    radius: 5 * qResolution.visibleRatio
    border.width: 2 * scaleFactor
    border.color: active ? "#32B5E4" : "transparent"

    Rectangle {
        id: contentArea
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            id: hintArea
            width: frame.defButtonWidth
            height: frame.defButtonHeight
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"
            visible: !frame.active

            Text {
                id: hintLabel
                anchors.fill: parent
                anchors.topMargin: 5 * scaleFactor
                text: frame.hintText
                color: "#9B9B9B"
                font.pixelSize: 12 * fontFactor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Rectangle {
            id: centreArea
            width: frame.defButtonWidth
            height: frame.defButtonHeight
            anchors.centerIn: parent
            color: "#111E2A"
            radius: 5 * qResolution.visibleRatio
        }

        Rectangle {
            id: labelArea
            width: frame.defButtonWidth
            height: frame.defButtonHeight
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"

            Text {
                id: labelTextItem
                anchors.fill: parent
                anchors.topMargin: frame.labelTopMargin
                text: frame.labelText
                color: frame.active ? "#FFFFFF" : "#9B9B9B"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    FingerMouseArea {
        id: fingerArea
        propagateComposedEvents: true
        onClicked: frame.btnClicked()
    }
}
