#include "ServicesFixture.h"

#include "ostrel3/services/BatchService.h"
#include "ostrel3/services/FolderModificationService.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/PublishService.h"
#include "ostrel3/services/SubscriptionModel.h"
#include "ostrel3/services/SubscriptionService.h"

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

ConnectionHandle Handle(std::uintptr_t n)
{
    return reinterpret_cast<ConnectionHandle>(n); // NOLINT(performance-no-int-to-ptr): an opaque token
}

std::vector<std::string> Describe(const std::vector<Subscription>& subscriptions)
{
    std::vector<std::string> described;
    described.reserve(subscriptions.size());
    for (const Subscription& subscription : subscriptions) {
        described.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(subscription.connection)) + " " +
                            subscription.attribute->GetPath() + " " + subscription.format);
    }
    return described;
}

TEST(SubscriptionModelTest, RecordsSubscriptionsUnderConnectionAndObject)
{
    FolderModel tree("Root", "", nullptr);
    Folder* amp = BuildAmpTree(tree);
    Folder* root = &tree.GetRootFolder();
    Parameter* gain = amp->GetParameter("Gain");
    Attribute* units = gain->GetAttribute("Units");
    SubscriptionModel model;

    model.AddSubscription(Handle(1), root, nullptr);
    model.AddSubscription(Handle(1), amp, "f");
    model.AddSubscription(Handle(1), gain, "a");
    model.AddSubscription(Handle(1), gain, "b");
    model.AddSubscription(Handle(2), units, "u");
    model.AddSubscription(Handle(1), units, "v");
    model.AddSubscription(Handle(1), nullptr, "x");
    EXPECT_THAT(
        Describe(model.GetSubscribers(units)),
        ElementsAre("2 /Amp/Gain/Units/ u", "1 /Amp/Gain/Units/ v", "1 /Amp/Gain/ b", "1 /Amp/ f", "1 / "));
    EXPECT_THAT(model.GetSubscribers(nullptr), IsEmpty());
    EXPECT_THAT(model.GetSubscribers(amp->GetFolder("Sub")->GetParameter("X")).size(), 2u);

    // Leaving a folder takes the connection's subscriptions below it, not another's.
    model.RemoveSubscription(Handle(1), amp);
    EXPECT_THAT(Describe(model.GetPublishers(Handle(1))), ElementsAre("1 / "));
    EXPECT_THAT(Describe(model.GetSubscribers(units)), ElementsAre("2 /Amp/Gain/Units/ u", "1 / "));
    // Subscribing to a folder replaces the connection's subscriptions below it.
    model.AddSubscription(Handle(1), gain, "g");
    model.AddSubscription(Handle(1), amp, "h");
    EXPECT_THAT(Describe(model.GetPublishers(Handle(1))), ElementsAre("1 / ", "1 /Amp/ h"));

    // A closed connection and a removed object leave nothing behind.
    model.RemoveSubscription(Handle(1));
    EXPECT_THAT(model.GetPublishers(Handle(1)), IsEmpty());
    EXPECT_THAT(Describe(model.GetSubscribers(units)), ElementsAre("2 /Amp/Gain/Units/ u"));
    model.RemoveSubscription(units);
    EXPECT_THAT(model.GetSubscribers(units), IsEmpty());
    EXPECT_THAT(model.GetPublishers(Handle(2)), IsEmpty());
}

TEST(BatchIds, ConsecutiveBatchesCountUp)
{
    const Batch first = BatchService::CreateBatchHeader();
    const Batch second = BatchService::CreateBatchHeader();
    EXPECT_EQ(std::stoll(second.GetParameter("BatchID")), std::stoll(first.GetParameter("BatchID")) + 1);
    EXPECT_STREQ(first.GetParameter("Marker"), "Begin");
}

// Without a subscription service nothing is held for acknowledgements, whatever the
// connection asked for.
using Publishing = ServicesFixture;

TEST_F(Publishing, GoesAtOnceWithoutASubscriptionService)
{
    FolderModel tree("Root", "", nullptr);
    Folder* amp = BuildAmpTree(tree);
    FolderModificationService sender(&tree, &library, &contexts, nullptr);
    PublishService publishes(&contexts, sender, &tree);
    ASSERT_TRUE(contexts.GetIsAckRequired(peer));
    for (const char* value : {"1", "2"}) {
        Publish publish;
        publish.SetParameter("Change", "Modify");
        publish.SetParameter("Path", "/Amp/Gain/");
        publish.SetParameter("Value", value);
        publishes.PublishSend(peer, MessageItem<Publish>(publish, ""), *amp->GetParameter("Gain"));
        sender.ReplyArrived(peer);
    }
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Modify^/Amp/Gain/^1", "Publish^Modify^/Amp/Gain/^2"));
}

