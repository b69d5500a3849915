#include "TestSupport.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/objecttree/GetSVList.h"

using namespace ostrellibrary;
using OstrelTest::encoded;
using OstrelTest::hex;
using OstrelTest::toHex;

namespace {

const OstrelAddressImpl nodeOne(0x0001);
const OstrelAddressImpl objectOfNodeTwo(0x0002, 0, 0x000102);

ByteVector encodedHeader(const MessageHeader& header)
{
    ByteVector bytes;
    header.encode(bytes);
    return bytes;
}

class MessageHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override { MessageHeader::resetSequenceNumber(); }
};

} // namespace

TEST_F(MessageHeaderTest, RequestAsBuiltAndAsStampedBySession)
{
    GetSVList request(nodeOne, objectOfNodeTwo);
    EXPECT_EQ(toHex(encoded(request)),
              "02 19 00 00 00 19 00 01 00 00 00 00 00 02 00 00 01 02 01 1C 00 00 08 00 00");

    request.stampSession(7);
    EXPECT_EQ(toHex(encoded(request)),
              "02 1B 00 00 00 1B 00 01 00 00 00 00 00 02 00 00 01 02 01 1C 01 20 08 00 01 00 07");
}

TEST_F(MessageHeaderTest, FixedPartLayout)
{
    const MessageHeader header(MessageIds::Hello, OstrelAddressImpl(0x1234), nodeOne);
    EXPECT_EQ(toHex(encodedHeader(header)),
              "02 19 00 00 00 00 12 34 00 00 00 00 00 01 00 00 00 00 00 08 00 00 08 00 00");
    EXPECT_EQ(header.getHeaderLength(), MessageHeader::getDefaultHeaderLength());
}

