import QtQuick 2.6
import DvControls 1.0
import "qrc:///qml/panels"
import "qrc:///qml/menus"

// The speaker host with the system layout filling it, as the main panel places it: the layout's
// drop groups on the real loudspeaker system, the real context menu, and stand-ins for the
// right column and the channel strip, whose visibility the layout reads. A case reaches the
// layout as `layout` and a drop group by its objectName through group(name).
SpeakerHost {
    id: layoutHost

    readonly property Item layout: systemLayout

    // The drop group of that objectName ("leftMain", "monitor3", ...), or null. Monitors come
    // from the layout's Repeater, which holds only the groups on screen (a replaced group may
    // linger among the row's children until it is deleted).
    function group(name) {
        var monitor = /^monitor(\d)$/.exec(name)
        if (monitor === null)
            return findGroup(systemLayout, name)
        var repeater = findGroup(systemLayout, "dropRowRepeater")
        var index = Number(monitor[1]) - 1
        return index < repeater.count ? repeater.itemAt(index) : null
    }

    function findGroup(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findGroup(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The tile of a loudspeaker in a drop group, with the group's list laid out; null when the
    // group does not show it.
    function tileOf(group, speaker) {
        var list = findGroup(group, "groupContainer")
        list.forceLayout()
        var tiles = list.contentItem.children
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i].devmodel === speaker)
                return tiles[i]
        }
        return null
    }

    // Offline loudspeakers of the models entered in the found list (which the found panel then
    // shows) and placed one after the other in the group of the type; returns them.
    function placeFound(models, type) {
        appState.devPanelState = AppState.Found
        var placed = []
        for (var i = 0; i < models.length; ++i)
            placed.push(rig.placeInGroup(rig.addProduct(models[i]), type))
        return placed
    }

    createSpeakersPanel: systemLayout
    idDeviceMenu: deviceMenu
    idSpeakerRightColumn: rightColumn
    channelStrip: strip

    CreateLoudspeakers {
        id: systemLayout
        anchors.fill: parent
    }

    DeviceMenu {
        id: deviceMenu
        visible: showMenu
    }

    Item {
        id: rightColumn
        objectName: "rightColumn"
        visible: false
    }

    Item {
        id: strip
        objectName: "channelStrip"
        visible: false
    }
}
