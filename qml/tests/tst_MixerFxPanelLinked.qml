import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// An input strip of a mixer model connected to the fake mixer on loopback, on its effects
// page: every tile is selected, every global parameter moved and a tempo tapped; the lines
// reach the mixer, and the mixer's answers move the sliders.
ChannelStripHost {
    id: host
    linked: true
    width: 1300
    height: 900
    scaleFactor: 1
    fontFactor: 1

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        name: "MixerFxPanelLinked"
        when: windowShown

        property var strip: null
        property var tab: null

        function named(name) { return findChild(tab, name) }

        // The mixer says line until check() holds: right after the connection the link may
        // still be taking the mixer's state, and a loaded machine may order the strip's own
        // echo after the mixer's line.
        function mixerMoves(line, check) {
            for (var attempt = 0; attempt < 10; ++attempt) {
                host.rig.mixerSays(line)
                for (var i = 0; i < 20 && !check(); ++i)
                    wait(25)
                if (check())
                    return true
            }
            return false
        }

        // Holds the row's slider, moves it to v and lets go once the line of v left.
        function dragRow(slider, v, expectedLine) {
            var W = slider.width, s = slider.height, y = s / 2
            mousePress(slider, slider.position * (W + s / 2) - s / 2, y)
            verify(slider.pressed, slider.objectName)
            var x = v * (W + s / 2) - s / 2
            mouseMove(slider, x, y)
            verify(host.rig.waitForLine(expectedLine, 5000), expectedLine + " in " + host.rig.sentLines())
            mouseRelease(slider, x, y)
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            host.mixerChannel = mixerModel.channelAt(1)
            host.mixerChannel.channelView = ChannelInfo.DynamicView
            strip = stripComponent.createObject(host)
            verify(strip)
            // The strip's effects page.
            findChild(strip, "advancedTab").currentIndex = 2
            tryVerify(function() { return findChild(strip, "MixerFxPanel") !== null }, 5000)
            tab = findChild(strip, "MixerFxPanel")
            waitForRendering(tab)
            // The mixer says what its engines are.
            host.rig.mixerSays("SETD^f.0.fxtype^0\nSETD^f.1.fxtype^1\nSETD^f.2.fxtype^2\nSETD^f.3.fxtype^3")
            tryVerify(function() {
                return mixerModel.fxModel4 !== null && tab.tiles[3].button.text === "Room"
            }, 5000)
        }

        function cleanupTestCase() {
            strip.destroy()
        }

        function test_everyTileAndGlobalParameterCrossesTheLinkBothWays() {
            var rows = [
                { tile: 0, slider: "reverbTimeSlider", text: "reverbTimeText", v: 0.5,
                  line: "SETD^f.0.par1^0.5000000000", answer: "SETD^f.0.par1^0.25", shows: "681 ms" },
                { tile: 0, slider: "reverbHPFSlider", text: "reverbHPFText", v: 0.5,
                  line: "SETD^f.0.par5^0.5000000000", answer: "SETD^f.0.par5^1", shows: "5.00kHz" },
                { tile: 1, slider: "delayTimeSlider", text: "delayTimeText", v: 0.5,
                  line: "SETD^f.1.par1^0.5", answer: "SETD^f.1.par1^0", shows: "*DIV*" },
                { tile: 1, slider: "delayDivSlider", text: "delayDivText", v: 0.25,
                  line: "SETD^f.1.par2^0.25", answer: "SETD^f.1.par2^0.5", shows: "1/1" },
                { tile: 2, slider: "chorusTimeSlider", text: "chorusTimeText", v: 0.75,
                  line: "SETD^f.2.par1^0.75", answer: "SETD^f.2.par1^0", shows: "-100 c" },
                { tile: 3, slider: "roomTimeSlider", text: "roomTimeText", v: 0.5,
                  line: "SETD^f.3.par1^0.5000000000", answer: "SETD^f.3.par1^1", shows: "1000 ms" },
            ]
            for (var i = 0; i < rows.length; ++i) {
                var row = rows[i]
                mouseClick(tab.tiles[row.tile].button)
                compare(tab.selectedFxIndex, row.tile)
                var slider = named(row.slider)
                verify(slider.visible, row.slider)
                dragRow(slider, row.v, row.line)
                var answer = Number(row.answer.split("^")[2])
                verify(mixerMoves(row.answer, function() {
                    return Math.abs(slider.value - answer) < 1e-9 && named(row.text).text === row.shows
                }), row.answer + " moves " + row.slider)
            }
        }

        function test_tappedTempoReachesTheMixer() {
            mouseClick(tab.tiles[1].button)
            var now = 0
            tab.tapClock = function() { return now }
            tab.bpmTapArray = []
            var taps = [0, 500, 1000]
            for (var i = 0; i < taps.length; ++i) {
                now = taps[i]
                mouseClick(named("tapButton"))
            }
            verify(host.rig.waitForLine("SETD^f.1.bpm^120", 5000))
            verify(mixerMoves("SETD^f.1.bpm^90", function() { return named("delayBPMText").text === "90" }))
        }

        function test_aSendLevelAndMuteCrossTheLink() {
            var room = tab.tiles[3]
            mouseClick(room.muteButton)
            verify(host.rig.waitForLine("SETD^i.1.fx.3.mute^1", 5000))
            verify(mixerMoves("SETD^i.1.fx.3.mute^0", function() { return !room.muteButton.checked }))
            verify(mixerMoves("SETD^i.1.fx.2.value^0.5", function() { return tab.tiles[2].slider.value === 0.5 }))
        }
    }
}
