/*
 * Pins down the exact bytes that the streams, strings and blocks produce, and what comes back when
 * such bytes are read. Most tests write into a memory stream, compare its content as hex text,
 * then read from the same stream, whose read position advances separately. The string tests use
 * property streams, where a header carrying the encoding comes first and has to be skipped by the
 * reads and by the comparison. Corrupt input is put in as raw bytes and must raise a read error.
 * The last two tests cover UTF-8 conversion and the text and block helpers without a stream.
 */
#include "StreamBytes.h"

#include "sarn/core/OstValue.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstMemoryPropertyStream.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"
#include "sarn/streams/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Sarn;
using SarnTest::Bytes;
using SarnTest::hex;
using SarnTest::hexText;
using SarnTest::written;

namespace {

// Six values of four bytes: 4 + 4 + 8 + 8 = 24. The pair (0, 11) is there although the caller sets
// only the encoding; the base stream reports the same 11 for property 0.
constexpr unsigned HEADER_BYTES = 24; // flag, count, (0, 11), (1, encoding)

// A stream whose string encoding is the given one; its reading starts after its header.
std::unique_ptr<OstMemoryPropertyStream> encodedStream(unsigned encoding)
{
    auto stream = std::make_unique<OstMemoryPropertyStream>(
        SarnTest::Properties{{OstStreamProperties::STRING_ENCODING, encoding}});
    // Moves the read position. Without it the first read in a test would take the header's bytes
    // for a string length.
    stream->discard(HEADER_BYTES);
    return stream;
}

std::string afterHeader(const OstMemoryStream& stream)
{
    // Discarding for reading leaves the header in the content, so it is skipped here once more.
    // The stream has to hold at least 24 bytes, otherwise the start would lie past the end.
    const Bytes bytes = SarnTest::bytesOf(stream);
    return hexText(Bytes(bytes.begin() + HEADER_BYTES, bytes.end()));
}

} // namespace

TEST(OstStream, FixedWidthValuesAreBigEndianAndReadBack)
{
    EXPECT_EQ(written([](OstStream& s) { s.writeOstByte(-3); }), "FD");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstUByte(200); }), "C8");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstWord(-2); }), "FF FE");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstUWord(0x0102); }), "01 02");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstLong(-2); }), "FF FF FF FE");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstULong(0x01020304); }), "01 02 03 04");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstLong64(1); }), "00 00 00 00 00 00 00 01");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstULong64(0x0102030405060708ULL); }),
              "01 02 03 04 05 06 07 08");
    // IEEE 754 layout, sign and exponent first: 1.0f has the biased exponent 127, giving 3F 80,
    // and -2.0 has the sign bit and the exponent 1024, giving C0 00.
    EXPECT_EQ(written([](OstStream& s) { s.writeOstFloat32(1.0f); }), "3F 80 00 00");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstFloat64(-2.0); }), "C0 00 00 00 00 00 00 00");

    OstMemoryStream stream;
    stream.writeOstByte(-128);
    stream.writeOstWord(-32768);
    stream.writeOstLong(-2147483647 - 1);
    stream.writeOstLong64(std::numeric_limits<long long>::min());
    stream.writeOstULong64(std::numeric_limits<unsigned long long>::max());
    stream.writeOstFloat32(-0.0f);
    stream.writeOstFloat64(std::numeric_limits<double>::infinity());
    stream.writeOstFloat64(-std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(stream.readOstByte(), -128);
    EXPECT_EQ(stream.readOstWord(), -32768);
    EXPECT_EQ(stream.readOstLong(), -2147483647 - 1);
    EXPECT_EQ(stream.readOstLong64(), std::numeric_limits<long long>::min());
    EXPECT_EQ(stream.readOstULong64(), std::numeric_limits<unsigned long long>::max());
    const float negativeZero = stream.readOstFloat32();
    // -0.0 compares equal to 0.0, and the NaN below is unequal even to itself, so the sign bit is
    // looked at separately to show that it survived.
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_EQ(stream.readOstFloat64(), std::numeric_limits<double>::infinity());
    const double nan = stream.readOstFloat64();
    EXPECT_TRUE(std::isnan(nan) && std::signbit(nan));
    EXPECT_EQ(stream.getWriteCounter(), stream.getReadCounter());
}

