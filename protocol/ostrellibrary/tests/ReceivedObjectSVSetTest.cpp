// A received multi-object set: its values read in place, the record objects built from them on
// first use, and the reading rules of the record objects kept.

#include "TestSupport.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/values/ObjectSVTable.h"
#include "ostrellibrary/values/SVInfo.h"
#include "ostrellibrary/values/TypedValueAppender.h"

#include <cstdint>
#include <thread>
#include <vector>

using namespace ostrellibrary;
using OstrelTest::encoded;
using OstrelTest::hex;
using OstrelTest::toHex;

namespace {

const OstrelAddressImpl source(0x0001);
const OstrelAddressImpl destination(0x0002, 1);

// One value of every data type code, with what the in-place readers give for it.
struct Expected
{
    DataType type;
    std::int64_t integer;
    double number;
    const char* text;
    const char* bytes;
};

const Expected everyType[] = {
    {Byte, -2, -2, "", ""},
    {UByte, 200, 200, "", ""},
    {Word, -300, -300, "", ""},
    {UWord, 60000, 60000, "", ""},
    {Long, -70000, -70000, "", ""},
    {ULong, 4000000000, 4000000000.0, "", ""},
    {Float32, 0, -12.5, "", ""},
    {Float64, 0, 0.1, "", ""},
    {Block, 0, 0, "", "01 02 03"},
    {String, 0, 0, "Gr\xC3\xBCn \xF0\x9F\x98\x80", ""},
    {Long64, -5000000000, -5000000000.0, "", ""},
    {ULong64, -1, 18446744073709551615.0, "", ""},
    {BigBlock, 0, 0, "", "AA"},
};

void add(SVValueList& list, unsigned short id, const Expected& value)
{
    switch (value.type) {
    case Float32:
    case Float64:
        addSVInfo(list, id, value.type, value.number);
        break;
    case Long64:
    case ULong64:
        addSVInfo(list, id, value.type, static_cast<long long>(value.integer));
        break;
    case String:
        addSVInfo(list, id, value.type, STRING(value.text));
        break;
    case Block:
    case BigBlock:
        addSVInfo(list, id, value.type, BLOCK(hex(value.bytes)));
        break;
    default:
        addSVInfo(list, id, value.type, static_cast<int>(value.integer));
    }
}

// Object 0x0A with one value of every type (ids 100, 101, ...), object 0x0B with none, object
// 0x0A again with one text.
ObjectSVCollection everyTypeCollection()
{
    ObjectSVCollection collection;
    SVValueList values;
    unsigned short id = 100;
    for (const Expected& value : everyType) {
        add(values, id++, value);
    }
    collection.add(0x0A, values);
    collection.add(0x0B, SVValueList());
    SVValueList text;
    addSVInfo(text, 7, String, STRING("again"));
    collection.add(0x0A, text);
    return collection;
}

} // namespace

TEST(ReceivedObjectSVSet, ValuesReadInPlaceAndTheRecordsBuiltFromThem)
{
    const ObjectSVCollection sent = everyTypeCollection();
    const ByteVector bytes = encoded(MultiObjectSVSetInformation(source, destination, sent));
    const MultiObjectSVSetInformation received(bytes);

    ASSERT_EQ(received.getObjectCount(), 3);
    EXPECT_EQ(received.getObjectAddress(0), 0x0Au);
    EXPECT_EQ(received.getObjectAddress(2), 0x0Au);
    EXPECT_EQ(received.getObjectEntryCount(1), 0);
    EXPECT_EQ(received.getValueAt(2, 0).toText(), STRING("again"));
    ASSERT_EQ(received.getObjectEntryCount(0), std::size(everyType));
    for (unsigned short i = 0; i < static_cast<unsigned short>(std::size(everyType)); ++i) {
        const Expected& expected = everyType[i];
        SCOPED_TRACE(static_cast<int>(expected.type));
        const SVValueView value = received.getValueAt(0, i);
        EXPECT_EQ(value.getId(), 100 + i);
        EXPECT_EQ(value.getDataType(), expected.type);
        EXPECT_EQ(value.toInteger(), expected.integer);
        EXPECT_DOUBLE_EQ(value.toDouble(), expected.type == Float32 ? -12.5 : expected.number);
        EXPECT_EQ(value.toText(), STRING(expected.text));
        EXPECT_EQ(toHex(value.toBytes()), expected.bytes);
    }

    // The records built on first use are those the sender had: the same wire form, record by record.
    ASSERT_EQ(received.getValueGroups().size(), sent.size());
    for (std::size_t object = 0; object < sent.size(); ++object) {
        const SVValueList& sentValues = sent.at(object).getValueGroups();
        const SVValueList& builtValues = received.getValueGroups().at(object).getValueGroups();
        ASSERT_EQ(builtValues.size(), sentValues.size());
        for (std::size_t i = 0; i < sentValues.size(); ++i) {
            ByteVector sentRecord;
            ByteVector builtRecord;
            sentValues.at(i).encode(sentRecord);
            builtValues.at(i).encode(builtRecord);
            EXPECT_EQ(toHex(builtRecord), toHex(sentRecord));
            EXPECT_EQ(builtValues.at(i).getDataType(), sentValues.at(i).getDataType());
        }
    }
    EXPECT_EQ(dynamic_cast<const SVInfo<float>&>(received.getEntryAt(0, 6)).getValue(), -12.5f);
    EXPECT_EQ(toHex(encoded(received)).substr(3 * 25), toHex(bytes).substr(3 * 25));
}

