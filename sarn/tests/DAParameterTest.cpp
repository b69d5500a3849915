/*
 * Pins down how a typed, two-dimensional parameter stores, converts, announces and serializes its
 * elements. sampleParameter builds the same small parameter for a data type chosen at run time,
 * and recordOf turns a parameter into bytes, so that whole states can be compared as records. The
 * first three tests use concrete types: a set value passes through clamping, the dirty bit and the
 * listeners, and an (x, y) index becomes one flat position. The last two feed records back, whole,
 * cut short or altered, and check what a refused record leaves in the target.
 */
#include "FailureText.h"
#include "StreamBytes.h"

#include "sarn/core/DAParameterListener.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/ValueText.h"
#include "sarn/typed/DAParameter.h"
#include "sarn/typed/DAParameterDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// Remembers what it was told, as "x,y changed|same".
class ListenerLog : public DAParameterListener
{
public:
    void onChange(DAParameterBase&, const DAParameterIndex& index, bool changed) override
    {
        heard.push_back(std::to_string(index.x) + "," + std::to_string(index.y) +
                        (changed ? " changed" : " same"));
    }
    std::vector<std::string> heard;
};

// Lets one literal such as "7" serve all data types: the type of the value picks the fromString
// conversion.
template <typename T>
T valueOf(const char* text)
{
    T value{};
    fromString(value, text);
    return value;
}

// A 3 x 2 parameter of every type, bounds "0".."100", default "5", one element set to "7" and one
// dirty bit set by that.
std::unique_ptr<DAParameterBase> sampleParameter(OstDataType type)
{
    // Turns the run-time type into the compile-time T carried by the tag. The explicit return type
    // is needed because each T would otherwise give the lambda a different one; the second lambda
    // answers with null when no T fits.
    return dispatchDataType(
        type,
        [](auto tag) -> std::unique_ptr<DAParameterBase> {
            using T = typename decltype(tag)::type;
            auto parameter = std::make_unique<DAParameter<T>>(0x00790001, "p_gain", DAParameterBase::OPTION,
                                                              3, valueOf<T>("0"), valueOf<T>("100"),
                                                              valueOf<T>("5"), 3, 2, "channels", "bands");
            // With a width of 3, (2, 1) is flat position 1 * 3 + 2 = 5, the last of the six
            // elements, so a record has to carry the whole array to keep it.
            parameter->setValue(valueOf<T>("7"), DAParameterIndex(2, 1));
            return parameter;
        },
        []() -> std::unique_ptr<DAParameterBase> { return nullptr; });
}

Bytes recordOf(const DAParameterBase& parameter)
{
    OstMemoryStream stream;
    parameter.serializeParameter(stream);
    return bytesOf(stream);
}

} // namespace

