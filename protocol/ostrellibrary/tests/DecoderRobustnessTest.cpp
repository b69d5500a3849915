#include "GoldenMessages.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/MessageDecoder.h"

using namespace ostrellibrary;
using OstrelTest::encoded;
using OstrelTest::goldenMessages;
using OstrelTest::hex;

namespace {

// Decodes bytes; true when a message resulted, false for the decode error. Any other outcome
// (another exception, a crash under the sanitizers) fails the test.
bool decodes(const ByteVector& bytes)
{
    try {
        const auto message = MessageDecoder::decode(bytes);
        ByteVector again;
        message->encode(again);
        return true;
    } catch (const NetworkException&) {
        return false;
    }
}

// A received header whose fields say the bytes hold something else.
struct Corruption
{
    const char* name;
    void (*apply)(ByteVector& bytes);
    enum Outcome
    {
        Refused,          // always the decode error
        RefusedIfPayload, // the decode error unless the message has no payload
        Accepted,         // decoded as before
        Either            // either, but cleanly
    } outcome;
};

const Corruption corruptions[] = {
    {"header length 0", [](ByteVector& b) { b[1] = 0; }, Corruption::Refused},
    {"header length 24", [](ByteVector& b) { b[1] = 24; }, Corruption::Refused},
    {"header length past the end", [](ByteVector& b) { b[1] = 0xFF; }, Corruption::RefusedIfPayload},
    {"optional fields announced, header length not raised", [](ByteVector& b) { b[21] |= 0x40; },
     Corruption::Refused},
    {"error flag with the payload read as error text",
     [](ByteVector& b) {
         b[21] |= 0x08;
         b[1] = 0xFF;
     },
     Corruption::Either},
    {"session flag with the payload read as session number",
     [](ByteVector& b) {
         b[20] |= 0x01;
         b[1] = 27;
     },
     Corruption::Either},
    {"unknown message id",
     [](ByteVector& b) {
         b[18] = 0x77;
         b[19] = 0x77;
     },
     Corruption::Refused},
    {"information flag flipped", [](ByteVector& b) { b[21] ^= 0x04; }, Corruption::Either},
    {"version 1 and message length 0",
     [](ByteVector& b) {
         b[0] = 1;
         b[2] = b[3] = b[4] = b[5] = 0;
     },
     Corruption::Accepted},
    {"message length huge", [](ByteVector& b) { b[2] = b[3] = b[4] = b[5] = 0xFF; }, Corruption::Accepted},
};

// A message from node 1 to node 2 with the given id and flags and payload, all as hex text.
ByteVector message(const std::string& idAndFlags, const std::string& payload)
{
    return hex("02 19 00 00 00 00 00 01 00 00 00 00 00 02 00 00 00 00 " + idAndFlags + " 08 00 00 " +
               payload);
}

} // namespace

TEST(DecoderRobustness, EveryTruncationOfEveryClassIsTheDecodeError)
{
    for (const auto& golden : goldenMessages()) {
        SCOPED_TRACE(std::string(golden.className) + " " + golden.payload);
        const ByteVector bytes = encoded(*golden.build());
        EXPECT_TRUE(decodes(bytes));
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(
                decodes(ByteVector(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))))
                << "cut to " << size << " bytes";
        }
    }
}

TEST(DecoderRobustness, CorruptedHeadersOfEveryClass)
{
    for (const auto& golden : goldenMessages()) {
        const ByteVector bytes = encoded(*golden.build());
        const bool hasPayload = bytes.size() > 25;
        for (const Corruption& corruption : corruptions) {
            SCOPED_TRACE(std::string(golden.className) + " " + golden.payload + ": " + corruption.name);
            ByteVector corrupted = bytes;
            corruption.apply(corrupted);
            const bool decoded = decodes(corrupted);
            switch (corruption.outcome) {
            case Corruption::Refused:
                EXPECT_FALSE(decoded);
                break;
            case Corruption::RefusedIfPayload:
                EXPECT_EQ(decoded, !hasPayload);
                break;
            case Corruption::Accepted:
                EXPECT_TRUE(decoded);
                break;
            case Corruption::Either:
                break;
            }
        }
    }
}

TEST(DecoderRobustness, HostileCountsAndLengthsFailWithoutLargeAllocations)
{
    // message id and flags, payload
    const std::pair<const char*, const char*> cases[] = {
        {"01 00 00 00", "FF FF"},                      // 65535 SV values announced, none present
        {"01 00 00 00", "00 01 00 01 0C FF FF FF FF"}, // a BigBlock value of 4 GiB announced
        {"01 00 00 00", "00 01 00 01 08 FF FF 00"},    // a Block value past the end
        {"01 00 00 00", "00 01 00 01 09 00 00 00 41"}, // a text of 65535 units announced
        {"01 01 00 00", "FF FF 00 00 00 01 FF FF"},    // 65535 objects, the first with 65535 values
        {"01 0B 00 00", "FF FF 00 05 FF FF"},          // per-SV attribute lists
        {"01 26 00 00", "FF FF 09 00 01 FF"},          // venue mappings with named actions
        {"01 2C 00 04", "FF FF 00 01"},                // event-log records
        {"01 19 00 01", "00 09 00 00"},                // a store identifier text of 65535 units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_NETWORK_ERROR(MessageDecoder::decode(message(c.first, c.second)),
                             "Buffer too short for value");
    }
}

TEST(DecoderRobustness, CodesWithoutAReadingAreTheDecodeError)
{
    // A store identifier must be a number (3) or a name (9).
    EXPECT_NETWORK_ERROR(MessageDecoder::decode(message("01 19 00 01", "00 08 00 00 05 00 02 00 00 00")),
                         "Unknown store identifier data type");
    EXPECT_NETWORK_ERROR(MessageDecoder::decode(message("77 77 00 00", "")), "Unknown message id");
}
