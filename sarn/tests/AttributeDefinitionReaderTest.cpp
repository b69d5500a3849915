/*
 * Feeds small XML texts through the class body reader and checks the definitions it adds to a
 * node, or the exact failure text. Results are mostly compared with hand-built definitions through
 * their serialized bytes, which covers type, values, order and debug line in one comparison. The
 * range rules are also tested directly on a container, without XML. Attribute elements and
 * parameter value elements treat bad numbers, line information and unsuitable content differently,
 * and the cases show where.
 */
#include "FailureText.h"
#include "XmlFixture.h"

#include "sarn/core/EnumDefinition.h"
#include "sarn/core/IfDefinition.h"
#include "sarn/readers/CAttributeContainer.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/typed/AttributeDefinition.h"
#include "sarn/typed/DAParameterValueDefinition.h"
#include "sarn/typed/PropertyInstanceDefinition.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Sarn;
using SarnTest::failureOf;
using SarnTest::memberBytes;
using SarnTest::XmlFixture;

namespace {

// Returns the verification's failure text, or "no exception". Callers name T explicitly, because
// plain literals such as 1 or "a" would otherwise deduce int or a character pointer.
template <typename T>
std::string checkOf(const char* name, T minimum, T maximum, T defaultValue)
{
    CAttributeContainer<T> container;
    container.id = 7;
    container.name = name;
    container.elementName = "Element";
    container.minimum = minimum;
    container.maximum = maximum;
    container.defaultValue = defaultValue;
    return failureOf([&] { container.vVerifyDefinition(); });
}

// Reads the one child of <R> through the class body reader into a fresh node.
std::unique_ptr<IfDefinition> readBody(const std::string& body)
{
    XmlFixture xml("<R>" + body + "</R>");
    auto node = std::make_unique<IfDefinition>();
    CPOParser().vParseData(xml.root("R"), *node);
    return node;
}

} // namespace

TEST(AttributeContainer, ChecksNamesThenRangesOfTheNumericalTypesOnly)
{
    // A range of a single value is legal; both ends belong to the range.
    EXPECT_EQ(checkOf<unsigned char>("a", 1, 1, 1), "no exception");
    EXPECT_EQ(checkOf<int>("a", 0, 10, 0), "no exception");
    EXPECT_EQ(checkOf<int>("a", 0, 10, 10), "no exception");
    // The default 100 is above the maximum as well, but only the first failed check is reported:
    // minimum against maximum comes before the default. The values show as numbers although the
    // type is a character type.
    EXPECT_EQ(checkOf<signed char>("g", -5, -10, 100),
              "Attribute ID 7, name g minimum value -5 more than maximum -10\n");
    EXPECT_EQ(checkOf<unsigned char>("g", 0, 200, 201),
              "Attribute ID 7, name g default value 201 more than maximum 200\n");
    EXPECT_EQ(checkOf<double>("g", 1.5, 2.25, 1.0),
              "Attribute ID 7, name g default value 1 less than minimum 1.5\n");
    // Comparisons with NaN are false, so neither "more than" nor "less than" can trigger.
    EXPECT_EQ(checkOf<float>("g", NAN, 1.0f, NAN), "no exception");
    // The 64-bit integer and string types have no range check: 5 passes in 0 to 1, and "z" passes
    // as a minimum above "a".
    EXPECT_EQ(checkOf<long long>("g", 0, 1, 5), "no exception");
    EXPECT_EQ(checkOf<OstString>("g", "z", "a", "m"), "no exception");
    EXPECT_EQ(checkOf<OstString>("", "", "", ""), "Attribute ID: 7, not all resources provided");
    // The name is checked first, so the reversed range 5 to 1 is not mentioned.
    EXPECT_EQ(checkOf<unsigned short>("", 5, 1, 0), "Attribute ID: 7, not all resources provided");
}

