import QtQuick 2.6
import QtTest 1.2
import "host"

// The rig linked to the fake mixer on loopback, as the twenty-input mixer: the lines cross a
// real connection.
MixerHost {
    id: host
    linked: true
    mixerType: "rivoc"

    TestCase {
        name: "MixerRigLinked"
        when: windowShown

        function test_aLevelReachesTheFakeMixerAndItsAnswerTheModel() {
            verify(host.rig.waitForConnection(5000))
            compare(mixerModel.numInputs, 20)
            var channel = mixerModel.channelAt(19)
            channel.gain = 0.75
            verify(host.rig.waitForLine("SETD^i.19.mix^0.75", 3000))
            host.rig.mixerSays("SETD^i.19.mix^0.125")
            tryCompare(channel, "gain", 0.125, 3000)
        }
    }
}
