import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The older instrument strip on a real loudspeaker placed in the system layout: its name is
// edited and kept unique among the loudspeakers, its aux feed is read and written, and its
// configure flag swaps the aux selector for the fader and the solo button.
SpeakerHost {
    id: host

    // What the screen that hosts the strip gives it.
    property var devModel: null
    property real buttonHt: 30
    property bool isMon: true
    property bool showControls: false
    property real fs1: 10 * fontFactor
    property real fs2: 12 * fontFactor
    property real channelBtnHt: 31.5 * scaleFactor

    Item {
        id: ostrelRect
        x: 20
        y: 300
        width: 10
        height: 10
    }

    Component {
        id: stripComponent
        Item {
            x: 20; y: 20; width: 160; height: 700
            property alias strip: strip
            InstrumentChannel { id: strip }
        }
    }

    TestCase {
        name: "OlderInstrumentStrip"
        when: windowShown

        property var strip: null
        property var speaker: null

        function initTestCase() {
            host.rig.reset()
            speaker = host.rig.placeInGroup(host.rig.addProduct("TarnF1"), QmlEnums.LeftMain)
            verify(speaker !== null)
            verify(speaker.inGroup)
            var other = host.rig.placeInGroup(host.rig.addProduct("TarnF2"), QmlEnums.RightMain)
            other.name = "Taken"
        }

        function init() {
            host.devModel = speaker
            speaker.name = "Stage"
            speaker.auxPort = 2
            strip = createTemporaryObject(stripComponent, host).strip
            waitForRendering(strip)
        }

        function test_theDefaults() {
            compare(strip.opacity, 0.2)
            compare(findChild(strip, "typeTxt").text, "DRUMS")
            verify(findChild(strip, "expandArrow").visible)
            verify(findChild(strip, "expandArrow").isExpanded)
            compare(findChild(findChild(strip, "presetPane"), "label").text, "PRESET")
            verify(findChild(strip, "auxBoxRect").visible)
            verify(findChild(strip, "auxCombo").visible)
            verify(!findChild(strip, "faderRect").visible)
            verify(!findChild(strip, "solobtn").visible)
            // Without an instrument model the name reads NAME.
            compare(findChild(strip, "nameTxt").text, "NAME")
            strip.instrumentName = "BASS"
            verify(!findChild(strip, "expandArrow").visible)
            host.isMon = false
            verify(!findChild(strip, "auxCombo").visible)
            host.isMon = true
        }

        function test_theNameAreaEndsAtTheHostsRect() {
            var area = findChild(strip, "nameRect")
            var bottom = area.mapToItem(host, 0, area.height).y
            fuzzyCompare(bottom, ostrelRect.y, 1e-6)
        }

        function typeName(text) {
            var input = findChild(strip, "nameTxt")
            mouseClick(input)
            verify(input.activeFocus)
            compare(findChild(strip, "nameBox").border.color, QmlColors.cyan)
            input.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i] === " " ? Qt.Key_Space : text[i])
            keyClick(Qt.Key_Return)
            return input
        }

        function test_anAcceptedNameIsStoredTrimmed() {
            strip.instrModel = speaker
            compare(findChild(strip, "nameTxt").text, "Stage")
            var input = typeName(" Drum ")
            compare(speaker.name, "Drum")
            verify(!input.activeFocus)
            compare(input.text, "Drum")
        }

        function test_aNameAnotherLoudspeakerCarriesIsRefused_data() {
            return [
                { tag: "as typed", text: "Taken" },
                { tag: "with blanks round it", text: " Taken " },
                { tag: "blank", text: "   " }
            ]
        }

        function test_aNameAnotherLoudspeakerCarriesIsRefused(data) {
            strip.instrModel = speaker
            var input = typeName(data.text)
            compare(speaker.name, "Stage")
            verify(input.activeFocus)
        }

        function test_theNameTakesAtMostTenCharacters() {
            strip.instrModel = speaker
            typeName("ABCDEFGHIJKL")
            compare(speaker.name, "ABCDEFGHIJ")
        }

        function test_theAuxFeedIsReadAndWritten() {
            strip.configure = false
            verify(!findChild(strip, "auxBoxRect").visible)
            verify(findChild(strip, "faderRect").visible)
            verify(findChild(strip, "solobtn").visible)
            strip.configure = true
            var combo = findChild(strip, "auxCombo")
            compare(combo.selectedIndex, 2)
            combo.selectedIndex = 4
            compare(speaker.auxPort, 4)
        }
    }
}