TEST(DAParameter, ALongElementIsClampedMarkedDirtyAndIndexChecked)
{
    const DAParameterDefinition<int> definition(0x00790002, "p_level", 0, 0, 10, 0, 4, 2, "", "");
    const std::unique_ptr<DAParameterBase> created = definition.createParameter();
    auto& parameter = dynamic_cast<DAParameter<int>&>(*created);
    ListenerLog log;
    parameter.addListener(&log);
    // Adding the same listener again must not double its calls: the log below holds one entry for
    // each accepted setValue.
    parameter.addListener(&log);

    EXPECT_TRUE(parameter.setValue(15, DAParameterIndex(1, 1)));
    EXPECT_EQ(parameter.getValue(DAParameterIndex(1, 1)), 10);
    // Flat position is y * width + x, here 1 * 4 + 1 = 5.
    EXPECT_EQ(parameter.getIndex(DAParameterIndex(1, 1)), 5u);
    EXPECT_FALSE(parameter.isDirty(DAParameterIndex(0, 1), false));
    EXPECT_TRUE(parameter.isDirty(DAParameterIndex(1, 1), false));
    // 15 is clamped to 10 again, which is already stored, so the result is false. The listener is
    // still called and hears "same".
    EXPECT_FALSE(parameter.setValue(15, DAParameterIndex(1, 1)));
    // Passing true reads the dirty bit and clears it, which is why the next query finds it clean.
    EXPECT_TRUE(parameter.isDirty(DAParameterIndex(1, 1), true));
    EXPECT_FALSE(parameter.isDirty(DAParameterIndex(1, 1), false));
    EXPECT_EQ(log.heard, (std::vector<std::string>{"1,1 changed", "1,1 same"}));

    // Only the flat position is checked: (4, 0) is element 4, (0, 2) is past the end.
    EXPECT_EQ(parameter.getValueAsDouble(DAParameterIndex(4, 0)), 0.0);
    EXPECT_EQ(failureOf([&] { parameter.setValue(1, DAParameterIndex(0, 2)); }),
              "Control index out of bounds. Control ID = 7929858Index = 0, 2");
    EXPECT_EQ(failureOf([&] { parameter.getValue(DAParameterIndex(0, 2)); }),
              "Control index out of bounds. Control ID = 7929858Index = 0, 2");
    // A short is not converted to the int the parameter holds; the type has to match exactly.
    // Neither this refusal nor the index failures above reach the listener, so the log stays at
    // two entries.
    EXPECT_EQ(failureOf([&] { parameter.setValueFromOstValue(OstValue(short(3)), DAParameterIndex()); }),
              "Incorrect control type. Control ID = 7929858");
    EXPECT_EQ(log.heard.size(), 2u);
}

TEST(DAParameter, EachTypeConvertsByItsOwnRules)
{
    const DAParameterIndex at;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Both bounds are 0, yet neither
    // result is clamped.
    DAParameter<long long> long64(1, "a", 0, 0, 0, 0, 0, 1, 1, "", "");
    long64.setValueFromDouble(2.5, at);
    EXPECT_EQ(long64.getValue(at), 3);
    long64.setValueFromDouble(-2.5, at);
    EXPECT_EQ(long64.getValue(at), -3); // no range test for Long64
    DAParameter<OstError> error(2, "b", 0, 0, OstError{0}, OstError{10}, OstError{0}, 1, 1, "", "");
    // Unlike Long64, this type cuts off the fraction: 2.9 becomes 2, not 3.
    error.setValueFromDouble(2.9, at);
    EXPECT_EQ(error.getValueAsString(at), "2");
    DAParameter<OstString> text(3, "c", 0, 0, "", "", "", 1, 1, "", "");
    text.setValueFromString("zz", at);
    EXPECT_TRUE(text.setValueFromDouble(4.0, at));
    EXPECT_EQ(text.getValueAsString(at), "");
    DAParameter<double> real(4, "d", 0, 0, 0.0, 1.0, 0.0, 1, 1, "", "");
    real.setValueFromString("0.5", at);
    EXPECT_EQ(real.getValueAsString(at), "0.5");
    real.setValueFromDouble(2.0, at);
    EXPECT_EQ(real.getValueAsString(at), "1");
    DAParameter<unsigned int> ulong(5, "e", 0, 0, 0u, 0xFFFFFFFFu, 0u, 1, 1, "", "");
    // 4000000000 lies above the largest signed 32-bit value, 2147483647, so the conversion must
    // not pass through a signed int.
    ulong.setValueFromDouble(4000000000.0, at);
    EXPECT_EQ(ulong.getValueAsString(at), "4000000000");
    // An element of a SENSOR parameter stays clean when it is set, where the same call on a plain
    // parameter marks it dirty.
    DAParameter<int> sensor(6, "f", DAParameterBase::SENSOR, 0, 0, 9, 0, 1, 1, "", "");
    sensor.setValue(3, at);
    EXPECT_FALSE(sensor.isDirty(at, false));
}

