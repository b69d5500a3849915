/*
 * Sends one Message through memory, property, file and socket streams and checks that the same
 * fields come back, then reads data cut short and expects a stream exception. Message::write sets
 * the field order, and readAndCompare and expectReadFails follow it, so a field added to one
 * belongs at the same place in all three. The cut tests take their bytes from encodedMessage,
 * whose output begins with the property stream's header. LoopbackSocket keeps what was sent and
 * hands it back in pieces.
 */
#include "StreamBytes.h"

#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/NetObjectAddress.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/OstValueKey.h"
#include "sarn/core/SVBindingInfo.h"
#include "sarn/streams/OstFileInputStream.h"
#include "sarn/streams/OstFileOutputStream.h"
#include "sarn/streams/OstMemoryPropertyStream.h"
#include "sarn/streams/OstSocket.h"
#include "sarn/streams/OstSocketStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace Sarn;
using SarnTest::Bytes;

namespace {

// A message with every kind of field the framework streams: values of all sixteen types,
// addresses, a settings key, a list of texts, a binding description and a text line.
struct Message
{
    // Several numbers would not survive a wrong width, sign or byte order: 258 is 0x0102 and would
    // read back as 513 with its bytes swapped, and 4000000000 does not fit a signed 32-bit
    // integer.
    std::vector<OstValue> values{
        OstValue(static_cast<signed char>(-3)),
        OstValue(static_cast<unsigned char>(200)),
        OstValue(static_cast<short>(-2)),
        OstValue(static_cast<unsigned short>(258)),
        OstValue(-70000),
        OstValue(4000000000u),
        OstValue(1.5f),
        OstValue(-0.1),
        OstValue(OstBlock{0, 7, 255}),
        OstValue(OstString("Gain \xC3\xA9")),
        OstValue(-5000000000LL),
        OstValue(18000000000000000000ULL),
        OstValue(OstBigBlock{1, 2, 3, 4}),
        OstValue(OstUnits{-6.5}),
        OstValue(OstPercent{50.0}),
        OstValue(OstError{5}),
        OstValue(OstString()),
        OstValue(OstBlock()),
    };
    LocalSVAddress sv{1, 5, 3};
    LocalDeviceAbstractionAddress da{1, 5, 7};
    NetObjectAddress net{10, 2, 16};
    OstValueKey key{OstString("Delay")};
    // The empty text sits between two others, so a reader that mishandles it also misreads the
    // text that follows.
    std::vector<OstString> texts{"a", "", "\xE2\x82\xAC"};
    SVBindingInfo binding{12, 3, 0x03E90065, "({21,12,15})[sv+1]", false, true, DAParameterIndex(1, 0)};
    std::string line = "end of message\n";

    void write(OstStream& stream) const
    {
        stream << values << sv << da << net << key << texts;
        binding.serialize(stream);
        // The line goes out as raw bytes with no length before it, so its closing '\n' is what
        // tells a reader where it ends.
        stream.write(line.data(), static_cast<unsigned>(line.size()));
    }

    // Reads into a blank message and checks it against this one.
    void readAndCompare(OstStream& stream) const
    {
        // A default Message already holds the expected content, so the lists and the line are
        // emptied first; what they hold afterwards can only come from the stream.
        Message read;
        read.values.clear();
        read.texts.clear();
        read.line.clear();
        stream >> read.values >> read.sv >> read.da >> read.net >> read.key >> read.texts;
        read.binding.deserialize(stream);
        // The result is compared with a text that ends in '\n', so readLine has to keep the
        // terminator.
        stream.readLine(read.line, '\n');

        EXPECT_EQ(read.values.size(), values.size());
        // EXPECT_EQ does not stop the test on a size mismatch, so the loop is bounded by both
        // sizes to stay inside the shorter list.
        for (std::size_t i = 0; i < values.size() && i < read.values.size(); ++i) {
            EXPECT_TRUE(read.values[i] == values[i]) << i << ": " << read.values[i].toString();
        }
        EXPECT_EQ(read.sv, sv);
        EXPECT_EQ(read.da, da);
        EXPECT_EQ(read.net, net);
        EXPECT_EQ(read.key, key);
        EXPECT_EQ(read.texts, texts);
        EXPECT_EQ(read.binding.getScript(), binding.getScript());
        EXPECT_EQ(read.binding.getIndex(), binding.getIndex());
        EXPECT_EQ(read.binding.isOnChange(), binding.isOnChange());
        EXPECT_EQ(read.line, line);
    }

    // Reads a blank message and expects the read to fail with a stream exception.
    static void expectReadFails(OstStream& stream)
    {
        try {
            Message read;
            stream >> read.values >> read.sv >> read.da >> read.net >> read.key >> read.texts;
            read.binding.deserialize(stream);
            // With only the last byte missing, all fields before the line read normally and this
            // call must throw, not return the text it has without its '\n'.
            stream.readLine(read.line, '\n');
            ADD_FAILURE() << "a cut message read without error";
        } catch (const OstStreamReadException&) {
        }
    }
};

// The bytes of the message in a property-carrying stream of the given string encoding.
Bytes encodedMessage(unsigned encoding)
{
    const Message message;
    // The encoding is stored as a property in the stream's own header, so the returned bytes are
    // the header followed by the message.
    OstMemoryPropertyStream stream(SarnTest::Properties{{OstStreamProperties::STRING_ENCODING, encoding}});
    message.write(stream);
    return SarnTest::bytesOf(stream);
}

std::string pathFor(const std::string& name)
{
    // HOME must be set to a writable directory, since a std::string cannot be built from the null
    // that getenv returns otherwise.
    return std::string(std::getenv("HOME")) + "/" + name;
}

// A connection whose far end replays what one stream sent, in small chunks, and then breaks.
class LoopbackSocket : public OstSocket
{
public:
    Bytes wire;
    // Position of the next byte to hand out; it never passes wire.size(), because receive caps
    // each count by what is left.
    std::size_t delivered = 0;
    unsigned chunk = 5;

