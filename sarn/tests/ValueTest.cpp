#include "StreamBytes.h"

#include "sarn/core/OstValue.h"
#include "sarn/core/OstValueKey.h"
#include "sarn/typed/FastOstValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <set>

using namespace Sarn;
using SarnTest::hex;
using SarnTest::hexText;

namespace {

template <typename Block = OstBlock>
Block block(std::initializer_list<unsigned char> bytes)
{
    Block result; // built byte by byte: an empty list has no data pointer to copy from
    for (unsigned char byte : bytes) {
        result.push_back(byte);
    }
    return result;
}

OstBigBlock bigBlock(std::initializer_list<unsigned char> bytes)
{
    return block<OstBigBlock>(bytes);
}

struct StreamFormCase
{
    OstValue value;
    const char* bytes;
};

// One value of each of the sixteen types and its stream form: code, then the value big-endian.
std::vector<StreamFormCase> streamFormCases()
{
    return {
        {OstValue(static_cast<signed char>(-3)), "00 FD"},
        {OstValue(static_cast<unsigned char>(200)), "01 C8"},
        {OstValue(static_cast<short>(-2)), "02 FF FE"},
        {OstValue(static_cast<unsigned short>(258)), "03 01 02"},
        {OstValue(-2), "04 FF FF FF FE"},
        {OstValue(0x01020304u), "05 01 02 03 04"},
        {OstValue(1.0f), "06 3F 80 00 00"},
        {OstValue(-2.0), "07 C0 00 00 00 00 00 00 00"},
        {OstValue(block({1, 2})), "08 00 02 01 02"},
        {OstValue(OstString("abc")), "09 00 00 00 03 61 62 63"},
        {OstValue(1LL), "0A 00 00 00 00 00 00 00 01"},
        {OstValue(std::numeric_limits<unsigned long long>::max()), "0B FF FF FF FF FF FF FF FF"},
        {OstValue(bigBlock({7})), "0C 00 00 00 01 07"},
        {OstValue(OstUnits{1.0}), "7D 3F F0 00 00 00 00 00 00"},
        {OstValue(OstPercent{0.5}), "7E 3F E0 00 00 00 00 00 00"},
        {OstValue(OstError{5}), "7F 00 00 00 05"},
    };
}

} // namespace

TEST(OstValue, EveryTypeStreamsItsCodeAndValueAndReadsBack)
{
    for (const StreamFormCase& c : streamFormCases()) {
        SCOPED_TRACE(c.bytes);
        OstMemoryStream stream;
        stream << c.value;
        EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), c.bytes);

        OstValue read(OstString("old"));
        stream >> read;
        EXPECT_EQ(read.getOstDataType(), c.value.getOstDataType());
        EXPECT_TRUE(read == c.value);
        EXPECT_EQ(stream.available(), 0u);

        // Into a value of the same type (read in place), and through a stream whose buffer has
        // no room yet: the same bytes and counts.
        stream.resetReadPosition();
        OstValue same(c.value.getOstDataType());
        stream >> same;
        EXPECT_TRUE(same == c.value);
        OstMemoryStream tight(1);
        tight << c.value;
        EXPECT_EQ(hexText(SarnTest::bytesOf(tight)), c.bytes);
        EXPECT_EQ(tight.getWriteCounter(), tight.getSize());
        EXPECT_EQ(stream.getReadCounter(), 2 * tight.getSize());
    }
}

TEST(OstValue, ABadStreamIsAReadErrorAndLeavesTheValueAsItWas)
{
    const char* badStreams[] = {
        "0D 00",          // code 13 is not assigned
        "80 00",          // nor is anything from 128 on
        "03 01",          // a UWord cut short
        "09 00 00 00 05", // a String longer than what follows
        "",               // nothing at all
    };
    for (const char* bytes : badStreams) {
        SCOPED_TRACE(bytes);
        // Into a value of another type and into one of the type the bytes start with.
        for (const OstValue& old : {OstValue(OstString("kept")), OstValue(static_cast<unsigned short>(7))}) {
            OstMemoryStream stream;
            SarnTest::fill(stream, hex(bytes));
            OstValue value(old);
            value.setDebugInfo("file.xml@3");
            try {
                stream >> value;
                ADD_FAILURE() << "no exception";
            } catch (const OstStreamReadException& e) {
                EXPECT_STREQ(e.what(), "Stream read error");
            }
            EXPECT_TRUE(value == old);
            EXPECT_EQ(value.getDebugInfo(), "file.xml@3");
        }
    }
}

