import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///qml/panels"
import "host"

// The older back-panel controls on their own and the back-panel flyout without a loudspeaker:
// the level meter's window, the input gain column's readout, grid, MIC/LINE question, meters
// and clip labels, the back-panel switch, and the flyout's full-range layout with nothing
// selected.
OlderControlsHost {
    id: host

    Component {
        id: meterComponent
        Item {
            property alias meter: theMeter
            x: 20; y: 20; width: 12; height: 200
            SignalLevelMeter { id: theMeter }
        }
    }

    Component {
        id: columnComponent
        Item {
            property alias column: theColumn
            x: 20; y: 20; width: 90; height: 560
            InputSignalGainControl { id: theColumn }
        }
    }

    Component {
        id: switchComponent
        Item {
            property alias toggle: theSwitch
            x: 20; y: 20; width: 240; height: 60
            BackPanelToggleSwitch { id: theSwitch }
        }
    }

    Component {
        id: flyoutComponent
        Item {
            property alias flyout: theFlyout
            x: 10; y: 10; width: 900; height: 560
            SpeakerBackPanelFlyout { id: theFlyout }
        }
    }

    Component {
        id: clickCounter
        MouseArea {
            property int clicks: 0
            anchors.fill: parent
            onClicked: ++clicks
        }
    }

    SignalSpy { id: checkSpy; signalName: "check" }

    TestCase {
        name: "OlderControlsBackPanel"
        when: windowShown

        function init() {
            host.isSub = false
            host.yesnoDlg.visible = false
            host.showFlyout = false
        }

        function cleanup() {
            host.rig.reset()
        }

        function part(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        // The bar is the bottom `level` of the meter; outside 0..1 the window shows all or none.
        function test_theMeterShowsTheLevel_data() {
            return [
                { tag: "empty", level: 0, shown: 0 },
                { tag: "half", level: 0.5, shown: 100 },
                { tag: "full", level: 1, shown: 200 },
                { tag: "below", level: -0.2, shown: 0 }
            ]
        }

        function test_theMeterShowsTheLevel(data) {
            var meter = createTemporaryObject(meterComponent, host).meter
            meter.backgndColor = "black"
            meter.level = data.level
            var window = part(meter, "window")
            compare(window.height, data.shown)
            compare(window.y + window.height, meter.height, "the bar rises from the bottom")
            compare(part(meter, "bar").height, meter.height, "the gradient does not stretch")
            compare(meter.color, Qt.rgba(0, 0, 0, 1))
            compare(meter.radius, meter.width / 2)
        }

        function test_theMeterAboveFullScaleStaysInside() {
            var meter = createTemporaryObject(meterComponent, host).meter
            meter.level = 1.5
            // The window reaches above the meter, but the bar in it ends at the meter's top.
            verify(part(meter, "window").clip)
            compare(part(meter, "bar").mapToItem(meter, 0, 0).y, 0)
        }

        function test_theColumnStartsAtItsDefaults() {
            var column = createTemporaryObject(columnComponent, host).column
            compare(column.readoutText.text, "-100.0 dB")
            compare(part(column.micLineButton, "idText").text, "MIC")
            verify(!part(column, "cliptxt1").visible)
            verify(!column.meter2.visible, "one meter on a full-range loudspeaker")
        }

        // The gain keeps to the 0.5 dB grid, halves going up.
        function test_theGainKeepsToTheHalfDecibelGrid_data() {
            return [
                { tag: "3.3", value: 3.3, grid: 3.5, text: "3.5 dB" },
                { tag: "3.2", value: 3.2, grid: 3.0, text: "3.0 dB" },
                { tag: "3.25", value: 3.25, grid: 3.5, text: "3.5 dB" },
                { tag: "-3.25", value: -3.25, grid: -3.0, text: "-3.0 dB" },
                { tag: "-100", value: -100, grid: -100, text: "-100.0 dB" }
            ]
        }

        function test_theGainKeepsToTheHalfDecibelGrid(data) {
            var column = createTemporaryObject(columnComponent, host).column
            column.faderValue = data.value
            compare(column.faderValue, data.grid)
            compare(column.readoutText.text, data.text)
        }

        // MIC goes to LINE at once; LINE goes to MIC only after YES to the warning.
        function test_switchingToMicAsksFirst() {
            var column = createTemporaryObject(columnComponent, host).column
            var button = column.micLineButton
            var caption = part(button, "idText")
            mouseClick(button)
            verify(column.isLineLvlInternal)
            compare(caption.text, "LINE")
            verify(!host.yesnoDlg.visible)

            mouseClick(button)
            verify(host.yesnoDlg.visible)
            compare(host.yesnoDlg.title, "WARNING!")
            compare(host.yesnoDlg.msg, "Switching to MIC mode will significantly increase the gain.\nDo you wish to continue?")
            verify(column.isLineLvlInternal, "nothing changes before the answer")
            mouseClick(part(host.yesnoDlg, "noBtn"))
            verify(column.isLineLvlInternal)
            compare(caption.text, "LINE")

            mouseClick(button)
            mouseClick(part(host.yesnoDlg, "yesBtn"))
            verify(!column.isLineLvlInternal)
            compare(caption.text, "MIC")
            verify(!host.disableMask.visible)
        }

        function test_aSubwooferColumnHasNoSensitivityRow() {
            var column = createTemporaryObject(columnComponent, host).column
            var row = part(column, "linemicbtn")
            var readout = part(column, "readout")
            var withRow = readout.mapToItem(column, 0, 0).y
            column.speakerNotSubs = false
            compare(row.height, 0)
            verify(!column.micLineButton.visible)
            var lbl = part(column, "lblText")
            var expected = lbl.mapToItem(column, 0, lbl.height).y + 2 * 0.03 * column.height
            fuzzyCompare(readout.mapToItem(column, 0, 0).y, expected, 0.01)
            verify(readout.mapToItem(column, 0, 0).y < withRow)
        }

        function test_theSliderMovesNothingElse() {
            var column = createTemporaryObject(columnComponent, host).column
            column.faderExternalValue = 0.3
            column.faderValue = -12
            waitForRendering(column)
            var slider = column.slider
            var handle = slider.handle
            var centre = handle.mapToItem(host, handle.width / 2, handle.height / 2)
            mousePress(host, centre.x, centre.y)
            mouseMove(host, centre.x, centre.y - 40)
            mouseMove(host, centre.x, centre.y - 80)
            mouseRelease(host, centre.x, centre.y - 80)
            verify(slider.value > 0.3, "the handle moved")
            compare(column.faderExternalValue, 0.3)
            compare(column.faderValue, -12)
            compare(column.readoutText.text, "-12.0 dB")
        }

        function test_metersAndClipLabels() {
            var column = createTemporaryObject(columnComponent, host).column
            column.rmsLevel1Internal = 0.8
            compare(column.meter1.level, 0.8)
            column.isClipped2 = true
            verify(!column.meter2.visible)
            verify(part(column, "cliptxt2").visible, "the second CLIP shows without its meter")
            column.isClipped = true
            verify(part(column, "cliptxt1").visible)
            host.isSub = true
            verify(column.meter2.visible)
            column.rmsLevel2Internal = 0.4
            compare(column.meter2.level, 0.4)
        }

        function test_theSwitchCaptionsAndClicks() {
            var sw = createTemporaryObject(switchComponent, host).toggle
            compare(part(sw, "leftLabel").text, "offLabel")
            compare(part(sw, "rightLabel").text, "onLabel")
            compare(part(sw, "title").text, "")
            var handle = part(sw, "toggle")
            checkSpy.target = sw
            checkSpy.clear()
            var first = sw.checkedState
            mouseClick(handle)
            compare(sw.checkedState, !first)
            mouseClick(handle)
            compare(sw.checkedState, first)
            compare(checkSpy.count, 0)

            sw.useSignal = true
            mouseClick(handle)
            mouseClick(handle)
            compare(checkSpy.count, 2)
            compare(sw.checkedState, first, "a requested change waits for the user")
            verify(!part(handle, "onText").visible, "the switch's own words are off")
        }

        // With nothing selected: the full-range layout, empty meters, no sensitivity buttons,
        // three switches off; TUNING and FRONT LED move and write nothing, MIX does nothing.
        function test_theFlyoutWithoutALoudspeaker() {
            speakersModel.selectedSpeaker = null
            var flyout = createTemporaryObject(flyoutComponent, host).flyout
            waitForRendering(flyout)
            verify(flyout.input2.visible)
            verify(flyout.rcaColumn.visible)
            compare(part(flyout.input1, "lblText").text, "XLR 1")
            verify(!flyout.input1.micLineButton.visible)
            verify(!flyout.crossoverSwitch.visible)
            compare(flyout.tuningSwitch.checkedState, false)
            compare(flyout.mixSwitch.checkedState, false)
            compare(flyout.ledSwitch.checkedState, false)
            compare(flyout.input1.readoutText.text, "-100.0 dB")
            compare(part(flyout, "rcameter").level, 0)

            mouseClick(part(flyout.tuningSwitch, "toggle"))
            compare(flyout.tuningSwitch.checkedState, true)
            mouseClick(part(flyout.ledSwitch, "toggle"))
            compare(flyout.ledSwitch.checkedState, true)
            mouseClick(part(flyout.mixSwitch, "toggle"))
            compare(flyout.mixSwitch.checkedState, false)
            verify(!host.yesnoDlg.visible)
            compare(flyout.btnText2(true), "")
            compare(flyout.btnText3(true), "")
        }

        function test_theFlyoutKeepsClicksToItself() {
            var wrapper = createTemporaryObject(flyoutComponent, host)
            var below = createTemporaryObject(clickCounter, wrapper)
            below.z = -1
            waitForRendering(wrapper)
            mouseClick(wrapper, wrapper.width / 2, 5)
            mouseClick(wrapper, wrapper.width - 20, wrapper.height - 8)
            compare(below.clicks, 0)
        }
    }
}
