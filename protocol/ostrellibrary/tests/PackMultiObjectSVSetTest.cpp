#include "TestSupport.h"

#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/messages/values/PackMultiObjectSVSet.h"

using namespace ostrellibrary;
using OstrelTest::encodedPayload;
using OstrelTest::hex;
using OstrelTest::toHex;

namespace {

constexpr unsigned int objectA = 0x0A;
constexpr unsigned int objectB = 0x0B;

// Object address and SV ids of every item, as "A:1,2 B:3".
std::string layout(const ObjectSVCollection& collection)
{
    std::string text;
    for (std::size_t i = 0; i < collection.size(); ++i) {
        const auto& item = collection.at(i);
        text += (text.empty() ? "" : " ") + std::to_string(item.getKey()) + ":";
        for (std::size_t j = 0; j < item.getValueGroups().size(); ++j) {
            text += (j == 0 ? "" : ",") + std::to_string(item.getValueGroups().at(j).getId());
        }
    }
    return text;
}

} // namespace

TEST(PackMultiObjectSVSet, GroupsValuesByObjectInArrivalOrder)
{
    PackMultiObjectSVSet pack;
    pack.addSVInfo(objectA, 1, Long, 10);
    pack.addSVInfo(objectA, 2, Float64, 0.5);
    pack.addSVInfo(objectB, 3, String, STRING("x"));
    pack.addSVInfo(objectB, 4, BigBlock, BLOCK(hex("AA")));
    pack.addSVInfo(objectA, 5, ULong64, 7LL);
    const ObjectSVCollection collection = pack.finaliseAndClearPayload();
    EXPECT_EQ(layout(collection), "10:1,2 11:3,4 10:5");
    EXPECT_EQ(pack.getSVCount(), 0);
    EXPECT_TRUE(pack.getCollection().empty());

    // The collection is what the message takes.
    ObjectSVCollection one;
    PackMultiObjectSVSet single;
    single.addSVInfo(0x0102, 5, UWord, 1);
    const MultiObjectSVSet message(OstrelAddressImpl(1), OstrelAddressImpl(2),
                                   single.finaliseAndClearPayload());
    EXPECT_EQ(toHex(encodedPayload(message)), "00 01 00 00 01 02 00 01 00 05 03 00 01");
}

TEST(PackMultiObjectSVSet, ReportsAFullPayloadFromTheHundredthValue)
{
    PackMultiObjectSVSet pack;
    for (int i = 1; i < PackMultiObjectSVSet::MAX_SVS_IN_PAYLOAD; ++i) {
        EXPECT_FALSE(
            pack.addSVInfo(static_cast<unsigned int>(i / 10), static_cast<unsigned short>(i), Long, i))
            << i;
    }
    EXPECT_TRUE(pack.addSVInfo(objectA, 100, Long, 100));
    EXPECT_TRUE(pack.addSVInfo(objectA, 101, Long, 101));
    // A refused value adds nothing but still answers whether the payload is full.
    EXPECT_TRUE(pack.addSVInfo(objectA, 102, String, 1));
    EXPECT_EQ(pack.getSVCount(), 101);

    pack.clearPayload();
    EXPECT_FALSE(pack.addSVInfo(objectA, 103, Long, 103));
}

TEST(PackMultiObjectSVSet, RefusedValuesAndTheCurrentObject)
{
    PackMultiObjectSVSet pack;
    pack.addSVInfo(objectA, 1, Long, 1);
    EXPECT_FALSE(pack.addSVInfo(objectA, 2, String, 9)); // int with the String code: nothing added
    EXPECT_EQ(pack.getSVCount(), 1);
    EXPECT_EQ(pack.getCurrentObject(), objectA);

    // A refused value for another object still closes the pending entries.
    pack.addSVInfo(objectB, 3, Float32, 1);
    EXPECT_EQ(layout(pack.getCollection()), "10:1");
    EXPECT_TRUE(pack.getPendingEntries().empty());
    EXPECT_EQ(pack.getCurrentObject(), objectA);
}

TEST(PackMultiObjectSVSet, FinaliseAndClear)
{
    PackMultiObjectSVSet pack;
    pack.finalisePayload(); // nothing pending: nothing changes
    EXPECT_TRUE(pack.getCollection().empty());

    pack.addSVInfo(objectA, 1, Long, 1);
    pack.finalisePayload();
    pack.addSVInfo(objectA, 2, Long, 2); // a new item even for the same object
    pack.finalisePayload();
    EXPECT_EQ(layout(pack.getCollection()), "10:1 10:2");
    EXPECT_EQ(pack.getCurrentObject(), PackMultiObjectSVSet::OBJECT_UNDEFINED);

    // Clearing keeps what is pending; it is finalised later.
    PackMultiObjectSVSet kept;
    kept.addSVInfo(objectA, 1, Long, 1);
    kept.clearPayload();
    EXPECT_EQ(kept.getSVCount(), 0);
    EXPECT_EQ(kept.getPendingEntries().size(), 1u);
    EXPECT_EQ(layout(kept.finaliseAndClearPayload()), "10:1");

    // Values for the undefined object wait for a value of another object.
    PackMultiObjectSVSet undefined;
    undefined.addSVInfo(PackMultiObjectSVSet::OBJECT_UNDEFINED, 1, Long, 1);
    undefined.finalisePayload();
    EXPECT_TRUE(undefined.getCollection().empty());
    undefined.addSVInfo(objectA, 2, Long, 2);
    EXPECT_EQ(layout(undefined.finaliseAndClearPayload()), "16777215:1 10:2");
}