TEST(ReceivedObjectSVSet, IndicesAndTheFormOfMessagesBuiltToBeSent)
{
    const MultiObjectSVSetInformation received(
        encoded(MultiObjectSVSetInformation(source, destination, everyTypeCollection())));
    EXPECT_THROW(received.getValueAt(3, 0), std::out_of_range);
    EXPECT_THROW(received.getValueAt(1, 0), std::out_of_range);
    EXPECT_THROW(received.getObjectAddress(3), std::out_of_range);
    EXPECT_THROW(received.getEntryAt(0, 13), std::out_of_range);

    const ObjectSVCollection collection = everyTypeCollection();
    const MultiObjectSVSet built(source, destination, collection);
    EXPECT_EQ(built.getObjectCount(), 3);
    EXPECT_EQ(built.getObjectEntryCount(0), 13);
    EXPECT_THROW(built.getValueAt(0, 0), std::logic_error);

    // A copy of a received message has both forms.
    const MultiObjectSVSetInformation copy(received);
    EXPECT_EQ(copy.getValueAt(0, 9).toText(), received.getValueAt(0, 9).toText());
    EXPECT_EQ(copy.getValueGroups().size(), 3u);
}

TEST(ReceivedObjectSVSet, ReadingRulesOfTheRecordsAreKept)
{
    // An unknown code (FF) drops its entry after id and code; the next entry starts right after it.
    const ByteVector dropped =
        hex("02 19 00 00 00 2A 00 01 00 00 00 00 00 02 00 00 00 00 01 01 00 04 08 00 00"
            " 00 01 00 00 00 0A 00 02 00 01 FF 00 02 01 07");
    const MultiObjectSVSetInformation received(dropped);
    ASSERT_EQ(received.getObjectEntryCount(0), 1);
    EXPECT_EQ(received.getValueAt(0, 0).getId(), 2);
    EXPECT_EQ(received.getValueAt(0, 0).toInteger(), 7);
    EXPECT_EQ(received.getEntryAt(0, 0).getId(), 2);

    // A text whose length field is odd, a lone surrogate and a terminator that is not zero read as
    // the records read them, and write as the records write them.
    const ByteVector text = hex("02 19 00 00 00 2A 00 01 00 00 00 00 00 02 00 00 00 00 01 01 00 04 08 00 00"
                                " 00 01 00 00 00 0A 00 01 00 05 09 00 07 DC 00 00 41 12 34");
    const MultiObjectSVSetInformation oddText(text);
    EXPECT_EQ(oddText.getValueAt(0, 0).toText(), STRING("?A"));
    EXPECT_EQ(toHex(OstrelTest::encodedPayload(oddText)),
              "00 01 00 00 00 0A 00 01 00 05 09 00 06 00 3F 00 41 00 00");
}

TEST(ReceivedObjectSVSet, TableIsUnchangedByBytesThatEndEarly)
{
    const ByteVector payload =
        OstrelTest::encodedPayload(MultiObjectSVSet(source, destination, everyTypeCollection()));
    ObjectSVTable table;
    std::size_t position = 0;
    table.decode(payload, position);
    EXPECT_EQ(position, payload.size());
    for (std::size_t cut = 0; cut < payload.size(); ++cut) {
        const ByteVector shorter(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(cut));
        std::size_t at = 0;
        EXPECT_NETWORK_ERROR(table.decode(shorter, at), "Buffer too short for value");
        EXPECT_EQ(at, 0u);
    }
    ASSERT_EQ(table.getObjectCount(), 3u);
    EXPECT_EQ(table.getEntry(2, 0).toText(), STRING("again"));

    // A second payload joins the first.
    position = 0;
    table.decode(payload, position);
    ASSERT_EQ(table.getObjectCount(), 6u);
    EXPECT_EQ(table.getEntry(5, 0).toText(), STRING("again"));
    EXPECT_EQ(table.getEntry(3, 12).toBytes(), hex("AA"));

    // A count that announces more than the bytes hold is refused.
    position = 0;
    EXPECT_NETWORK_ERROR(table.decode(hex("FF FF 00 00 00 01 FF FF"), position),
                         "Buffer too short for value");
    EXPECT_EQ(table.getObjectCount(), 6u);
}

TEST(ReceivedObjectSVSet, FurtherPayloadsAndRecordsAskedForFromSeveralThreads)
{
    const ByteVector bytes = encoded(MultiObjectSVSetInformation(source, destination, everyTypeCollection()));
    MultiObjectSVSetInformation received(bytes);
    std::vector<std::thread> readers;
    std::vector<const ObjectSVCollection*> seen(4);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&received, &seen, i] { seen[i] = &received.getValueGroups(); });
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    for (const ObjectSVCollection* collection : seen) {
        EXPECT_EQ(collection, seen.front());
    }
    EXPECT_EQ(seen.front()->size(), 3u);

    received.decodePayload(bytes);
    EXPECT_EQ(received.getObjectCount(), 6);
    EXPECT_EQ(received.getValueGroups().size(), 6u);
    EXPECT_EQ(received.getValueAt(5, 0).toText(), STRING("again"));
}