TEST(OstValue, DefaultIsULong64ZeroAndCodeConstructorGivesTheZeroOfEachType)
{
    const OstValue value;
    EXPECT_EQ(value.getOstDataType(), OstDataType::ULong64);
    EXPECT_TRUE(value == OstValue(0ULL));
    EXPECT_FALSE(value == OstValue(0)); // an int is a Long

    for (const StreamFormCase& c : streamFormCases()) {
        const OstValue zero(c.value.getOstDataType());
        EXPECT_EQ(zero.getOstDataType(), c.value.getOstDataType());
        EXPECT_EQ(zero.toDouble(), 0.0);
    }
    EXPECT_EQ(OstValue(OstDataType::String).toString(), "");
    EXPECT_EQ(OstValue(OstDataType::Block).toString(), "");

    try {
        OstValue unknown(static_cast<OstDataType>(13));
        FAIL() << "no exception";
    } catch (const OstValueTypeException& e) {
        EXPECT_STREQ(e.what(), "OstValue type missmatch");
    }
}

TEST(OstValue, ComparesWithinATypeByValueAndAcrossTypesByCode)
{
    // Long 1 sorts before ULong 0 whatever the values.
    EXPECT_TRUE(OstValue(1) < OstValue(0u));
    EXPECT_TRUE(OstValue(0u) > OstValue(1));
    EXPECT_FALSE(OstValue(5) == OstValue(5u));
    EXPECT_TRUE(OstValue(-5) < OstValue(3));
    EXPECT_FALSE(OstValue(4294967295u) < OstValue(1u));
    EXPECT_FALSE(OstValue(static_cast<unsigned short>(0)) < OstValue(static_cast<short>(100)));
    EXPECT_TRUE(OstValue(static_cast<unsigned short>(0)) > OstValue(static_cast<short>(100)));
    EXPECT_FALSE(OstValue(static_cast<signed char>(1)) == OstValue(static_cast<unsigned char>(1)));
    EXPECT_TRUE(OstValue(1.0f) < OstValue(1.0));
    EXPECT_FALSE(OstValue(1.0f) == OstValue(1.0));

    const OstValue nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < OstValue(0.0));
    EXPECT_FALSE(nan > OstValue(0.0));

    EXPECT_TRUE(OstValue(OstString("ab")) < OstValue(OstString("abc")));
    EXPECT_TRUE(OstValue(OstString("abc")) < OstValue(OstString("abd")));
    EXPECT_TRUE(OstValue(OstString("\x7F")) < OstValue(OstString("\x80"))); // bytes compare unsigned
    EXPECT_TRUE(OstValue(block({})) == OstValue(block({})));
    EXPECT_TRUE(OstValue(block({0x80})) > OstValue(block({0x7F})));
    EXPECT_FALSE(OstValue(block({1})) == OstValue(bigBlock({1}))); // same bytes, other type

    // A sorted collection groups by type code, then orders by value.
    const std::set<OstValue> sorted{OstValue(3u), OstValue(-7), OstValue(1u), OstValue(2), OstValue(0ULL)};
    std::vector<OstString> texts;
    texts.reserve(sorted.size());
    for (const OstValue& v : sorted) {
        texts.emplace_back(OstString(std::to_string(static_cast<int>(v.getOstDataType()))) + ":" +
                           v.toString());
    }
    EXPECT_EQ(texts, (std::vector<OstString>{"4:-7", "4:2", "5:1", "5:3", "11:0"}));
}

