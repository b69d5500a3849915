#include "TestSupport.h"

#include "ostrellibrary/messages/values/MultiSVSet.h"
#include "ostrellibrary/values/AttributeInfo.h"
#include "ostrellibrary/values/SVIDValue.h"
#include "ostrellibrary/values/SVInfo.h"
#include "ostrellibrary/values/TypedValueAppender.h"
#include "ostrellibrary/values/ValueGroupLists.h"
#include "ostrellibrary/values/VenueRecallAction.h"
#include "ostrellibrary/values/VenueRecallMappings.h"

#include <functional>

using namespace ostrellibrary;
using OstrelTest::hex;
using OstrelTest::toHex;

namespace {

template <class Record>
std::string encodedRecord(const Record& record)
{
    ByteVector bytes;
    record.encode(bytes);
    EXPECT_EQ(record.getSize(), bytes.size());
    return toHex(bytes);
}

SVValueList ids(std::initializer_list<unsigned short> values)
{
    SVValueList list;
    for (unsigned short id : values) {
        list.emplace<BaseValueGroup>(id);
    }
    return list;
}

} // namespace

TEST(ValueGroups, RecordWireForms)
{
    const OstrelAddressImpl subscriber(0x0010);
    const std::pair<std::function<std::string()>, const char*> cases[] = {
        {[] { return encodedRecord(AttributeInfo<unsigned short>(5, UWord, 0x1234)); }, "00 05 03 12 34"},
        {[] { return encodedRecord(SVInfo<float>(1, Float32, 1.0f)); }, "00 01 06 3F 80 00 00"},
        {[] { return encodedRecord(SVInfo<STRING>(2, String, "A")); }, "00 02 09 00 04 00 41 00 00"},
        {[] { return encodedRecord(SVInfo<BIGBLOCK>(3, BigBlock, BIGBLOCK(hex("AA")))); },
         "00 03 0C 00 00 00 01 AA"},
        {[] { return encodedRecord(SVInfo<std::int8_t>(4, Byte, -1)); }, "00 04 00 FF"},
        {[] { return encodedRecord(VDInfo(2, 0x0100)); }, "02 01 00"},
        {[] { return encodedRecord(ObjectListInfo(0x00010203, 7)); }, "00 01 02 03 00 07"},
        {[=] { return encodedRecord(SubscriptionInfo(7, 0, subscriber, 7, 0, 0, 50)); },
         "00 07 00 00 10 00 00 00 00 00 07 00 00 00 00 32"},
        {[] { return encodedRecord(SVIDValue(7, 0x8000)); }, "00 07 80 00"},
        {[] { return encodedRecord(SVIDValueString(1, "A")); }, "00 01 00 04 00 41 00 00"},
        {[] { return encodedRecord(VenueRecallAction<unsigned short>(2, 0, 2)); }, "00 02 00 02"},
        {[] { return encodedRecord(VenueRecallActionString("A", 1, 6)); }, "00 04 00 41 00 00 01 06"},
        {[] { return encodedRecord(EventLogInfo(1, 2, 3, 4, "A", "", "", BLOCK(hex("AA")))); },
         "00 01 00 02 03 00 00 00 04 00 04 00 41 00 00 00 02 00 00 00 02 00 00 00 01 AA"},
        {[] {
             return encodedRecord(ids({1, 2}));
         },
         "00 02 00 01 00 02"},
        {[] { return encodedRecord(SVValueList()); }, "00 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first(), c.second);
    }
}

// A list keeps the wire size of its records and typed numbers keep their whole wire form; both
// follow a record changed through the list, and a message writes what the records hold.
TEST(ValueGroups, KeptSizesAndWireFormsFollowChanges)
{
    SVValueList values;
    values.emplace<SVInfo<float>>(1, Float32, 1.0f);
    values.emplace<SVIDValueString>(2, "AB");
    values.emplace<SVInfo<std::int64_t>>(3, Long64, -1);
    values.emplace<SVInfo<std::uint8_t>>(4, UByte, 5);
    const auto written = [](const SVValueList& list) {
        const std::string appended = encodedRecord(list);
        const MultiSVSet message(OstrelAddressImpl(1), OstrelAddressImpl(2), list);
        EXPECT_EQ(toHex(OstrelTest::encodedPayload(message)), appended);
        return appended;
    };
    EXPECT_EQ(written(values), "00 04 00 01 06 3F 80 00 00 00 02 00 06 00 41 00 42 00 00"
                               " 00 03 0A FF FF FF FF FF FF FF FF 00 04 01 05");

    std::size_t position = 0;
    values.at(0).decode(hex("00 09"), position);
    position = 0;
    values.at(1).decode(hex("00 07 00 08 00 43 00 44 00 45 00 00"), position);
    EXPECT_EQ(written(values), "00 04 00 09 06 3F 80 00 00 00 07 00 08 00 43 00 44 00 45 00 00"
                               " 00 03 0A FF FF FF FF FF FF FF FF 00 04 01 05");

    SVValueList copy(values);
    copy.append(values);
    copy.emplace<BaseValueGroup>(6);
    EXPECT_EQ(written(copy).substr(0, 5), "00 09");
    // 9 records, 72 bytes; the list moved from is left empty, and measures so.
    SVValueList moved(std::move(copy));
    EXPECT_EQ(written(moved).size(), 3u * 72 - 1);
    EXPECT_EQ(written(copy), "00 00"); // NOLINT(bugprone-use-after-move): the moved-from state is tested
    moved.clear();
    EXPECT_EQ(written(moved), "00 00");
}

TEST(ValueGroups, CollectionsAndMappingsWireForms)
{
    ObjectSVCollection collection;
    SVValueList values;
    values.emplace<SVIDValue>(3, 4);
    collection.add(0x0102, values);
    EXPECT_EQ(encodedRecord(collection), "00 01 00 00 01 02 00 01 00 03 00 04");

    VenueRecallMappings mappings(UWord);
    LocalActionList actions;
    actions.emplace<VenueRecallAction<unsigned short>>(2, 0, 2);
    mappings.add(1, actions);
    EXPECT_EQ(encodedRecord(mappings), "00 01 03 00 01 01 00 02 00 02");

    VenueRecallMappings decoded;
    std::size_t position = 0;
    const ByteVector bytes = hex("00 01 03 00 01 01 00 02 00 02");
    decoded.decode(bytes, position);
    EXPECT_EQ(position, bytes.size());
    EXPECT_EQ(encodedRecord(decoded), toHex(bytes));
}

TEST(ValueGroups, DecodingLists)
{
    // An empty list reads its count only.
    SVValueList list;
    std::size_t position = 0;
    list.decode(hex("00 00 FF"), position);
    EXPECT_EQ(position, 2u);
    EXPECT_TRUE(list.empty());

    // Decoding appends to what the list holds.
    list.emplace<BaseValueGroup>(9);
    position = 0;
    list.decode(hex("00 02 00 01 00 02"), position);
    EXPECT_EQ(encodedRecord(list), "00 03 00 09 00 01 00 02");

    // Mappings of a recall data type without a form read the count and the type only.
    VenueRecallMappings mappings;
    position = 0;
    mappings.decode(hex("00 01 05 00 01 01 00 02 00 02"), position);
    EXPECT_EQ(position, 3u);
    EXPECT_TRUE(mappings.empty());
    EXPECT_EQ(mappings.getRecallDataType(), 5);

    // A count larger than the records present.
    SVList svs;
    position = 0;
    EXPECT_NETWORK_ERROR(svs.decode(hex("00 02 00 01 00 02"), position), "Buffer too short for value");
    // The local actions of one mapping have an 8-bit count.
    LocalActionList empties;
    position = 0;
    empties.decode(hex("03"), position);
    EXPECT_EQ(empties.size(), 3u);
}

TEST(ValueGroups, CopiesAreDeepAndIndexesChecked)
{
    SVValueList original;
    original.emplace<SVInfo<STRING>>(1, String, "one");
    SVValueList copy = original;
    original.clear();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(dynamic_cast<const SVInfo<STRING>&>(copy.at(0)).getValue(), STRING("one"));
    EXPECT_THROW(copy.at(1), std::out_of_range);

    SVAttributeCollection collection;
    collection.add(5, copy);
    const SVAttributeCollection collectionCopy = collection;
    collection.clear();
    EXPECT_EQ(collectionCopy.at(0).getValueGroups().at(0).getDataType(), String);
    EXPECT_THROW(collectionCopy.at(1), std::out_of_range);
}

TEST(ValueGroups, CountsThatDoNotFitAreRefused)
{
    SVValueList full;
    for (std::size_t i = 0; i < SVValueList::MaxCount; ++i) {
        full.emplace<BaseValueGroup>(static_cast<unsigned short>(i));
    }
    ByteVector out;
    full.encode(out);
    EXPECT_EQ(toHex(ByteVector(out.begin(), out.begin() + 2)), "FF FF");

    full.emplace<BaseValueGroup>(0);
    out.clear();
    EXPECT_NETWORK_ERROR(full.encode(out), "Too many entries for their count field");

    LocalActionList actions;
    for (int i = 0; i < 256; ++i) {
        actions.emplace<VenueRecallAction<unsigned short>>(1, 0, 0);
    }
    EXPECT_NETWORK_ERROR(actions.encode(out), "Too many entries for their count field");
}

TEST(TypedValueAppender, EachValueTypeTakesItsCodes)
{
    struct Case
    {
        const char* name;
        std::function<bool(SVValueList&)> append;
        const char* bytes; // the record appended, or "" when none is
    };
    const Case cases[] = {
        {"int to Byte", [](SVValueList& l) { return addSVInfo(l, 1, Byte, -2); }, "00 01 00 FE"},
        {"int to UByte", [](SVValueList& l) { return addSVInfo(l, 1, UByte, 0x1FF); }, "00 01 01 FF"},
        {"int to Word", [](SVValueList& l) { return addSVInfo(l, 1, Word, 74565); }, "00 01 02 23 45"},
        {"int to UWord", [](SVValueList& l) { return addSVInfo(l, 1, UWord, 0x12345); }, "00 01 03 23 45"},
        {"int to Long", [](SVValueList& l) { return addSVInfo(l, 5, Long, 1234); }, "00 05 04 00 00 04 D2"},
        {"int to ULong", [](SVValueList& l) { return addSVInfo(l, 1, ULong, -1); }, "00 01 05 FF FF FF FF"},
        {"int to Float32", [](SVValueList& l) { return addSVInfo(l, 1, Float32, 42); }, ""},
        {"int to String", [](SVValueList& l) { return addSVInfo(l, 1, String, 42); }, ""},
        {"long long to Long64", [](SVValueList& l) { return addSVInfo(l, 1, Long64, -1LL); },
         "00 01 0A FF FF FF FF FF FF FF FF"},
        {"long long to ULong64", [](SVValueList& l) { return addSVInfo(l, 1, ULong64, 1LL); },
         "00 01 0B 00 00 00 00 00 00 00 01"},
        {"long long to Long", [](SVValueList& l) { return addSVInfo(l, 1, Long, 1LL); }, ""},
        {"double to Float32", [](SVValueList& l) { return addSVInfo(l, 1, Float32, 0.1); },
         "00 01 06 3D CC CC CD"},
        {"double to Float64", [](SVValueList& l) { return addSVInfo(l, 1, Float64, 0.5); },
         "00 01 07 3F E0 00 00 00 00 00 00"},
        {"double to ULong", [](SVValueList& l) { return addSVInfo(l, 1, ULong, 0.5); }, ""},
        {"STRING to String", [](SVValueList& l) { return addSVInfo(l, 1, String, STRING("A")); },
         "00 01 09 00 04 00 41 00 00"},
        {"STRING to Block", [](SVValueList& l) { return addSVInfo(l, 1, Block, STRING("A")); }, ""},
        {"BLOCK to Block", [](SVValueList& l) { return addSVInfo(l, 1, Block, BLOCK(hex("AA"))); },
         "00 01 08 00 01 AA"},
        {"BLOCK to BigBlock", [](SVValueList& l) { return addSVInfo(l, 1, BigBlock, BLOCK(hex("AA"))); },
         "00 01 0C 00 00 00 01 AA"},
        {"BLOCK to String", [](SVValueList& l) { return addSVInfo(l, 1, String, BLOCK(hex("AA"))); }, ""},
        {"attribute int to UWord", [](SVValueList& l) { return addAttributeInfo(l, 1, UWord, 0x12345); },
         "00 01 03 23 45"},
    };
    for (const Case& c : cases) {
        SVValueList list;
        const bool appended = c.append(list);
        EXPECT_EQ(appended, *c.bytes != '\0') << c.name;
        EXPECT_EQ(list.size(), appended ? 1u : 0u) << c.name;
        if (appended) {
            ByteVector bytes;
            list.at(0).encode(bytes);
            EXPECT_EQ(toHex(bytes), c.bytes) << c.name;
        }
    }
    SVValueList attributes;
    addAttributeInfo(attributes, 1, Float32, 0.1);
    EXPECT_NE(dynamic_cast<const AttributeInfo<float>*>(&attributes.at(0)), nullptr);
}