TEST(AttributeReader, BuildsTheDefinitionWithItsEnumsPropertiesConditionAndLine)
{
    const auto node =
        readBody("\n<UByteAttribute ID='32768' Name='NumChans' Min='1' Max='8' Default='1'"
                 " Condition='x &gt; 1'>\n"
                 "  <Enum>Pro</Enum><Enum>Line</Enum><Enum>Mic</Enum>\n"
                 "  <UByteProperty Name='p' Script='NumChans'/>\n"
                 "  <LongProperty Name='q'>4</LongProperty>\n"
                 "</UByteAttribute>"
                 "<Float32Attribute Default='20.0' Max='20000.0' Min='16.0' Name='BypassFreq' ID='32771'/>"
                 "<UByteAttribute ID='1' Name='Wrapped' Min='0' Max='300' Default='10'/>"
                 "<WordAttribute ID='2' Name='Letters' Min='abc' Max='10' Default='5'/>"
                 "<StringAttribute ID='3' Name='S' Min='z' Max='a' Default='any text'/>");
    ASSERT_EQ(node->getMembers().size(), 5u);

    AttributeDefinition<unsigned char> expected(32768, "NumChans", 1, 8, 1);
    // A property with a plain value becomes a property of the definition, while one with a script
    // becomes a member that is evaluated later.
    expected.addProperty("q", OstValue(4));
    expected.addMember(std::make_unique<PropertyInstanceDefinition<unsigned char>>("p", true, "NumChans"));
    // The enumeration texts come after the scripted property although the XML has them first; the
    // byte comparison is sensitive to this order.
    for (const char* text : {"Pro", "Line", "Mic"}) {
        auto enumText = std::make_unique<EnumDefinition>(text, false);
        enumText->setDebugInfo("@ LINE : 3");
        expected.addMember(std::move(enumText));
    }
    // The XML parser has already turned the entity into '>' when the condition is stored.
    expected.setCondition("x > 1");
    expected.setDebugInfo("@ LINE : 2");
    EXPECT_EQ(memberBytes(*node->getMembers()[0]), memberBytes(expected));

    // The XML attributes of this element are in a different order, which must not matter. A cast
    // to a reference throws if the reader chose another value type, so the cast is a check too.
    const auto& bypass = dynamic_cast<const AttributeDefinition<float>&>(*node->getMembers()[1]);
    EXPECT_EQ(bypass.getMin(), 16.0f);
    EXPECT_EQ(bypass.getMax(), 20000.0f);
    EXPECT_EQ(bypass.getDefault(), 20.0f);
    // 300 keeps its low eight bits, 300 - 256 = 44. The range check sees 0 to 44, so the default
    // 10 passes.
    EXPECT_EQ(dynamic_cast<const AttributeDefinition<unsigned char>&>(*node->getMembers()[2]).getMax(), 44);
    // A limit that is no number reads as 0 without failing; a bad ID, by contrast, is a failure,
    // as the next test shows.
    EXPECT_EQ(dynamic_cast<const AttributeDefinition<short>&>(*node->getMembers()[3]).getMin(), 0);
    EXPECT_EQ(dynamic_cast<const AttributeDefinition<OstString>&>(*node->getMembers()[4]).getDefault(),
              "any text");
}

TEST(AttributeReader, FailuresNameTheAttributeElementsLineAndAddNothing)
{
    const struct
    {
        const char* element;
        // The range message ends with a line break of its own and the line information adds
        // another, hence the doubled break in that one case.
        const char* failure;
    } cases[] = {
        {"<UWordAttribute ID='1' Name='a' Min='0' Max='1'/>",
         "Attribute \"Default\" missing in element <UWordAttribute>\n@ LINE : 2"},
        {"<ByteAttribute ID='1' Name='a' Min='5' Max='1' Default='1'/>",
         "Attribute ID 1, name a minimum value 5 more than maximum 1\n\n@ LINE : 2"},
        {"<Long64Attribute ID='1' Name='' Min='0' Max='1' Default='9'/>",
         "Attribute ID: 1, not all resources provided\n@ LINE : 2"},
        {"<UByteAttribute ID='70000' Name='a' Min='0' Max='1' Default='0'/>",
         "Attribute \"ID\" of element <UByteAttribute> out of range: 70000\n@ LINE : 2"},
        {"<UByteAttribute ID='abc' Name='a' Min='0' Max='1' Default='0'/>",
         "Could not convert \"abc\" of attribute \"ID\" in element <UByteAttribute> to UWord\n@ LINE : 2"},
        {"<UByteAttribute ID='1' Name='a' Min='0' Max='1' Default='0'>\n<Enum/></UByteAttribute>",
         "Text missing in element <Enum>\n@ LINE : 2"},
    };
    for (const auto& c : cases) {
        XmlFixture xml(std::string("<R>\n") + c.element + "</R>");
        IfDefinition node;
        EXPECT_EQ(failureOf([&] { CPOParser().vParseData(xml.root("R"), node); }), c.failure);
        // The definition must be added only once it is complete; a failing element may not leave a
        // half-read member behind.
        EXPECT_TRUE(node.getMembers().empty()) << c.element;
    }
    // The default 9 lies outside 0 to 1 and is still accepted, as 64-bit attributes are not range
    // checked on this path either.
    const auto accepted = readBody("<Long64Attribute ID='1' Name='a' Min='0' Max='1' Default='9'/>");
    EXPECT_EQ(accepted->getMembers().size(), 1u);
}