TEST(OstValue, FromDoubleRoundsHalfAwayFromZeroWrapsWhereSpecifiedAndSaturatesElsewhere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        OstValue target;
        double input;
        OstValue expected;
    } cases[] = {
        {OstValue(static_cast<signed char>(0)), 2.5, OstValue(static_cast<signed char>(3))},
        {OstValue(OstError{0}), 2.5, OstValue(OstError{2})},
        {OstValue(OstError{0}), 2.9, OstValue(OstError{2})},
        {OstValue(0), -0.5, OstValue(-1)},
        {OstValue(0), 0.49, OstValue(0)},
        {OstValue(0), 0.49999999999999994, OstValue(0)},
        {OstValue(0LL), -2.5, OstValue(-3LL)},
        {OstValue(0LL), 2.4999, OstValue(2LL)},
        {OstValue(0LL), 4503599627370497.0, OstValue(4503599627370497LL)},
        // Through the intermediate integer, keeping the low bits, as the framework always did.
        {OstValue(static_cast<unsigned char>(0)), 300.0, OstValue(static_cast<unsigned char>(44))},
        {OstValue(static_cast<unsigned char>(0)), -1.0, OstValue(static_cast<unsigned char>(255))},
        {OstValue(0u), -1.0, OstValue(4294967295u)},
        {OstValue(OstError{0}), -1.5, OstValue(OstError{4294967295u})},
        // Outside the intermediate integer: the type's limits.
        {OstValue(static_cast<unsigned char>(0)), 1e10, OstValue(static_cast<unsigned char>(255))},
        {OstValue(static_cast<unsigned char>(0)), -1e10, OstValue(static_cast<unsigned char>(0))},
        {OstValue(0), 1e10, OstValue(2147483647)},
        {OstValue(0), -1e10, OstValue(-2147483647 - 1)},
        {OstValue(0LL), 1e30, OstValue(std::numeric_limits<long long>::max())},
        {OstValue(0ULL), -5.0, OstValue(0ULL)},
        {OstValue(0ULL), 1e30, OstValue(std::numeric_limits<unsigned long long>::max())},
        {OstValue(0u), 1e30, OstValue(4294967295u)},
        // NaN stores 0 in every integer type.
        {OstValue(7), nan, OstValue(0)},
        {OstValue(7ULL), nan, OstValue(0ULL)},
        {OstValue(OstError{7}), nan, OstValue(OstError{0})},
        // The floating-point types.
        {OstValue(0.0f), 0.1, OstValue(0.1f)},
        {OstValue(0.0f), 1e300, OstValue(std::numeric_limits<float>::infinity())},
        {OstValue(OstUnits{}), 2.5, OstValue(OstUnits{2.5})},
        {OstValue(OstPercent{}), -1.25, OstValue(OstPercent{-1.25})},
        // Texts and blocks keep their value.
        {OstValue(OstString("x")), 5.0, OstValue(OstString("x"))},
        {OstValue(block({9})), 5.0, OstValue(block({9}))},
    };
    for (const auto& c : cases) {
        OstValue value = c.target;
        value.fromDouble(c.input);
        EXPECT_TRUE(value == c.expected)
            << c.expected.toString() << " expected from " << c.input << ", got " << value.toString();
    }
}

TEST(OstValue, ToDoubleAndNumericalTypes)
{
    EXPECT_EQ(OstValue(OstError{4294967295u}).toDouble(), 4294967295.0);
    EXPECT_EQ(OstValue(OstUnits{-3.5}).toDouble(), -3.5);
    EXPECT_EQ(OstValue(OstString("12")).toDouble(), 0.0);
    EXPECT_EQ(OstValue(bigBlock({1})).toDouble(), 0.0);

    EXPECT_TRUE(isNumericalType(OstError{}));
    EXPECT_TRUE(isNumericalType(1.0f));
    EXPECT_FALSE(isNumericalType(1LL));
    EXPECT_FALSE(isNumericalType(1ULL));
    EXPECT_FALSE(isNumericalType(OstBlock()));
    EXPECT_EQ(getOstDataType("abc"), OstDataType::String);
    EXPECT_EQ(getOstDataType(OstBigBlock()), OstDataType::BigBlock);
    EXPECT_DOUBLE_EQ(fromDbs(20.0), 10.0);
    EXPECT_DOUBLE_EQ(toDbs(100.0), 40.0);
}

TEST(OstValue, TypedAccessChecksTheTypeAndWritesInPlace)
{
    OstValue value(2.5);
    EXPECT_EQ(value.get<double>(), 2.5);
    EXPECT_THROW(value.get<float>(), OstValueTypeException);
    value.getRef<double>() = 4.0;
    EXPECT_EQ(value.toDouble(), 4.0);

    OstValue text(OstString("a"));
    text.getRef<OstString>() += "b";
    EXPECT_EQ(text.get<OstString>(), "ab");
    EXPECT_THROW(OstValue(block({1})).get<OstBigBlock>(), OstValueTypeException);
}

