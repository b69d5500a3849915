import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The mixer screens at the window's scale (1366 x 768) on the real mixer model, as the screen
// shows them: the master panel's handle keeps both its bars when what lies beneath it is
// redrawn; the device view's ring, the pair strip's bar, the dynamics page's meter labels and
// the player's name leave the texts beside them whole; no thin opaque rectangle lies between
// pixels, where the software renderer loses it.
MasterSectionHost {
    id: host

    width: 1366
    height: 768

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    // The strips beneath the master panel's handle, which pairing rebuilds.
    Rectangle {
        id: stripsBeneath
        x: 0
        y: 60
        width: host.width
        height: 500
        color: Qt.rgba(0, 0, 0, 0.4)
        visible: false
    }

    Component {
        id: panelComponent
        MasterPanel {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 60
            anchors.bottom: parent.bottom
        }
    }

    // A menu opening over the handle, as the instrument menu does.
    Popup {
        id: menu
        x: host.width - 300
        y: 40
        width: 280
        height: 200
        background: Rectangle { color: "#13202b" }
    }

    Component {
        id: deviceViewComponent
        DeviceView {
            width: host.width
            height: host.height
        }
    }

    // The strip list's rows: a pair row gets the pair strip, made in the row's context.
    Repeater {
        id: rows
        model: mixerModel
        delegate: Loader {
            x: 200
            y: 20
            height: 700
            active: pairShown
            sourceComponent: mixerChannel && mixerChannel.channelState === ChannelInfo.Paired ? pairComponent : null

            Component {
                id: pairComponent
                PairDelegate {}
            }
        }
    }
    property bool pairShown: false

    Component {
        id: compressorComponent
        CompressorPanel {
            x: 20
            y: 20
            width: 1064 * scaleFactor
            height: 700
            expanded: true
        }
    }

    Component {
        id: playerComponent
        Item {
            readonly property Item player: player
            readonly property Item inputHeader: inputHeader
            PlayBackStrip {
                id: player
                x: 20
                y: 20
                height: 700
            }
            // The header of an input strip beside it, named as inputs are.
            ChannelStripInfo {
                id: inputHeader
                x: 20 + 137 * scaleFactor + 10
                y: 20
                width: 137 * scaleFactor
                height: 186 * scaleFactor
                channelView: ChannelInfo.NormalView
                channelNameText: "Lead"
                channelInstrumentText: "Vocal"
            }
        }
    }

    DrawnCase {
        name: "MixerScreensDrawn"
        when: windowShown

        function init() {
            appState.inMixerMode = true
            mixerModel.isDisconnected = false
            host.rig.takeLines()
        }

        function cleanup() {
            host.pairShown = false
            stripsBeneath.visible = false
            stripsBeneath.color = Qt.rgba(0, 0, 0, 0.4)
        }

        // The share of a bar's rows in which the screen shows its colour rather than the
        // handle's black, within a pixel of it.
        function barDrawn(bar) {
            var rows = 0, drawn = 0
            for (var y = 1; y < bar.height - 1; ++y) {
                ++rows
                for (var d = -1; d <= 1; ++d) {
                    var c = screenPicture.colorAt(bar, 0.5 + d, y)
                    if (c !== "" && parseInt(c.substr(3, 2), 16) > 0x30) {
                        ++drawn
                        break
                    }
                }
            }
            return drawn / rows
        }

        function test_theHandleKeepsItsBarsWhenWhatLiesBeneathIsRedrawn() {
            stripsBeneath.visible = true
            var panel = createTemporaryObject(panelComponent, host)
            var handle = findChild(panel, "openMasterPanel")
            var bars = [findChild(panel, "verticalLineRect1"), findChild(panel, "verticalLineRect2")]
            takePicture()
            compare([barDrawn(bars[0]), barDrawn(bars[1])], [1, 1], "drawn at first")

            menu.open()
            tryCompare(menu, "opened", true)
            var p = handle.mapToItem(host, 0, 0)
            verify(p.x > menu.x && p.y < menu.y + menu.height, "the menu covers the handle")
            menu.close()
            tryCompare(menu, "visible", false)
            takePicture()
            compare([barDrawn(bars[0]), barDrawn(bars[1])], [1, 1], "after the menu")

            // Pairing rebuilds the strips beneath the handle.
            stripsBeneath.color = Qt.rgba(0, 0, 0, 0.5)
            takePicture()
            compare([barDrawn(bars[0]), barDrawn(bars[1])], [1, 1], "after the strips beneath changed")
            shoot("drawn-master-handle")
        }

        function test_theSelectedInputsRingLeavesItsNameAndNumber() {
            var view = createTemporaryObject(deviceViewComponent, host)
            var cell = findChild(view, "input2")
            tryVerify(function() { return cell !== null })
            mouseClick(findChild(cell, "inputIcon"))
            var ring = findChild(cell, "inputSelection")
            verify(ring.source.toString() !== "", "the ring is shown")
            verifyApart(ring, findChild(cell, "inputText"), "ring and name")
            verifyApart(ring, findChild(cell, "inputNumber"), "ring and number")
            shoot("drawn-device-view-ring")
        }

        function test_thePairsBarLeavesTheHeadersButtonAndTheLabels() {
            var pair = mixerModel.pair(2, 3)
            verify(pair !== null)
            host.pairShown = true
            var strip = null
            tryVerify(function() {
                for (var i = 0; i < rows.count && !strip; ++i)
                    strip = rows.itemAt(i) && rows.itemAt(i).item
                return strip !== null
            })
            var bar = findChild(strip, "grpStrip")
            verify(bar.visible)
            verifyApart(bar, findChild(strip, "editButton"), "bar and the actions button")
            verifyApart(bar, findChild(strip, "channelLabel0"), "bar and the first label")
            verifyApart(bar, findChild(strip, "channelLabel1"), "bar and the second label")
            shoot("drawn-pair-strip")
            host.pairShown = false
            mixerModel.unPair(pair.pairId)
        }

        function test_theInputMetersLabelStandsClearOfTheOutputMeters() {
            var panel = createTemporaryObject(compressorComponent, host, { mixerChModel: mixerModel.channelAt(0) })
            // Apart by half their size at least: closer, they read as one label's two lines.
            var label = findChild(panel, "inputMeterLabel")
            verifyApart(label, findChild(panel, "outputMeterLabel"), "IN and OUT", label.font.pixelSize / 2)
            shoot("drawn-dynamics-labels")
        }

        // The visible opaque rectangles under `item` that are a pixel or two thin and have an
        // edge between pixels: the software renderer loses such a rectangle whenever it
        // redraws what lies beneath.
        function thinOpaqueBetweenPixels(item, found) {
            if (!item.visible || item.opacity < 1)
                return found
            var rectangle = item.border !== undefined && item.radius !== undefined && item.color !== undefined
            if (rectangle && item.color.a === 1 && item.radius === 0 && !item.gradient && item.rotation === 0
                    && item.width > 0 && item.height > 0
                    && Math.min(item.width, item.height) <= 2) {
                var p = item.mapToItem(host, 0, 0)
                var edges = [p.x, p.y, p.x + item.width, p.y + item.height]
                var between = edges.some(function(e) { return Math.abs(e - Math.round(e)) > 0.01 })
                if (between)
                    found.push(item.toString() + " " + (item.objectName || "") + " at " + JSON.stringify(edges))
            }
            for (var i = 0; i < item.children.length; ++i)
                thinOpaqueBetweenPixels(item.children[i], found)
            return found
        }

        function test_noThinOpaqueRectangleLiesBetweenPixels() {
            var panel = createTemporaryObject(panelComponent, host)
            mixerModel.auxSendMode = true
            panel.expanded = true
            var view = createTemporaryObject(deviceViewComponent, host)
            instrumentCluster.selectedInstrumentType = 1
            var entry = instrumentCluster.instruments[0]
            mixerModel.addInstrumentAtChannelSlot(0, entry.instrument, entry.instrumentType)
            var cell = findChild(view, "input0")
            tryVerify(function() { return cell !== null })
            mouseClick(findChild(cell, "inputIcon"))
            var header = createTemporaryObject(playerComponent, host).inputHeader
            header.channelView = ChannelInfo.ExpandedView
            wait(400)
            compare(thinOpaqueBetweenPixels(host, []), [])
            mixerModel.auxSendMode = false
        }

        function test_aLongNameStandsOnTheLineOfTheOtherNames() {
            var scene = createTemporaryObject(playerComponent, host)
            var longName = findChild(scene.player, "channelNameLine")
            compare(longName.text, "USB Not Present")
            // Neither name reaches below its baseline.
            var a = paintedBounds(longName)
            var b = paintedBounds(findChild(scene.inputHeader, "channelNameLine"))
            verify(a && b, "both painted")
            compare(a.y + a.height, b.y + b.height,
                    "on one baseline: " + JSON.stringify(a) + " and " + JSON.stringify(b))
            shoot("drawn-player-name")
        }
    }
}

