import QtQuick 2.6
import DvControls 1.0

// One cell of the older instrument picker: the picture of an instrument group, highlighted
// under the pointer or while its group is the selected one, dimmed while another group is.
// A click asks the picker (`setInst` of the enclosing pane) to select the cell's group.
Item {
    id: root

    property var img: ""
    property int type
    property real imgWidth: 1.1 * width
    property real imgHeight: 1.1 * height
    property bool selected: selectedType === type
    property bool isHovering: idMouseArea.containsMouse

    width: cellWidth
    height: cellHt

    Rectangle {
        id: selectionRect
        objectName: "selectionRect"
        width: root.type === 1 ? root.width : root.imgWidth + 8
        height: root.type !== 11 ? root.height : root.imgHeight + 8
        anchors.centerIn: parent
        radius: 10 * qResolution.visibleRatio
        color: root.selected || root.isHovering ? QmlColors.halfCyan : "transparent"
        border.width: 3 * qResolution.visibleRatio
        border.color: root.selected ? "white" : "transparent"
        opacity: selectedType === root.type || selectedType === 0 ? 1 : 0.3

        Image {
            id: eguitarimg
            objectName: "picture"
            width: root.imgWidth
            height: root.imgHeight
            anchors.centerIn: parent
            source: root.img
            fillMode: Image.PreserveAspectFit
        }
    }

    MouseArea {
        id: idMouseArea
        objectName: "cellArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: setInst(root.type)
    }
}
