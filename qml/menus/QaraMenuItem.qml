import QtQuick 2.6
import DvControls 1.0

// One text entry of a pop-up menu. It lights up grey under the pointer and reports a click
// through triggered() while enabled. An entry that does not apply is collapsed rather than
// disabled: hidden and of zero size, so a Column of entries closes up around it.
// Reads fs12 and zforemost from the scope that creates it.
Rectangle {
    id: idRoot

    property string text: ""
    property bool menuItemEnabled: true
    property bool isCollapsed: false
    property bool isHovering: idMouseArea.containsMouse

    signal triggered()

    color: isHovering ? QmlColors.halfWhite : QmlColors.white
    width: isCollapsed ? 0 : idText.contentWidth + 6 * qResolution.visibleRatio
    height: isCollapsed ? 0 : idText.pixelSize + 10 * qResolution.visibleRatio
    visible: !isCollapsed
    anchors.margins: 3 * qResolution.visibleRatio

    Text {
        id: idText
        objectName: "idText"

        property int pixelSize: font.pointSize * qResolution.pointToPixelRatio

        anchors.fill: parent
        anchors.margins: 5 * qResolution.visibleRatio
        text: idRoot.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pointSize: fs12
        color: idRoot.menuItemEnabled ? "black" : QmlColors.gray100
    }

    MouseArea {
        id: idMouseArea
        objectName: "idMouseArea"
        anchors.fill: parent
        enabled: idRoot.menuItemEnabled
        hoverEnabled: true
        propagateComposedEvents: false
        z: zforemost
        onClicked: {
            if (idRoot.menuItemEnabled)
                idRoot.triggered()
        }
    }
}
