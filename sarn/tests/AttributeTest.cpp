/*
 * Exercises attributes and their definitions through their untyped interfaces, with texts as the
 * common form for comparing values of different types. A definition creates attributes that start
 * at its default and fall back on its properties. Both kinds of object are then streamed and read
 * back, attributes by a leading type code and definitions as structure members, including an older
 * stream version and unknown type codes.
 */
#include "StreamBytes.h"

#include "sarn/typed/Attribute.h"
#include "sarn/typed/AttributeDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Sarn;
using namespace SarnTest;

namespace {

// T is deduced from all three values, which must agree in type; cases for the narrow integer types
// name T, since their literals would otherwise make an int attribute.
template <typename T>
std::unique_ptr<AttributeBase> attribute(T min, T max, T value)
{
    return std::make_unique<Attribute<T>>(40, "A", min, max, value, nullptr);
}

} // namespace

TEST(Attribute, ConvertsAndClampsByItsTypesRules)
{
    // Doubles round half away from zero for Long (-2.5 gives -3, 2.5 gives 3), while a Float32
    // value handed over as an OstValue is truncated (9.9 gives 9). Error truncates doubles too, so
    // 2.9 gives 2.
    const struct
    {
        const char* what;
        // A factory rather than an object, so that each case starts from an attribute no other
        // case has changed.
        std::function<std::unique_ptr<AttributeBase>()> make;
        std::function<void(AttributeBase&)> set;
        // Conversion comes first and the clamp second. "none" reads as 0 and is raised to the
        // minimum 1; "300" becomes 300 - 256 = 44, which is already in range and so does not end
        // at 255; Long64 keeps 12 despite its maximum of 10. A string attribute set from a number
        // becomes empty.
        const char* expected;
    } cases[] = {
        {"Long 25 in -10..10", [] { return attribute(-10, 10, 0); },
         [](AttributeBase& a) { a.setValueFromString("25"); }, "10"},
        {"Long from -2.5", [] { return attribute(-10, 10, 0); },
         [](AttributeBase& a) { a.setValueFromDouble(-2.5); }, "-3"},
        {"Long from 2.5", [] { return attribute(-10, 10, 0); },
         [](AttributeBase& a) { a.setValueFromDouble(2.5); }, "3"},
        {"Long from 7abc", [] { return attribute(-10, 10, 0); },
         [](AttributeBase& a) { a.setValueFromString("7abc"); }, "7"},
        {"Long from abc", [] { return attribute(-10, 10, 5); },
         [](AttributeBase& a) { a.setValueFromString("abc"); }, "0"},
        {"Long from Float32 9.9", [] { return attribute(-10, 10, 0); },
         [](AttributeBase& a) { a.setValueFromOstValue(OstValue(9.9f)); }, "9"},
        // Integer texts keep the low bits before the clamp.
        {"UByte from 300", [] { return attribute<unsigned char>(0, 255, 0); },
         [](AttributeBase& a) { a.setValueFromString("300"); }, "44"},
        {"UWord from -1", [] { return attribute<unsigned short>(0, 65535, 0); },
         [](AttributeBase& a) { a.setValueFromString("-1"); }, "65535"},
        {"Byte -128", [] { return attribute<signed char>(-128, 127, 0); },
         [](AttributeBase& a) { a.setValueFromDouble(-128); }, "-128"},
        {"Float32 from Float64 4.25", [] { return attribute(0.0f, 10.0f, 0.0f); },
         [](AttributeBase& a) { a.setValueFromOstValue(OstValue(4.25)); }, "4.25"},
        {"Float32 from no number", [] { return attribute(1.0f, 10.0f, 5.0f); },
         [](AttributeBase& a) { a.setValueFromString("none"); }, "1"},
        {"Long64 is not clamped", [] { return attribute(0LL, 10LL, 0LL); },
         [](AttributeBase& a) { a.setValueFromString("12"); }, "12"},
        {"Error truncates", [] { return attribute(OstError{0}, OstError{100}, OstError{0}); },
         [](AttributeBase& a) { a.setValueFromDouble(2.9); }, "2"},
        {"Error clamps", [] { return attribute(OstError{0}, OstError{100}, OstError{0}); },
         [](AttributeBase& a) { a.setValueFromOstValue(OstValue(OstError{200})); }, "100"},
        {"Units from Float64 through its text",
         [] { return attribute(OstUnits{-5}, OstUnits{5}, OstUnits{0}); },
         [](AttributeBase& a) { a.setValueFromOstValue(OstValue(7.0)); }, "5"},
        {"String from a number", [] { return attribute(OstString(), OstString(), OstString("x")); },
         [](AttributeBase& a) { a.setValueFromDouble(3); }, ""},
        {"Block from its text", [] { return attribute(OstBlock(), OstBlock(), OstBlock()); },
         [](AttributeBase& a) { a.setValueFromString("1 2 255"); }, "1 2 255"},
    };
    // The table index is not shown on failure, so the case's description is appended instead.
    for (const auto& c : cases) {
        auto a = c.make();
        c.set(*a);
        EXPECT_EQ(a->getValueAsString(), c.expected) << c.what;
    }
}

