import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The mixer screens at the window's scale (1366 x 768) on the real mixer model, as the screen
// shows them: the master panel's handle keeps both its bars when what lies beneath it is
// redrawn; the device view's ring, the pair strip's bar, the dynamics page's meter labels and
// the player's name leave the texts beside them whole; a group's fold arrow stands beside the
// strips' texts, folded and unfolded; no thin opaque rectangle lies between pixels, where the
// software renderer loses it.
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

    // The mixer page's row of strips under the top bar, for the case that groups two channels.
    Component {
        id: stripRowComponent
        StripRow {
            y: 60
            width: host.width
            height: host.height - 60
            model: mixerModel
        }
    }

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

        // The channels a case grouped, ungrouped after it.
        property var grouped: []

        function cleanup() {
            for (var i = 0; i < grouped.length; ++i)
                mixerModel.unGroup(grouped[i])
            grouped = []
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

        // The shown texts under `item` with something written, whose boxes come within `reach`
        // pixels of `near`'s.
        function textsNear(item, near, reach, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (!child.visible || child.opacity <= 0)
                    continue
                if (typeof child.text === "string" && child.text !== "" && child.contentWidth !== undefined
                        && overlap(sceneBox(child, 0), sceneBox(near, 0), reach))
                    found.push(child)
                textsNear(child, near, reach, found)
            }
            return found
        }

        function test_theGroupsFoldArrowStandsBesideTheTexts() {
            var members = [0, 1]
            instrumentCluster.selectedInstrumentType = 1
            var entry = instrumentCluster.instruments[0]
            for (var m = 0; m < members.length; ++m) {
                mixerModel.addInstrumentAtChannelSlot(members[m], entry.instrument, entry.instrumentType)
                var channel = mixerModel.channelAt(members[m])
                channel.channelView = ChannelInfo.NormalView
                channel.selectedforGrouping = true
            }
            verify(mixerModel.group() !== null, "CH 1 and CH 2 are grouped")
            grouped = members
            var row = createTemporaryObject(stripRowComponent, host)
            var group = null
            tryVerify(function() {
                var first = row.itemAtIndex(0)
                group = first ? findChild(first, "stripLoader").item : null
                return group !== null && String(group).indexOf("GroupDelegate") === 0
            }, 5000, "the row starts with the group")
            var arrow = findChild(group, "grpExpCollapse")
            var states = [{ expanded: false, picture: "drawn-group-folded" },
                          { expanded: true, picture: "drawn-group-unfolded" }]
            for (var s = 0; s < states.length; ++s) {
                var state = states[s]
                if (group.expanded !== state.expanded) {
                    mouseClick(arrow)
                    compare(group.expanded, state.expanded, "the arrow folds and unfolds the group")
                    waitForRendering(row)
                }
                var what = state.expanded ? "unfolded" : "folded"
                var box = sceneBox(arrow, 0)
                verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= host.width
                       && box.y + box.height <= host.height, what + ": the arrow is in view")
                var texts = textsNear(group, arrow, 20, [])
                if (state.expanded) {
                    // The last member's input name, where the arrow stood at the row's end.
                    var second = findChild(findChild(group, "grpChannels").itemAtIndex(1), "channelInputName")
                    verify(second.visible)
                    compare(second.text, "Microphone")
                    if (texts.indexOf(second) < 0)
                        texts.push(second)
                }
                for (var t = 0; t < texts.length; ++t)
                    verifyApart(arrow, texts[t], what + ": the arrow and \"" + texts[t].text + "\"", 2)
                verifyApart(arrow, findChild(group, "groupIcon"), what + ": the arrow and the group's icon", 2)
                // It stands on the group's own strip, beside the members it folds and unfolds.
                var master = sceneBox(findChild(group, "grpMaster"), 0)
                verify(box.x >= master.x && box.x + box.width <= master.x + master.width
                       && box.y >= master.y && box.y + box.height <= master.y + master.height,
                       what + ": on the group's strip: " + JSON.stringify(box) + " in " + JSON.stringify(master))
                shoot(state.picture)
            }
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