TEST_F(MessageHeaderTest, EachOptionalFieldRoundTrips)
{
    struct Case
    {
        const char* name;
        Flags flags;
        unsigned char headerLength;
        const char* optionalBytes;
    };
    const Case cases[] = {
        {"error", MessageHeader::ErrorFlag, 37, "01 02 00 08 00 61 00 62 00 63 00 00"},
        {"multi-part", MessageHeader::MultipartFlag, 31, "00 10 00 00 00 20"},
        {"session number", MessageHeader::SessionNumberFlag, 27, "12 34"},
        {"all three",
         MessageHeader::ErrorFlag | MessageHeader::MultipartFlag | MessageHeader::SessionNumberFlag, 45,
         "01 02 00 08 00 61 00 62 00 63 00 00 00 10 00 00 00 20 12 34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageHeader header(MessageIds::GetSVList, nodeOne, objectOfNodeTwo);
        header.setError(0x0102, "abc");
        header.setMultipart(0x0010, 0x00000020);
        header.setSessionNumber(0x1234);
        header.setFlags(c.flags);
        EXPECT_EQ(header.getHeaderLength(), c.headerLength);

        const ByteVector bytes = encodedHeader(header);
        ASSERT_EQ(bytes.size(), c.headerLength);
        EXPECT_EQ(toHex(ByteVector(bytes.begin() + 25, bytes.end())), c.optionalBytes);

        const MessageHeader decoded(bytes);
        EXPECT_EQ(decoded.getHeaderLength(), c.headerLength);
        EXPECT_EQ(decoded.getFlags(), c.flags);
        EXPECT_EQ(decoded.isErrorMessage(), (c.flags & MessageHeader::ErrorFlag) != 0);
        EXPECT_EQ(decoded.hasSessionNumber(), (c.flags & MessageHeader::SessionNumberFlag) != 0);
        if (decoded.isErrorMessage()) {
            EXPECT_EQ(decoded.getErrorCode(), 0x0102);
            EXPECT_EQ(decoded.getErrorText(), STRING("abc"));
        }
        if (decoded.isMultipart()) {
            EXPECT_EQ(decoded.getMultipart16(), 0x0010);
            EXPECT_EQ(decoded.getMultipart32(), 0x00000020u);
        }
        if (decoded.hasSessionNumber()) {
            EXPECT_EQ(decoded.getSessionNumber(), 0x1234);
        }
        EXPECT_EQ(decoded.getSourceAddress(), nodeOne);
        EXPECT_EQ(decoded.getDestinationAddress(), objectOfNodeTwo);
        EXPECT_EQ(decoded.getMessageId(), MessageIds::GetSVList);
        EXPECT_EQ(decoded.getHopCount(), MessageHeader::DefaultHopCount);
    }
}

TEST_F(MessageHeaderTest, LengthRulesOfTheMessage)
{
    Hello hello(nodeOne, objectOfNodeTwo, 1, Hello::OwnFlagMask);
    EXPECT_EQ(hello.getHeader().getMessageLength(), 25u + 4u);

    hello.setSessionNumber(9);
    EXPECT_EQ(hello.getHeader().getMessageLength(), 25u + 4u);
    hello.setFlags(hello.getFlags() | MessageHeader::SessionNumberFlag);
    EXPECT_EQ(hello.getHeader().getHeaderLength(), 27);
    EXPECT_EQ(hello.getHeader().getMessageLength(), 27u + 4u);

    hello.setInformationFlag(true);
    EXPECT_TRUE(hello.getHeader().isInformationMessage());
    EXPECT_EQ(hello.getHeader().getHeaderLength(), 27);
    EXPECT_EQ(hello.getHeader().getMessageLength(), 27u + 4u);
    hello.setInformationFlag(false);
    EXPECT_EQ(hello.getFlags(), MessageHeader::SessionNumberFlag);

    // setMultipart and setSessionNumber store values only; setError recomputes the header length
    // but the message length follows only through updateMessageLength.
    MessageHeader header(MessageIds::Hello, nodeOne, nodeOne);
    header.setMultipart(1, 2);
    header.setSessionNumber(3);
    EXPECT_EQ(header.getHeaderLength(), 25);
    header.setFlags(MessageHeader::ErrorFlag);
    header.setError(1, "abcd");
    EXPECT_EQ(header.getHeaderLength(), 25 + 2 + 4 + 8);
}

TEST_F(MessageHeaderTest, SequenceNumbersAdvanceAndWrap)
{
    const GetSVList request(nodeOne, objectOfNodeTwo);
    EXPECT_EQ(MessageHeader(encoded(request)).getSequenceNumber(), 0);
    EXPECT_EQ(MessageHeader(encoded(request)).getSequenceNumber(), 1);

    for (unsigned i = MessageHeader::peekSequenceNumber(); i < 0xFFFF; ++i) {
        encoded(request);
    }
    EXPECT_EQ(MessageHeader(encoded(request)).getSequenceNumber(), 0xFFFF);
    EXPECT_EQ(MessageHeader(encoded(request)).getSequenceNumber(), 0);
}

TEST_F(MessageHeaderTest, ReceivedHeaderChecks)
{
    const ByteVector plain = encoded(GetSVList(nodeOne, objectOfNodeTwo));

    // Version and message length are kept as received.
    ByteVector odd = plain;
    odd[0] = 1;
    odd[5] = 0x99;
    const MessageHeader oddHeader(odd);
    EXPECT_EQ(oddHeader.getVersion(), 1);
    EXPECT_EQ(oddHeader.getMessageLength(), 0x99u);

    // A session number announced but missing.
    ByteVector missing = plain;
    missing[20] |= 0x01;
    missing[1] = 27;
    EXPECT_NETWORK_ERROR(MessageHeader{missing}, "Buffer too short for value");

    // A header length that does not reach past the fields the flags announce.
    for (unsigned char length : {0, 1, 24}) {
        ByteVector shortLength = plain;
        shortLength[1] = length;
        EXPECT_NETWORK_ERROR(MessageHeader{shortLength}, "Header length shorter than its fields");
    }
    ByteVector stampedShort = encoded(GetSVList(nodeOne, objectOfNodeTwo));
    stampedShort[20] |= 0x01;
    stampedShort.insert(stampedShort.end(), {0x00, 0x07});
    EXPECT_NETWORK_ERROR(MessageHeader{stampedShort}, "Header length shorter than its fields");

    for (std::size_t size = 0; size < plain.size(); ++size) {
        EXPECT_NETWORK_ERROR(MessageHeader{ByteVector(plain.begin(), plain.begin() + size)},
                             "Buffer too short for value");
    }
}

TEST_F(MessageHeaderTest, PayloadStartsWhereTheHeaderLengthSays)
{
    // A peer's header may be longer than the fields this library knows; the payload follows it,
    // and the message sent on is written with the header this library knows.
    ByteVector bytes = encoded(Hello(nodeOne, objectOfNodeTwo, 0x1234, 0x012F));
    bytes[1] = 28;
    bytes.insert(bytes.begin() + 25, {0xEE, 0xEE, 0xEE});
    const Hello hello(bytes);
    EXPECT_EQ(hello.getSessionNumber(), 0x1234);
    EXPECT_EQ(hello.getHeader().getHeaderLength(), 28);

    const ByteVector forwarded = encoded(hello);
    EXPECT_EQ(forwarded[1], 25);
    EXPECT_EQ(Hello(forwarded).getSessionNumber(), 0x1234);
}

TEST_F(MessageHeaderTest, StreamFramingFields)
{
    const ByteVector bytes = hex("02 1B 00 01 02 03");
    EXPECT_EQ(MessageHeader::getHeaderLength(bytes), 0x1B);
    EXPECT_EQ(MessageHeader::getMessageLength(bytes), 0x00010203u);
    EXPECT_NETWORK_ERROR(MessageHeader::getHeaderLength(hex("02")), "Buffer too short for value");
    EXPECT_NETWORK_ERROR(MessageHeader::getMessageLength(hex("02 1B 00 01 02")),
                         "Buffer too short for value");
}

TEST_F(MessageHeaderTest, OverlongHeaderIsRefused)
{
    MessageHeader header(MessageIds::GetSVList, nodeOne, nodeOne);
    header.setFlags(MessageHeader::ErrorFlag);
    header.setError(1, STRING(std::string(110, 'x'))); // 25 + 2 + 224 = 251
    EXPECT_EQ(encodedHeader(header).size(), 251u);
    header.setError(1, STRING(std::string(113, 'x'))); // 257: the length byte would wrap
    EXPECT_EQ(header.getHeaderLength(), 1);

    ByteVector out = hex("AA");
    const unsigned short next = MessageHeader::peekSequenceNumber();
    EXPECT_NETWORK_ERROR(header.encode(out), "Header too long for its length byte");
    EXPECT_EQ(toHex(out), "AA");
    EXPECT_EQ(MessageHeader::peekSequenceNumber(), next);
}
