import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The delay panel on the real loudspeaker system with offline loudspeakers in the mains and
// subwoofer pairs: the fader writes appState.delayModel (and so every loudspeaker of the pair)
// and follows what the model reports, the switch bypasses the delay, and the panel closes itself.
SpeakerHost {
    id: host

    Component {
        id: panelComponent
        Item {
            property alias panel: thePanel
            x: 10
            y: 10
            width: 520
            height: 600
            DelayPanel {
                id: thePanel
            }
        }
    }

    TestCase {
        id: testCase
        name: "DelayPanel"
        when: windowShown

        property var panel: null
        property var mains: []
        property var subs: []

        function init() {
            mains = [place("TarnF1", QmlEnums.LeftMain), place("TarnF1", QmlEnums.RightMain)]
            subs = [place("TarnS1", QmlEnums.LeftSubs), place("TarnS1", QmlEnums.RightSubs)]
            panel = createTemporaryObject(panelComponent, host).panel
            waitForRendering(panel)
        }

        function cleanup() {
            appState.appMode = AppState.SetupMode
            speakersModel.selectedGroupType = QmlEnums.None
            appState.setPageState(AppState.Speakers)
            host.rig.reset()
        }

        function place(model, group) {
            var placed = host.rig.placeInGroup(host.rig.addProduct(model), group)
            verify(placed !== null, model + " placed")
            return placed
        }

        // Opens the delay page of a pair, as the strip's DELAY button does.
        function openDelay(pair) {
            appState.appMode = AppState.GoLiveMode
            speakersModel.selectedGroupType = pair
            appState.setPageState(AppState.GroupDelay)
            verify(appState.delayModel !== null)
        }

        function dragHandle(dx) {
            var handle = panel.fader.handleItem
            var centre = handle.mapToItem(host, handle.width / 2, handle.height / 2)
            mousePress(host, centre.x, centre.y)
            for (var i = 1; i <= 4; ++i)
                mouseMove(host, centre.x + dx * i / 4, centre.y)
            mouseRelease(host, centre.x + dx, centre.y)
        }

        function handleFraction() {
            var f = panel.fader
            return f.handleItem.x / (f.maxX - f.minX)
        }

        function test_aDragSetsTheDelayOfBothLoudspeakersOfThePair() {
            openDelay(QmlEnums.MainsLR)
            compare(panel.mdl, appState.delayModel)
            var written = []
            appState.delayModel.delayChanged.connect(function () { written.push(appState.delayModel.delay) })
            dragHandle(120)
            verify(appState.delayModel.delay > 0)
            // Every intermediate position of the drag went to the model.
            verify(written.length >= 4, "writes " + written.length)
            fuzzyCompare(mains[0].delayAmount, appState.delayModel.delay, 1e-6)
            fuzzyCompare(mains[1].delayAmount, appState.delayModel.delay, 1e-6)
            compare(subs[0].delayAmount, 0)
            // The handle stands where the model's value puts it, the readout shows its text.
            fuzzyCompare(handleFraction(), appState.delayModel.delay, 1e-3)
            compare(panel.readout.text, appState.delayModel.delayString)
            verify(panel.readout.text.split("\n").length === 3, panel.readout.text)
        }

        function test_theFaderFollowsTheSelectedPair() {
            openDelay(QmlEnums.MainsLR)
            appState.delayModel.delay = 0.6
            fuzzyCompare(handleFraction(), 0.6, 1e-3)
            speakersModel.selectedGroupType = QmlEnums.SubsLR
            appState.setPageState(AppState.GroupDelay)
            compare(panel.mdl, appState.delayModel)
            appState.delayModel.delay = 0.2
            fuzzyCompare(handleFraction(), 0.2, 1e-3)
            // The mains' delay moving no longer moves the fader.
            mains[0].delayAmount = 0.9
            fuzzyCompare(handleFraction(), 0.2, 1e-3)
        }

        // Without a delay model the controls do nothing and the fader stays put.
        function test_withoutAPairNothingChanges() {
            openDelay(QmlEnums.MainsLR)
            appState.delayModel.delay = 0.4
            var bypassed = mains[0].delayBypass
            speakersModel.selectedGroupType = QmlEnums.SystemGroup
            compare(appState.delayModel, null)
            compare(panel.readout.text, "")
            compare(panel.bypassSwitch.state, "bypassed")
            compare(panel.knobText.text, "ON")
            dragHandle(80)
            mouseClick(panel.bypassSwitch)
            fuzzyCompare(handleFraction(), 0.4, 1e-3)
            fuzzyCompare(mains[0].delayAmount, 0.4, 1e-6)
            compare(mains[0].delayBypass, bypassed)
        }

        // The switch shows the pair's bypass (green ON on the right while the delay works, red
        // OFF on the left while it is bypassed) and a click flips it on both loudspeakers.
        function test_theSwitchBypassesTheDelay() {
            openDelay(QmlEnums.SubsLR)
            var knob = panel.bypassSwitch.children[0]
            for (var i = 0; i < 2; ++i) {
                var bypassed = appState.delayModel.bypassed
                compare(panel.isBypassed, bypassed)
                compare(panel.bypassSwitch.state, bypassed ? "notbypassed" : "bypassed")
                compare(panel.knobText.text, bypassed ? "OFF" : "ON")
                compare(knob.x, bypassed ? 0 : panel.bypassSwitch.width - knob.width)
                compare(panel.fader.isBypassed, bypassed)
                mouseClick(panel.bypassSwitch)
                compare(subs[0].delayBypass, !bypassed)
                compare(subs[1].delayBypass, !bypassed)
                compare(appState.delayModel.bypassed, !bypassed)
            }
            // The fader sets the delay whether or not it is bypassed.
            appState.delayModel.bypassed = true
            dragHandle(60)
            verify(subs[0].delayAmount > 0)
        }

        function test_closing_data() {
            return [
                { tag: "close button", byMode: false },
                { tag: "setup mode", byMode: true }
            ]
        }

        function test_closing(data) {
            openDelay(QmlEnums.MainsLR)
            if (data.byMode)
                appState.appMode = AppState.SetupMode
            else
                mouseClick(panel.closeButton)
            compare(appState.pageState, AppState.Speakers)
        }

        function test_pressesOutsideTheControlsStayOnThePanel() {
            var beneath = createTemporaryQmlObject(
                        "import QtQuick 2.6; MouseArea { property int presses: 0; onPressed: ++presses }",
                        host)
            beneath.x = 10
            beneath.y = 10
            beneath.width = 520
            beneath.height = 600
            beneath.z = -1
            mouseClick(host, 60, 400)
            compare(beneath.presses, 0)
        }
    }
}
