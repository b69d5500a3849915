#include "StreamBytes.h"

#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstMemoryPropertyStream.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::hex;
using SarnTest::hexText;

namespace {

// Runs read and expects the memory stream's read error with the given offset.
template <typename Read>
void expectReadErrorAt(Read read, int offset)
{
    try {
        read();
        ADD_FAILURE() << "no exception";
    } catch (const OstStreamReadException& e) {
        EXPECT_EQ(std::string(e.what()), "Stream read error at offset " + std::to_string(offset));
    }
}

} // namespace

TEST(OstMemoryStream, ReadingPastTheEndReportsTheOffset)
{
    OstMemoryStream stream;
    stream.writeOstWord(0x0102);
    EXPECT_EQ(stream.readOstUByte(), 0x01);
    EXPECT_EQ(stream.readOstUByte(), 0x02);
    expectReadErrorAt([&] { stream.readOstUByte(); }, 2);

    // A wider read consumes what is left, then fails at the end; a one-byte read consumes nothing.
    OstMemoryStream three;
    SarnTest::fill(three, hex("01 02 03"));
    expectReadErrorAt([&] { three.readOstULong(); }, 3);
    EXPECT_EQ(three.getReadCounter(), 3u);
    expectReadErrorAt([&] { three.readOstByte(); }, 3);
    EXPECT_EQ(three.getReadCounter(), 3u);
    three.read(nullptr, 0); // nothing asked, nothing wrong

    OstMemoryStream twoLeft;
    SarnTest::fill(twoLeft, hex("01 02"));
    expectReadErrorAt([&] { twoLeft.discard(5); }, 2);
    twoLeft.resetReadPosition();
    twoLeft.discard(2);
    EXPECT_EQ(twoLeft.available(), 0u);
    EXPECT_EQ(twoLeft.getReadCounter(), 4u); // the counter goes on after a rewind
}

TEST(OstMemoryStream, WritesAppendWhileReadingGoesOn)
{
    OstMemoryStream stream;
    SarnTest::fill(stream, hex("01 02 03"));
    EXPECT_EQ(stream.readOstUByte(), 0x01);
    stream.writeOstUByte(0x04);
    EXPECT_EQ(stream.readOstUByte(), 0x02);
    EXPECT_EQ(stream.getSize(), 4u);

    OstMemoryStream copy;
    stream.serialize(copy); // every byte, also those already read
    EXPECT_EQ(hexText(SarnTest::bytesOf(copy)), "01 02 03 04");

    stream.clear();
    stream.writeOstUByte(0x09);
    EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "09");
    EXPECT_EQ(stream.getWriteCounter(), 5u);
    EXPECT_EQ(stream.readOstUByte(), 0x09);

    OstMemoryStream target;
    target.deserialize(copy, 3);
    EXPECT_EQ(hexText(SarnTest::bytesOf(target)), "01 02 03");
    EXPECT_EQ(target.getWriteCounter(), 0u);
    EXPECT_THROW(target.deserialize(copy, 2), OstStreamReadException); // only one byte left in copy
    EXPECT_EQ(hexText(SarnTest::bytesOf(target)), "01 02 03");
}

// The inline forms write into and read out of the stream's own buffer, in the stream's byte
// form and with its counters, while the buffer grows under reads in progress.
TEST(OstMemoryStream, InlineFormsWhileTheBufferGrows)
{
    OstMemoryStream inlined(1);
    inlined.putOstUByte(0x01);
    inlined.putOstWord(-2);
    inlined.putOstULong(0x03040506);
    inlined.putOstFloat32(1.5f);
    inlined.putOstLong64(-5);
    inlined.writeOstString(OstString("abc"));
    inlined.putOstFloat64(-0.25);

    EXPECT_EQ(hexText(SarnTest::bytesOf(inlined)),
              "01 FF FE 03 04 05 06 3F C0 00 00 FF FF FF FF FF FF FF FB 00 00 00 "
              "03 61 62 63 BF D0 00 00 00 00 00 00");
    EXPECT_EQ(inlined.getWriteCounter(), 34u);

    EXPECT_EQ(inlined.getOstUByte(), 0x01);
    for (int i = 0; i < 64; ++i) {
        inlined.putOstULong(0xA0B0C0D0u + static_cast<unsigned>(i)); // moves the buffer under the read
    }
    EXPECT_EQ(inlined.getOstWord(), -2);
    EXPECT_EQ(inlined.getOstULong(), 0x03040506u);
    EXPECT_EQ(inlined.getOstFloat32(), 1.5f);
    EXPECT_EQ(inlined.getOstLong64(), -5);
    OstString text;
    inlined.readOstString(text);
    EXPECT_EQ(text, OstString("abc"));
    EXPECT_EQ(inlined.getOstFloat64(), -0.25);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(inlined.getOstULong(), 0xA0B0C0D0u + static_cast<unsigned>(i));
    }
    const unsigned end = inlined.getSize();
    EXPECT_EQ(inlined.getReadCounter(), end);
    expectReadErrorAt([&] { inlined.getOstUWord(); }, static_cast<int>(end));

    // A short string leaves its target as it was.
    OstMemoryStream shortText;
    shortText.putOstULong(5);
    shortText.write("ab", 2);
    text = OstString("kept");
    EXPECT_THROW(shortText.readOstString(text), OstStreamReadException);
    EXPECT_EQ(text, OstString("kept"));
}