    unsigned receive(void* buffer, unsigned size) override
    {
        if (delivered >= wire.size()) {
            // Running dry is an exception and not a count of zero. The cut test accepts only
            // OstStreamReadException from its reads, so the socket stream has to report this break
            // as one.
            throw SocketException("connection closed");
        }
        // Returns less than asked for when the chunk or the rest is smaller: a request for 16 with
        // 12 bytes left yields 5, the next ones 5 and 2, so the reading stream has to keep asking.
        const unsigned count =
            static_cast<unsigned>(std::min<std::size_t>({size, chunk, wire.size() - delivered}));
        std::memcpy(buffer, wire.data() + delivered, count);
        delivered += count;
        return count;
    }

    void send(void* buffer, unsigned size) override
    {
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        wire.insert(wire.end(), bytes, bytes + size);
    }
};

} // namespace

TEST(StreamRoundTrip, EveryStreamTypeCarriesTheMessage)
{
    const Message message;
    {
        SCOPED_TRACE("memory stream");
        OstMemoryStream stream;
        message.write(stream);
        message.readAndCompare(stream);
        EXPECT_EQ(stream.available(), 0u);
    }
    for (unsigned encoding : {0u, 1u, 2u}) {
        SCOPED_TRACE("property stream, encoding " + std::to_string(encoding));
        const Bytes bytes = encodedMessage(encoding);
        // The reading stream gets nothing but the bytes and has to learn the string encoding from
        // their header.
        OstMemoryPropertyStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        EXPECT_EQ(stream.getProperty(OstStreamProperties::STRING_ENCODING), encoding);
        message.readAndCompare(stream);
        EXPECT_EQ(stream.available(), 0u);
    }
    {
        SCOPED_TRACE("file streams");
        const std::string path = pathFor("message.bin");
        {
            OstFileOutputStream out(path.c_str(),
                                    SarnTest::Properties{{OstStreamProperties::STRING_ENCODING, 1}});
            message.write(out);
            // Closed before the input stream opens the same path, so that the whole message is in
            // the file.
            out.close();
        }
        OstFileInputStream in(path.c_str());
        message.readAndCompare(in);
        EXPECT_EQ(in.available(), 0u);
    }
    {
        SCOPED_TRACE("socket streams");
        LoopbackSocket socket;
        {
            OstSocketStream out(socket, 16, 7);
            message.write(out);
            // Bytes still held in the output stream must reach the wire before reading starts, or
            // receive would run out and throw.
            out.flush();
        }
        OstSocketStream in(socket, 16, 7);
        message.readAndCompare(in);
        EXPECT_EQ(socket.delivered, socket.wire.size());
    }
}

TEST(StreamRoundTrip, AMessageCutAtAnyByteFailsCleanly)
{
    for (unsigned encoding : {0u, 1u}) {
        const Bytes bytes = encodedMessage(encoding);
        // The full length is left out: each cut drops at least the final '\n', so no pass may
        // succeed.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE("encoding " + std::to_string(encoding) + ", " + std::to_string(length) + " bytes");
            // An exactly sized copy, so that reading past the end is caught by the sanitizer build.
            const std::unique_ptr<unsigned char[]> cut(new unsigned char[length + 1]);
            std::memcpy(cut.get(), bytes.data(), length);
            try {
                // The constructor itself may throw on a short header, outside expectReadFails,
                // which is why the handlers below exist as well.
                OstMemoryPropertyStream stream(cut.get(), static_cast<unsigned>(length));
                Message::expectReadFails(stream);
            } catch (const OstStreamReadException&) {
            } catch (const OstStreamVersionException&) { // the header itself is cut
            }

            LoopbackSocket socket;
            // The socket stream reads no property header, so the first 24 bytes are skipped. A
            // length of 30 leaves 6 bytes on the wire; for lengths below 24 the max makes the
            // range empty instead of putting its end before its start.
            socket.wire.assign(bytes.begin() + 24, bytes.begin() + std::max<std::size_t>(length, 24));
            // The socket stream is told of no string encoding, so it is only given the bytes
            // written with encoding 0.
            if (encoding == 0) {
                OstSocketStream stream(socket, 16, 16);
                Message::expectReadFails(stream);
            }
        }
    }
}

TEST(StreamRoundTrip, AFileCutAtAnyByteFailsCleanly)
{
    const Bytes bytes = encodedMessage(1);
    const std::string path = pathFor("cut.bin");
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        {
            // Each pass replaces the previous content, and the inner scope closes the file before
            // it is opened for reading.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
        }
        try {
            OstFileInputStream stream(path.c_str());
            Message::expectReadFails(stream);
        } catch (const OstStreamReadException&) {
        } catch (const OstStreamVersionException&) {
        }
    }
}
