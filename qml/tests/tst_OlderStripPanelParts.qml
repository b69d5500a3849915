import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///qml/menus"
import "host"

// The small parts of the older mixer panels: connector-panel sockets, the phase and chevron
// buttons, the passive graphics, the delete badge, the expander of a parent channel, and the
// instrument picker's cells and menu, whose rows put an instrument on the real mixer model's
// first free input.
OlderStripHost {
    id: host

    // What the older panels give these parts: the channel of the strip around the expander,
    // and the instrument picker's cell size, selected group and selection function.
    property var model: null
    property real cellWidth: 80
    property real cellHt: 60
    property int selectedType: 0
    property var instruments: host
    property var chosenTypes: []
    function setInst(type) {
        chosenTypes = chosenTypes.concat([type])
        selectedType = type
    }

    Component {
        id: jack
        PanelJack { x: 20; y: 20; width: 60; height: 100; label: "AUX 1" }
    }
    Component {
        id: phase
        PhaseButton { x: 20; y: 20; width: 50; height: 40 }
    }
    Component {
        id: chevron
        ChevronButton { x: 20; y: 20 }
    }
    Component {
        id: dot
        SigLevelDot { x: 100; y: 100 }
    }
    Component {
        id: separator
        Item {
            x: 20; y: 20; width: 200; height: 10
            MenuSeparator { objectName: "separator" }
        }
    }
    Component {
        id: gainMeter
        Item {
            x: 20; y: 20; width: 20; height: 200
            GainMeter { objectName: "meter" }
        }
    }
    Component {
        id: badgeHolder
        Item {
            x: 100; y: 100; width: 100; height: 60
            property alias badge: deleteX
            DeleteX {
                id: deleteX
                anchors.top: parent.top
                anchors.right: parent.right
            }
        }
    }
    Component {
        id: expander
        ChExpanderButton { x: 20; y: 20; width: 60; height: 30 }
    }
    Component {
        id: arrow
        Item {
            x: 20; y: 20; width: 40; height: 40
            property alias arrow: expand
            InstrumentExpand { id: expand }
        }
    }
    Component {
        id: cell
        InstrumentPaneItem { x: 20; y: 20; img: "qrc:/View/images/Solo.png" }
    }
    Component {
        id: menu
        InstrumentMenu { x: 200; y: 20 }
    }

    SignalSpy { id: painted; signalName: "painted" }

    TestCase {
        name: "OlderStripPanelParts"
        when: windowShown

        function init() {
            appState.inMixerMode = true
            appState.setPageState(AppState.ChFX)
            host.selectedType = 0
            host.chosenTypes = []
            host.model = null
            host.rig.takeLines()
        }

        function test_jackColours_data() {
            return [
                { tag: "idle input", output: false, device: false, matched: false, selected: false,
                  fill: QmlColors.halfCyan, rim: QmlColors.cyan, pins: QmlColors.mostlyblackBlue },
                { tag: "idle output", output: true, device: false, matched: false, selected: false,
                  fill: QmlColors.mostlyblackBlue, rim: QmlColors.cyan, pins: QmlColors.halfCyan },
                { tag: "selected output with a matched device", output: true, device: true, matched: true, selected: true,
                  fill: QmlColors.white, rim: QmlColors.green, pins: QmlColors.mostlyblackBlue },
                { tag: "unmatched device", output: false, device: true, matched: false, selected: false,
                  fill: QmlColors.halfRed, rim: QmlColors.red, pins: QmlColors.mostlyblackBlue }
            ]
        }

        function test_jackColours(data) {
            var socket = createTemporaryObject(jack, host, { isOutput: data.output, hasDevice: data.device,
                                                              isMatched: data.matched, isSelected: data.selected })
            var face = findChild(socket, "face")
            compare(face.color, data.fill)
            compare(face.border.color, data.rim)
            compare(findChild(socket, "leftPin").color, data.pins)
        }

        function test_jackPressesNumberAndCombination() {
            var socket = createTemporaryObject(jack, host)
            verify(!findChild(socket, "numberSquare").visible)
            socket.number = -3
            verify(findChild(socket, "numberSquare").visible)
            var pressed = 0
            socket.jackClicked.connect(function() { ++pressed })
            mousePress(findChild(socket, "labeltxt"))
            compare(pressed, 0)
            mousePress(findChild(socket, "face"))
            compare(pressed, 1)
            mouseRelease(findChild(socket, "face"))
            socket.isCombo = true
            verify(!findChild(socket, "xlrpins").visible)
            verify(findChild(socket, "combopins").visible)
        }

        function test_phaseButtonOnlyReports() {
            var button = createTemporaryObject(phase, host)
            var clicked = 0
            button.btnClicked.connect(function() { ++clicked })
            mouseClick(button)
            compare(clicked, 1)
            verify(!button.buttonDown)
            compare(button.color, Qt.rgba(0, 0, 0, 0))
            button.buttonDown = true
            compare(button.color, QmlColors.halfOrange)
            compare(findChild(button, "img").width, 20)
        }

        function test_chevronLeavesForTheSidesMainPage() {
            var button = createTemporaryObject(chevron, host)
            compare(button.source, "qrc:/View/images/LeftChev.png")
            compare(button.status, Image.Ready)
            mouseClick(button)
            compare(appState.pageState, AppState.Mixer)
            appState.inMixerMode = false
            mouseClick(button)
            compare(appState.pageState, AppState.Speakers)
            button.isLeftSide = true
            compare(button.source, "qrc:/View/images/RightChev.png")
            compare(button.status, Image.Ready)
        }

        function test_passiveGraphics() {
            var level = createTemporaryObject(dot, host)
            var disc = findChild(level, "dot")
            var centre = disc.mapToItem(host, disc.width / 2, disc.height / 2)
            compare(centre.x, 100)
            compare(centre.y, 100)
            compare(disc.color, QmlColors.lightBlue)
            level.isBypassed = true
            compare(disc.color, QmlColors.darkBlue)
            compare(disc.width, 15 * qResolution.visibleRatio)

            var line = findChild(createTemporaryObject(separator, host), "separator")
            compare(line.width, 200)
            compare(line.height, qResolution.visibleRatio)

            var meter = findChild(createTemporaryObject(gainMeter, host), "meter")
            compare(meter.width, 20)
            compare(meter.height, 200)
            compare(findChild(meter, "gradient").end.y, 200)
        }

        function test_deleteBadgeStandsOutOverTheCorner() {
            var holder = createTemporaryObject(badgeHolder, host)
            var badge = holder.badge
            verify(badge.width > 0)
            var centre = badge.mapToItem(badge.parent, badge.width / 2, badge.height / 2)
            fuzzyCompare(centre.y, 0.293 * badge.height, 1e-6)
            fuzzyCompare(badge.parent.width - centre.x, 0.293 * badge.width, 1e-6)
            compare(badge.radius, badge.width / 2)
        }

        function test_expanderFlipsTheChannelsExpandedFlag() {
            var button = createTemporaryObject(expander, host)
            mouseClick(button)
            host.model = mixerModel.channelAt(5)
            host.model.isExpanded = false
            var clicked = 0
            button.btnClicked.connect(function() { ++clicked })
            mouseClick(button)
            verify(host.model.isExpanded)
            compare(clicked, 1)
            mouseClick(button)
            verify(!host.model.isExpanded)
            compare(host.rig.takeLines(), [])
        }

        // The arrow painted afresh.
        function arrowPicture(holder) {
            var canvas = findChild(holder.arrow, "arrow")
            painted.target = canvas
            painted.clear()
            canvas.requestPaint()
            painted.wait(3000)
            return canvas.toDataURL()
        }

        function test_instrumentArrowPointsByItsFlagAtItsLastPaint() {
            var right = createTemporaryObject(arrow, host)
            var left = createTemporaryObject(arrow, host, { x: 80 })
            left.arrow.isExpanded = true
            var rightPicture = arrowPicture(right)
            verify(arrowPicture(left) !== rightPicture)
            // A change of the flag alone does not turn the arrow.
            painted.target = findChild(right.arrow, "arrow")
            painted.clear()
            right.arrow.isExpanded = true
            wait(100)
            compare(painted.count, 0)
            compare(painted.target.toDataURL(), rightPicture)
        }

        function test_instrumentCellsHighlightAndDim() {
            var drums = createTemporaryObject(cell, host, { type: 1 })
            var brass = createTemporaryObject(cell, host, { type: 11, x: 120 })
            var strings = createTemporaryObject(cell, host, { type: 4, x: 220 })
            compare(findChild(drums, "selectionRect").width, 80)
            compare(findChild(brass, "selectionRect").height, brass.imgHeight + 8)
            compare(findChild(strings, "selectionRect").width, strings.imgWidth + 8)
            compare(findChild(strings, "selectionRect").height, 60)
            verify(!findChild(strings, "selectionRect").border.color.a)
            mouseClick(strings)
            compare(host.chosenTypes, [4])
            compare(findChild(strings, "selectionRect").border.color, QmlColors.white)
            compare(findChild(strings, "selectionRect").opacity, 1)
            compare(findChild(drums, "selectionRect").opacity, 0.3)
            mouseMove(drums, 5, 5)
            mouseMove(drums, 10, 10)
            tryCompare(findChild(drums, "selectionRect"), "color", QmlColors.halfCyan)
        }

        function rowTexts(instrumentMenu) {
            var items = findChild(instrumentMenu, "menuItems").children
            var texts = []
            for (var i = 0; i < items.length; ++i)
                texts.push(items[i].text !== undefined ? items[i].text : "---")
            return texts
        }

        function test_instrumentMenuRows_data() {
            return [
                { tag: "none", type: 0, rows: [] },
                { tag: "electric basses", type: 4, rows: ["Add electric bass"] },
                { tag: "drum kit", type: 1, rows: ["Add acoustic kit", "Add electric kit", "---", "Add kick",
                                                   "Add snare", "Add overhead", "Add tom", "Add hi hat"] },
                { tag: "others", type: 13, rows: ["Add Accordian", "Add Harmonica", "Add Mic", "Add DI",
                                                  "Add Stereo - DI Left", "Add Stereo - DI Right"] },
                { tag: "beyond the groups", type: 14, rows: [] }
            ]
        }

        function test_instrumentMenuRows(data) {
            var instrumentMenu = createTemporaryObject(menu, host)
            instrumentMenu.visible = true
            instrumentMenu.instrType = data.type
            compare(rowTexts(instrumentMenu), data.rows)
            instrumentMenu.visible = false
            instrumentMenu.loadMenu()
            compare(rowTexts(instrumentMenu), [])
        }

        function test_instrumentMenuAddsTheCataloguesInstrument() {
            var instrumentMenu = createTemporaryObject(menu, host)
            host.selectedType = 4
            instrumentMenu.visible = true
            instrumentMenu.instrType = 4
            var row = findChild(instrumentMenu, "menuItems").children[0]
            mouseClick(row)
            compare(host.selectedType, 0)
            var lines = host.rig.takeLines().filter(function(line) { return line.indexOf(".instrument^") > 0 })
            compare(lines.length, 1)
            verify(/^SETS\^i\.\d+\.instrument\^Bass:ElectricBass$/.test(lines[0]), lines[0])
            var index = Number(lines[0].split(".")[1])
            compare(mixerModel.channelAt(index).instrument, Instruments.ElectricBass)
        }
    }
}
