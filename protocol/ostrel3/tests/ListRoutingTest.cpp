#include "ServicesFixture.h"

#include "ostrel3/services/CommandInterfaceMessages.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/ListDiscovered.h"
#include "ostrel3/services/ListMessages.h"

#include <boost/endian/conversion.hpp>

#include <cstdlib>
#include <cstring>

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

class ListRouting : public ServicesFixture
{
protected:
    ListRouting()
        : router(&library, &contexts, &aliases, &discovered, &presets, &replies)
    {
        router.GiveMessageMapToMessageReceiver(*owner);
    }

    MessageRecorder aliases;
    MessageRecorder discovered;
    MessageRecorder presets;
    MessageRecorder replies;
    ListCommandRouter router;
};

TEST_F(ListRouting, RefusesRequestsWithoutAKnownOption)
{
    Deliver(peer, "List\nList^Foo\nList^Publishers\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Error^List^ListParam missing.", "@Error^List^Foo^Unrecognized list option.",
                            "@Error^List^Publishers^Unrecognized list option."));
    EXPECT_TRUE(aliases.All().empty());
}

TEST_F(ListRouting, RoutesEachOptionAsItsTypedMessage)
{
    Deliver(peer, "list^PRESETS^k^desc\nList^aliases\nList^Interfaces\nLIST^Discovered\n");
    ASSERT_EQ(presets.All().size(), 1u);
    EXPECT_EQ(presets.All()[0].className, typeid(ListPresets).name());
    EXPECT_STREQ(presets.All()[0].Get("ListParam"), "PRESETS");
    ASSERT_EQ(aliases.All().size(), 2u);
    EXPECT_EQ(aliases.All()[0].className, typeid(ListAliases).name());
    EXPECT_STREQ(aliases.All()[0].Get("ListParam"), "aliases");
    EXPECT_EQ(aliases.All()[1].className, typeid(ListInterfaces).name());
    ASSERT_EQ(discovered.All().size(), 1u);
    EXPECT_EQ(discovered.All()[0].className, typeid(ListCommandDiscovered).name());
    EXPECT_TRUE(Lines(peer).empty());
}

TEST_F(ListRouting, PublishersNeedAPublisherReceiver)
{
    MessageRecorder publishers;
    ListCommandRouter withPublishers(nullptr, &library, &contexts, &aliases, &discovered, &publishers,
                                     &presets, nullptr);
    Signal<MessageSignalData>& list = withPublishers.ListCommandSignal();
    MessageSignalData data(peer, true, "List^Publishers^/a/", ListCommand::Create(), nullptr);
    data.GetCommand()->SetParameter("ListParam", "Publishers");
    list.Raise(data);
    ASSERT_EQ(publishers.All().size(), 1u);
    EXPECT_EQ(publishers.All()[0].className, typeid(ListPublishers).name());
}

TEST_F(ListRouting, RepliesGoToTheReplyReceiverWithTheRouterAsSender)
{
    Deliver(peer, "@List^Whatever\n");
    ASSERT_EQ(replies.All().size(), 1u);
    EXPECT_EQ(replies.All()[0].sender, static_cast<const IReportInterface*>(&router));
    EXPECT_TRUE(Lines(peer).empty());
}

std::vector<void*> released;

void ReleaseRecorded(void* pointer)
{
    released.push_back(pointer);
    std::free(pointer);
}

void OneRecord(unsigned int* count, NETINFO_DISCO** records)
{
    auto* array = static_cast<NETINFO_DISCO*>(std::calloc(1, sizeof(NETINFO_DISCO)));
    array[0].dhcp = 1;
    array[0].mac = strdup("{00:11:22:33:44:55}");
    array[0].ip = boost::endian::native_to_big(std::uint32_t(0x0A000005));
    array[0].port = 3804;
    array[0].subnetMask = boost::endian::native_to_big(std::uint32_t(0xFFFFFF00));
    array[0].gateway = boost::endian::native_to_big(std::uint32_t(0x0A000001));
    array[0].className = strdup("Box");
    array[0].name = strdup("Left");
    array[0].node = 7;
    *count = 1;
    *records = array;
}

TEST_F(ListRouting, DiscoveredListsKnownConnectionsAndTheHostsRecords)
{
    ListDiscovered known(&library, &contexts, &OneRecord, &ReleaseRecorded);
    ListCommandRouter withList(&library, &contexts, &aliases, &known, &presets, nullptr);
    contexts.Add(peer).remoteInfo =
        NetworkInfo("10.0.0.2", 3804, "255.255.255.0", "10.0.0.1", false, nullptr);
    const ConnectionHandle other = Open();
    contexts.Add(other).remoteInfo = NetworkInfo("10.0.0.3", 3806, "255.0.0.0", "", true, nullptr);
    released.clear();

    // A command of our own is outstanding: the batch is not held behind it.
    known.SendListDiscovered(peer);
    MessageSignalData data(peer, true, "List^Discovered", ListCommand::Create(), nullptr);
    data.GetCommand()->SetParameter("ListParam", "Discovered");
    withList.ListCommandSignal().Raise(data);

    EXPECT_THAT(
        WithoutBatchIds(Lines(peer)),
        ElementsAre("List^Discovered", "Batch^N^Begin",
                    "@Disco^ostrelversion^3^ip^10.0.0.2^port^3804^subnetmask^255.255.255.0^gateway^10.0.0.1^"
                    "dhcp^Static",
                    "@Disco^ostrelversion^3^ip^10.0.0.3^port^3806^subnetmask^255.0.0.0^gateway^0.0.0.0^"
                    "dhcp^Dhcp",
                    "@Disco^ostrelversion^2^mac^{00:11:22:33:44:55}^ip^10.0.0.5^port^3804^"
                    "subnetmask^255.255.255.0^gateway^10.0.0.1^dhcp^Dhcp^node^7^classname^Box^name^Left",
                    "Batch^N^End"));
    // Each text of the record, then the array.
    EXPECT_EQ(released.size(), 4u);
}

} // namespace