// Strings and blocks held whole in the buffer are read over their target, whatever its old
// length; an item cut short is a read error that leaves the target as it was.
TEST(OstMemoryStream, WholeItemsReplaceTargetsOfAnyLength)
{
    const std::string olds[] = {"", "wxyz", "an old text longer than the new one"};
    for (const std::string& old : olds) {
        SCOPED_TRACE(old);
        OstMemoryStream stream;
        stream.writeOstString(OstString("abcd"));
        stream.putOstString(OstString("abcd"));
        stream.putOstBlock(OstBlock{1, 2, 3, 4});
        stream.putOstBigBlock(OstBigBlock{5, 6, 7, 8});
        stream.resetReadPosition();
        for (int i = 0; i < 2; ++i) {
            OstString text(old);
            stream.getOstString(text);
            EXPECT_EQ(text, OstString("abcd"));
        }
        OstBlock block(old.begin(), old.end());
        stream.getOstBlock(block);
        EXPECT_EQ(block, (OstBlock{1, 2, 3, 4}));
        OstBigBlock big(old.begin(), old.end());
        stream.getOstBigBlock(big);
        EXPECT_EQ(big, (OstBigBlock{5, 6, 7, 8}));
        EXPECT_EQ(stream.getReadCounter(), stream.getSize());
    }

    const struct
    {
        const char* bytes;
        int item; // 0 String, 1 Block, 2 BigBlock
    } cuts[] = {{"00 00 00 03 61 62", 0}, {"00 03 01 02", 1}, {"00 00 00 03 01 02", 2}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.bytes);
        OstMemoryStream stream;
        SarnTest::fill(stream, hex(c.bytes));
        OstString text("kept");
        OstBlock block{9};
        OstBigBlock big{9};
        EXPECT_THROW(c.item == 0   ? stream.getOstString(text)
                     : c.item == 1 ? stream.getOstBlock(block)
                                   : stream.getOstBigBlock(big),
                     OstStreamReadException);
        EXPECT_EQ(text, OstString("kept"));
        EXPECT_EQ(block, (OstBlock{9}));
        EXPECT_EQ(big, (OstBigBlock{9}));
    }
}

TEST(OstStreamProperties, TheHeaderCarriesTheVersionAndTheProperties)
{
    const OstMemoryPropertyStream encoded(SarnTest::Properties{{1, 1}});
    EXPECT_EQ(hexText(SarnTest::bytesOf(encoded)),
              "00 00 00 01 00 00 00 02 00 00 00 00 00 00 00 0B 00 00 00 01 00 00 00 01");
    EXPECT_EQ(encoded.getWriteCounter(), 24u);
    EXPECT_EQ(encoded.getProperty(0), 11u);
    EXPECT_EQ(encoded.getProperty(1), 1u);
    EXPECT_EQ(encoded.getProperty(5), 0xFFFFFFFFu);

    // Whatever version is given, version 11 is written.
    const OstMemoryPropertyStream plain(SarnTest::Properties{{0, 3}});
    EXPECT_EQ(hexText(SarnTest::bytesOf(plain)), "00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 0B");
}

TEST(OstStreamProperties, ReadingAHeaderChecksTheVersion)
{
    const struct
    {
        const char* bytes;
        const char* error; // nullptr: accepted
        unsigned version;
        unsigned encoding;
    } cases[] = {
        {"00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 0B", nullptr, 11, 0},
        {"00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00", nullptr, 0, 0},
        {"00 00 00 01 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 02",
         nullptr, 5, 2}, // key 1 twice: the later value
        {"00 00 00 01 00 00 00 02 00 00 00 00 00 00 00 0B 00 00 00 01 FF FF FF FF", nullptr, 11, 0},
        {"00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 0C", "Incompatible stream version", 0, 0},
        {"00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00", "Incompatible stream version", 0, 0}, // no key 0
        {"00 00 00 00", "Incompatible stream version", 0, 0}, // flag 0 over an empty map
        {"00 00 00 01 00 00", "Stream read error at offset 6", 0, 0},
        {"00 00 00 01 7F FF FF FF 00 00 00 00", "Stream read error", 0, 0}, // a count the data cannot hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const SarnTest::Bytes bytes = hex(c.bytes);
        try {
            const OstMemoryPropertyStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
            EXPECT_EQ(c.error, nullptr);
            EXPECT_EQ(stream.getProperty(0), c.version);
            EXPECT_EQ(stream.getProperty(1), c.encoding);
            EXPECT_EQ(stream.available(), 0u);
            EXPECT_EQ(stream.getWriteCounter(), bytes.size());
        } catch (const SarnException& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}
