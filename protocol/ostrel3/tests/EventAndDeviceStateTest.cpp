#include "ServicesFixture.h"

#include "ostrel3/services/DeviceStateService.h"
#include "ostrel3/services/EventSubscriptionService.h"
#include "ostrel3/services/FolderNavigator.h"

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

class Events : public ServicesFixture
{
protected:
    Events()
        : events(&library)
    {
        events.GiveMessageMapToMessageReceiver(*owner);
        events.AddEvent("Alarm");
        events.AddEvent("Other");
    }

    // A peer's acknowledgement, passed on to the command queue the way the runtime does.
    void Acknowledge(ConnectionHandle connection, const std::string& line)
    {
        Deliver(connection, line);
        events.ReplyArrived(connection);
    }

    EventSubscriptionService events;
};

TEST_F(Events, SubscribeAndUnsubscribeAnswers)
{
    Deliver(peer, "SubscribeEvent^Alarm\nsubscribeevent^Alarm\nSubscribeEvent^alarm\nSubscribeEvent\n"
                  "UnsubscribeEvent^Never\nUnsubscribeEvent\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@SubscribeEvent^Alarm", "@SubscribeEvent^Alarm",
                                         "@Error^SubscribeEvent^alarm^Event name not found",
                                         "@SubscribeEvent", "@UnsubscribeEvent^Never", "@UnsubscribeEvent"));
    // The unsubscription without a name took every subscription of the connection.
    Forget(peer);
    events.RaiseEvent("Alarm", "x");
    EXPECT_TRUE(Lines(peer).empty());
}

// At most one raise is in flight per connection: later raises only replace the data that
// is repeated when the acknowledgement arrives; the repeat's own acknowledgement ends it.
TEST_F(Events, RaisesWaitForTheAcknowledgement)
{
    const ConnectionHandle second = Open();
    Deliver(peer, "SubscribeEvent^Alarm\n");
    Deliver(second, "SubscribeEvent^Alarm\n");
    Forget(peer);
    Forget(second);

    events.RaiseEvent("Alarm", "one");
    events.RaiseEvent("Alarm", "two");
    events.RaiseEvent("Alarm", "three");
    events.RaiseEvent("Other", "nobody");
    EXPECT_THAT(Lines(peer), ElementsAre("Event^Alarm^one"));
    Acknowledge(peer, "@Event^Alarm\n");
    Acknowledge(peer, "@Event^Alarm\n");
    Acknowledge(peer, "@Event\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Event^Alarm^one", "Event^Alarm^three"));
    // The other subscriber is still waiting for its own acknowledgement.
    EXPECT_THAT(Lines(second), ElementsAre("Event^Alarm^one"));

    // Empty data is repeated without it; a closed connection is no longer addressed.
    Forget(peer);
    events.RaiseEvent("Alarm", "");
    Acknowledge(peer, "@Event^Alarm\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Event^Alarm^", "Event^Alarm"));
    Close(second);
    Forget(second);
    events.ReplyArrived(second);
    events.RaiseEvent("Alarm", "later");
    EXPECT_TRUE(Lines(second).empty());
}

TEST_F(Events, ClientSide)
{
    events.SendSubscribeEvent(peer, "Remote");
    events.ReplyArrived(peer);
    events.SendUnsubscribeEvent(peer, nullptr);
    events.ReplyEvent(peer, "Remote");
    EXPECT_THAT(Lines(peer), ElementsAre("SubscribeEvent^Remote", "UnsubscribeEvent", "@Event^Remote"));
}

using DeviceState = ServicesFixture;

TEST_F(DeviceState, SendsRepliesAndLeavesRequestsUnanswered)
{
    DeviceStateService state(&library);
    state.GiveMessageMapToMessageReceiver(*owner);
    MessageRecorder locates;
    state.SetLocateSignal().Attach(&locates);
    Deliver(peer, "GetDeviceState\nLocate^600000\n");
    EXPECT_TRUE(Lines(peer).empty());
    ASSERT_EQ(locates.All().size(), 1u);
    EXPECT_STREQ(locates.All()[0].Get("LocateState"), "600000");

    state.SendSetLocate(peer, true);
    state.ReplyArrived(peer);
    state.SendSetLocate(peer, false);
    state.ReplyArrived(peer);
    state.SendSetMute(peer, true); // left outstanding: replies and batch markers pass it
    // Without a description the flag moves up a place, as fixed-order messages are written.
    state.ReplyGetPreset(peer, "k", nullptr, true);
    state.ReplyListPresets(peer, {{"a", "first", false}, {"b", "second", true}});
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("Locate^600000", "Locate^0", "Mute^On", "@GetPreset^k^True", "Batch^N^Begin",
                            "@List^Presets^a^first^False", "@List^Presets^b^second^True", "Batch^N^End"));
    const std::vector<std::string> lines = Lines(peer);
    EXPECT_EQ(lines[4].substr(0, lines[4].rfind('^')), lines[7].substr(0, lines[7].rfind('^')));
}

using Navigation = ServicesFixture;

// Navigation commands leave at once, ahead of commands waiting in the command queue.
TEST_F(Navigation, WritesAtOnceAndRaisesWhatArrives)
{
    FolderNavigator navigator(&library);
    navigator.GiveMessageMapToMessageReceiver(*owner);
    DeviceStateService state(&library);
    state.SendGetDeviceState(peer);
    state.SendGetDeviceState(peer);
    navigator.SendListFolder(peer, "a^b");
    navigator.SendNavigateFolder(peer, nullptr);
    navigator.SendRecurseFolder(peer, "/");
    EXPECT_THAT(Lines(peer), ElementsAre("GetDeviceState", "ls^\"a^b\"", "rls^/"));

    MessageRecorder recursive;
    navigator.RecurseFolderSignal().Attach(&recursive);
    Deliver(peer, "rls\n");
    ASSERT_EQ(recursive.All().size(), 1u);
    EXPECT_EQ(recursive.All()[0].Get("Path"), nullptr);
}

} // namespace
