import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "qrc:///qml/menus"
import "qrc:///qml/controls"
import "../host"

// The found-loudspeakers list with two test loudspeakers on loopback (one selected and
// located, one placed in the layout and ticked), the context menu opened beside the selected
// one, its details and the gain control; then the product list with a product's menu.
// Rendered with OpenGL and saved as loudspeaker-found.png and loudspeaker-products.png in the
// folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at.
SpeakerHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]
    width: 1000
    height: 800
    scaleFactor: 1
    fontFactor: 1
    idDeviceMenu: menu
    createSpeakersPanel: Item {
        function addSpeakerToGroup(group) {}
        function findGroupIn(src, x, y) { return null }
        function findValidGroup(isSub) { return null }
    }

    Rectangle {
        anchors.fill: parent
        color: "#0a2240"
    }

    Rectangle {
        id: listStrip
        width: 177 * scaleFactor
        height: host.height
        color: "#071c35"

        SpeakersPanel {
            id: speakers
            anchors.fill: parent
        }
    }

    Rectangle {
        id: rightColumn
        x: host.width - 2 * width - 40
        width: columnWidth
        height: host.height
        color: "transparent"

        SpeakerEdit {
            id: speakerEdit
            anchors.fill: parent
            isMon: true
            typeStr: selectedSpeaker ? selectedSpeaker.modelName : ""
        }
    }

    Item {
        x: host.width - columnWidth - 20
        y: 60
        width: columnWidth
        height: 560

        SignalGainControl {
            id: gain
            readonly property int groupType: QmlEnums.None
            faderExternalValue: speakersModel.selectedSpeaker ? speakersModel.selectedSpeaker.gain : 0
            rmsLevelInternal1: 0.6
        }
    }

    DeviceMenu {
        id: menu
        visible: showMenu
    }

    TestCase {
        name: "LoudspeakerListScene"
        when: windowShown

        function save(name) {
            waitForRendering(host, 2000)
            wait(300)
            var image = grabImage(host)
            var path = screenshotDirectory + "/" + name
            image.save(path)
            console.log("screenshot: " + path)
        }

        function tileOf(speaker) {
            var grid = findChild(speakers, "devicesGrid")
            for (var i = 0; i < grid.count; ++i) {
                if (grid.model.deviceAt(i) === speaker) {
                    var tile = null
                    tryVerify(function() { tile = grid.itemAtIndex(i); return tile !== null })
                    return tile
                }
            }
            return null
        }

        function test_foundAndProducts() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            appState.inMixerMode = false
            appState.devPanelState = AppState.Found
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByModel("TarnS1")
            host.rig.placeInGroup(sub, QmlEnums.LeftSubs)
            // Select the full-range loudspeaker as a press does, and open its menu.
            var area = findChild(speakers, "mouseArea")
            var tile = tileOf(full)
            var p = tile.mapToItem(area, tile.width / 2, tile.height / 2)
            mouseClick(area, Math.round(p.x), Math.round(p.y))
            compare(speakersModel.selectedSpeaker, full)
            menu.open()
            verify(menu.visible)
            tryVerify(function() { return findChild(speakerEdit, "ipValue").text.length > 0 })
            save("loudspeaker-found.png")

            speakersModel.selectedSpeaker = null
            host.rig.reset()
            appState.devPanelState = AppState.Products
            var product = speakerProducts.deviceAt(1)
            tile = tileOf(product)
            p = tile.mapToItem(area, tile.width / 2, tile.height / 2)
            mouseClick(area, Math.round(p.x), Math.round(p.y))
            compare(speakersModel.selectedSpeaker, product)
            menu.open()
            save("loudspeaker-products.png")
        }
    }
}