TEST(OstStream, StringsTakeTheLayoutOfTheStreamsEncoding)
{
    const std::string eAcute = "\xC3\xA9";
    // Encodings 0 and 2 put a four-byte length before the UTF-8 bytes. Encoding 1 puts a two-byte
    // length before 16-bit units and counts the closing zero unit in it, in bytes: "abc" needs (3
    // + 1) * 2 = 8, and the accented letter, two bytes in UTF-8, is one unit and needs (1 + 1) * 2
    // = 4.
    const struct
    {
        unsigned encoding;
        std::string text;
        const char* bytes;
    } cases[] = {
        {0, "abc", "00 00 00 03 61 62 63"},
        {1, "abc", "00 08 00 61 00 62 00 63 00 00"},
        {2, "abc", "00 00 00 03 61 62 63"},
        {0, "", "00 00 00 00"},
        {1, "", "00 02 00 00"},
        {2, "", "00 00 00 00"},
        {0, eAcute, "00 00 00 02 C3 A9"},
        {1, eAcute, "00 04 00 E9 00 00"},
        {7, "abc", ""}, // other encodings write and read nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        const auto owner = encodedStream(c.encoding);
        OstMemoryPropertyStream& stream = *owner;
        stream.writeOstString(c.text);
        // A marker behind the string. Getting 5A back after the string shows that the read stopped
        // exactly at its end, also for encoding 7, where the string takes up no bytes.
        stream.writeOstUByte(0x5A);
        EXPECT_EQ(afterHeader(stream), std::string(c.bytes) + (*c.bytes ? " 5A" : "5A"));

        OstString read(c.encoding == 7 ? "unchanged" : "");
        stream.readOstString(read);
        EXPECT_EQ(read, c.encoding == 7 ? "unchanged" : c.text);
        EXPECT_EQ(stream.readOstUByte(), 0x5A);

        // The inline form and a String value, which write straight into the buffer where the
        // layout allows, take the same layout and read back the same way.
        const auto inlinedOwner = encodedStream(c.encoding);
        OstMemoryPropertyStream& inlined = *inlinedOwner;
        inlined.putOstString(c.text);
        inlined << OstValue(OstString(c.text));
        // A value puts a type byte before its content, 09 for a string. With encoding 7 that byte
        // is all there is, since neither string adds anything.
        EXPECT_EQ(afterHeader(inlined),
                  *c.bytes ? std::string(c.bytes) + " 09 " + c.bytes : std::string("09"));
        OstString inlineRead("unchanged");
        inlined.getOstString(inlineRead);
        OstValue value(OstString("unchanged"));
        inlined >> value;
        EXPECT_EQ(inlineRead, c.encoding == 7 ? "unchanged" : c.text);
        EXPECT_EQ(value.get<OstString>(), c.encoding == 7 ? "unchanged" : c.text);
        EXPECT_EQ(inlined.available(), 0u);
    }

    // Encoding 1 keeps the low 16 bits of each code point.
    const auto wideOwner = encodedStream(1);
    OstMemoryPropertyStream& wide = *wideOwner;
    wide.writeOstString(OstString(L"\U0001F600"));
    EXPECT_EQ(afterHeader(wide), "00 04 F6 00 00 00");
    OstString read;
    wide.readOstString(read);
    EXPECT_EQ(read, OstString(L"\uF600"));
}