// The runner's set-up: a tree whose change sink is the subscription service, the folder
// modification service answering the value dump, and a router for the publisher list.
class Subscriptions : public ServicesFixture
{
protected:
    Subscriptions()
        : tree("Root", "", nullptr)
        , subscriptions(&tree, &library, &contexts, &forwarded, nullptr)
        , modification(&tree, &library, &contexts, nullptr)
        , router(&tree, &library, &contexts, nullptr, nullptr, &subscriptions, nullptr, nullptr)
    {
        amp = BuildAmpTree(tree, &subscriptions);
        contexts.Add(peer, &tree.GetRootFolder()).isAckRequired = false;
        subscriptions.SetParameterSyncHandler(&modification);
        subscriptions.GiveMessageMapToMessageReceiver(*owner);
        modification.GiveMessageMapToMessageReceiver(*owner);
        router.GiveMessageMapToMessageReceiver(*owner);
    }

    ~Subscriptions() override
    {
        // The tree outlives the services: it must not tell them of its destruction.
        tree.SetSink(nullptr);
        amp->GetParameter("Gain")->GetAttribute("Units")->SetSink(nullptr);
    }

    // A peer's reply, passed on to the command queue the way the runtime does.
    void Answer(ConnectionHandle connection, const std::string& line)
    {
        Deliver(connection, line);
        subscriptions.ReplyArrived(connection);
    }

    FolderModel tree;
    MessageRecorder forwarded;
    SubscriptionService subscriptions;
    FolderModificationService modification;
    ListCommandRouter router;
    Folder* amp = nullptr;
};

TEST_F(Subscriptions, SubscribeAndReceivePublishes)
{
    const ConnectionHandle other = Open(&tree.GetRootFolder());
    contexts.SetIsAckRequired(other, false);
    Deliver(peer, "Subscribe^/Amp^hex\nSubscribe^/Nope/A/B\nSubscribe^/Amp/Gain/Nope\n");
    Deliver(other, "Subscribe^Amp/Gain\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Subscribe^/Amp^hex", "@Error^Subscribe^/Nope/A/B^\"Folder not found.\"",
                            "@Error^Subscribe^/Amp/Gain/Nope^\"Attribute not found.\""));
    Forget(peer);
    Forget(other);

    // Each subscriber gets its own format; sensors are never published.
    Deliver(peer, "Set^/Amp/Gain^3\nSet^/Amp/Level^1\n");
    amp->GetParameter("Level")->SetValue("2", nullptr, true);
    EXPECT_THAT(Lines(peer),
                ElementsAre("Publish^Modify^/Amp/Gain/^3^hex", "@Set^/Amp/Gain^3", "@Set^/Amp/Level^1"));
    EXPECT_THAT(Lines(other), ElementsAre("Publish^Modify^/Amp/Gain/^3^"));
    Forget(peer);
    Answer(peer, "@Publish^Modify^/Amp/Gain/\n");

    // Added and removed elements below the folder; nothing after the removal.
    Deliver(peer, "Add^Parameter^/Amp/New^n\n");
    Answer(peer, "@Publish\n");
    Deliver(peer, "Remove^/Amp/New\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Add^/Amp/New/^n^hex", "@Add^Parameter^New^n",
                                         "Publish^Remove^/Amp/New/^n^hex", "@Remove^/Amp/New"));
    Answer(peer, "@Publish\n");
    Forget(peer);

    Deliver(peer, "Unsubscribe^/Amp\nSet^/Amp/Gain^4\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Unsubscribe^/Amp", "@Set^/Amp/Gain^4"));
}

TEST_F(Subscriptions, InitialValuesSyncDumpsTheSubtree)
{
    Deliver(peer, "Subscribe^/Amp/Sub^^sYnC\nSubscribe^/Amp^^later\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("@Subscribe^/Amp/Sub^^sYnC", "@ParamSync^/Amp/Sub^Begin", "Batch^N^Begin",
                            "@RMGet^/Amp/Sub^^Object", "@RMGet^/Amp/Sub/X/^1^Parameter", "Batch^N^End",
                            "@ParamSync^/Amp/Sub^End", "@Subscribe^/Amp^^later"));
}

TEST_F(Subscriptions, AckSwitchAndPublisherList)
{
    Deliver(peer, "Ack\nAck^Maybe\nAck^on\nAck\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Ack^Off", "@Error^Ack^Maybe^Invalid ack parameter", "@Ack^On", "@Ack^On"));
    Forget(peer);

    Deliver(peer, "List^Publishers\nSubscribe^/Amp/Sub\nSubscribe^/Amp/Gain\nlist^publishers\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("Batch^N^Begin", "Batch^N^End", "@Subscribe^/Amp/Sub", "@Subscribe^/Amp/Gain",
                            "Batch^N^Begin", "@List^publishers^/Amp/Sub/", "@List^publishers^/Amp/Gain/",
                            "Batch^N^End"));
}

