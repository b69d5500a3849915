import QtQuick 2.6
import QtTest 1.2
import "host"
import "qrc:///CustomControls/TipPlacement.js" as TipPlacement

// The tip bubble with the real onboarding wizard: where it lands beside the item a tip points
// at, for every tip of the wizard's table, and what its buttons tell the wizard.
SetupHost {
    id: host

    // The item the tips point at.
    property Item tipItem: tipTarget

    Rectangle {
        id: tipTarget
        objectName: "tipTarget"
        color: "#334455"
    }

    // An item that draws only part of its box: cells in rows (`cells`: x, y, width, height
    // each, in the item), the rest of it transparent, as a view of strips is.
    Item {
        id: cellsTarget
        objectName: "cellsTarget"
        property var cells: []
        visible: host.tipItem === cellsTarget

        Repeater {
            model: cellsTarget.cells
            Rectangle {
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: modelData[3]
                color: "#556677"
            }
        }
    }

    // A box that draws nothing itself and only holds what it shows, as the instrument menu's
    // column does: a rectangle without a fill, around one cell.
    Rectangle {
        id: holderTarget
        objectName: "holderTarget"
        color: "transparent"
        visible: host.tipItem === holderTarget

        Rectangle {
            width: 40
            height: 40
            color: "#556677"
        }
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(step) { onboardingBase.hilitItem = host.tipItem }
    }

    TestCase {
        name: "OnboardingTip"
        when: windowShown

        function init() {
            onboardingBase.close()
            tryCompare(onboardingBase, "visible", false)
            onboardingBase.hilitItem = null
            onBoardingWizard.reset()
            host.width = 1024
            host.height = 768
            host.tipItem = tipTarget
        }

        function placeTarget(x, y, w, h) {
            tipTarget.x = x
            tipTarget.y = y
            tipTarget.width = w
            tipTarget.height = h
        }

        function showTip(step) {
            onBoardingWizard.show(step, true)
            tryCompare(onboardingBase, "opened", true)
        }

        // Where the arrow's tip is drawn: the middle of the icon's top edge, turned with the
        // icon, in window coordinates; and the way it points, from the icon's centre.
        function drawnArrow() {
            var icon = onboardingBase.icon
            var tip = icon.mapToItem(null, icon.width / 2, 0)
            var centre = icon.mapToItem(null, icon.width / 2, icon.height / 2)
            var length = Math.sqrt((tip.x - centre.x) * (tip.x - centre.x) + (tip.y - centre.y) * (tip.y - centre.y))
            return { x: tip.x, y: tip.y, dx: (tip.x - centre.x) / length, dy: (tip.y - centre.y) / length }
        }

        // The bubble lies inside the window against the side of `item` that `direction` names
        // (0: below, 180: above, -90: right of it, 90: left of it), without covering it, and
        // its arrow points at the item with its tip on the item's facing edge.
        function verifyPointsAt(item, direction, where) {
            var b = { x: onboardingBase.x, y: onboardingBase.y, w: onboardingBase.width, h: onboardingBase.height }
            var it = rectOf(item)
            where += ": bubble at " + b.x + "," + b.y + " " + b.w + "x" + b.h
                     + ", item at " + it.x + "," + it.y + " " + it.w + "x" + it.h
            verify(b.x >= 0 && b.x + b.w <= host.width && b.y >= 0 && b.y + b.h <= host.height,
                   where + ": outside the window")
            verify(!overlap(b, it), where + ": over the item")
            compare(onboardingBase.direction, direction, where)
            var side = { "0": b.y >= it.y + it.h, "180": b.y + b.h <= it.y,
                         "-90": b.x >= it.x + it.w, "90": b.x + b.w <= it.x }
            verify(side[direction], where + ": on the wrong side")

            var arrow = drawnArrow()
            var pointing = { "0": [0, -1], "180": [0, 1], "-90": [-1, 0], "90": [1, 0] }[direction]
            verify(Math.abs(arrow.dx - pointing[0]) < 0.01 && Math.abs(arrow.dy - pointing[1]) < 0.01,
                   where + ": the arrow points " + arrow.dx + "," + arrow.dy)
            var near = 3
            var across = { "0": it.y + it.h, "180": it.y, "-90": it.x + it.w, "90": it.x }[direction]
            var vertical = direction === 0 || direction === 180
            var tipAcross = vertical ? arrow.y : arrow.x
            var tipAlong = vertical ? arrow.x : arrow.y
            verify(Math.abs(tipAcross - across) <= near, where + ": the arrow's tip at " + arrow.x + "," + arrow.y
                   + " is off the item's edge at " + across)
            var alongStart = vertical ? it.x : it.y
            var alongEnd = alongStart + (vertical ? it.w : it.h)
            verify(tipAlong >= Math.max(alongStart, 0) && tipAlong <= alongEnd,
                   where + ": the arrow's tip at " + arrow.x + "," + arrow.y + " points beside the item")
            verify(Math.abs(onboardingBase.arrowTip.x - arrow.x) <= 1 && Math.abs(onboardingBase.arrowTip.y - arrow.y) <= 1,
                   where + ": arrowTip " + onboardingBase.arrowTip + " is not where the arrow is drawn")

            // The icon sits on the side the bubble is mirrored to; pointing right, that is the right.
            var icon = onboardingBase.icon
            var iconCentre = icon.mapToItem(onboardingBase.contentItem, icon.width / 2, icon.height / 2).x
            compare(iconCentre > onboardingBase.contentItem.width / 2, onboardingBase.hFlip, where)
            if (!vertical)
                compare(onboardingBase.hFlip, direction === 90, where)
            return arrow
        }

        // Items near every edge and corner of the window, buttons as small as a channel's action
        // buttons, and panels as large as the window. `points` is where the arrow ends up when
        // the item's side has no room; `aim`, where given, the arrow's place along the item's
        // edge (x above or below, y beside it); `offset` is the screen's [offsetX, offsetY].
        function test_pointsAtTheItem_data() {
            var s = scaleFactor
            return [
                { tag: "small button, arrow left", step: "OB_CHANNEL_MENU", item: [100, 300, 30, 20], points: -90, aim: 310 },
                { tag: "small button, arrow right", step: "OB_MASTER_BUTTON", item: [700, 200, 30, 20], points: 90, aim: 210 },
                { tag: "arrow up, item partly off the left edge", step: "OB_IONEXA", item: [-20, 300, 50, 40], points: 0 },
                { tag: "arrow up, item at the right edge", step: "OB_IONEXA", item: [1000, 100, 24, 24], points: 0 },
                { tag: "arrow down", step: "OB_GROUPING_DONE", item: [400, 500, 100, 30], points: 180, aim: 450 },
                { tag: "no room above: below, arrow up", step: "OB_DEVICE_VIEW", item: [400, 20, 100, 30], points: 0, aim: 450 },
                { tag: "no room below: above, arrow down", step: "OB_IONEXA", item: [100, 730, 50, 30], points: 180 },
                { tag: "no room right: left of it, arrow right", step: "OB_CHANNEL_MENU", item: [1000, 300, 20, 20], points: 90 },
                { tag: "no room left: right of it, arrow left", step: "OB_MASTER_BUTTON", item: [5, 300, 20, 20], points: -90 },
                { tag: "beside a button at the top edge", step: "OB_CHANNEL_MENU", item: [100, 2, 30, 16], points: -90, aim: 10 },
                { tag: "beside a button at the bottom edge", step: "OB_MASTER_BUTTON", item: [600, 750, 30, 16], points: 90, aim: 758 },
                { tag: "button in the top-left corner", step: "OB_IONEXA", item: [0, 0, 12, 12], points: 0 },
                { tag: "button in the bottom-right corner", step: "OB_CHANNEL_MENU", item: [1010, 754, 14, 14], points: 90 },
                { tag: "wide panel, aligned to its start", step: "OB_FULL_SYSTEM", item: [50, 100, 900, 300], points: 0, aim: 50 + 50 * s },
                { tag: "strip as high as the window", step: "OB_CHANNEL_STRIP", item: [0, 0, 120, 768], points: -90, aim: 384 },
                { tag: "below a tab, centred", step: "OB_EQ", item: [300, 300, 80, 30], points: 0, aim: 340 },
                { tag: "above a button, centred", step: "OB_DEVICE_VIEW", item: [300, 400, 200, 50], points: 180, aim: 400 },
                { tag: "offset along a wide item", step: "OB_IONEXA", item: [200, 300, 400, 40], offset: [100, 0], points: 0,
                  aim: 200 + 50 * s + 100 },
                // Offsets that would take the arrow past a small item leave it on the item.
                { tag: "offset past a small button", step: "OB_CHANNEL_MENU", item: [100, 300, 30, 20], offset: [15 * s, 40],
                  points: -90 },
                { tag: "fractional button, arrow left", step: "OB_CHANNEL_MENU", item: [100.6, 300.3, 29.5, 20.2], points: -90 },
                { tag: "fractional button, arrow up", step: "OB_IONEXA", item: [200.4, 300.6, 29.5, 20.2], points: 0 },
                { tag: "offset past the end of a bar's button", step: "OB_GROUPING_DONE", item: [300, 600, 60, 30],
                  offset: [220 * s, 0], points: 180 },
            ]
        }

        function test_pointsAtTheItem(data) {
            placeTarget(data.item[0], data.item[1], data.item[2], data.item[3])
            if (data.offset) {
                onboardingBase.offsetX = data.offset[0]
                onboardingBase.offsetY = data.offset[1]
            }
            showTip(data.step)
            tryCompare(onboardingBase.icon, "status", Image.Ready)
            compare(onboardingBase.width, 500 * scaleFactor)
            verify(onboardingBase.height >= 150 * scaleFactor)
            var arrow = verifyPointsAt(tipTarget, data.points, data.step)
            if (data.aim !== undefined) {
                var along = data.points === 0 || data.points === 180 ? arrow.x : arrow.y
                fuzzyCompare(along, data.aim, 1)
            }
            compare(onboardingBase.icon.rotation, data.points)
            verifyLaidOutApart(data.step)
        }

        // The window rectangle an item covers; the icon turns by quarter turns.
        function rectOf(item) {
            var a = item.mapToItem(null, 0, 0)
            var b = item.mapToItem(null, item.width, item.height)
            return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), w: Math.abs(b.x - a.x), h: Math.abs(b.y - a.y) }
        }

        // Whether two rectangles share more than a sliver of `slack` pixels (0 when not given).
        function overlap(a, b, slack) {
            var e = slack || 0
            return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h
        }

        // The text, the icon and the buttons each keep to their own place inside the bubble.
        function verifyLaidOutApart(where) {
            var text = onboardingBase.text
            verify(text.contentHeight <= text.height + 1, where + ": text of " + text.contentHeight
                   + " px in " + text.height)
            var buttons = rectOf(findChild(onboardingBase.contentItem, "onboardingButtons"))
            var textRect = rectOf(text)
            var iconRect = rectOf(onboardingBase.icon)
            if (!onboardingBase.info) {
                verify(!overlap(textRect, buttons, 0.5), where + ": text over the buttons")
                verify(!overlap(iconRect, buttons, 0.5), where + ": icon over the buttons")
            }
            verify(!overlap(iconRect, textRect, 0.5), where + ": icon over the text")
            // The icon may reach out of the bubble only along an edge where the window holds the
            // bubble back from an item near the window's edge.
            var b = { x: onboardingBase.x, y: onboardingBase.y, w: onboardingBase.width, h: onboardingBase.height }
            verify(iconRect.x >= b.x - 1 || b.x === 0, where + ": icon out of the bubble's left edge")
            verify(iconRect.x + iconRect.w <= b.x + b.w + 1 || b.x + b.w > host.width - 1,
                   where + ": icon out of the bubble's right edge")
            verify(iconRect.y >= b.y - 1 || b.y === 0, where + ": icon out of the bubble's top edge")
            verify(iconRect.y + iconRect.h <= b.y + b.h + 1 || b.y + b.h > host.height - 1,
                   where + ": icon out of the bubble's bottom edge")
        }

        // Whatever the tip, the bubble opens on the side its arrow points at, inside the window,
        // pointing at the item, with the tip's text and icon.
        function test_everyTipOfTheTable() {
            var steps = host.setup.stepIDs()
            verify(steps.length > 20, steps.length + " tips")
            placeTarget(412, 334, 200, 100)
            for (var i = 0; i < steps.length; ++i) {
                onBoardingWizard.reset()
                showTip(steps[i])
                tryCompare(onboardingBase.icon, "status", Image.Ready)
                var where = steps[i]
                verifyPointsAt(tipTarget, onBoardingWizard.displayDirection, where)
                compare(onboardingBase.text.text, onBoardingWizard.displayText)
                verify(onboardingBase.text.text.length > 0, where)
                verifyLaidOutApart(where)
                compare(onboardingBase.icon.rotation, onBoardingWizard.displayDirection)
                onboardingBase.close()
                tryCompare(onboardingBase, "visible", false)
            }
        }

        // Rows of cells in a box that leaves the bubble no room on any side of it: a view of many
        // strips wrapping into two rows, the second one half full; a picture in the middle of a
        // larger box; a column as high as the window. The bubble covers no cell, its arrow's tip
        // lies on one and points at it, and it comes to the side `points` names.
        function test_keepsOffWhatTheItemDraws_data() {
            var twoRows = []
            for (var i = 0; i < 15; ++i)
                twoRows.push([i * 60, 40, 50, 300])
            for (var j = 0; j < 6; ++j)
                twoRows.push([j * 60, 380, 50, 300])
            return [
                { tag: "two rows of cells, the second half full", step: "OB_MINI_CHANNEL", box: [40, 40, 940, 700],
                  cells: twoRows, points: 0, grows: true },
                { tag: "a picture in a larger box", step: "OB_IONEXA", box: [200, 200, 600, 400],
                  cells: [[250, 170, 100, 60]], points: 0, tip: [454, 430] },
                { tag: "the same, centred above it", step: "OB_DEVICE_VIEW", box: [200, 100, 600, 600],
                  cells: [[250, 250, 100, 60]], points: 180, tip: [500, 350] },
                { tag: "a column as high as the window", step: "OB_DEVICE_VIEW", box: [100, 0, 300, 768],
                  cells: [[0, 0, 300, 768]], points: -90 },
            ]
        }

        function test_keepsOffWhatTheItemDraws(data) {
            cellsTarget.x = data.box[0]
            cellsTarget.y = data.box[1]
            cellsTarget.width = data.box[2]
            cellsTarget.height = data.box[3]
            cellsTarget.cells = data.cells
            host.tipItem = cellsTarget
            showTip(data.step)
            tryCompare(onboardingBase.icon, "status", Image.Ready)
            var b = { x: onboardingBase.x, y: onboardingBase.y, w: onboardingBase.width, h: onboardingBase.height }
            var where = data.step + ": bubble at " + b.x + "," + b.y + " " + b.w + "x" + b.h
            verify(b.x >= 0 && b.x + b.w <= host.width && b.y >= 0 && b.y + b.h <= host.height,
                   where + ": outside the window")
            compare(onboardingBase.direction, data.points, where)
            var cells = cellsTarget.children
            var onCell = false
            var arrow = drawnArrow()
            for (var i = 0; i < cells.length; ++i) {
                if (cells[i].width === undefined || cells[i].color === undefined)
                    continue
                var cell = rectOf(cells[i])
                verify(!overlap(b, cell, 1), where + ": over the cell at " + cell.x + "," + cell.y)
                onCell = onCell || (arrow.x >= cell.x - 2 && arrow.x <= cell.x + cell.w + 2
                                    && arrow.y >= cell.y - 2 && arrow.y <= cell.y + cell.h + 2)
            }
            verify(onCell, where + ": the arrow's tip at " + arrow.x + "," + arrow.y + " is on no cell")
            var pointing = { "0": [0, -1], "180": [0, 1], "-90": [-1, 0], "90": [1, 0] }[data.points]
            verify(Math.abs(arrow.dx - pointing[0]) < 0.01 && Math.abs(arrow.dy - pointing[1]) < 0.01,
                   where + ": the arrow points " + arrow.dx + "," + arrow.dy)
            verify(Math.abs(onboardingBase.arrowTip.x - arrow.x) <= 1 && Math.abs(onboardingBase.arrowTip.y - arrow.y) <= 1,
                   where + ": arrowTip " + onboardingBase.arrowTip + " is not where the arrow is drawn")
            if (data.tip !== undefined) {
                fuzzyCompare(arrow.x, data.tip[0], 1)
                fuzzyCompare(arrow.y, data.tip[1], 1)
            }
            verifyLaidOutApart(data.step)
            if (!data.grows)
                return

            // A cell added where the bubble lies moves it off the new cell too.
            var added = data.cells.slice()
            var inside = cellsTarget.mapFromItem(null, onboardingBase.x, onboardingBase.y)
            added.push([inside.x + 10, inside.y + 10, 40, 40])
            cellsTarget.cells = added
            tryVerify(function() {
                var moved = { x: onboardingBase.x, y: onboardingBase.y, w: onboardingBase.width, h: onboardingBase.height }
                return !overlap(moved, rectOf(cellsTarget.children[cellsTarget.children.length - 1]), 1)
            }, 5000, where + ": the bubble stays over a cell drawn where it lies")
        }

        // The bubble reads what its item draws without changing how the item is drawn: a box
        // without a fill that holds a cell stays undrawn around it, with either renderer, when
        // it grows after the tip has opened (the instrument menu's column slides open so).
        function test_leavesAnUnfilledBoxUndrawn() {
            holderTarget.x = 100
            holderTarget.y = 100
            holderTarget.width = 150
            holderTarget.height = 400
            host.tipItem = holderTarget
            verify(screenPicture.drawn(host), "the window shows a frame")
            if (!screenPicture.take(host))
                skip("this platform keeps no picture of the screen")
            // Points of the box beside its cell, and what the screen showed there before.
            var points = []
            for (var y = 60; y < 400; y += 20) {
                for (var x = 60; x < 150; x += 20)
                    points.push({ x: x, y: y, before: screenPicture.colorAt(holderTarget, x, y) })
            }
            showTip("OB_INSTRUMENT")
            holderTarget.width = 160
            verify(screenPicture.drawn(host), "the window shows a frame")
            verify(screenPicture.take(host), "a picture of the screen")
            // The bubble and the reach of its shadow.
            var bubble = rectOf(onboardingBase.contentItem.parent)
            var shadow = 40
            var compared = 0
            for (var i = 0; i < points.length; ++i) {
                var at = holderTarget.mapToItem(null, points[i].x, points[i].y)
                if (overlap(bubble, { x: at.x - shadow, y: at.y - shadow, w: 2 * shadow, h: 2 * shadow }))
                    continue
                ++compared
                var now = screenPicture.colorAt(holderTarget, points[i].x, points[i].y)
                verify(Qt.colorEqual(now, points[i].before), "the box at " + points[i].x + "," + points[i].y
                       + " beside its cell shows " + now + ", before the tip " + points[i].before)
            }
            verify(compared > points.length / 3, "the bubble leaves much of the box in sight: " + compared
                   + " points of " + points.length)
        }

        // Where no side has a free place, the bubble lies where it covers the least: bubble
        // 300 x 150 in 1000 x 700 over an item that leaves 50 px free at the bottom. Below it
        // covers 100 px of its height, above or beside it all 150.
        function test_coversTheLeastWhereNothingIsFree() {
            var item = { x: 0, y: 0, width: 1000, height: 650 }
            var placed = TipPlacement.place(item, { x: 0, y: 0 }, { width: 300, height: 150 },
                                            { width: 1000, height: 700 }, 180, Qt.AlignHCenter, 80, [item])
            compare(placed.direction, 0)
            compare(placed.y, 550)
            compare(placed.covered, 300 * 100)
            compare(placed.tip.y, 550)
        }

        // A text the item draws keeps the bubble, and with it the arrow's tip, 6 px off its
        // lines: the arrow stands beside the text, not on it. A picture (140, 100, 40 x 35) with
        // its name below it (105, 135, 110 x 15) in the item's box; bubble 300 x 150 in
        // 1000 x 700, icon strip 80.
        function test_keepsClearOfTheItemsTexts_data() {
            return [
                { tag: "below the name", direction: 0, at: [100, 156], tip: [140, 156] },
                { tag: "right of the name", direction: -90, at: [221, 55], tip: [221, 130] },
            ]
        }

        function test_keepsClearOfTheItemsTexts(data) {
            var parts = [{ x: 140, y: 100, width: 40, height: 35 },
                         { x: 105, y: 135, width: 110, height: 15, text: true }]
            var placed = TipPlacement.place({ x: 100, y: 100, width: 120, height: 60 }, { x: 0, y: 0 },
                                            { width: 300, height: 150 }, { width: 1000, height: 700 },
                                            data.direction, Qt.AlignLeft, 80, parts)
            compare(placed.direction, data.direction)
            compare([placed.x, placed.y], data.at)
            compare([placed.tip.x, placed.tip.y], data.tip)
            compare(placed.covered, 0)
        }

        // The placement's rules for what no tip of the table asks: the end alignments aim near
        // the item's end, an unknown direction counts as up, and an item out of the window has
        // the arrow at the window's nearest edge. Bubble 300 x 150 in 1000 x 700, icon strip 80.
        function test_placementRules_data() {
            return [
                { tag: "right alignment below a wide item", item: [100, 100, 600, 50], direction: 0,
                  alignment: Qt.AlignRight, at: [660 - 300 + 40, 150], tip: [660, 150], mirrored: true },
                { tag: "bottom alignment beside a tall item", item: [100, 100, 50, 500], direction: -90,
                  alignment: Qt.AlignBottom, at: [150, 600 - 75 - 75], tip: [150, 525], mirrored: false },
                { tag: "unknown direction counts as up", item: [100, 100, 50, 50], direction: 45,
                  alignment: Qt.AlignLeft, at: [125 - 40, 150], tip: [125, 150], mirrored: false },
                { tag: "item left of the window", item: [-200, 300, 100, 40], direction: 0,
                  alignment: Qt.AlignHCenter, at: [0, 340], tip: [0, 340], mirrored: false },
            ]
        }

        function test_placementRules(data) {
            var placed = TipPlacement.place({ x: data.item[0], y: data.item[1], width: data.item[2], height: data.item[3] },
                                            { x: 0, y: 0 }, { width: 300, height: 150 }, { width: 1000, height: 700 },
                                            data.direction, data.alignment, 80)
            compare([placed.x, placed.y], data.at)
            compare([placed.tip.x, placed.tip.y], data.tip)
            compare(placed.mirrored, data.mirrored)
        }

        // Shrinking the window repositions the bubble, to the item's other side when its own
        // side has no room left; the open bubble goes with its item when the item moves (a
        // screen shown for the tip settles after naming it).
        function test_followsTheWindowAndTheItem() {
            placeTarget(700, 300, 50, 40)
            showTip("OB_IONEXA")
            verifyPointsAt(tipTarget, 0, "before")
            host.height = 400
            verifyPointsAt(tipTarget, 180, "in a lower window")
            var before = onboardingBase.x
            tipTarget.x = 200
            tryVerify(function() { return onboardingBase.x !== before })
            verifyPointsAt(tipTarget, 180, "after the item moved")
        }

        // Back to a tip of the same item that points the other way turns the open bubble round.
        function test_backTurnsTheBubbleRound() {
            placeTarget(500, 300, 40, 40)
            onBoardingWizard.show("OB_DYNAMICS_ACTION")
            tryCompare(onboardingBase, "opened", true)
            verifyPointsAt(tipTarget, -90, "the tip")
            mouseClick(onboardingBase.nextButton)
            tryCompare(onBoardingWizard, "stepID", "OB_MASTER_BUTTON")
            tryCompare(onboardingBase, "opened", true)
            verifyPointsAt(tipTarget, 90, "the next tip")
            mouseClick(onboardingBase.backButton)
            compare(onBoardingWizard.stepID, "OB_DYNAMICS_ACTION")
            verifyPointsAt(tipTarget, -90, "back")
        }

        function test_lastTipOffersDoneAndKeepsTheSkipGap() {
            placeTarget(400, 500, 100, 30)
            showTip("OB_GROUPING_DONE")
            compare(onBoardingWizard.nextVisible, false)
            compare(onboardingBase.nextButton.text, "Done")
            compare(onboardingBase.skipButton.visible, false)
            compare(onboardingBase.backButton.visible, true)
            var gap = onboardingBase.nextButton.mapToItem(null, 0, 0).x
                      - (onboardingBase.backButton.mapToItem(null, 0, 0).x + onboardingBase.backButton.width)
            verify(gap > 100 * scaleFactor, "the hidden Skip keeps its slot: " + gap)
            var shownBefore = onBoardingWizard.isStepShown("OB_GROUPING_DONE")
            compare(shownBefore, false)
            onboardingBase.offsetX = 30
            mouseClick(onboardingBase.nextButton)
            tryCompare(onboardingBase, "visible", false)
            compare(onboardingBase.offsetX, 0)
            verify(onBoardingWizard.isStepShown("OB_GROUPING_DONE"))
        }

        function test_nextMovesOnAndBackStaysOpen() {
            placeTarget(100, 100, 60, 45)
            showTip("OB_INSTRUMENT_TYPE")
            mouseClick(onboardingBase.nextButton)
            tryCompare(onBoardingWizard, "stepID", "OB_INSTRUMENT")
            tryCompare(onboardingBase, "opened", true)
            verify(onBoardingWizard.isStepShown("OB_INSTRUMENT_TYPE"))
            mouseClick(onboardingBase.backButton)
            compare(onBoardingWizard.stepID, "OB_INSTRUMENT_TYPE")
            verify(onboardingBase.opened, "Back leaves the bubble open")
        }

        function test_escapeClosesAndTheTipCanBeResumed() {
            placeTarget(100, 100, 60, 45)
            showTip("OB_INSTRUMENT_TYPE")
            onboardingBase.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(onboardingBase, "visible", false)
            compare(onBoardingWizard.resumeVisible, true)
            verify(onBoardingWizard.isStepShown("OB_INSTRUMENT_TYPE"))
        }
    }
}