TEST(OstStream, CorruptLengthsAreReadErrorsThatLeaveTheTargetAlone)
{
    const struct
    {
        unsigned encoding;
        const char* bytes;
    } strings[] = {
        {1, "00 04 00 61 00 01"},    // the terminating unit is not 0
        {1, "00 01"},                // a length without room for the terminator
        {1, "00 08 00 61"},          // cut short
        {0, "FF FF FF FF 61 62 63"}, // 4 GB announced, 3 bytes there
        {2, "00 00 00 04 61 62 63"},
    };
    for (const auto& c : strings) {
        SCOPED_TRACE(c.bytes);
        const auto owner = encodedStream(c.encoding);
        OstMemoryPropertyStream& stream = *owner;
        SarnTest::fill(stream, hex(c.bytes));
        // The target holds text beforehand, so that a reader which emptied or resized it before
        // checking the length would be caught.
        OstString text("kept");
        EXPECT_THROW(stream.readOstString(text), OstStreamReadException);
        EXPECT_EQ(text, "kept");
    }

    OstMemoryStream blocks;
    SarnTest::fill(blocks, hex("FF FF 01 02"));
    OstBlock block{9};
    EXPECT_THROW(blocks.readOstBlock(block), OstStreamReadException);
    EXPECT_EQ(block, OstBlock{9});

    OstMemoryStream bigBlocks;
    SarnTest::fill(bigBlocks, hex("FF FF FF FF 01 02"));
    OstBigBlock bigBlock{9};
    try {
        bigBlocks.readOstBigBlock(bigBlock);
        ADD_FAILURE() << "no exception";
    } catch (const OstStreamReadException& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
    EXPECT_EQ(bigBlock, OstBigBlock{9});

    OstMemoryStream list;
    SarnTest::fill(list, hex("7F FF FF FF 00 00 00 00"));
    std::vector<OstString> texts{"kept"};
    EXPECT_THROW(list >> texts, OstStreamReadException);
    EXPECT_EQ(texts, std::vector<OstString>{"kept"});

    // Strings of an unknown encoding take no bytes: a count still needs a byte per item.
    const auto zeroWidthOwner = encodedStream(7);
    OstMemoryPropertyStream& zeroWidth = *zeroWidthOwner;
    // 4294967295 strings are announced and one byte is left. As reading such a string consumes
    // nothing, no single read would fail, and without a check of the count the loop would run
    // through every announced item.
    SarnTest::fill(zeroWidth, hex("FF FF FF FF 00"));
    std::list<OstString> kept{"kept"};
    EXPECT_THROW(zeroWidth >> kept, OstStreamReadException);
    EXPECT_EQ(kept, std::list<OstString>{"kept"});
}

TEST(OstStream, BlocksCarryTheirLengthAndTooLongOnesAreRefused)
{
    EXPECT_EQ(written([](OstStream& s) { s.writeOstBlock(OstBlock()); }), "00 00");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstBigBlock(OstBigBlock()); }), "00 00 00 00");
    EXPECT_EQ(written([](OstStream& s) { s.writeOstBlock(OstBlock{1, 2}); }), "00 02 01 02");

    OstMemoryStream stream;
    stream.writeOstBlock(OstBlock(65535, 7));
    EXPECT_EQ(stream.getSize(), 2u + 65535u);
    stream.clear();
    // One byte more than the length field holds: refused, nothing written.
    EXPECT_THROW(stream.writeOstBlock(OstBlock(65536, 7)), OstStreamWriteException);
    EXPECT_EQ(stream.getSize(), 0u);
    stream.writeOstBigBlock(OstBigBlock(65536, 7));
    EXPECT_EQ(stream.getSize(), 4u + 65536u);

    const auto wideOwner = encodedStream(1);
    OstMemoryPropertyStream& wide = *wideOwner;
    const unsigned header = wide.getSize();
    // The length field counts the terminator as well: (32766 + 1) * 2 = 65534 still fits two
    // bytes, while one more character makes 65536.
    wide.writeOstString(OstString(32766, 'a'));
    EXPECT_EQ(wide.getSize(), header + 2 + 2 * 32766 + 2);
    const unsigned before = wide.getSize();
    EXPECT_THROW(wide.writeOstString(OstString(32767, 'a')), OstStreamWriteException);
    EXPECT_EQ(wide.getSize(), before);
}

TEST(OstStream, StringListsStreamACountThenEachText)
{
    OstMemoryStream stream;
    stream << std::vector<OstString>{"a", ""};
    EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "00 00 00 02 00 00 00 01 61 00 00 00 00");

    std::list<OstString> read{"x", "y", "z"};
    stream >> read;
    EXPECT_EQ(read, (std::list<OstString>{"a", ""}));
}

TEST(OstStream, ReadLineKeepsTheTerminatorAndHasNoLengthLimit)
{
    OstMemoryStream stream;
    SarnTest::fill(stream, hex("61 62 0A 63 64"));
    std::string line;
    stream.readLine(line, '\n');
    EXPECT_EQ(line, "ab\n");
    EXPECT_THROW(stream.readLine(line, '\n'), OstStreamReadException);

    OstMemoryStream longLine;
    const std::string text = std::string(250, 'x') + "\n";
    longLine.write(text.data(), static_cast<unsigned>(text.size()));
    longLine.readLine(line, '\n');
    EXPECT_EQ(line, text);

    OstMemoryStream unterminated;
    const std::string cut(150, 'y');
    unterminated.write(cut.data(), static_cast<unsigned>(cut.size()));
    // Unlike the string reads, this one changes its target before it fails: the first 100
    // characters are stored, then the remaining 50 end without a newline.
    EXPECT_THROW(unterminated.readLine(line, '\n'), OstStreamReadException);
    EXPECT_EQ(line, std::string(100, 'y')); // only the full 100-byte chunks
}