TEST(DAParameter, DimensionsKeepFlatPositionsAndRefuseSizesBeyond32Bits)
{
    DAParameter<int> parameter(9, "p", 0, 0, 0, 100, 4, 3, 2, "", "");
    parameter.setValue(8, DAParameterIndex(2, 0));
    // 3 x 2 and 2 x 3 both hold six elements, so the result is true and nothing moves in the flat
    // array. The 8 at flat position 2 was (2, 0) and is now (0, 1), since 1 * 2 + 0 = 2.
    EXPECT_TRUE(parameter.setDimensions(2, 3));
    EXPECT_EQ(parameter.getValue(DAParameterIndex(0, 1)), 8);
    // The count grows from 6 to 8 and the result is false. The added element (3, 1), flat position
    // 7, takes the default of 4.
    EXPECT_FALSE(parameter.setDimensions(4, 2));
    EXPECT_EQ(parameter.getValue(DAParameterIndex(3, 1)), 4);
    // A size of 0 x 0 still leaves one element.
    EXPECT_FALSE(parameter.setDimensions(0, 0));
    EXPECT_EQ(parameter.getCount(), 1u);

    // 0x10000 * 0x10000 is 2^32, which would wrap to 0 in 32 bits. The second pair, 0x10000 *
    // 0x10001, would wrap to 65536 and look like a valid count, so the product has to be tested
    // before it is narrowed.
    EXPECT_EQ(failureOf([] { DAParameter<int>(12, "big", 0, 0, 0, 1, 0, 0x10000, 0x10000, "", ""); }),
              "Control size out of range. Control ID = 12");
    EXPECT_THROW(parameter.setDimensions(0x10000, 0x10001), DAParameterSizeException);
    EXPECT_EQ(parameter.getCount(), 1u);
}

TEST(DAParameter, EveryTypeRoundTripsAndRefusesDamagedRecords)
{
    for (OstDataType type : ALL_OST_DATA_TYPES) {
        SCOPED_TRACE(getDataTypeName(type));
        const auto original = sampleParameter(type);
        const Bytes bytes = recordOf(*original);

        // The factory's parameter has not been given the sample's name, bounds or size, so all of
        // them must come from the record for the bytes to match.
        const auto copy = getTypeFactory(type).createDAParameter();
        OstMemoryStream stream;
        fill(stream, bytes);
        copy->deserializeParameter(stream);
        EXPECT_EQ(hexText(recordOf(*copy)), hexText(bytes));
        EXPECT_TRUE(copy->isDirty(DAParameterIndex(2, 1), false));
        EXPECT_EQ(copy->getValueAsString(DAParameterIndex(2, 1)),
                  original->getValueAsString(DAParameterIndex(2, 1)));

        // Every cut fails as a read error and leaves the target as it was.
        const auto target = sampleParameter(type);
        // Stops one short of the full length, because the complete record is valid and would load.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            OstMemoryStream part;
            fill(part, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            // "Stream read error" is 17 characters long; whatever the message adds after it is
            // left open.
            EXPECT_EQ(failureOf([&] { target->deserializeParameter(part); }).substr(0, 17),
                      "Stream read error")
                << cut;
        }
        EXPECT_EQ(recordOf(*target), bytes);
    }
}

TEST(DAParameter, ARecordWhoseCountsDisagreeIsRefused)
{
    const DAParameter<unsigned char> original(1, "p", 0, 0, 0, 9, 0, 2, 1, "", "");
    const Bytes bytes = recordOf(original);
    // name "p" (4 + 1 bytes), id (4): the count follows at 9, the number of dirty bits at 21, the
    // element count 3 bytes before the end of the two elements.
    struct Damage
    {
        const char* what;
        std::size_t at;
    };
    // Each offset hits the last byte of a four-byte count, the third because two one-byte elements
    // follow it. Writing 3 there contradicts the 2 x 1 size while the rest of the record stays
    // intact.
    for (const Damage damage : {Damage{"element count of the base", 9 + 3}, Damage{"dirty bits", 21 + 3},
                                Damage{"elements", bytes.size() - 3}}) {
        Bytes damaged = bytes;
        damaged[damage.at] = 3;
        OstMemoryStream stream;
        fill(stream, damaged);
        DAParameter<unsigned char> target;
        EXPECT_EQ(failureOf([&] { target.deserializeParameter(stream); }).substr(0, 17), "Stream read error")
            << damage.what;
        // A default-built parameter has one element, and the failed load must not have resized it.
        EXPECT_EQ(target.getCount(), 1u);
    }
}
