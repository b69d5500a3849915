#include "CaseName.h"
#include "FakeLibrary.h"
#include "LogCapture.h"

#include "ostrel3/transport/StringProtocol.h"

#include "TestMessages.h"

#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/MessageHandlerService.h"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <utility>
#include <vector>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

using Lines = std::vector<std::string>;

ConnectionHandle handle(std::uintptr_t value)
{
    return reinterpret_cast<ConnectionHandle>(value); // NOLINT(performance-no-int-to-ptr): an opaque token
}

const ConnectionHandle A = handle(0xA0);
const ConnectionHandle B = handle(0xB0);

class RecordingProtocol : public StringProtocol, public IQueryConnection
{
public:
    void MessageReceived(ConnectionHandle connection, bool, const std::string& text) override
    {
        received[connection].push_back(text);
    }
    void BinaryReceived(ConnectionHandle, const ByteVector&) override {}
    bool GetTextMode(ConnectionHandle connection) const override { return rawTextConnection != connection; }

    std::map<ConnectionHandle, Lines> received;
    ConnectionHandle rawTextConnection = nullptr;
};

// Hands bytes to the framing the way a TCP connection does: what is left unconsumed is
// offered again at once, until a call consumes nothing; the rest waits for more data.
class TcpStream
{
public:
    TcpStream(StringProtocol& protocol, ConnectionHandle connection)
        : m_protocol(protocol)
        , m_connection(connection)
    {}

    void Receive(const std::string& bytes)
    {
        m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
        while (!m_pending.empty()) {
            IOstrelSignals::Packet packet;
            packet.connection = m_connection;
            packet.reliable = true;
            packet.data = m_pending;
            m_protocol.ReceiveMessage(packet);
            if (packet.consumed < 1) {
                break;
            }
            m_pending.erase(m_pending.begin(), m_pending.begin() + packet.consumed);
        }
    }

    std::string Pending() const { return std::string(m_pending.begin(), m_pending.end()); }

private:
    StringProtocol& m_protocol;
    ConnectionHandle m_connection;
    ByteVector m_pending;
};

void receiveDatagram(StringProtocol& protocol, const std::string& bytes, ConnectionHandle connection = A)
{
    IOstrelSignals::Packet packet;
    packet.connection = connection;
    packet.reliable = false;
    packet.data = ToBytes(bytes);
    protocol.ReceiveMessage(packet);
}

std::string announced(const std::string& document)
{
    return "TextBlock^Begin^" + std::to_string(document.size());
}

std::string closed(const std::string& document)
{
    return "TextBlock^End^" + std::to_string(document.size());
}

struct FramingCase
{
    const char* name;
    std::vector<std::string> chunks;
    Lines expectedLines;
    std::string expectedPending;
};

// The case name stands for the case in test names.
void PrintTo(const FramingCase& c, std::ostream* os)
{
    *os << c.name;
}

class TcpFraming : public ::testing::TestWithParam<FramingCase>
{};

TEST_P(TcpFraming, CutsTheStream)
{
    const FramingCase& c = GetParam();
    RecordingProtocol protocol;
    TcpStream stream(protocol, A);
    for (const std::string& chunk : c.chunks) {
        stream.Receive(chunk);
    }
    EXPECT_EQ(protocol.received[A], c.expectedLines);
    EXPECT_EQ(stream.Pending(), c.expectedPending);
}

const std::string doc = "{\"a\":\"}\",\"b\":[1,{}]}";

INSTANTIATE_TEST_SUITE_P(
    Streams, TcpFraming,
    ::testing::Values(
        FramingCase{"PartialLineWaits", {"Get^a\nGet^b"}, {"Get^a"}, "Get^b"},
        FramingCase{"PartialLineCompletesLater", {"Get^a\nGe", "t^b\n"}, {"Get^a", "Get^b"}, ""},
        FramingCase{"CarriageReturnsAndEmptyLines", {"Get^a\r\n\r\nGet^b\n"}, {"Get^a", "Get^b"}, ""},
        FramingCase{"ZeroByteEndsALine", {std::string("Get^a\0", 6)}, {"Get^a"}, ""},
        FramingCase{"ZeroByteInTheMiddle", {std::string("Get^a\0Get^b\n", 12)}, {"Get^a", "Get^b"}, ""},
        FramingCase{"ZeroByteAtTheFrontDoesNotStall", {std::string("\0Get^a\n", 7)}, {"Get^a"}, ""},
        FramingCase{"HighBytesBecomeSpaces", {"Set^x^A\xC3\xA9Z\n"}, {"Set^x^A  Z"}, ""},
        // However TCP splits the bytes, a line that starts with a bracket starts a document.
        FramingCase{"JSONAtTheStartOfALine",
                    {"Get^a\n{\"k\":1}\nGet^b\n"},
                    {"Get^a", announced("{\"k\":1}"), "{\"k\":1}", closed("{\"k\":1}"), "Get^b"},
                    ""},
        FramingCase{"JSONAtTheStartOfALineSplit",
                    {"Get^a\n", "{\"k\":1}\nGet^b\n"},
                    {"Get^a", announced("{\"k\":1}"), "{\"k\":1}", closed("{\"k\":1}"), "Get^b"},
                    ""},
        FramingCase{"JSONSplitOverThreePackets",
                    {doc.substr(0, 6), doc.substr(6, 7), doc.substr(13)},
                    {announced(doc), doc, closed(doc)},
                    ""},
        FramingCase{
            "TwoJSONDocumentsInOnePacket",
            {"{}[1]"},
            {"TextBlock^Begin^2", "{}", "TextBlock^End^2", "TextBlock^Begin^3", "[1]", "TextBlock^End^3"},
            ""},
        FramingCase{"LinesAfterADocument",
                    {"[2]\nGet^x\nGet"},
                    {announced("[2]"), "[2]", closed("[2]"), "Get^x"},
                    "Get"}),
    OmbrelTest::CaseName());

