import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The mixer tour's channel-strip tips on a mixer connected on loopback whose first channel
// holds an instrument of its own: the tips explain that channel's strip as it is, and the
// mixer is sent nothing for it.
ChannelStripHost {
    id: host
    linked: true

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    // The application hands every tip to the mixer model as the wizard announces it, before
    // the screens see it.
    Connections {
        target: host.onBoardingWizard
        function onCurrentStepChanged(currentStep) {
            mixerModel.handleOnboardingStep(currentStep)
        }
    }

    TestCase {
        name: "TourFirstChannelLinked"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
        }

        function test_theTipsExplainTheMixersOwnFirstChannel() {
            var channel = mixerModel.channelAt(0)
            host.rig.mixerSays("SETS^i.0.instrument^Keyboard:Piano")
            host.rig.mixerSays("SETS^i.0.name^Keys")
            tryCompare(channel, "userName", "Keys")
            compare(channel.isEmpty, false)
            host.mixerChannel = channel
            var strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            waitForRendering(strip)
            host.rig.takeLines()

            // The instrument menu shows its first type when the tour reaches it.
            mixerModel.setSelectedInstrumentTypeIndex(Instruments.Drums)
            var tips = [
                ["OB_CHANNEL_STRIP", strip],
                ["OB_CHANNEL_MENU", strip.cInfo.editButton],
                ["OB_EDIT_ACTION", strip.editActionButton],
                ["OB_DELETE_ACTION", strip.deleteActionButton],
                ["OB_GROUP_ACTION", strip.groupActionButton],
                ["OB_PAIR_ACTION", strip.pairActionButton],
                ["OB_DYNAMICS_ACTION", strip.dynamicsActionButton],
            ]
            for (var i = 0; i < tips.length; ++i) {
                onBoardingWizard.show(tips[i][0])
                compare(onboardingBase.hilitItem, tips[i][1], tips[i][0])
            }
            strip.channelActionPopup.close()
            compare(channel.instrument, Instruments.Piano)
            compare(channel.userName, "Keys")

            // A change of another channel, sent after the tips: once the mixer has it, it has
            // every line the tips could have sent before it.
            mixerModel.channelAt(2).gain = 0.5
            verify(host.rig.waitForLine("SETD^i.2.mix^0.5", 5000))
            var firstChannel = host.rig.sentLines().filter(function(line) {
                return line.indexOf("^i.0.") >= 0
            })
            compare(firstChannel, [])
        }
    }
}
