import QtQuick 2.6
import DvControls 1.0
import "qrc:///CustomControls"

// One loudspeaker of a drop group: its picture, name, mute mark, gain bar, meter and selection
// frame. The delegate of the group's list; the group's pointer area does all pointer handling
// through the hit tests below.
Rectangle {
    id: devItem

    property var devmodel: groupContainer.model ? groupContainer.model.deviceAt(index) : undefined
    property int slotIndex: index
    property bool isSelected: speakersModel.selectedSpeaker !== null && speakersModel.selectedSpeaker === devmodel

    color: "transparent"
    width: isMonitor ? groupContainer.width : groupContainer.width / Math.max(1, groupContainer.count)
    height: isMonitor ? groupContainer.height / Math.max(1, groupContainer.count) : groupContainer.height

    // Attaches the context menu to this tile.
    function selectModel() {
    }

    // Whether (x, y), in src's coordinates, lies on the tile's picture area.
    function inMouseArea(src, x, y) {
        return false
    }

    // The picture area.
    function visibleIcon() {
        return imageItem
    }

    // In set-up mode, whether (x, y), in src's coordinates, lies on the delete button.
    function inDeleteX(src, x, y) {
        return false
    }

    Rectangle {
        id: devRect
        anchors.centerIn: parent
        color: "transparent"
        width: imageItem.width + 15 * scaleFactor
        height: imageItem.height + 30 * scaleFactor
        Rectangle {
            id: imageItem
            color: "transparent"
            width: devItem.width
            height: devItem.height - 35 * scaleFactor
        }
    }
}
