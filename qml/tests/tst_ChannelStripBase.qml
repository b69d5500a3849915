import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The frame every mixer strip stands on: its width, background and border per view, and the
// empty slot's artwork.
TestHost {
    id: host

    Component {
        id: baseComponent
        ChannelStripBase {}
    }

    TestCase {
        name: "ChannelStripBase"
        when: windowShown

        function artwork(strip) { return findChild(strip, "emptySlotArtwork") }

        function test_viewGivesWidthBackgroundAndBorder_data() {
            var shade = Qt.rgba(0, 0, 0, 0.4)
            return [
                { tag: "empty", view: ChannelInfo.EmptyView, state: "EMPTY", width: 110, color: "transparent", border: 0, artwork: true },
                { tag: "normal", view: ChannelInfo.NormalView, state: "NORMAL", width: 137, color: shade, border: 0, artwork: false },
                { tag: "expanded", view: ChannelInfo.ExpandedView, state: "EXPANDED", width: 277, color: shade, border: 1, artwork: false },
                { tag: "dynamics", view: ChannelInfo.DynamicView, state: "DYNAMICS", width: 1064, color: shade, border: 0, artwork: false },
                { tag: "hidden", view: ChannelInfo.HiddenView, state: "", width: 110, color: "transparent", border: 0, artwork: false },
                { tag: "multi-select", view: ChannelInfo.MultiSelectView, state: "", width: 110, color: "transparent", border: 0, artwork: false },
            ]
        }

        function test_viewGivesWidthBackgroundAndBorder(data) {
            var strip = createTemporaryObject(baseComponent, host)
            // From another view first, so that leaving it is part of the case.
            strip.channelView = ChannelInfo.ExpandedView
            strip.channelView = data.view
            compare(strip.state, data.state)
            fuzzyCompare(strip.width, data.width * scaleFactor, 1e-6)
            compare(strip.height, 600 * scaleFactor)
            verify(Qt.colorEqual(strip.color, data.color), "colour " + strip.color)
            compare(strip.border.width, data.border)
            verify(Qt.colorEqual(strip.border.color, "#3a6969"))
            compare(artwork(strip).visible, data.artwork)
            compare(artwork(strip).opacity, data.artwork ? 1 : 0)
        }

        function test_aFreshSlotShowsThePromptAndItsLabel() {
            var strip = createTemporaryObject(baseComponent, host)
            compare(strip.state, "EMPTY")
            var prompt = findChild(strip, "emptyPanelText")
            compare(prompt.text, "Drag your Instrument here")
            // The wrapped prompt stays inside the square inscribed in its circle.
            var circle = prompt.parent
            verify(prompt.contentWidth <= circle.width * Math.SQRT1_2 + 0.5, prompt.contentWidth)
            verify(prompt.contentHeight <= circle.height * Math.SQRT1_2 + 0.5, prompt.contentHeight)
            compare(strip.channelNumberText, "CH ")
            var box = findChild(strip, "emptyChannelNumberBox")
            compare(box.opacity, 0.3)
            compare(box.width, 57 * scaleFactor)
            strip.channelNumberText = "FX"
            compare(box.children[0].text, "FX")
        }

        function test_aDragOverAnEmptySlotHidesItsArtworkUntilItEnds() {
            var strip = createTemporaryObject(baseComponent, host)
            strip.dragDropHighlight = true
            verify(!artwork(strip).visible)
            strip.dragDropHighlight = false
            verify(artwork(strip).visible)

            // A drag over a strip that is not empty changes nothing.
            strip.channelView = ChannelInfo.NormalView
            strip.dragDropHighlight = true
            verify(!artwork(strip).visible)
            compare(strip.width, 137 * scaleFactor)
        }

        function test_enteringAViewClearsAPendingDragHighlight_data() {
            return [
                { tag: "empty", from: ChannelInfo.NormalView, to: ChannelInfo.EmptyView },
                { tag: "normal", from: ChannelInfo.EmptyView, to: ChannelInfo.NormalView },
                { tag: "expanded", from: ChannelInfo.NormalView, to: ChannelInfo.ExpandedView },
                { tag: "dynamics", from: ChannelInfo.NormalView, to: ChannelInfo.DynamicView },
            ]
        }

        function test_enteringAViewClearsAPendingDragHighlight(data) {
            var strip = createTemporaryObject(baseComponent, host, { channelView: data.from })
            strip.dragDropHighlight = true
            strip.channelView = data.to
            verify(!strip.dragDropHighlight)
        }

        function test_aWidthSetByTheStripHoldsUntilTheNextViewChange() {
            var strip = createTemporaryObject(baseComponent, host, { channelView: ChannelInfo.NormalView })
            strip.width = 300
            compare(strip.width, 300)
            strip.channelView = ChannelInfo.ExpandedView
            compare(strip.width, 277 * scaleFactor)
        }
    }
}