TEST(OstValue, AssignmentCopiesTypeValueAndDebugText)
{
    OstValue left(OstString("left"));
    left.setDebugInfo("a.xml@1");
    OstValue right(7);

    left = right; // another type, and no debug text on the right
    EXPECT_EQ(left.getOstDataType(), OstDataType::Long);
    EXPECT_EQ(left.get<int>(), 7);
    EXPECT_EQ(left.getDebugInfo(), "");

    right.setDebugInfo("b.xml@2");
    OstValue copy(right);
    EXPECT_TRUE(copy == right);
    EXPECT_EQ(copy.getDebugInfo(), "b.xml@2");

    OstValue moved(std::move(copy));
    EXPECT_EQ(moved.get<int>(), 7);
    EXPECT_EQ(moved.getDebugInfo(), "b.xml@2");

    OstValue text(OstString("long enough to be allocated on the heap, surely"));
    OstValue target(1.5f);
    target = std::move(text);
    EXPECT_EQ(target.get<OstString>(), "long enough to be allocated on the heap, surely");
    target = OstValue(block({1, 2, 3}));
    EXPECT_EQ(target.toString(), "1 2 3");
    target = target;
    EXPECT_EQ(target.toString(), "1 2 3");
}

TEST(OstValue, TextRoundTripKeepsTheType)
{
    OstValue value(static_cast<unsigned short>(0));
    value.fromString("65536");
    EXPECT_EQ(value.get<unsigned short>(), 0);
    value.fromString("12abc");
    EXPECT_EQ(value.get<unsigned short>(), 12);
    EXPECT_EQ(value.getOstDataType(), OstDataType::UWord);
}

TEST(FastOstValue, HoldsItsValueInsideAndBecomesAnyOtherType)
{
    FastOstValue<float> fast(1.5f);
    EXPECT_EQ(fast.getOstDataType(), OstDataType::Float32);
    EXPECT_EQ(fast.get<float>(), 1.5f);

    OstValue& asValue = fast;
    asValue = OstValue(2.5f); // same type: assigned in place
    EXPECT_EQ(fast.get<float>(), 2.5f);

    asValue = OstValue(OstString("now a text long enough to need the heap"));
    EXPECT_EQ(fast.getOstDataType(), OstDataType::String);
    EXPECT_EQ(fast.get<OstString>(), "now a text long enough to need the heap");

    FastOstValue<OstString> text(OstString("inside"));
    OstMemoryStream stream;
    stream << OstValue(OstError{9});
    stream >> text;
    EXPECT_EQ(text.getOstDataType(), OstDataType::Error);
    EXPECT_EQ(text.get<OstError>().code, 9u);

    FastOstValue<OstBlock> blockValue(block({1, 2}));
    const FastOstValue<OstBlock> copy(blockValue);
    EXPECT_TRUE(copy == blockValue);
}

TEST(OstValue, CollectionsStreamACountThenTheValues)
{
    const std::vector<OstValue> values{OstValue(static_cast<unsigned char>(1)), OstValue(OstString("a")),
                                       OstValue(OstError{2})};
    OstMemoryStream stream;
    stream << values;
    EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "00 00 00 03 01 01 09 00 00 00 01 61 7F 00 00 00 02");

    std::list<OstValue> read{OstValue(99)};
    stream >> read;
    EXPECT_EQ(read.size(), 3u);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), values.begin()));

    // A count that the stream cannot supply is refused before anything is allocated.
    OstMemoryStream lie;
    SarnTest::fill(lie, hex("FF FF FF FF 01 01"));
    std::vector<OstValue> target{OstValue(5)};
    EXPECT_THROW(lie >> target, OstStreamReadException);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].get<int>(), 5);
}

TEST(OstValueKey, NameKeysSortFirstAndStreamIdNameFlag)
{
    const OstValueKey id7(7u), id9(9u), gain(OstString("Gain"));
    EXPECT_TRUE(id7 < id9);
    EXPECT_TRUE(gain < id7);
    EXPECT_FALSE(id7 < gain);

    OstValueKey nameWithId(OstString("Gain"));
    nameWithId.id = 42;
    EXPECT_TRUE(nameWithId == gain); // a name key ignores its id

    OstMemoryStream stream;
    stream << gain;
    EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "00 00 00 00 00 00 00 04 47 61 69 6E 01");

    OstMemoryStream flagTwo;
    SarnTest::fill(flagTwo, hex("00 00 00 05 00 00 00 00 02"));
    OstValueKey read;
    flagTwo >> read;
    EXPECT_TRUE(read.byName);
    EXPECT_EQ(read.id, 5u);
}
