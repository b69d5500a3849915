import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The rig with two test loudspeakers on loopback: the application's networking finds them, a
// placed one takes a mute from the model, and a case can change a value on the loudspeaker.
SpeakerHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]

    TestCase {
        name: "SpeakerRigFound"
        when: windowShown

        readonly property string mutePath: "Node/Output Gain/Channel_1_Mute"

        function test_foundPlacedAndChanged() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByName("My Velk TarnS1")
            verify(full !== null && sub !== null)
            verify(host.rig.deviceAddress(full).indexOf("127.0.30.") === 0)
            compare(host.rig.deviceValue(full, mutePath), "Off")

            compare(host.rig.placeInGroup(full, QmlEnums.LeftMain), full)
            compare(mainsLeftGroupModel.count, 1)
            // The show runs: changes go to the loudspeakers.
            speakersModel.editSpeakers = false
            speakersModel.setSpeakerMute(full, true)
            verify(host.rig.waitForDeviceValue(full, mutePath, "On"), host.rig.deviceValue(full, mutePath))
            compare(host.rig.deviceValue(sub, mutePath), "Off")

            // A change made on the loudspeaker itself.
            verify(host.rig.setDeviceValue(full, mutePath, "Off"))
            compare(host.rig.deviceValue(full, mutePath), "Off")
            verify(!host.rig.setDeviceValue(full, "Node/No Such/Path", "1"))
        }
    }
}
