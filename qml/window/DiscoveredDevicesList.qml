import QtQuick 2.7
import "qrc:///Popups"

// The list of the devices discovery found, under the discovery indicator. Made the first time it
// opens, then kept.
DevicesDiscoveredPopup {
    modal: true
    x: discoImage.mapToItem(toolBarRect, 0, 0).x + discoImage.width - width
    y: discoImage.mapToItem(toolBarRect, 0, 0).y + discoImage.height + 5 * scaleFactor
    onVisibleChanged: {
        var origin = discoImage.mapToItem(toolBarRect, 0, 0)
        x = origin.x + discoImage.width - width
        y = origin.y + discoImage.height + 5 * scaleFactor
    }
}
