import QtQuick 2.6
import QtTest 1.2
import "host"

// The tip bubble with the real onboarding wizard: where it lands beside the item a tip points
// at, for every tip of the wizard's table, and what its buttons tell the wizard.
SetupHost {
    id: host

    Rectangle {
        id: tipTarget
        objectName: "tipTarget"
        color: "#334455"
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(step) { onboardingBase.hilitItem = tipTarget }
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

        // Steps of the table with the direction and alignment named in the tag; where the bubble
        // lands follows from its size (bw x bh), which grows with the tip's text.
        function test_placement_data() {
            return [
                { tag: "below, left edge partly off the window", step: "OB_IONEXA", item: [-20, 300, 50, 40],
                  at: function(bw, bh) { return [5, 340] }, flipped: false },
                { tag: "right of the item, centred vertically", step: "OB_INSTRUMENT_TYPE", item: [100, 100, 60, 45],
                  at: function(bw, bh) { return [160, Math.floor(Math.floor(100 + 22.5) - bh / 2)] }, flipped: false },
                { tag: "left of the item is always mirrored", step: "OB_MASTER_BUTTON", item: [700, 200, 40, 40],
                  at: function(bw, bh) { return [Math.floor(700 - bw), Math.floor(220 - bh / 2)] }, flipped: true },
                { tag: "above, centred horizontally", step: "OB_GROUPING_DONE", item: [400, 500, 100, 30],
                  at: function(bw, bh) { return [Math.floor(450 - bw / 2) - 15, Math.floor(500 - bh)] }, flipped: false },
                { tag: "mirrored at the right edge", step: "OB_IONEXA", item: [900, 100, 50, 40],
                  at: function(bw, bh) { return [Math.floor(900 - bw) + 50 + 15, 140] }, flipped: true },
                { tag: "kept above the bottom edge", step: "OB_IONEXA", item: [100, 700, 50, 40],
                  at: function(bw, bh) { return [85, Math.floor(768 - bh)] }, flipped: false },
                { tag: "exactly at half the width", step: "OB_IONEXA", item: [512, 100, 20, 20],
                  at: function(bw, bh) { return [497, 120] }, flipped: false },
                { tag: "one pixel right of half the width", step: "OB_IONEXA", item: [513, 100, 20, 20],
                  at: function(bw, bh) { return [528, 120] }, flipped: true },
                // A tip above an item at the window's top comes down just far enough to be
                // whole, as does one whose 15 px shift would take it past the left edge.
                { tag: "kept below the top edge", step: "OB_DEVICE_VIEW", item: [400, 20, 100, 30],
                  at: function(bw, bh) { return [Math.floor(450 - bw / 2) - 15, 0] }, flipped: false },
                { tag: "kept right of the left edge", step: "OB_IONEXA", item: [6, 300, 50, 40],
                  at: function(bw, bh) { return [0, 340] }, flipped: false },
            ]
        }

        function test_placement(data) {
            placeTarget(data.item[0], data.item[1], data.item[2], data.item[3])
            showTip(data.step)
            compare(onboardingBase.width, 500 * scaleFactor)
            verify(onboardingBase.height >= 150 * scaleFactor)
            var expected = data.at(onboardingBase.width, onboardingBase.height)
            compare(onboardingBase.x, expected[0])
            compare(onboardingBase.y, expected[1])
            compare(onboardingBase.hFlip, data.flipped)
            // The icon sits on the side the bubble is mirrored to.
            var icon = onboardingBase.icon
            var iconCentre = icon.mapToItem(onboardingBase.contentItem, icon.width / 2, 0).x
            compare(iconCentre > onboardingBase.contentItem.width / 2, data.flipped)
        }

        // The window rectangle an item covers; the icon turns by quarter turns.
        function rectOf(item) {
            var a = item.mapToItem(null, 0, 0)
            var b = item.mapToItem(null, item.width, item.height)
            return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), w: Math.abs(b.x - a.x), h: Math.abs(b.y - a.y) }
        }

        function overlap(a, b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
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
                verify(!overlap(textRect, buttons), where + ": text over the buttons")
                verify(!overlap(iconRect, buttons), where + ": icon over the buttons")
            }
            verify(!overlap(iconRect, textRect), where + ": icon over the text")
            var content = rectOf(onboardingBase.contentItem)
            verify(iconRect.y >= content.y - 1 && iconRect.y + iconRect.h <= content.y + content.h + 1,
                   where + ": icon outside the bubble")
        }

        // Whatever the tip, the bubble opens on the side its icon points at, inside the window,
        // with the tip's text and icon.
        function test_everyTipOfTheTable() {
            var steps = host.setup.stepIDs()
            verify(steps.length > 20, steps.length + " tips")
            placeTarget(412, 334, 200, 100)
            for (var i = 0; i < steps.length; ++i) {
                onBoardingWizard.reset()
                showTip(steps[i])
                var direction = onBoardingWizard.displayDirection
                var target = tipTarget
                // Centred vertically, a tip above or below the item overlaps it by design.
                var alongside = onBoardingWizard.alignment === Qt.AlignVCenter
                                && (direction === 0 || direction === 180)
                var b = { x: onboardingBase.x, y: onboardingBase.y, w: onboardingBase.width, h: onboardingBase.height }
                var where = steps[i] + " at " + b.x + "," + b.y + " direction " + direction
                if (alongside)
                    verify(Math.abs(b.x + 15 * (onboardingBase.hFlip ? -1 : 1) - target.x) <= 1, where)
                else if (direction === 0)
                    verify(b.y >= target.y + target.height, where)
                else if (direction === 180)
                    verify(b.y + b.h <= target.y, where)
                else if (direction === -90)
                    verify(b.x >= target.x + target.width, where)
                else if (direction === 90)
                    verify(b.x + b.w <= target.x, where)
                else
                    fail("unknown direction: " + where)
                verify(b.x >= 0 && b.x + b.w <= host.width && b.y >= 0 && b.y + b.h <= host.height, where)
                compare(onboardingBase.text.text, onBoardingWizard.displayText)
                verify(onboardingBase.text.text.length > 0, where)
                verifyLaidOutApart(where)
                compare(onboardingBase.icon.rotation, direction)
                tryCompare(onboardingBase.icon, "status", Image.Ready)
                onboardingBase.close()
                tryCompare(onboardingBase, "visible", false)
            }
        }

        // Moving the window's edge repositions the bubble; moving the item without resizing it
        // does not.
        function test_followsTheWindowNotAMove() {
            placeTarget(700, 100, 50, 40)
            showTip("OB_IONEXA")
            var before = onboardingBase.x
            tipTarget.x = 600
            compare(onboardingBase.x, before)
            host.width = 800
            verify(onboardingBase.x + onboardingBase.width <= 800 + 15)
            verify(onboardingBase.x !== before)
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
