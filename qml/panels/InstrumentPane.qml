import QtQuick 2.6
import DvControls 1.0
import "../menus"
import "../controls"

// The instrument picker: a drum-kit tile over a grid of the twelve other instrument kinds. A
// click on a tile chooses the kind and opens its menu beside the tile, kept inside
// `rootContainer`; choosing an entry puts the instrument on a free channel. A click on the
// main panel (`mainpanel`) or the main menu (`mainMenu`) closes the menu. The host names the
// pane `instruments`, through which the menu resets the choice. The pane fills its parent.
Item {
    id: root

    property int selectedType: 0
    property var instTypes: [drumkit, eGuitars, aGuitars, eBasses, aBasses, miscStringed, strings, vocals,
        keyboards, brass, woodwinds, djstuff, miscstuff]
    property var selectedInst: selectedType > 0 ? instTypes[selectedType - 1] : null
    property real cellWidth: 0.4 * instGrid.width
    property real cellHt: 0.125 * instGrid.height

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function setInst(type) {
        selectedType = type
        if (selectedType > 0) {
            instrMenu.loadMenu()
            clampMenu()
        }
    }

    function clamp(val, min, max) {
        return Math.max(min, Math.min(max, val))
    }

    function clampMenu() {
        if (!selectedInst || selectedType <= 0)
            return
        var tile = selectedInst.mapToItem(root, 0, 0)
        var low = rootContainer.mapToItem(root, rootContainer.x, rootContainer.y)
        var high = rootContainer.mapToItem(root, rootContainer.x + rootContainer.width,
                                           rootContainer.y + rootContainer.height)
        instrMenu.x = clamp(tile.x + selectedInst.width, low.x, high.x - instrMenu.width)
        instrMenu.y = clamp(tile.y, low.y, high.y - instrMenu.height)
    }

    onHeightChanged: clampMenu()

    Connections {
        target: mainpanel
        function onMainPanelMouseClick(mouse) { root.selectedType = 0 }
    }
    Connections {
        target: mainMenu
        function onMainMenuMouseClick(mouse) { root.selectedType = 0 }
    }

    InstrumentPaneItem {
        id: drumkit
        objectName: "drumkit"
        type: 1
        img: "qrc:/View/images/DrumKit.png"
        width: 0.9 * root.width
        height: 0.15 * root.height
        imgWidth: 0.7 * root.width
        imgHeight: 0.9 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.02 * root.height
        anchors.horizontalCenter: root.horizontalCenter
    }

    Grid {
        id: instGrid
        objectName: "instGrid"
        columns: 2
        rows: 6
        flow: Grid.LeftToRight
        width: 0.95 * root.width
        height: 0.85 * root.height
        anchors.top: drumkit.bottom
        anchors.topMargin: 0.02 * root.height
        anchors.right: root.right
        spacing: 0.015 * root.height

        InstrumentPaneItem { id: eGuitars; objectName: "eGuitars"; type: 2; img: "qrc:/View/images/ElectricGuitar.png" }
        InstrumentPaneItem { id: aGuitars; objectName: "aGuitars"; type: 3; img: "qrc:/View/images/AcousticGuitar.png" }
        InstrumentPaneItem { id: eBasses; objectName: "eBasses"; type: 4; img: "qrc:/View/images/ElectricBass.png" }
        InstrumentPaneItem { id: aBasses; objectName: "aBasses"; type: 5; img: "qrc:/View/images/DoubleBass.png" }
        InstrumentPaneItem { id: miscStringed; objectName: "miscStringed"; type: 6; img: "qrc:/View/images/Mandolin.png" }
        InstrumentPaneItem { id: strings; objectName: "strings"; type: 7; img: "qrc:/View/images/Violin.png" }
        InstrumentPaneItem { id: vocals; objectName: "vocals"; type: 8; img: "qrc:/View/images/Singer.png" }
        InstrumentPaneItem { id: keyboards; objectName: "keyboards"; type: 9; img: "qrc:/View/images/Keys.png" }
        InstrumentPaneItem { id: brass; objectName: "brass"; type: 10; img: "qrc:/View/images/Trumpet.png" }
        InstrumentPaneItem { id: woodwinds; objectName: "woodwinds"; type: 11; img: "qrc:/View/images/Sax.png" }
        InstrumentPaneItem { id: djstuff; objectName: "djstuff"; type: 12; img: "qrc:/View/images/Turntable.png" }
        InstrumentPaneItem { id: miscstuff; objectName: "miscstuff"; type: 13; img: "qrc:/View/images/EightNote.png" }
    }

    Rectangle {
        id: divider
        objectName: "divider"
        width: 3 * qResolution.visibleRatio
        height: root.height
        anchors.right: root.right
        color: QmlColors.gray64
    }

    InstrumentMenu {
        id: instrMenu
        objectName: "instrMenu"
        instrType: root.selectedType
        visible: root.selectedType > 0
        onHeightChanged: root.clampMenu()
    }
}