TEST(StreamFraming, OneCallConsumesUpToTheLastLineEnd)
{
    RecordingProtocol protocol;
    IOstrelSignals::Packet packet;
    packet.connection = A;
    packet.reliable = true;
    packet.data = ToBytes("Get^a\nGet^b");
    protocol.ReceiveMessage(packet);
    EXPECT_EQ(packet.consumed, 6);
}

TEST(StreamFraming, EachConnectionFramesOnItsOwn)
{
    RecordingProtocol protocol;
    TcpStream first(protocol, A);
    TcpStream second(protocol, B);

    first.Receive("{\"open\":[");
    second.Receive("Get^b\n");
    first.Receive("1]}");
    second.Receive("[3]");

    EXPECT_EQ(protocol.received[B], (Lines{"Get^b", announced("[3]"), "[3]", closed("[3]")}));
    EXPECT_EQ(protocol.received[A],
              (Lines{announced("{\"open\":[1]}"), "{\"open\":[1]}", closed("{\"open\":[1]}")}));
}

TEST(StreamFraming, DatagramsStandAlone)
{
    RecordingProtocol protocol;
    receiveDatagram(protocol, "{\"never\":");
    receiveDatagram(protocol, "Get^a\nGet^lost");
    receiveDatagram(protocol, std::string("Get^b\0", 6));
    EXPECT_EQ(protocol.received[A], (Lines{"Get^a", "Get^b"}));
    EXPECT_EQ(protocol.BufferedBytes(A), 0u);
}

TEST(StreamFraming, RawTextPassesUnsplitUpToAZeroByte)
{
    RecordingProtocol protocol;
    protocol.SetQueryConnection(&protocol);
    protocol.rawTextConnection = A;
    TcpStream stream(protocol, A);
    stream.Receive(std::string("ab\ncd \0{x}\n", 11));
    EXPECT_EQ(protocol.received[A], (Lines{"ab\ncd ", "{x}\n"}));
    EXPECT_TRUE(protocol.IsInRawTextMode(A));
    EXPECT_FALSE(protocol.IsInRawTextMode(B));
}

class FramingLimitsTest : public ::testing::Test
{
protected:
    FramingLimitsTest()
    {
        FramingLimits limits;
        limits.maxLineBytes = 16;
        limits.maxJSONDocumentBytes = 32;
        limits.maxTextBlockBytes = 64;
        protocol.SetFramingLimits(limits);
        protocol.AttachTransport(&library);
    }
    ~FramingLimitsTest() override { protocol.AttachTransport(nullptr); }

    LogCapture log;
    FakeLibrary library;
    RecordingProtocol protocol;
};

TEST_F(FramingLimitsTest, OverlongPartialLineDisconnects)
{
    TcpStream stream(protocol, A);
    stream.Receive("Get^0123456789"); // 14 bytes: still allowed
    EXPECT_TRUE(library.DisconnectRequests().empty());
    stream.Receive("abc");
    EXPECT_EQ(stream.Pending(), "");
    EXPECT_EQ(library.DisconnectRequests(), std::vector<ConnectionHandle>{A});
    EXPECT_EQ(log.CountContaining("line longer than 16 bytes; disconnecting"), 1u);
}

TEST_F(FramingLimitsTest, OverlongCompleteLineIsNotDelivered)
{
    TcpStream stream(protocol, A);
    stream.Receive("Get^ok\nSet^0123456789abcdef^1\nGet^after\n");
    EXPECT_EQ(protocol.received[A], Lines{"Get^ok"});
    EXPECT_EQ(library.DisconnectRequests(), std::vector<ConnectionHandle>{A});
}