// With acknowledgements on, one publish per path is outstanding; the ones that wait are
// thinned to the newest and carry the value current when they leave.
TEST_F(Subscriptions, AcknowledgedPublishesAreThinned)
{
    contexts.SetIsAckRequired(peer, true);
    Deliver(peer, "Subscribe^/Amp\n");
    Forget(peer);
    Parameter* gain = amp->GetParameter("Gain");
    Parameter* x = amp->GetFolder("Sub")->GetParameter("X");
    gain->SetValue("1", nullptr, true);
    gain->SetValue("2", nullptr, true);
    gain->SetValue("3", nullptr, true);
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Modify^/Amp/Gain/^1^"));

    // Another path does not wait for this one (only for the command queue's own pacing).
    x->SetValue("9", nullptr, true);
    Answer(peer, "@Publish^Modify^/AMP/GAIN/\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Modify^/Amp/Gain/^1^", "Publish^Modify^/Amp/Sub/X/^9^"));
    gain->SetValue("4", nullptr, true);
    Answer(peer, "@Publish^Modify^/Amp/Sub/X/\n");
    Answer(peer, "@Publish^Modify^/Amp/Gain/\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Modify^/Amp/Gain/^1^", "Publish^Modify^/Amp/Sub/X/^9^",
                                         "Publish^Modify^/Amp/Gain/^3^", "Publish^Modify^/Amp/Gain/^4^"));
    Forget(peer);

    // An acknowledgement without a path is refused while publishes are held.
    Deliver(peer, "@Publish^Modify\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Error^@Publish^Modify^Publish reply is missing the key."));
}

TEST_F(Subscriptions, LogicParametersAreHeldWithoutThinning)
{
    contexts.SetIsAckRequired(peer, true);
    Deliver(peer, "Subscribe^/Amp/Mute\n");
    Forget(peer);
    Parameter* mute = amp->GetParameter("Mute");
    mute->SetValue("1", nullptr, true);
    mute->SetValue("0", nullptr, true);
    mute->SetValue("1", nullptr, true);
    Answer(peer, "@Publish^Modify^/Amp/Mute/\n");
    Answer(peer, "@Publish^Modify^/Amp/Mute/\n");
    EXPECT_THAT(Lines(peer), ElementsAre("Publish^Modify^/Amp/Mute/^1^", "Publish^Modify^/Amp/Mute/^0^",
                                         "Publish^Modify^/Amp/Mute/^1^"));
}

TEST_F(Subscriptions, SwitchingAcksOffSendsHeldPublishesAndClosingDropsThem)
{
    contexts.SetIsAckRequired(peer, true);
    const ConnectionHandle other = Open(&tree.GetRootFolder());
    Deliver(peer, "Subscribe^/Amp\n");
    Deliver(other, "Subscribe^/Amp\n");
    Forget(peer);
    Forget(other);
    Parameter* gain = amp->GetParameter("Gain");
    gain->SetValue("1", nullptr, true);
    gain->SetValue("2", nullptr, true);
    subscriptions.ReplyArrived(peer);
    subscriptions.ReplyArrived(other);

    Deliver(peer, "Ack^Off\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("Publish^Modify^/Amp/Gain/^1^", "Publish^Modify^/Amp/Gain/^2^", "@Ack^Off"));

    Close(other);
    subscriptions.ReplyArrived(other);
    gain->SetValue("3", nullptr, true);
    EXPECT_THAT(Lines(other), ElementsAre("Publish^Modify^/Amp/Gain/^1^"));
}

TEST_F(Subscriptions, SendersAndForwardedReplies)
{
    subscriptions.SendSubscribe(peer, nullptr, nullptr);
    subscriptions.SendUnsubscribe(peer, nullptr);
    subscriptions.ReplyArrived(peer);
    subscriptions.SendSubscribe(peer, "/a", "f");
    subscriptions.ReplyArrived(peer);
    subscriptions.SendGetMeters(peer);
    EXPECT_THAT(Lines(peer), ElementsAre("Unsubscribe", "Subscribe^/a^f", "Meters"));

    Deliver(peer, "@Subscribe^/a\n");
    ASSERT_EQ(forwarded.All().size(), 1u);
    EXPECT_EQ(forwarded.All()[0].sender, static_cast<const IReportInterface*>(&subscriptions));
}

} // namespace
