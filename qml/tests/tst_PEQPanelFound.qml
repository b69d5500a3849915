import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The equaliser panel on a test loudspeaker found on loopback, while the show runs: the
// panel's edits reach the loudspeaker, and the controls move when the loudspeaker reports the
// value back.
SpeakerHost {
    id: host

    loudspeakers: 1
    designs: ["TarnF1"]

    Component {
        id: panelComponent
        PEQPanel {
            x: 20
            width: 980
            height: 740
        }
    }

    TestCase {
        name: "PEQPanelFound"
        when: windowShown

        property var panel: null
        property var speaker: null
        property var eq: null

        function initTestCase() {
            // The graph's band knobs live under the root context, as in the application.
            rootContext.publish("appState", appState)
            rootContext.publish("mixerModel", mixerModel)
        }

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            verify(host.rig.waitForFound(1), "the test loudspeaker is found")
            speaker = host.rig.speakerByModel("TarnF1")
            compare(host.rig.placeInGroup(speaker, QmlEnums.LeftMain), speaker)
            speakersModel.editSpeakers = false
            speakersModel.selectedSpeaker = speaker
            appState.setPageState(AppState.GroupEQ)
            eq = appState.eqModel
            verify(eq !== null)
            waitForRendering(panel)
        }

        function cleanup() {
            host.rig.reset()
        }

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }

        function centre(item) {
            return item.mapToItem(host, item.width / 2, item.height / 2)
        }

        function clickItem(item) {
            var c = centre(item)
            mouseClick(host, c.x, c.y)
        }

        function drag(from, dx, dy) {
            mousePress(host, from.x, from.y)
            for (var i = 1; i <= 5; ++i)
                mouseMove(host, from.x + dx * i / 5, from.y + dy * i / 5)
            mouseRelease(host, from.x + dx, from.y + dy)
        }

        // The loudspeaker's equaliser starts switched off, which disables the band's faders.
        function switchOn() {
            if (panel.isEQBypassed)
                clickItem(child("bypassSwitch"))
            verify(host.rig.waitForDeviceValue(speaker, "Node/Peq/Bypass", "Off"), device("Bypass"))
            tryCompare(panel, "isEQBypassed", false)
        }

        function device(path) {
            return host.rig.deviceValue(speaker, "Node/Peq/" + path)
        }

        // The gain fader and a band pulled up from the graph's zero line both raise the band's
        // gain on the loudspeaker; the fader moves to the value the loudspeaker reports.
        function test_editsReachTheLoudspeaker_data() {
            return [
                { tag: "gain fader", band: 2, fromGraph: false },
                { tag: "graph zero line", band: 0, fromGraph: true },
            ]
        }

        function test_editsReachTheLoudspeaker(data) {
            var path = "B_" + (data.band + 1) + "_Gain"
            compare(device(path), "0")
            if (data.fromGraph) {
                var graph = child("peqgraph").graph
                drag(graph.mapToItem(host, graph.width / 2, graph.height / 2), 20, -50)
            } else {
                switchOn()
                clickItem(child("band" + data.band))
                drag(centre(child("gainFader").handleItem), 0, -50)
            }
            compare(eq.selectedBand, data.band)
            tryVerify(function() { return parseFloat(device(path)) > 3 }, 5000, "the loudspeaker's gain: " + device(path))
            var fader = child("gainFader")
            tryVerify(function() { return Math.abs(parseFloat(child("gainReadout").text) - parseFloat(device(path))) < 0.06 },
                      5000, child("gainReadout").text + " shows " + device(path))
            fuzzyCompare(fader.normExternalVal, eq.getBandGain(data.band), 1e-4)
        }

        function test_switchesReachTheLoudspeaker() {
            var on = device("Bypass") === "Off"
            compare(child("toggleText").text, on ? "ON" : "OFF")
            clickItem(child("bypassSwitch"))
            verify(host.rig.waitForDeviceValue(speaker, "Node/Peq/Bypass", on ? "On" : "Off"), device("Bypass"))
            tryCompare(child("toggleText"), "text", on ? "OFF" : "ON", 5000)

            var flatten = device("Flatten")
            var button = child("restoreButton")
            compare(button.buttonText.text, "FLATTEN")
            clickItem(button)
            tryVerify(function() { return device("Flatten") !== flatten }, 5000, "the flatten switch")
            tryCompare(button.buttonText, "text", "RESTORE", 5000)
            compare(button.checked, true)
        }
    }
}
