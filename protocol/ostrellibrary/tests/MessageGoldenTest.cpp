#include "GoldenMessages.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/MessageDecoder.h"
#include "ostrellibrary/messages/attributes/GetAttributes.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/GetNetworkInfo.h"
#include "ostrellibrary/messages/objecttree/DescribeVD.h"
#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/messages/values/MultiSVGet.h"
#include "ostrellibrary/messages/values/MultiSVGetValueString.h"
#include "ostrellibrary/messages/values/MultiSVSet.h"
#include "ostrellibrary/messages/venue/GetVenueTable.h"
#include "ostrellibrary/messages/venue/RecallMsg.h"
#include "ostrellibrary/values/SVInfo.h"
#include "ostrellibrary/values/StoreID.h"

using namespace ostrellibrary;
using OstrelTest::encoded;
using OstrelTest::encodedPayload;
using OstrelTest::goldenMessages;
using OstrelTest::hex;
using OstrelTest::toHex;

TEST(MessageGolden, EveryClassEncodesToItsBytesAndDecodesBack)
{
    for (const auto& golden : goldenMessages()) {
        SCOPED_TRACE(std::string(golden.className) + " " + golden.payload);
        const auto message = golden.build();
        const ByteVector payload = hex(golden.payload);

        EXPECT_EQ(toHex(encodedPayload(*message)), golden.payload);
        EXPECT_EQ(message->calculatePayloadLength(), payload.size());
        EXPECT_EQ(message->getFlags(), golden.flags);
        EXPECT_EQ(message->getHeader().getMessageLength(), 25 + payload.size());

        const ByteVector bytes = encoded(*message);
        ASSERT_EQ(bytes.size(), 25 + payload.size());
        EXPECT_EQ(toHex(ByteVector(bytes.begin() + 25, bytes.end())), golden.payload);

        EXPECT_STREQ(MessageDecoder::className(message->getMessageId(),
                                               (golden.flags & MessageHeader::InformationFlag) != 0),
                     golden.className);
        const auto decoded = MessageDecoder::decode(bytes);
        EXPECT_EQ(typeid(*decoded), typeid(*message));
        EXPECT_EQ(decoded->getMessageId(), message->getMessageId());
        EXPECT_EQ(decoded->getFlags(), message->getFlags());
        EXPECT_EQ(decoded->getSourceAddress(), message->getSourceAddress());
        EXPECT_EQ(decoded->getDestinationAddress(), message->getDestinationAddress());
        EXPECT_EQ(decoded->getHeader().getMessageLength(), bytes.size());
        EXPECT_EQ(toHex(encodedPayload(*decoded)), golden.payload);
    }
}

