import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The control column of a mixer strip: layout, defaults and the images that follow the
// buttons' own state.
TestHost {
    id: host

    Component {
        id: controlsComponent
        ChannelStripControls {
            width: implicitWidth
            height: implicitHeight
        }
    }

    TestCase {
        name: "ChannelStripControls"
        when: windowShown

        function test_theSplitterShowsInTheExpandedViewOnly_data() {
            return [
                { tag: "empty", view: ChannelInfo.EmptyView, shown: false },
                { tag: "normal", view: ChannelInfo.NormalView, shown: false },
                { tag: "expanded", view: ChannelInfo.ExpandedView, shown: true },
                { tag: "dynamics", view: ChannelInfo.DynamicView, shown: false },
            ]
        }

        function test_theSplitterShowsInTheExpandedViewOnly(data) {
            var column = createTemporaryObject(controlsComponent, host, { channelView: data.view })
            var splitter = findChild(column, "splitter")
            compare(splitter.visible, data.shown)
            compare(splitter.height, column.height)
            compare(splitter.x + splitter.width, column.width)
            compare(splitter.y, 0)
        }

        function test_defaultsBeforeTheStripBindsAnything() {
            var column = createTemporaryObject(controlsComponent, host)
            compare(column.width, 137 * scaleFactor)
            compare(column.height, 600 * scaleFactor)
            compare(column.channelNumber.text, "CH 1")
            compare(column.fader.value, 0.5)
            compare(column.fader.stepSize, 0.1)
            compare(column.fader.orientation, Qt.Vertical)
            compare(column.fader.width, 40 * scaleFactor)
            compare(column.preAmp.stepSize, 0.01)
            compare(column.pan.stepSize, 0.01)
            compare(column.preAmp.to, 1)
            compare(column.pan.to, 1)
            compare(column.vuMeter, column.vuMeterL)
            verify(column.vuMeterL !== column.vuMeterR)
            compare(column.prePostButton.textUnChecked, "Pre")
            compare(column.prePostButton.textChecked, "Post")
            verify(Qt.colorEqual(column.prePostButton.colorChecked, "#50E3C2"))
            verify(Qt.colorEqual(column.prePostButton.colorUnChecked, "#50E3C2"))
        }

        function test_muteAndSoloShowTheirCheckedState_data() {
            return [
                { tag: "mute", button: "mute", on: "qrc:///Icons/MuteOFFIcon.png", off: "qrc:///Icons/MuteONIcon.png" },
                { tag: "solo", button: "solo", on: "qrc:///Icons/SoloONIcon.png", off: "qrc:///Icons/SoloIcon.png" },
            ]
        }

        function test_muteAndSoloShowTheirCheckedState(data) {
            var column = createTemporaryObject(controlsComponent, host)
            var button = column[data.button]
            compare(String(button.backgroundImage.source), data.off)
            mouseClick(button)
            verify(button.checked)
            compare(String(button.backgroundImage.source), data.on)
            compare(button.backgroundImage.status, Image.Ready)
            mouseClick(button)
            compare(String(button.backgroundImage.source), data.off)
        }

        function test_aHiddenPreampKeepsItsPlaceAndHidesItsCaptionAndPhantomIcon() {
            var column = createTemporaryObject(controlsComponent, host)
            var area = findChild(column, "preAmpArea")
            var panY = column.pan.y
            verify(findChild(column, "preAmpLabel").visible)
            verify(column.phantomIcon.visible)
            column.preAmp.visible = false
            verify(!findChild(column, "preAmpLabel").visible)
            verify(!column.phantomIcon.visible)
            compare(area.height, 122 * scaleFactor)
            compare(column.pan.y, panY)
        }

        function test_aHiddenPrePostHolderLeavesTheLayout() {
            var column = createTemporaryObject(controlsComponent, host)
            var holder = column.prePostHolder
            var panY = column.pan.y
            holder.visible = false
            verify(!column.prePostButton.visible)
            waitForRendering(column)
            fuzzyCompare(column.pan.y, panY - holder.height - 12 * scaleFactor, 1)
        }

        function test_theMetersAndFaderKeepTheirMinimumHeightInAShortStrip() {
            var column = createTemporaryObject(controlsComponent, host, { height: 100 })
            var element = findChild(column, "metersAndFader")
            verify(element.height >= 50)
            compare(column.fader.height, element.height)
            compare(column.vuMeterL.height, element.height)
        }

        function test_theFaderStandsAtTheRightOfTheMeters() {
            var column = createTemporaryObject(controlsComponent, host)
            var element = findChild(column, "metersAndFader")
            var fader = column.fader.mapToItem(element, 0, 0)
            var faderHolderRight = element.width - 18
            fuzzyCompare(fader.x + column.fader.width / 2, faderHolderRight - element.width / 6, 1)
            var meterR = column.vuMeterR.mapToItem(element, 0, 0)
            verify(meterR.x + column.vuMeterR.width <= element.width / 2)
        }
    }
}
