#include "StreamBytes.h"

#include "sarn/streams/OstSocket.h"
#include "sarn/streams/OstSocketStream.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

using namespace Sarn;
using SarnTest::Bytes;
using SarnTest::hex;
using SarnTest::hexText;

namespace {

// A socket that plays a script: each receive hands out the next chunk (an empty chunk stands for
// a broken connection), and every send is recorded.
class ScriptedSocket : public OstSocket
{
public:
    std::deque<Bytes> chunks;
    bool closedAfterScript = false; // answer 0 instead of throwing once the script is used up
    bool failSends = false;
    int receives = 0;
    std::vector<Bytes> sent;

    unsigned receive(void* buffer, unsigned size) override
    {
        ++receives;
        if (chunks.empty()) {
            if (closedAfterScript) {
                return 0;
            }
            throw SocketException("connection closed");
        }
        Bytes& chunk = chunks.front();
        const unsigned count = std::min<unsigned>(size, static_cast<unsigned>(chunk.size()));
        std::memcpy(buffer, chunk.data(), count);
        chunk.erase(chunk.begin(), chunk.begin() + count);
        if (chunk.empty()) {
            chunks.pop_front();
        }
        return count;
    }

    void send(void* buffer, unsigned size) override
    {
        if (failSends) {
            throw SocketException("connection reset");
        }
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        sent.emplace_back(bytes, bytes + size);
    }
};

} // namespace

TEST(OstSocketStream, ReadsAreServedFromReceivedChunksAndSurplusBytesWait)
{
    ScriptedSocket socket;
    socket.chunks = {hex("00 01 02 03"), hex("04 05 06 07 08 09 0A 0B")};
    OstSocketStream stream(socket, 64, 64);

    unsigned char bytes[10] = {};
    stream.read(bytes, 10);
    EXPECT_EQ(socket.receives, 2);
    EXPECT_EQ(hexText(Bytes(bytes, bytes + 10)), "00 01 02 03 04 05 06 07 08 09");
    EXPECT_EQ(stream.readOstUWord(), 0x0A0B); // the two surplus bytes
    EXPECT_EQ(socket.receives, 2);
    EXPECT_EQ(stream.getReadCounter(), 12u);
}

TEST(OstSocketStream, ABrokenOrClosedConnectionIsAReadError)
{
    ScriptedSocket broken;
    broken.chunks = {hex("00 00")};
    OstSocketStream stream(broken, 8, 8);
    try {
        stream.readOstULong();
        ADD_FAILURE() << "no exception";
    } catch (const OstStreamReadException& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }

    ScriptedSocket closed;
    closed.closedAfterScript = true;
    OstSocketStream closedStream(closed, 8, 8);
    EXPECT_THROW(closedStream.readOstUByte(), OstStreamReadException);
    EXPECT_EQ(closed.receives, 1); // no spinning on a closed connection
}

TEST(OstSocketStream, WritesAreSentWhenTheBufferFillsOrOnFlush)
{
    ScriptedSocket socket;
    OstSocketStream stream(socket, 8, 4);
    const unsigned char bytes[] = {1, 2, 3, 4, 5, 6};
    stream.write(bytes, 6);
    ASSERT_EQ(socket.sent.size(), 1u);
    EXPECT_EQ(hexText(socket.sent[0]), "01 02 03 04");
    stream.flush();
    ASSERT_EQ(socket.sent.size(), 2u);
    EXPECT_EQ(hexText(socket.sent[1]), "05 06");
    stream.flush();
    EXPECT_EQ(socket.sent.size(), 2u); // nothing waiting, nothing sent

    // A failed send keeps the bytes for the next flush.
    stream.writeOstUWord(0x0708);
    socket.failSends = true;
    EXPECT_THROW(stream.flush(), OstStreamWriteException);
    socket.failSends = false;
    stream.flush();
    ASSERT_EQ(socket.sent.size(), 3u);
    EXPECT_EQ(hexText(socket.sent[2]), "07 08");
}

TEST(OstSocketStream, LongTextsArriveInPiecesWithoutAllocatingAhead)
{
    // A String that announces 4 GB on a connection that then breaks: a read error, and the
    // target unchanged, without a 4 GB allocation first.
    ScriptedSocket socket;
    socket.chunks = {hex("FF FF FF FF 61 62")};
    OstSocketStream stream(socket, 16, 16);
    OstString text("kept");
    EXPECT_THROW(stream.readOstString(text), OstStreamReadException);
    EXPECT_EQ(text, "kept");

    // A long String that does arrive is read whole.
    ScriptedSocket longText;
    Bytes bytes = hex("00 01 86 A0"); // 100000
    bytes.insert(bytes.end(), 100000, 'z');
    longText.chunks = {bytes};
    OstSocketStream longStream(longText, 4096, 16);
    longStream.readOstString(text);
    EXPECT_EQ(text, OstString(100000, 'z'));
}