TEST(MessageGolden, DecodedFieldsReadBack)
{
    const OstrelAddressImpl source(0x0001);
    const OstrelAddressImpl destination(0x0002);

    const unsigned char mac[] = {1, 2, 3, 4, 5, 6};
    const NetworkInfo info(true, mac, 0x0A000005, 0xFF000000, 0x0A000001);
    const DiscoInfo disco(encoded(DiscoInfo(source, destination, BLOCK(hex("01 02")), info, 10000)));
    EXPECT_EQ(disco.getNodeAddress(), 0x0001);
    EXPECT_EQ(disco.getCost(), DiscoInfo::OwnCost);
    EXPECT_EQ(disco.getSerialNumber(), BLOCK(hex("01 02")));
    EXPECT_EQ(disco.getMaxMessageSize(), 0x8000u);
    EXPECT_EQ(disco.getKeepAlivePeriod(), 10000);
    EXPECT_EQ(disco.getNetworkKind(), 1);
    EXPECT_EQ(disco.getNetworkInfo(), info);

    const GetNetworkInfoInformation answer(
        encoded(GetNetworkInfoInformation(source, destination, BLOCK(), info)));
    ASSERT_EQ(answer.getEntryCount(), 1);
    EXPECT_EQ(answer.getEntryAt(0).getField(), 0x0000FFFFu);
    EXPECT_EQ(answer.getEntryAt(0).getNetworkInfo(), info);
    EXPECT_THROW(answer.getEntryAt(1), std::out_of_range);

    const DescribeVD describe(
        encoded(DescribeVD(source, destination, 0,
                           DataTypeValue<BaseDataTypeValue>(StoreID<unsigned short>(UWord, 5)), "x", 9)));
    const auto& storeId =
        dynamic_cast<const StoreID<unsigned short>&>(describe.getStoreIdentifier().getValue());
    EXPECT_EQ(storeId.getValue(), 5);
    EXPECT_EQ(describe.getText(), STRING("x"));
    EXPECT_EQ(describe.getTrailingByte(), 9);

    SVValueList values;
    values.emplace<SVInfo<STRING>>(3, String, "\xC3\xA9t\xC3\xA9");
    values.emplace<SVInfo<std::int64_t>>(4, Long64, -5);
    const MultiSVSet set(encoded(MultiSVSet(source, destination, values)));
    ASSERT_EQ(set.getEntryCount(), 2);
    EXPECT_EQ(dynamic_cast<const SVInfo<STRING>&>(set.getEntryAt(0)).getValue(), STRING("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(dynamic_cast<const SVInfo<std::int64_t>&>(set.getEntryAt(1)).getValue(), -5);
    EXPECT_THROW(set.getEntryAt(2), std::out_of_range);

    ObjectSVCollection objects;
    objects.add(0x0A, values);
    objects.add(0x0B, SVValueList());
    const MultiObjectSVSetInformation multi(
        encoded(MultiObjectSVSetInformation(source, destination, objects)));
    EXPECT_EQ(multi.getObjectCount(), 2);
    EXPECT_EQ(multi.getObjectAddress(1), 0x0Bu);
    EXPECT_EQ(multi.getObjectEntryCount(0), 2);
    EXPECT_EQ(multi.getEntryAt(0, 1).getId(), 4);
    EXPECT_THROW(multi.getObjectAddress(2), std::out_of_range);

    ValueStringList withTexts;
    withTexts.emplace<SVIDValueString>(6, "ignored in a request");
    const MultiSVGetValueString request(source, destination, withTexts);
    EXPECT_EQ(request.calculatePayloadLength(), 4u);
    const MultiSVGetValueString readRequest(encoded(request));
    EXPECT_EQ(readRequest.getEntryAt(0).getId(), 6);
    EXPECT_TRUE(readRequest.getEntryAt(0).getText().empty());

    const RecallMsg recall(encoded(RecallMsg(source, destination, 3, 0x0102, "name", 4)));
    EXPECT_EQ(recall.getActionCode(), 3);
    EXPECT_EQ(recall.getNumber(), 0x0102);
    EXPECT_EQ(recall.getText(), STRING("name"));
    EXPECT_EQ(recall.getTrailingByte(), 4);
}

// A message to be sent refers to the caller's entries; a copy of it, and a message given its
// entries as a temporary, own theirs.
TEST(MessageGolden, MessagesReferToEntriesAndCopiesOwnThem)
{
    const OstrelAddressImpl source(0x0001);
    const OstrelAddressImpl destination(0x0002, 1);
    SVValueList values;
    values.emplace<SVInfo<int>>(5, Long, 1234);
    const MultiSVSet referring(source, destination, values);
    // The payloads (each message's header carries a number of its own).
    const auto payload = [](const OstrelMessage& message) {
        const ByteVector bytes = encoded(message);
        return ByteVector(bytes.begin() + message.getHeader().getHeaderLength(), bytes.end());
    };
    const ByteVector expected = payload(referring);

    const MultiSVSet copy(referring);
    SVValueList moved = values;
    const MultiSVSet owning(source, destination, std::move(moved));
    values.clear();
    moved.clear(); // NOLINT(bugprone-use-after-move): clearing makes the moved-from list valid again
    EXPECT_EQ(payload(copy), expected);
    EXPECT_EQ(payload(owning), expected);
    EXPECT_EQ(copy.getEntryCount(), 1);
}

TEST(MessageGolden, VenueTableAccessors)
{
    const auto reply = GetVenueTableInformation(
        hex("02 19 00 00 00 2D 00 01 00 00 00 00 00 02 00 00 00 00 01 27 00 04 08 00 00"
            " 00 02 03 00 01 02 00 07 01 04 00 08 02 06 00 02 00 00 00 00"));
    EXPECT_EQ(reply.getDataType(), UWord);
    ASSERT_EQ(reply.getNumberOfMappings(), 2);
    unsigned short venueRecallId = 0;
    unsigned char actionCount = 0;
    reply.getMappingAt(0, venueRecallId, actionCount);
    EXPECT_EQ(venueRecallId, 1);
    EXPECT_EQ(actionCount, 2);

    unsigned short localRecallId = 0;
    unsigned char vdId = 0;
    unsigned char localAction = 0;
    reply.getLocalActionAt(0, 1, localRecallId, vdId, localAction);
    EXPECT_EQ(localRecallId, 8);
    EXPECT_EQ(vdId, 2);
    EXPECT_EQ(localAction, 6);

    // Past the mapping's actions, or in the other form: the outputs stay as they are.
    localRecallId = 99;
    reply.getLocalActionAt(0, 2, localRecallId, vdId, localAction);
    EXPECT_EQ(localRecallId, 99);
    STRING name("kept");
    reply.getLocalActionAt(0, 0, name, vdId, localAction);
    EXPECT_EQ(name, STRING("kept"));
    EXPECT_THROW(reply.getMappingAt(2, venueRecallId, actionCount), std::out_of_range);
    EXPECT_THROW(reply.getLocalActionAt(2, 0, localRecallId, vdId, localAction), std::out_of_range);

    // A recall data type without a form holds no mappings, whatever follows.
    ByteVector otherType = encoded(reply);
    otherType[27] = 5;
    EXPECT_EQ(GetVenueTableInformation(otherType).getNumberOfMappings(), 0);
}

TEST(MessageGolden, UnknownTypedValuesAreSkipped)
{
    // The second entry's code 200 has no reading: it is dropped and the next entry starts right
    // after the code.
    const ByteVector bytes = hex("02 19 00 00 00 2A 00 01 00 00 00 00 00 02 00 00 00 00 01 03 00 04 08 00 00"
                                 " 00 03 00 01 03 00 07 00 02 C8 00 03 01 05");
    const auto reply = MessageDecoder::decode(bytes);
    const auto& get = dynamic_cast<const MultiSVGetInformation&>(*reply);
    ASSERT_EQ(get.getEntryCount(), 2);
    EXPECT_EQ(get.getEntryAt(0).getId(), 1);
    EXPECT_EQ(get.getEntryAt(1).getId(), 3);
    EXPECT_EQ(dynamic_cast<const SVInfo<std::uint8_t>&>(get.getEntryAt(1)).getValue(), 5);

    // The same in attribute values and in the multi-object set.
    const ByteVector attributes =
        hex("02 19 00 00 00 22 00 01 00 00 00 00 00 02 00 00 00 00 01 0D 00 04 08 00 00"
            " 00 02 00 02 C8 00 01 01 07");
    const auto attributeReply = MessageDecoder::decode(attributes);
    ASSERT_EQ(dynamic_cast<const GetAttributesInformation&>(*attributeReply).getEntryCount(), 1);
    EXPECT_EQ(toHex(encodedPayload(*attributeReply)), "00 01 00 01 01 07");
    const ByteVector objects =
        hex("02 19 00 00 00 2A 00 01 00 00 00 00 00 02 00 00 00 00 01 01 00 00 08 00 00"
            " 00 01 00 00 00 0A 00 02 00 01 FF 00 02 01 07");
    const auto set = MessageDecoder::decode(objects);
    EXPECT_EQ(dynamic_cast<const MultiObjectSVSet&>(*set).getObjectEntryCount(0), 1);
}