TEST(Attribute, TheOwnPropertyWinsOverTheDefinitionsInBothReads)
{
    AttributeDefinition<float> definition(40, "Gain", 0.0f, 10.0f, 3.0f);
    // x is set on both sides with different values and y only here, so each read shows which side
    // answered.
    definition.addProperty("x", OstValue(2));
    definition.addProperty("y", OstValue(3));
    const auto made = definition.createAttribute(40, "Gain");
    // The cast gives both pointers the same interface type, so that the comparison is between the
    // same kind of address.
    EXPECT_EQ(made->getDefinition(), static_cast<const IAttributeDefinition*>(&definition));
    EXPECT_EQ(made->getValueAsString(), "3");
    made->addProperty("x", OstValue(1));

    EXPECT_EQ(made->getProperty("x", OstValue(0)), OstValue(1));
    EXPECT_EQ(made->getProperty("y", OstValue(0)), OstValue(3));
    // Neither side has z, so the caller's fallback comes back.
    EXPECT_EQ(made->getProperty("z", OstValue(9)), OstValue(9));
    // The stale entry has to disappear: the call replaces the map's contents instead of merging
    // into them.
    PropertyMap properties{{"stale", OstValue(0)}};
    made->getProperties(properties);
    EXPECT_EQ(properties, (PropertyMap{{"x", OstValue(1)}, {"y", OstValue(3)}}));
}

TEST(Attribute, StreamsWithItsTypeCodeAndPropertiesFromVersion9)
{
    Attribute<float> original(40, "Gain", 0.0f, 10.0f, 1.5f, nullptr);
    original.setEnums({"Low", "High"});
    original.addProperty("p", OstValue(OstString("v")));
    OstMemoryStream stream;
    AttributeBase::serializeAttribute(stream, original);
    // The leading byte is the type code, 6 for Float32; reading relies on it to choose the typed
    // attribute before the body is read.
    EXPECT_EQ(stream.getData()[0], 6);

    const auto read = AttributeBase::deserializeAttribute(stream);
    EXPECT_EQ(read->getOstDataType(), OstDataType::Float32);
    EXPECT_EQ(read->getId(), 40);
    EXPECT_EQ(read->getName(), "Gain");
    EXPECT_EQ(read->getValueAsString(), "1.5");
    EXPECT_EQ(read->getMaxAsString(), "10");
    EXPECT_EQ(read->getEnum(1), "High");
    EXPECT_EQ(read->getProperty("p", OstValue()), OstValue(OstString("v")));
    // The link to a definition is not part of the stream, so an attribute that was read has none.
    EXPECT_EQ(read->getDefinition(), nullptr);

    // A version-8 body ends after the enumeration texts; the properties stay as they were.
    VersionedStream old(8);
    Attribute<float> plain(40, "Gain", 0.0f, 10.0f, 1.5f, nullptr);
    plain.serialize(old); // written with its (empty) property list all the same
    Attribute<float> target;
    // Set before reading, to show that an older body neither clears nor replaces the properties.
    target.addProperty("kept", OstValue(1));
    target.deserialize(old);
    EXPECT_EQ(target.getProperty("kept", OstValue()), OstValue(1));
    EXPECT_EQ(target.getValueAsString(), "1.5");
    // The four bytes are the empty property list, which a version 8 reader leaves unread.
    EXPECT_EQ(old.available(), 4u);

    // Codes 13 and 200 stand for no attribute type. The stream holds nothing but the code, and the
    // error text has no offset, unlike the one for data that ends too early.
    for (const char* unknownType : {"0D", "C8"}) {
        OstMemoryStream bad;
        fill(bad, hex(unknownType));
        try {
            AttributeBase::deserializeAttribute(bad);
            ADD_FAILURE() << unknownType;
        } catch (const OstStreamReadException& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
        }
    }
}

TEST(AttributeDefinition, IsNumberedInTreeOrderAndTravelsAsAMember)
{
    AttributeDefinition<OstError> definition(32770, "Code", OstError{1}, OstError{9}, OstError{5});
    definition.addMember(std::make_unique<AttributeDefinition<short>>(1, "Inner", -100, 100, 5));
    // Numbers are handed out from the counter, the outer definition first: it takes 7, the inner
    // one 8, and the counter is left at 9, the next free number.
    unsigned counter = 7;
    definition.initializeDefinitions(nullptr, counter);
    EXPECT_EQ(counter, 9u);
    EXPECT_EQ(definition.getDefinition(7), &definition);
    EXPECT_EQ(definition.getDefinition(8), definition.getMembers()[0].get());
    // A number beyond the tree gives null rather than a failure.
    EXPECT_EQ(definition.getDefinition(9), nullptr);

    OstMemoryStream stream;
    StructureMember::serializeMember(stream, definition);
    EXPECT_EQ(hexText(Bytes(stream.getData(), stream.getData() + 5)), "00 00 00 11 7F");
    const auto read = StructureMember::deserializeMember(stream);
    // Writing the copy again and comparing bytes covers each streamed field without needing an
    // equality operator on definitions.
    OstMemoryStream again;
    StructureMember::serializeMember(again, *read);
    EXPECT_EQ(bytesOf(again), bytesOf(stream));
    const auto& copy = static_cast<const AttributeDefinition<OstError>&>(*read);
    EXPECT_EQ(copy.getDefinitionNumber(), 7u);
    // The default 5 has to survive the trip, since it becomes the new attribute's value.
    EXPECT_EQ(copy.createAttribute(32770, "Code")->getValueAsString(), "5");
    // A parent pointer cannot be streamed, so reading must set it anew to the object just created.
    EXPECT_EQ(copy.getMembers()[0]->getParent(), read.get());
}
