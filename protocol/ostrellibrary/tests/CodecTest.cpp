#include "TestSupport.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/codec/Utf8.h"
#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"

#include <limits>

using namespace ostrellibrary;
using OstrelTest::hex;
using OstrelTest::toHex;

namespace {

template <class T>
ByteVector wire(const T& value)
{
    ByteVector out;
    Wire<T>::write(out, value);
    return out;
}

template <class T>
T readWhole(const ByteVector& bytes)
{
    std::size_t position = 0;
    T value{};
    Wire<T>::read(bytes, position, value);
    EXPECT_EQ(position, bytes.size());
    return value;
}

NetworkInfo sampleNetworkInfo()
{
    const unsigned char mac[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    return NetworkInfo(false, mac, 0xC0A8010A, 0xFFFFFF00, 0xC0A80101);
}

} // namespace

TEST(PrimitiveCodec, IntegersAndFloatsTravelBigEndian)
{
    EXPECT_EQ(toHex(wire<std::uint16_t>(0x1234)), "12 34");
    EXPECT_EQ(toHex(wire<std::int32_t>(-2)), "FF FF FF FE");
    EXPECT_EQ(toHex(wire<std::uint64_t>(0x0102030405060708)), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(toHex(wire<float>(1.0f)), "3F 80 00 00");
    EXPECT_EQ(toHex(wire<double>(-2.5)), "C0 04 00 00 00 00 00 00");

    EXPECT_EQ(readWhole<std::int16_t>(hex("FF 85")), -123);
    EXPECT_EQ(readWhole<std::int64_t>(hex("FF FF FF FF FF FF FF FF")), -1);
    EXPECT_EQ(readWhole<float>(hex("3F 80 00 00")), 1.0f);
    EXPECT_EQ(readWhole<double>(hex("C0 04 00 00 00 00 00 00")), -2.5);
}

TEST(PrimitiveCodec, ShortReadFailsAndLeavesThePosition)
{
    const ByteVector bytes = hex("01 02 03");
    std::size_t position = 1;
    std::uint32_t value = 7;
    EXPECT_NETWORK_ERROR(Wire<std::uint32_t>::read(bytes, position, value), "Buffer too short for value");
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(value, 7u);

    // A position already past the end (a header length beyond the bytes) fails the same way.
    position = 10;
    std::uint8_t byte = 0;
    EXPECT_NETWORK_ERROR(Wire<std::uint8_t>::read(bytes, position, byte), "Buffer too short for value");
}

TEST(OstrelAddress, WireFormAndObjectWidth)
{
    EXPECT_EQ(toHex(wire(OstrelAddressImpl(0x1234, 5, 0x0A0B0C))), "12 34 05 0A 0B 0C");
    EXPECT_EQ(toHex(wire(OstrelAddressImpl(OstrelAddress::BroadcastNode))), "FF FF 00 00 00 00");

    OstrelAddressImpl address;
    address.setObject(0x01020304);
    EXPECT_EQ(address.getObject(), 0x020304u);

    const auto decoded = readWhole<OstrelAddressImpl>(hex("12 34 05 0A 0B 0C"));
    EXPECT_EQ(decoded, OstrelAddressImpl(0x1234, 5, 0x0A0B0C));
    EXPECT_EQ(OstrelAddressImpl(static_cast<const OstrelAddress&>(decoded)), decoded);

    std::size_t position = 0;
    EXPECT_NETWORK_ERROR(address.decode(hex("12 34 05 0A 0B"), position), "Buffer too short for value");
}

TEST(Utf8, CodePointsToUtf8)
{
    struct Case
    {
        std::uint32_t codePoint;
        const char* bytes;
        bool converted;
    };
    const Case cases[] = {
        {0x41, "41", true},
        {0xE9, "C3 A9", true},
        {0x20AC, "E2 82 AC", true},
        {0xD800, "ED A0 80", true}, // surrogates are encoded like any other value
        {0x1F600, "F0 9F 98 80", true},
        {0x110000, "3F", false},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(toUTF8(c.codePoint, out), c.converted) << c.codePoint;
        EXPECT_EQ(toHex(ByteVector(out.begin(), out.end())), c.bytes) << c.codePoint;
    }

    const wchar_t wide[] = {L'a', 0x110000, 0xE9};
    std::string out = "old";
    EXPECT_EQ(toUTF8(wide, 3, out), 2u);
    EXPECT_EQ(out, "a?\xC3\xA9");
}

TEST(Utf8, Utf8ToCodePointsMarksBrokenSequences)
{
    struct Case
    {
        const char* bytes;
        std::wstring codePoints;
    };
    const Case cases[] = {
        {"C3 A9", L"\u00E9"},
        {"80", L"?"},                   // continuation without a lead
        {"C3 41", L"?A"},               // sequence cut by ASCII
        {"41 C3", L"A?"},               // sequence cut by the end
        {"E2 82 C3 A9", L"\u00E9"},     // a new lead drops the open sequence
        {"F8 41", L"?A"},               // bytes F8..FF
        {"F0 9F 98 80", L"\U0001F600"}, // four bytes
        {"C0 80", std::wstring(1, 0)},  // overlong forms pass as decoded
    };
    for (const Case& c : cases) {
        const ByteVector bytes = hex(c.bytes);
        std::wstring out = L"old";
        fromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out);
        EXPECT_EQ(out, c.codePoints) << c.bytes;
    }
    EXPECT_EQ(convertString(convertWString("gr\xC3\xBC\xC3\x9F")), "gr\xC3\xBC\xC3\x9F");
}

TEST(Utf8, SplitterDropsEmptyPieces)
{
    struct Case
    {
        const char* text;
        std::vector<STRING> pieces;
    };
    const Case cases[] = {
        {"192.168.1.20", {"192", "168", "1", "20"}},
        {"..a..b.", {"a", "b"}},
        {"...", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<STRING> pieces{"kept"};
        splitString(c.text, '.', pieces);
        std::vector<STRING> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

TEST(STRINGCodec, WireFormRoundTrips)
{
    // text (UTF-8), wire form; reading the wire form gives the text back.
    const std::pair<const char*, const char*> cases[] = {
        {"AB", "00 06 00 41 00 42 00 00"},
        {"Ch 1\x7F", "00 0C 00 43 00 68 00 20 00 31 00 7F 00 00"},
        {"ABCDEFGH", "00 12 00 41 00 42 00 43 00 44 00 45 00 46 00 47 00 48 00 00"},
        {"ABCDEFG\xC3\xA9", "00 12 00 41 00 42 00 43 00 44 00 45 00 46 00 47 00 E9 00 00"},
        {"", "00 02 00 00"},
        {"\xC3\xA9", "00 04 00 E9 00 00"},               // é: one unit, read back as é
        {"\xE2\x82\xAC", "00 04 20 AC 00 00"},           // €: a unit above 0xFF keeps both bytes
        {"\xF0\x9F\x98\x80", "00 06 D8 3D DE 00 00 00"}, // U+1F600: a surrogate pair
    };
    for (const auto& c : cases) {
        const STRING text(c.first);
        EXPECT_EQ(toHex(wire(text)), c.second) << c.second;
        EXPECT_EQ(text.getSize(), hex(c.second).size()) << c.second;
        EXPECT_EQ(readWhole<STRING>(hex(c.second)), text) << c.second;
    }
}

TEST(STRINGCodec, CharactersTheWireFormCannotCarryBecomeMarkers)
{
    // Bytes that are not UTF-8 travel as "?", so does a lone surrogate that arrives.
    EXPECT_EQ(toHex(wire(STRING("A\xFF"))), "00 06 00 41 00 3F 00 00");
    EXPECT_EQ(readWhole<STRING>(hex("00 06 D8 00 00 41 00 00")), STRING("?A"));
    EXPECT_EQ(readWhole<STRING>(hex("00 04 DC 00 00 00")), STRING("?"));
    // An odd length counts as the even one below it; the terminator's value is not examined.
    EXPECT_EQ(readWhole<STRING>(hex("00 05 00 41 12 34")), STRING("A"));
}

TEST(STRINGCodec, WideConstructionAndCase)
{
    EXPECT_EQ(STRING(L"\u00E9t\u00E9").str(), "\xC3\xA9t\xC3\xA9");
    STRING text("Gr\xC3\x9C\xC3\xA9n 1");
    text.toUpper();
    EXPECT_EQ(text.str(), "GR\xC3\x9C\xC3\xA9N 1");
    text.toLower();
    EXPECT_EQ(text.str(), "gr\xC3\x9C\xC3\xA9n 1");
}

TEST(STRINGCodec, BoundedReading)
{
    // A length of 0 announces 65535 units: 131072 further bytes.
    ByteVector bytes = hex("00 00");
    std::size_t position = 0;
    STRING text("kept");
    EXPECT_NETWORK_ERROR(text.decode(bytes, position), "Buffer too short for value");
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(text, STRING("kept"));

    bytes.resize(2 + 131072, 0);
    bytes[3] = 'x';
    EXPECT_EQ(readWhole<STRING>(bytes).str().substr(0, 2), std::string("x\0", 2));

    EXPECT_NETWORK_ERROR(readWhole<STRING>(hex("00 06 00 41 00 42 00")), "Buffer too short for value");
}

TEST(STRINGCodec, OversizeTextIsRefused)
{
    const STRING longest(std::string(STRING::MaxUnits, 'a'));
    const ByteVector written = wire(longest);
    EXPECT_EQ(toHex(ByteVector(written.begin(), written.begin() + 2)), "FF FE");
    EXPECT_EQ(readWhole<STRING>(written), longest);

    ByteVector out = hex("AA");
    EXPECT_NETWORK_ERROR(STRING(std::string(STRING::MaxUnits + 1, 'a')).encode(out),
                         "Text too long for its length field");
    // Within the limit in characters, over it in units: the last character needs a surrogate pair.
    EXPECT_NETWORK_ERROR(STRING(std::string(STRING::MaxUnits - 1, 'a') + "\xF0\x9F\x98\x80").encode(out),
                         "Text too long for its length field");
    EXPECT_EQ(toHex(out), "AA");
}

TEST(BlockCodec, WireFormsAndBounds)
{
    EXPECT_EQ(toHex(wire(BLOCK())), "00 00");
    EXPECT_EQ(toHex(wire(BIGBLOCK(hex("01 02 03")))), "00 00 00 03 01 02 03");
    EXPECT_EQ(BIGBLOCK(hex("01 02 03")).getSize(), 7u);
    EXPECT_EQ(readWhole<BLOCK>(hex("00 02 AA BB")), BLOCK(hex("AA BB")));
    EXPECT_EQ(readWhole<BIGBLOCK>(hex("00 00 00 01 AA")).getBytes(), hex("AA"));

    EXPECT_NETWORK_ERROR(readWhole<BLOCK>(hex("00 03 AA BB")), "Buffer too short for value");
    // A huge announced length is refused before anything is allocated for it.
    EXPECT_NETWORK_ERROR(readWhole<BIGBLOCK>(hex("FF FF FF FF AA")), "Buffer too short for value");
}

// Writing in place gives the appended bytes when the room is exactly the wire size, and nothing
// when one byte is missing; what encode refuses, writing in place refuses too.
TEST(WireInPlace, MatchesTheAppendedFormAndNeedsItsWholeRoom)
{
    const auto check = [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        const ByteVector appended = wire(value);
        ByteVector room(appended.size() + 1, 0xEE);
        unsigned char* const data = room.data() + 1;
        EXPECT_EQ(Wire<T>::writeTo(data, data + appended.size(), value), data + appended.size());
        EXPECT_EQ(ByteVector(data, data + appended.size()), appended);
        EXPECT_EQ(Wire<T>::writeTo(data, data + appended.size() - 1, value), nullptr);
        EXPECT_EQ(room[0], 0xEE);
    };
    for (const char* text : {"", "A", "Channel 1", "ABCDEFGHIJKLMNOPQ", "\xC3\xA9t\xC3\xA9", "A\xFF"}) {
        SCOPED_TRACE(text);
        check(STRING(text));
    }
    check(BLOCK(hex("01 02 03")));
    check(BIGBLOCK(hex("01 02 03")));
    check(std::int16_t{-2});
    check(3.5f);
    check(std::uint64_t{0x0102030405060708u});

    ByteVector room(2 * STRING::MaxUnits + 8);
    EXPECT_NETWORK_ERROR(
        STRING(std::string(STRING::MaxUnits + 1, 'a')).writeTo(room.data(), room.data() + room.size()),
        "Text too long for its length field");
    room.resize(BLOCK::MaxBytes + 8);
    EXPECT_NETWORK_ERROR(
        BLOCK(ByteVector(BLOCK::MaxBytes + 1)).writeTo(room.data(), room.data() + room.size()),
        "Block too long for its length field");
}

TEST(BlockCodec, OversizeBlockIsRefused)
{
    const ByteVector largest = wire(BLOCK(ByteVector(BLOCK::MaxBytes, 0x5A)));
    EXPECT_EQ(toHex(ByteVector(largest.begin(), largest.begin() + 2)), "FF FF");

    ByteVector out;
    EXPECT_NETWORK_ERROR(BLOCK(ByteVector(BLOCK::MaxBytes + 1)).encode(out),
                         "Block too long for its length field");
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(wire(BIGBLOCK(ByteVector(BLOCK::MaxBytes + 1))).size(), 4u + BLOCK::MaxBytes + 1);
}

TEST(NetworkInfoCodec, NineteenBytes)
{
    const NetworkInfo info = sampleNetworkInfo();
    EXPECT_EQ(toHex(wire(info)), "00 11 22 33 44 55 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01");
    EXPECT_EQ(readWhole<NetworkInfo>(wire(info)), info);

    NetworkInfo copy = info;
    copy.reset();
    EXPECT_EQ(toHex(wire(copy)), toHex(ByteVector(19, 0)));

    std::size_t position = 0;
    EXPECT_NETWORK_ERROR(copy.decode(ByteVector(18), position), "Buffer too short for value");
}

TEST(Exceptions, TextIsTracedLiterally)
{
    OstrelTest::TraceCapture trace;
    try {
        throw NetworkExceptionImpl("50% done %s");
    } catch (const NetworkException& error) {
        EXPECT_EQ(error.getText(), "50% done %s");
        EXPECT_STREQ(error.what(), "50% done %s");
    }
    debugTrace("%d-%s\n", 7, "x");
    EXPECT_EQ(trace.pieces(), (std::vector<std::string>{"50% done %s", "7-x\n"}));
}