TEST(ParameterValueReader, TypedValuesScriptsIndicesAndTheirFailures)
{
    const auto node =
        readBody("<Float32ParameterValue DeviceAbstraction='da_Gain' Parameter='p_Gain'>-6.0"
                 "</Float32ParameterValue>"
                 "<UByteParameterValue DeviceAbstraction='d' Parameter='p' IndexX='3' IndexY='1'"
                 " Condition='c'>300</UByteParameterValue>"
                 "<LongParameterValue DeviceAbstraction='d' Parameter='p' Script='x + 1'>9"
                 "</LongParameterValue>"
                 "<ParameterValue DeviceAbstraction='d' Parameter='p'>two words</ParameterValue>"
                 "<StringParameterValue DeviceAbstraction='d' Parameter='p'>two words"
                 "</StringParameterValue>"
                 "<BigBlockParameterValue DeviceAbstraction='d' Parameter='p'>1</BigBlockParameterValue>");
    // Six elements but five members: the last element's type is passed over without a member and
    // without a failure.
    ASSERT_EQ(node->getMembers().size(), 5u);

    const DAParameterValueDefinition<float> gain("da_Gain", "p_Gain", DAParameterIndex(), -6.0f);
    EXPECT_EQ(memberBytes(*node->getMembers()[0]), memberBytes(gain));
    // The text 300 wraps to 44 here as well, and IndexX and IndexY become the two parts of the
    // parameter index.
    DAParameterValueDefinition<unsigned char> wrapped("d", "p", DAParameterIndex(3, 1), 44);
    wrapped.setCondition("c");
    EXPECT_EQ(memberBytes(*node->getMembers()[1]), memberBytes(wrapped));
    // With a script present, the element's text 9 leaves no trace in the serialized definition.
    const DAParameterValueDefinition<int> scripted("d", "p", DAParameterIndex(),
                                                   DAParameterValueDefinitionBase::Script{"x + 1"});
    EXPECT_EQ(memberBytes(*node->getMembers()[2]), memberBytes(scripted));
    // An element without a type in its name gives the same bytes as the string one.
    EXPECT_EQ(memberBytes(*node->getMembers()[3]), memberBytes(*node->getMembers()[4]));
    EXPECT_EQ(dynamic_cast<const DAParameterValueDefinition<OstString>&>(*node->getMembers()[3]).getValue(),
              "two words");

    const struct
    {
        // Unlike the attribute failures above, these texts end without a line.
        const char* element;
        const char* failure;
    } failures[] = {
        {"<Float32ParameterValue Parameter='p'>1</Float32ParameterValue>",
         "Attribute \"DeviceAbstraction\" missing in element <Float32ParameterValue>"},
        {"<UByteParameterValue DeviceAbstraction='d' Parameter='p'>abc</UByteParameterValue>",
         "Could not convert \"abc\" of the text in element <UByteParameterValue> to UByte"},
        {"<LongParameterValue DeviceAbstraction='d' Parameter='p'/>",
         "Text missing in element <LongParameterValue>"},
        {"<LongParameterValue DeviceAbstraction='d' Parameter='p' IndexX='x'>1</LongParameterValue>",
         "Could not convert \"x\" of attribute \"IndexX\" in element <LongParameterValue> to ULong"},
    };
    for (const auto& c : failures) {
        XmlFixture xml(std::string("<R>") + c.element + "</R>");
        IfDefinition target;
        EXPECT_EQ(failureOf([&] { CPOParser().vParseData(xml.root("R"), target); }), c.failure);
        EXPECT_TRUE(target.getMembers().empty()) << c.element;
    }
}
