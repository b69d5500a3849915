// What the protocol side hands to the GUI thread: which received messages become which items,
// the texts the bridge derives (console paths, sync pairs, keys, names), and the queue's order.

#include "App/ServiceLocator.h"
#include "Bridge/ApplicationIdentity.h"
#include "Bridge/ConsoleValueWriter.h"
#include "Bridge/GuiAppProducerConsumer.h"
#include "Bridge/MarshalQueue.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/wire/SubscriptionMessages.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ostrel3;

namespace {

// No connection lives at this address. The handle is only carried along and compared, and must not
// be dereferenced.
ConnectionHandle const source = reinterpret_cast<ConnectionHandle>(0x5150);

// Builds a message of the given kind and returns it through its base class, as ItemOf receives it.
// Parameters that are not listed stay absent, which several tests rely on.
template <typename Kind>
std::unique_ptr<Message> MessageOf(bool reply,
                                   std::initializer_list<std::pair<const char*, const char*>> values)
{
    auto message = std::make_unique<Kind>();
    message->SetIsReply(reply);
    for (const auto& [name, value] : values) {
        message->SetParameter(name, value);
    }
    return message;
}

} // namespace

// A loudspeaker's values reach the device model from replies, from Set requests and from the
// changes it publishes to subscribers, never from a loudspeaker asking for a value, and never for
// the Wi-Fi provisioning.
TEST(BridgeItems, ValuesBecomeModifyItemsWithConsolePaths)
{
    struct Case
    {
        std::unique_ptr<Message> message;
        bool expected;
    };
    // A plain array, because the unique_ptr makes Case move-only and an initializer_list could not
    // hand its elements over. A SetValue gives an item both as request and as reply, a GetValue
    // only as a reply, since its request has no value yet. The Wi-Fi row is a SetValue reply like
    // the third row, so its path is what turns it away.
    Case cases[] = {
        {MessageOf<GetValue>(true, {{"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}), true},
        {MessageOf<SetValue>(false, {{"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}), true},
        {MessageOf<SetValue>(true, {{"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}), true},
        {MessageOf<GetValue>(false, {{"Path", "Node/Output Gain/Channel_1_Gain"}}), false},
        {MessageOf<SetValue>(true, {{"Path", "/node/back panel/WIFIPROVISIONING"}, {"Value", "1"}}), false},
        {MessageOf<Publish>(
             false, {{"Change", "modify"}, {"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}),
         true},
        {MessageOf<Publish>(
             false, {{"Change", "Remove"}, {"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}),
         false},
        {MessageOf<Publish>(
             true, {{"Change", "Modify"}, {"Path", "Node/Output Gain/Channel_1_Gain"}, {"Value", "-3"}}),
         false},
    };
    for (const Case& c : cases) {
        const auto item = GuiAppProducerConsumer::ItemOf(*c.message, source, true);
        // This must be an ASSERT: the line below dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_EQ(item.has_value(), c.expected) << c.message->CommandWord();
        if (c.expected) {
            // std::get throws if the item is of another kind, which fails the test as well.
            const auto& value = std::get<ModifyValueItem>(*item);
            EXPECT_EQ(value.path, "\\\\Node\\Output Gain\\SV\\Channel_1_Gain");
            EXPECT_EQ(value.value, "-3");
            EXPECT_EQ(value.source, source);
        }
    }
}

TEST(BridgeItems, OtherMessagesCarryTheirTextsAndAbsentOnesAreEmpty)
{
    // The message is a temporary that is gone after this statement, so the item must own copies of
    // its texts for the checks below to hold.
    const auto setIP = GuiAppProducerConsumer::ItemOf(
        *MessageOf<SetIP>(true, {{"MAC", "00:11"}, {"Dhcp", "DHCP"}, {"IP", "10.0.0.7"}}), source, true);
    const auto& ip = std::get<SetIPItem>(*setIP);
    EXPECT_TRUE(ip.isReply);
    EXPECT_TRUE(ip.dhcp);
    EXPECT_EQ(ip.ip, "10.0.0.7");
    // No gateway was set: an absent parameter arrives as empty text, not as a missing item.
    EXPECT_EQ(ip.gateway, "");

    auto meters = std::make_unique<GetMeters>();
    meters->SetIsReply(true);
    // Meter values have no names, so their position is all that identifies them. The order must
    // survive, and they stay text.
    for (const char* value : {"-20", "0", "-18"}) {
        meters->AddAutoParameter(value);
    }
    const auto meterItem = GuiAppProducerConsumer::ItemOf(*meters, source, true);
    EXPECT_EQ(std::get<GetMetersItem>(*meterItem).values, (std::vector<std::string>{"-20", "0", "-18"}));

    Disco disco;
    disco.SetParameter("Classname", "VelkTarnS1");
    disco.SetParameter("Node", "7");
    const auto discoItem = GuiAppProducerConsumer::ItemOf(disco, source, false);
    const auto& texts = std::get<DiscoItem>(*discoItem).texts;
    // The texts are found by position, with the class name at index 6.
    EXPECT_EQ(texts[6], "VelkTarnS1");
    // Searches every position, since a value carried by mistake could land in any of them.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("7")), 0); // "Node" is not carried

    // Without a Change parameter a Publish gives no item.
    EXPECT_FALSE(GuiAppProducerConsumer::ItemOf(*MessageOf<Publish>(false, {}), source, true));
}

TEST(BridgeItems, OnlyTheMakersLoudspeakersAreConnectedTo)
{
    // The consumer needs a sink, but nothing these checks queue matters. It is declared before the
    // consumer and so outlives it.
    struct NullSink : IMarshalSink
    {
        void Queue(MarshalItem) override {}
    } sink;
    GuiAppProducerConsumer consumer(sink);
    const Disco disco;
    const boost::uuids::uuid uuid{};
    // The name must begin with "VelkTarn", in exactly this case: "VelkTar" is one letter short and
    // "velktarnF1" differs in case. The uuid and the Disco are the same for each row, so the name
    // alone decides. A null name is allowed and means no.
    for (const auto& [className, desired] :
         std::initializer_list<std::pair<const char*, bool>>{{"VelkTarnF1", true},
                                                             {"VelkTarnS2", true},
                                                             {"velktarnF1", false},
                                                             {"VelkTar", false},
                                                             {"QaraE", false},
                                                             {nullptr, false}}) {
        // Streaming a null char pointer is undefined, so the message substitutes a word for it.
        EXPECT_EQ(consumer.IsConnectionDesired(className, uuid, disco), desired)
            << (className ? className : "null");
    }
    // A Disco reply without a class name is not one to connect on.
    auto reply =
        MessageOf<Disco>(true, {{"Guid", "8d3c2b1a-0f9e-4d8c-b7a6-5e4d3c2b1a0f"}, {"IP", "127.0.0.1"}});
    // Only the class name is missing here. Adding it below turns the answer, so Guid and IP
    // suffice for the rest.
    EXPECT_FALSE(consumer.IsDiscoReplyWithInfo(*reply));
    reply->SetParameter("Classname", "VelkTarnF1");
    EXPECT_TRUE(consumer.IsDiscoReplyWithInfo(*reply));
}

TEST(BridgeItems, ProtocolPathsBecomeConsolePaths)
{
    // The literals double each backslash, so the real text starts with two. "/Node/Delay/Delay"
    // loses its leading slash, and SV goes in before the last part: \\Node\Delay\SV\Delay. A
    // single part such as "Level" gets the prefix but no SV, and an empty path gives the prefix
    // alone.
    for (const auto& [path, console] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Node/Output Gain/Channel_1_Gain", "\\\\Node\\Output Gain\\SV\\Channel_1_Gain"},
             {"/Node/Delay/Delay", "\\\\Node\\Delay\\SV\\Delay"},
             {"Level", "\\\\Level"},
             {"", "\\\\"}}) {
        EXPECT_EQ(Nestra::ServiceLocator::traveskFromOstrel(path), console) << path;
    }
}

// Only strings three levels down become pairs, in key order; anything else applies nothing.
TEST(BridgeItems, SyncDocumentsBecomePathValuePairs)
{
    using Pairs = ConsoleValueWriter::PathValues;
    struct Case
    {
        const char* json;
        Pairs expected;
    };
    // The second row shows key order: Delay comes before Peq and B_1 before B_2, whatever the
    // document's order, while the number N and the shallow X are skipped and the comment is
    // tolerated. A name holding a backslash is left out, because it would read as a path
    // separator. This applies to a whole group ("No\de") or to one value ("Le\vel"), and the
    // sibling "Level" still comes through.
    const Case cases[] = {
        {R"({"Node":{"Output Gain":{"Channel_1_Gain":"-3.0"}}})",
         {{"\\\\Node\\Output Gain\\SV\\Channel_1_Gain", "-3.0"}}},
        {R"({"Node":{"Peq":{"B_2":"1","B_1":"2","N":4},"Delay":{"Delay":"0.5"}}, /* note */ "X":"y"})",
         {{"\\\\Node\\Delay\\SV\\Delay", "0.5"},
          {"\\\\Node\\Peq\\SV\\B_1", "2"},
          {"\\\\Node\\Peq\\SV\\B_2", "1"}}},
        // As it arrives when the sender quoted it: the quotes are taken off.
        {R"("{"Node":{"Delay":{"Delay":"0.5"}}}")", {{"\\\\Node\\Delay\\SV\\Delay", "0.5"}}},
        {R"({"Node":"flat"})", {}},
        {R"({"No\\de":{"Gain":{"Level":"1"}},"Node":{"Gain":{"Le\\vel":"2","Level":"3"}}})",
         {{"\\\\Node\\Gain\\SV\\Level", "3"}}},
        {R"({"Node":{"Gain":{"Level":-3}}})", {}},
        {R"(["Node"])", {}},
        {"{not json", {}},
        {"\"\"", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Unreadable or empty text must give an empty list; an exception would fail the test.
        EXPECT_EQ(ConsoleValueWriter::GetSyncData(c.json), c.expected) << c.json;
    }
}

TEST(BridgeItems, KeysNamesAndIdentity)
{
    const ApplicationIdentity identity(60001);
    // The version is read as a number and written with three digits before the point and two after
    // it, rounded: 1.2 becomes 001.20 and 123.456 becomes 123.46. Text that is no number, or null,
    // counts as zero.
    for (const auto& [version, key] :
         std::initializer_list<std::pair<const char*, const char*>>{{"1.2", "Gain_001.20"},
                                                                    {"12.5", "Gain_012.50"},
                                                                    {"123.456", "Gain_123.46"},
                                                                    {"x", "Gain_000.00"},
                                                                    {nullptr, "Gain_000.00"}}) {
        EXPECT_EQ(identity.Key("Gain", version), key) << (version ? version : "null");
    }
    // IsConnectionDesired turns this class name down, so a consumer does not connect to another
    // instance of the application.
    EXPECT_EQ(identity.DiscoInfoClassName(), "QaraE");
    EXPECT_EQ(identity.DiscoInfoDeviceState(), "Running");
    EXPECT_EQ(identity.DiscoInfoNode(), "60001");
    EXPECT_EQ(identity.DiscoInfoFirmwareVersion(), "1.1.3");
    EXPECT_FALSE(identity.DiscoInfoInstanceName().empty());
    const boost::uuids::uuid& guid = identity.DiscoInfoGUID();
    // These bits mark a random (version 4) UUID: the high half of byte 6 is 4 and the top two bits
    // of byte 8 are 10. In 8d3c2b1a-0f9e-4d8c-b7a6-..., byte 6 is 4d, giving 0x40, and byte 8 is
    // b7, giving 0x80.
    EXPECT_EQ(guid.data[6] & 0xF0, 0x40);
    EXPECT_EQ(guid.data[8] & 0xC0, 0x80);
    // The same node number still gets a different GUID, so the number does not determine it.
    EXPECT_NE(ApplicationIdentity(60001).DiscoInfoGUID(), guid);
    // The number is drawn anew each time, so the range is sampled repeatedly. Both limits are
    // allowed values.
    for (int i = 0; i < 50; ++i) {
        const std::uint16_t node = ApplicationIdentity::DrawNodeID();
        EXPECT_GE(node, 60000);
        EXPECT_LE(node, 65533);
    }

    // The number is how many devices already have the name: none leaves it plain, and one makes
    // the newcomer "(2)".
    EXPECT_EQ(Nestra::SpeakersModeModel::numberedName(QStringLiteral("TarnF1"), 0), QStringLiteral("TarnF1"));
    EXPECT_EQ(Nestra::SpeakersModeModel::numberedName(QStringLiteral("TarnF1"), 1),
              QStringLiteral("TarnF1(2)"));
    EXPECT_EQ(Nestra::SpeakersModeModel::numberedName(QStringLiteral("TarnF1"), 2),
              QStringLiteral("TarnF1(3)"));
}

// Meter replies wait for the tick apart from the node-state items and are then handed over
// together, the batch's old contents gone; closing drops everything and refuses more.
TEST(BridgeItems, MeterRepliesWaitForTheTickApartAndClosingDropsAll)
{
    MarshalQueue queue;
    // A new queue starts closed and refuses items until it is opened.
    EXPECT_FALSE(queue.Push(JSONSyncItem{}));
    queue.SetOpen(true);
    GetMetersItem meters;
    meters.values = {"-20"};
    ASSERT_TRUE(queue.PushMeters(meters));
    ASSERT_TRUE(queue.Push(ModifyValueItem{"\\\\Node\\Gain\\SV\\Level", "-3", source, true}));
    // The meter reply was pushed first, yet Take returns the value item: the two kinds wait
    // separately.
    ASSERT_TRUE(std::holds_alternative<ModifyValueItem>(*queue.Take()));
    EXPECT_FALSE(queue.Take());
    // Three stale entries show that TakeMeters replaces the batch instead of appending to it. The
    // batch shrinks to one entry here and is emptied by the next call, which finds nothing
    // waiting.
    std::vector<GetMetersItem> batch(3);
    EXPECT_EQ(queue.TakeMeters(batch), 1u);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].values, meters.values);
    EXPECT_EQ(queue.TakeMeters(batch), 0u);
    EXPECT_TRUE(batch.empty());

    // Fills both sides again, so that closing has something to drop from each.
    ASSERT_TRUE(queue.PushMeters(meters));
    ASSERT_TRUE(queue.Push(FirmwareUpdateModeItem{}));
    queue.SetOpen(false);
    EXPECT_EQ(queue.TakeMeters(batch), 0u);
    EXPECT_FALSE(queue.Take());
    EXPECT_FALSE(queue.PushMeters(meters));
}

// Between two ticks only a loudspeaker's newest meter values count: a reply takes the place
// of the one from its connection still waiting, keeping the older values it has none for.
TEST(BridgeItems, AWaitingMeterReplyGivesWayToTheNextFromItsConnection)
{
    // The addresses of these two variables serve as distinct connection handles; their values are
    // not used.
    int first = 0;
    int second = 0;
    // The connection is taken by reference because its address is the handle. A copy would give
    // the address of a parameter that is gone after the call.
    const auto reply = [](int& connection, std::vector<std::string> values) {
        GetMetersItem item;
        item.source = reinterpret_cast<ConnectionHandle>(&connection);
        item.values = std::move(values);
        return item;
    };
    MarshalQueue queue;
    queue.SetOpen(true);
    ASSERT_TRUE(queue.PushMeters(reply(first, {"-20", "-30", "-40"})));
    ASSERT_TRUE(queue.PushMeters(reply(second, {"-1"})));
    // Replaces the first two waiting values and keeps the third: -20, -30, -40 becomes -21, -31,
    // -40. The next push goes the other way and lengthens a one-value reply to two.
    ASSERT_TRUE(queue.PushMeters(reply(first, {"-21", "-31"})));
    ASSERT_TRUE(queue.PushMeters(reply(second, {"-2", "-3"})));
    std::vector<GetMetersItem> batch;
    // Four pushes leave two replies, one per connection, in the order in which the connections
    // first reported.
    EXPECT_EQ(queue.TakeMeters(batch), 2u);
    const std::vector<std::pair<int*, std::vector<std::string>>> expected = {{&first, {"-21", "-31", "-40"}},
                                                                             {&second, {"-2", "-3"}}};
    ASSERT_EQ(batch.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(batch[i].source, reinterpret_cast<ConnectionHandle>(expected[i].first));
        EXPECT_EQ(batch[i].values, expected[i].second);
    }
    // Meter replies, merged or not, never show up among the ordinary items.
    EXPECT_FALSE(queue.Take());

    // After the tick a reply queues afresh.
    ASSERT_TRUE(queue.PushMeters(reply(first, {"-22"})));
    EXPECT_EQ(queue.TakeMeters(batch), 1u);
    ASSERT_EQ(batch.size(), 1u);
    // Nothing from the reply already taken is merged in: -31 and -40 do not come back.
    EXPECT_EQ(batch[0].values, (std::vector<std::string>{"-22"}));
}
