import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The pop-out menu of the older instrument picker: one "Add ..." row per instrument of the
// group `instrType` (for the drum kit also its single drums, after a separator). A chosen
// row puts its instrument on the first free input strip (the mixer model's addInstrument)
// and closes the menu through the picker (`instruments.selectedType` of the enclosing pane).
Item {
    id: root

    property int instrType: 0
    property int offset: Math.floor(10 * qResolution.visibleRatio)
    property var instSubTypes: [
        ["acoustic kit", "electric kit"],
        ["lead guitar", "rhythm guitar"],
        ["acoustic guitar - no pickup", "acoustic guitar - mic'd amp", "acoustic guitar - DI"],
        ["electric bass"],
        ["acoustic bass"],
        ["ukelele", "mandolin"],
        ["violin", "viola", "cello"],
        ["male vocal", "female vocal", "backup vocals"],
        ["electronic keyboard", "piano", "organ"],
        ["trumpet", "trombone", "tuba"],
        ["alto sax", "tenor sax", "baritone sax", "clarinet"],
        ["DJ Left", "DJ Right"],
        ["Accordian", "Harmonica", "Mic", "DI", "Stereo - DI Left", "Stereo - DI Right"]
    ]
    property var drumadds: ["kick", "snare", "overhead", "tom", "hi hat"]
    // The catalogue's instrument and instrument type of each row, by group and row id (the
    // drum kit's single drums follow its two kits).
    readonly property var catalogue: [
        [[Instruments.Overhead, Instruments.Drums], [Instruments.DI, Instruments.Others],
         [Instruments.Kick, Instruments.Drums], [Instruments.Snare, Instruments.Drums],
         [Instruments.Overhead, Instruments.Drums], [Instruments.Tom, Instruments.Drums],
         [Instruments.HiHat, Instruments.Drums]],
        [[Instruments.ElectricGuitar, Instruments.Guitar], [Instruments.ElectricGuitar, Instruments.Guitar]],
        [[Instruments.AcousticGuitar, Instruments.Guitar], [Instruments.AcousticGuitar, Instruments.Guitar],
         [Instruments.AcousticGuitar, Instruments.Guitar]],
        [[Instruments.ElectricBass, Instruments.Bass]],
        [[Instruments.AcousticBass, Instruments.Bass]],
        [[Instruments.Ukelele, Instruments.Others], [Instruments.Mandolin, Instruments.Others]],
        [[Instruments.Violin, Instruments.Strings], [Instruments.Viola, Instruments.Strings],
         [Instruments.Cello, Instruments.Strings]],
        [[Instruments.Male, Instruments.Vocal], [Instruments.Female, Instruments.Vocal],
         [Instruments.Background, Instruments.Vocal]],
        [[Instruments.Electric, Instruments.Keyboard], [Instruments.Piano, Instruments.Keyboard],
         [Instruments.Organ, Instruments.Keyboard]],
        [[Instruments.Trumpet, Instruments.Brass], [Instruments.Trombone, Instruments.Brass],
         [Instruments.Tuba, Instruments.Brass]],
        [[Instruments.Saxophone, Instruments.Woodwinds], [Instruments.Saxophone, Instruments.Woodwinds],
         [Instruments.Saxophone, Instruments.Woodwinds], [Instruments.Clarinet, Instruments.Woodwinds]],
        [[Instruments.DJStereo, Instruments.DJ], [Instruments.DJStereo, Instruments.DJ]],
        [[Instruments.Accordian, Instruments.Others], [Instruments.Harmonica, Instruments.Others],
         [Instruments.Mic, Instruments.Others], [Instruments.DI, Instruments.Others],
         [Instruments.DI, Instruments.Others], [Instruments.DI, Instruments.Others]]
    ]

    function drawPointer() {
        var o = offset
        var ctx = canvas.getContext("2d")
        ctx.fillStyle = "white"
        ctx.strokeStyle = "white"
        ctx.beginPath()
        ctx.moveTo(0, 0.5 * o)
        ctx.lineTo(o, 0)
        ctx.lineTo(o, o)
        ctx.closePath()
        ctx.fill()
    }

    function addRow(text, id) {
        menuItem.createObject(menuItems, { textStr: "Add " + text, menuId: id })
    }

    function loadMenu() {
        var old = menuItems.children
        for (var i = old.length - 1; i >= 0; --i)
            old[i].destroy()
        menuItems.children = []
        if (!root.visible || root.instrType <= 0 || root.instrType > root.instSubTypes.length)
            return
        var names = root.instSubTypes[root.instrType - 1]
        for (i = 0; i < names.length; ++i)
            addRow(names[i], i)
        if (root.instrType === 1) {
            menuSeparator.createObject(menuItems, { width: menuItems.width })
            for (var j = 0; j < root.drumadds.length; ++j)
                addRow(root.drumadds[j], names.length + j)
        }
    }

    // The row's instrument goes to the mixer model as the catalogue numbers it.
    function menuSelect(id) {
        var group = root.catalogue[instruments.selectedType - 1]
        var entry = group ? group[id] : undefined
        if (entry)
            mixerModel.addInstrument(entry[0], entry[1])
        instruments.selectedType = 0
    }

    visible: false
    width: menuItems.width + 20 * qResolution.visibleRatio + offset
    height: menuItems.height + 30 * qResolution.visibleRatio

    onInstrTypeChanged: loadMenu()

    Rectangle {
        id: mainRect
        objectName: "mainRect"
        width: root.width - root.offset
        height: root.height
        anchors.right: root.right
        color: "white"
        radius: 10 * qResolution.visibleRatio

        Column {
            id: menuItems
            objectName: "menuItems"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: 15 * qResolution.visibleRatio
            anchors.leftMargin: 15 * qResolution.visibleRatio
            spacing: 15 * qResolution.visibleRatio
        }
    }

    Canvas {
        id: canvas
        objectName: "pointer"
        width: root.offset
        height: root.offset
        anchors.left: root.left
        y: 0.3 * root.height
        onPaint: root.drawPointer()
    }

    Component {
        id: menuItem
        QaraMenuItem {
            id: item
            property int menuId
            property alias textStr: item.text
            onTriggered: root.menuSelect(menuId)
        }
    }

    Component {
        id: menuSeparator
        Rectangle {
            height: qResolution.visibleRatio
            color: "orange"
        }
    }
}