TEST_F(FramingLimitsTest, OverlongJSONDocumentDisconnectsAndIsForgotten)
{
    TcpStream stream(protocol, A);
    stream.Receive("{\"k\":\"0123456789");
    EXPECT_EQ(protocol.BufferedBytes(A), 16u);
    stream.Receive("0123456789012345678\"}");
    EXPECT_EQ(protocol.BufferedBytes(A), 0u);
    EXPECT_TRUE(protocol.received[A].empty());
    EXPECT_EQ(library.DisconnectRequests(), std::vector<ConnectionHandle>{A});
    EXPECT_EQ(log.CountContaining("JSON document longer than 32 bytes"), 1u);
}

TEST_F(FramingLimitsTest, OverlongDatagramIsDroppedWithoutDisconnect)
{
    receiveDatagram(protocol, "0123456789abcdefg");
    EXPECT_TRUE(library.DisconnectRequests().empty());
    EXPECT_EQ(log.CountContaining("datagram dropped"), 1u);
}

// A peer over a limit is done: nothing more it sent is framed, in the same packet or later,
// until its connection closes.
TEST_F(FramingLimitsTest, AnnouncedTextBlockSize)
{
    EXPECT_TRUE(protocol.AcceptTextBlockSize(A, true, 64));
    EXPECT_TRUE(library.DisconnectRequests().empty());
    EXPECT_FALSE(protocol.AcceptTextBlockSize(A, true, 65));
    EXPECT_EQ(library.DisconnectRequests(), std::vector<ConnectionHandle>{A});
    EXPECT_EQ(log.CountContaining("text block of 65 bytes"), 1u);

    TcpStream stream(protocol, A);
    stream.Receive("Get^after\n");
    EXPECT_TRUE(protocol.received[A].empty());
    IOstrelSignals::ConnectionResult closed;
    closed.connection = A;
    library.GetConnectionSignal().Raise(closed);
    stream.Receive("Get^next\n");
    EXPECT_EQ(protocol.received[A], Lines{"Get^next"});
}

TEST_F(FramingLimitsTest, ClosedConnectionLosesItsDocument)
{
    TcpStream stream(protocol, A);
    stream.Receive("{\"unfinished\":");
    ASSERT_GT(protocol.BufferedBytes(A), 0u);
    IOstrelSignals::ConnectionResult closedResult;
    closedResult.connection = A;
    closedResult.connected = false;
    library.GetConnectionSignal().Raise(closedResult);
    EXPECT_EQ(protocol.BufferedBytes(A), 0u);

    // A later connection that gets the same handle starts in line mode.
    TcpStream reused(protocol, A);
    reused.Receive("Get^x\n");
    EXPECT_EQ(protocol.received[A], Lines{"Get^x"});
}

// Arbitrary bytes, cut at arbitrary places, through framing and dispatch: nothing breaks,
// and what the framing holds stays within its limits.
TEST(StreamFraming, ArbitraryBytesStayWithinLimits)
{
    class Dispatching : public StringProtocol
    {
    public:
        Dispatching()
        {
            map.SetMessageSignalFactory(MessageSignalFactory("Set", &signal, &SetValue::Create));
            map.SetMessageSignalFactory(MessageSignalFactory("Disco", &signal, &Disco::Create));
            map.SetMessageSignalFactory(MessageSignalFactory("Unrecognized", &signal, &Unrecognized::Create));
        }
        void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) override
        {
            MessageHandlerArgs args(connection, reliable, text, parser);
            MessageHandlerService(map, nullptr).RaiseSignal(args);
            ++lines;
        }
        void BinaryReceived(ConnectionHandle, const ByteVector&) override {}

        CommandLineParser parser;
        MessageSignalMap map;
        Signal<MessageSignalData> signal;
        std::size_t lines = 0;
    } protocol;
    FramingLimits limits;
    limits.maxLineBytes = 256;
    limits.maxJSONDocumentBytes = 512;
    protocol.SetFramingLimits(limits);
    LogCapture log;

    const std::string alphabet =
        std::string("Set^Disco@ip\\\"{}[]\n\r\b \x80\xff", 24) + std::string(1, '\0');
    std::mt19937 random(20240601);
    TcpStream stream(protocol, A);
    for (int chunk = 0; chunk < 3000; ++chunk) {
        std::string bytes(random() % 64, ' ');
        for (char& c : bytes) {
            c = alphabet[random() % alphabet.size()];
        }
        stream.Receive(bytes);
        receiveDatagram(protocol, bytes, B);
        ASSERT_LE(stream.Pending().size(), limits.maxLineBytes);
        ASSERT_LE(protocol.BufferedBytes(A), limits.maxJSONDocumentBytes);
    }
    EXPECT_GT(protocol.lines, 0u);
}

} // namespace
