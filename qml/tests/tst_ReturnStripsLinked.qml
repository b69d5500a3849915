import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "host"

// The line-in and effects-return strips on a mixer model connected to the fake mixer on
// loopback: the user's changes cross the connection, and the mixer's lines move the strips.
MixerHost {
    id: host
    linked: true

    width: 1000
    height: 800

    Row {
        StripsOfType {
            id: lineIn
            channelType: ChannelInfo.LineInput
            source: "qrc:///Components/LineInDelegate.qml"
        }
        StripsOfType {
            id: returns
            channelType: ChannelInfo.FxRetunsChannel
            source: "qrc:///Components/FxReturnsDelegate.qml"
        }
    }

    TestCase {
        name: "ReturnStripsLinked"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
        }

        function test_theFourthReturnsMuteCrossesTheLinkAndTheMixerMovesItsFader() {
            compare(returns.count(), 4)
            var controls = findChild(returns.strip(3), "fxStripControls")
            mouseClick(controls.mute)
            verify(host.rig.waitForLine("SETD^f.3.mute^1", 3000))
            host.rig.mixerSays("SETD^f.3.mix^0.375")
            tryCompare(controls.fader, "value", 0.375, 3000)
            host.rig.mixerSays("SETD^f.3.mute^0")
            tryCompare(controls.mute, "checked", false, 3000)
        }

        function test_theLineInputsSoloReachesBothSidesAndTheMixerMutesIt() {
            mouseClick(findChild(lineIn.strip(0), "lineInSolo"))
            verify(host.rig.waitForLine("SETD^l.0.solo^1", 3000))
            verify(host.rig.waitForLine("SETD^l.1.solo^1", 3000))
            host.rig.mixerSays("SETD^l.1.mute^1")
            tryCompare(findChild(lineIn.strip(0), "lineInMute"), "checked", true, 3000)
        }
    }
}