TEST(OstStream, TheBaseStreamIsANullDeviceWithDefaultProperties)
{
    OstStream null;
    null.writeOstULong(5);
    // Property 1 is 0 here, so the string takes the layout of encoding 0: four bytes of length and
    // three of text, counted but not stored.
    null.writeOstString("abc");
    EXPECT_EQ(null.getWriteCounter(), 4u + 4u + 3u);
    EXPECT_EQ(null.readOstULong(), 0u);
    EXPECT_EQ(null.getReadCounter(), 4u);
    EXPECT_EQ(null.getProperty(0), 11u);
    EXPECT_EQ(null.getProperty(1), 0u);
    EXPECT_EQ(null.getProperty(2), 0xFFFFFFFFu);
    EXPECT_EQ(null.setReadCounter(1), 4u);
    EXPECT_EQ(null.getReadCounter(), 1u);
}

TEST(Utf8, EncodesCodePointsAndDecodesBytesWithQuestionMarksForBrokenSequences)
{
    // The result is 1 when the code point was encoded and 0 when a question mark took its place.
    // Surrogates such as 0xD800 are encoded like other three-byte values; the refusal begins above
    // 0x10FFFF.
    const struct
    {
        unsigned codePoint;
        const char* bytes;
        int result;
    } encodings[] = {
        {0x41, "41", 1},         {0xE9, "C3 A9", 1},           {0x800, "E0 A0 80", 1},
        {0xD800, "ED A0 80", 1}, {0x10FFFF, "F4 8F BF BF", 1}, {0x110000, "3F", 0},
    };
    for (const auto& c : encodings) {
        std::string out;
        EXPECT_EQ(toUTF8(c.codePoint, out), c.result);
        EXPECT_EQ(hexText(Bytes(out.begin(), out.end())), c.bytes);
    }
    const wchar_t text[] = {0x61, 0x110000, 0xE9};
    std::string out = "old";
    // For a whole text the result counts the characters that could be encoded, two of three here,
    // and the old content of the target is replaced.
    EXPECT_EQ(toUTF8(text, 3, out), 2);
    EXPECT_EQ(out, "a?\xC3\xA9");

    // A lead byte without its continuation gives one question mark, and the byte that broke it off
    // is decoded afresh, so C3 41 is ?A. When that byte is itself a lead byte, as in C3 C3 A9, no
    // mark appears. C0 80 decodes to a zero character, which needs the counted constructor because
    // a literal would end there.
    const struct
    {
        const char* bytes;
        std::wstring text;
    } decodings[] = {
        {"C3 41", L"?A"},
        {"C3 C3 A9", L"\u00E9"},
        {"80", L"?"},
        {"E2 82", L"?"},
        {"F8 41", L"?A"},
        {"C0 80", std::wstring(1, L'\0')},
        {"F0 9F 98 80", L"\U0001F600"},
    };
    for (const auto& c : decodings) {
        const Bytes bytes = hex(c.bytes);
        std::wstring decoded = L"old";
        EXPECT_EQ(fromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size(), decoded),
                  c.text.size());
        EXPECT_EQ(decoded, c.text) << c.bytes;
    }
}

TEST(OstString, WideTextBecomesUtf8AndCaseChangesOnlyTouchAscii)
{
    EXPECT_EQ(OstString(L"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(OstString(std::wstring(1, static_cast<wchar_t>(0x110000))), "?");
    EXPECT_EQ(convertString(L"a\u00E9"), "a\xC3\xA9");
    EXPECT_EQ(convertWString("a\xC3"), L"a?");

    // A hex escape takes in every hex digit that follows it, so the letter after the A9 byte must
    // not be one of A to F; Z ends the escape.
    OstString text("ab\xC3\xA9Z1");
    text.toUpper();
    EXPECT_EQ(text, "AB\xC3\xA9Z1");
    text.toLower();
    EXPECT_EQ(text, "ab\xC3\xA9z1");

    EXPECT_TRUE(OstBlock::fromData(nullptr, 0).empty());
    const unsigned char data[] = {1, 2, 3};
    EXPECT_EQ(OstBlock::fromData(data, 2), (OstBlock{1, 2}));
    EXPECT_EQ(OstBigBlock::fromData(data, 3), (OstBigBlock{1, 2, 3}));
    EXPECT_EQ(OstBlock::fromString("AB"), (OstBlock{0x41, 0x42}));
    EXPECT_EQ(OstBlock::fromString(OstString("AB")), (OstBlock{0x41, 0x42}));
}
