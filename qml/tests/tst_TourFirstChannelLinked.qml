import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"
import "host"

// The mixer tour's channel-strip tips on a mixer connected on loopback. A first channel that
// holds an instrument of its own is explained as it is, and the mixer is sent nothing for it;
// an empty one gets the tour's instrument, shown on its strip and sent to the mixer.
ChannelStripHost {
    id: host
    linked: true

    Component {
        id: stripComponent
        ChannelDelegate {}
    }

    TestCase {
        name: "TourFirstChannelLinked"
        when: windowShown

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
        }

        // A tip as the application announces it: the screens' handlers of the wizard's
        // currentStepChanged run before the mixer model's slot, which the application connects
        // in C++.
        function showTip(step) {
            onBoardingWizard.show(step)
            mixerModel.handleOnboardingStep(step)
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
                showTip(tips[i][0])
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

        // The empty first channel gets the first instrument of the type the instrument menu
        // chose: the strip the tip explains shows it, with its name and picture, and the mixer
        // receives it.
        function test_anEmptyFirstChannelGetsTheToursInstrument() {
            var channel = mixerModel.channelAt(0)
            // The mixer empties its first channel, and the strip shows that before the tour
            // begins: from a channel that holds an instrument, so that the wait sees the report
            // taken rather than the empty channel the case may start with.
            host.rig.mixerSays("SETS^i.0.instrument^Keyboard:Piano")
            tryCompare(channel, "isEmpty", false)
            host.rig.mixerSays("SETS^i.0.instrument^")
            tryCompare(channel, "isEmpty", true)
            host.mixerChannel = channel
            var strip = createTemporaryObject(stripComponent, host)
            verify(strip)
            waitForRendering(strip)
            host.rig.takeLines()

            mixerModel.setSelectedInstrumentTypeIndex(Instruments.Drums)
            showTip("OB_CHANNEL_STRIP")
            compare(onboardingBase.hilitItem, strip)
            compare(channel.isEmpty, false)
            compare(channel.instrument, Instruments.Overhead)
            compare(channel.inputName, "Microphone")
            compare(strip.cInfo.channelInstrumentText, "Overhead")
            verify(strip.cInfo.channelInfoImgSrc !== "")
            verify(host.rig.waitForLine("SETS^i.0.instrument^Drums:Overhead", 5000))
            showTip("OB_CHANNEL_MENU")
            compare(onboardingBase.hilitItem, strip.cInfo.editButton)
            compare(channel.instrument, Instruments.Overhead)
        }
    }
}
