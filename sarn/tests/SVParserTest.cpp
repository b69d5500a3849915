#include "FailureText.h"
#include "RegisteredLaws.h"
#include "XmlFixture.h"

#include "sarn/core/AttributeValueDefinition.h"
#include "sarn/core/BindingDefinition.h"
#include "sarn/core/EnumDefinition.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/laws/UnitsFormatters.h"
#include "sarn/readers/CSVContainer.h"
#include "sarn/readers/CSVParser.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::failureOf;
using SarnTest::XmlFixture;

namespace {

class SVParserTest : public SarnTest::RegisteredLaws
{
protected:
    StructureMember* read(const std::string& text)
    {
        fixture = std::make_unique<XmlFixture>(text);
        const XmlElement element(fixture->document.firstChildRequired(firstTag(text)));
        return CSVParser::vParseStateVariableElement(element, structure);
    }
    std::string failure(const std::string& text)
    {
        return failureOf([&] { read(text); });
    }
    static std::string firstTag(const std::string& text)
    {
        const auto start = text.find('<') + 1;
        return text.substr(start, text.find_first_of(" />", start) - start);
    }

    std::unique_ptr<XmlFixture> fixture;
    OstObjectStructure structure;
};

template <typename T>
const SVDefinition<T>& as(StructureMember* member)
{
    return dynamic_cast<const SVDefinition<T>&>(*member);
}

} // namespace

TEST_F(SVParserTest, AnUnknownLawFallsBackToPercentWithoutReadingValues)
{
    const auto& sv = as<OstPercent>(
        read(R"(<StateVariable ID="4" Name="Level" ClassName="NoSuchLaw" Sensor="true" Min="x"/>)"));
    EXPECT_EQ(sv.getClassId(), 1514);
    EXPECT_EQ(sv.getMinValue().value, 0.0);
    EXPECT_EQ(sv.getMaxValue().value, 100.0);
    EXPECT_EQ(sv.getDefaultValue().value, 0.0);
    EXPECT_EQ(sv.getFlags(), 0x50002u);
    EXPECT_EQ(sv.getInstanceFlags(), 7);
}

TEST_F(SVParserTest, ReadsValuesInRawUnitsAndTextFormsWithFlagsEnumsAndBindings)
{
    const auto& gain = as<float>(read(
        R"(<StateVariable ID="0" Name="Gain" ClassName="PowerGain" Default="0.0" Min="-120.00" Max="0.0" InPreset="false" UseMinOut="false" Condition="NumChans > 1">
  <Binding DeviceAbstraction="::da_Gain" Parameter="p_Gain" StateVariable="ignored" IndexY="3"/>
  <AttributeValue Name="Max" Script="MaxDelay*100"/>
  <AttributeValue Name="Min"/>
  <Enum>One</Enum><Enum>Two</Enum>
</StateVariable>)"));
    EXPECT_FLOAT_EQ(gain.getMinValue(), -120.0f);
    EXPECT_EQ(gain.getFlags(), 0x40000u);
    EXPECT_EQ(gain.getInstanceFlags(), 5);
    EXPECT_EQ(gain.getCondition(), OstString("NumChans > 1"));
    EXPECT_EQ(gain.getDebugInfo(), OstString("@ LINE : 1"));
    ASSERT_EQ(gain.getMembers().size(), 3u); // the attribute script and the two enumeration texts
    EXPECT_EQ(dynamic_cast<const AttributeValueDefinition&>(*gain.getMembers()[0]).getName(),
              OstString("Max"));
    EXPECT_NE(dynamic_cast<const EnumDefinition*>(gain.getMembers()[2].get()), nullptr);

    ASSERT_EQ(structure.getMembers().size(), 2u); // the definition, then its binding beside it
    const auto& binding = dynamic_cast<const BindingDefinition&>(*structure.getMembers()[1]);
    EXPECT_EQ(binding.getSVName(), OstString("Gain"));
    EXPECT_EQ(binding.getParameter(), OstString("p_Gain"));
    EXPECT_EQ(binding.getIndex().y, 3u);

    const auto& freq = as<float>(read(
        R"(<StateVariable ID="5" Name="Freq" ClassName="VomoPeqFrequency" DefaultString="1kHz" MinString="20Hz" MaxString="22kHz"/>)"));
    EXPECT_FLOAT_EQ(freq.getDefaultValue(), 1000.0f);
    EXPECT_FLOAT_EQ(freq.getMaxValue(), 22000.0f);

    const auto& flat = as<unsigned char>(
        read(R"(<UByteStateVariable ID="1" Name="Flatten" ClassName="UBYTE" Default="0" Max="300"/>)"));
    EXPECT_EQ(flat.getMaxValue(), 44); // stored documents rely on the low 8 bits
}

TEST_F(SVParserTest, FailuresCarryTheirTextAndTheElementsPlace)
{
    struct Case
    {
        const char* element;
        std::string expected;
    };
    const Case cases[] = {
        {R"(<UByteStateVariable ID="7" Name="" ClassName="UBYTE" Default="0"/>)",
         "SV ID: 7, not all resources provided\n@ LINE : 1"},
        {R"(<StateVariable ID="1" Name="A" ClassName="UBYTE" Sensor="yes" Default="0"/>)",
         "Invalid boolean statement for xml attribute: Sensor, value: \"yes\" (should equal \"true\" or "
         "\"false\")\n\n@ LINE : 1\n@ LINE : 1"},
        {R"(<Float32StateVariable ID="12" Name="A" ClassName="UBYTE" Min="0" Max="1" Default="0"/>)",
         "Control law type mismatch while parsing SV: 12\n@ LINE : 1"},
        {R"(<Float32StateVariable ID="3" Name="Gain" ClassName="PowerGain" Min="-120" Max="0" Default="6"/>)",
         "State variable ID 3, name Gain failed range check, min: -120, max: 0, default: 6, flags: 327680, "
         "instance flags: 7\n@ LINE : 1"},
        {R"(<UByteStateVariable ID="2" Name="B" ClassName="UBYTE" Min="0" Max="1" Default="2"/>)",
         "State variable ID 2, name B failed range check, min: 0, max: 1, default: 2"},
        {R"(<UByteStateVariable ID="70000" Name="B" ClassName="UBYTE" Default="0"/>)",
         "out of range: 70000\n@ LINE : 1"},
        {R"(<UByteStateVariable ID="1" Name="B" ClassName="UBYTE"/>)", "\"Default\" missing"},
        {R"(<NoStateVariable ID="1"/>)", "Unknown SV Type"},
        {R"(<UByteStateVariable ID="-1" Name="B" ClassName="UBYTE" Default="0"/>)",
         "out of range: -1\n@ LINE : 1"},
        {R"(<Float32StateVariable ID="1" Name="A" ClassName="UBYTE" Default="0"/>)",
         "OstValue type missmatch\n@ LINE : 1"},
    };
    for (const Case& c : cases) {
        const std::string text = failure(c.element);
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.element << " -> " << text;
    }
}

TEST_F(SVParserTest, InitialValuesAndInlineDefinitionsOfAnInstance)
{
    XmlFixture fixture(R"(<ProcessingObjectInstance>
  <SvValue ID="5" Name="ignored">1kHz</SvValue>
  <SvValue Name="Mode" Value="attribute">text</SvValue>
  <Float32SVV Name="Gain">-6.5</Float32SVV>
  <UByteStateVariableValue ID="9">257</UByteStateVariableValue>
  <StringStateVariable ID="20" Name="Label" ClassName="STRING" Default="">hello</StringStateVariable>
  <AttributeValue Name="NumChans">1</AttributeValue>
</ProcessingObjectInstance>)");
    OstObjectSettings settings;
    CSVParser::vParseStateVariableValues(fixture.root("ProcessingObjectInstance"), settings);

    OstValue value;
    ASSERT_TRUE(settings.findSVValue(5, value));
    EXPECT_EQ(value.get<OstString>(), OstString("1kHz"));
    EXPECT_EQ(value.getDebugInfo(), OstString("@ LINE : 2"));
    ASSERT_TRUE(settings.findSVValue(OstString("Mode"), value));
    EXPECT_EQ(value.get<OstString>(), OstString("attribute"));
    ASSERT_TRUE(settings.findSVValue(OstString("Gain"), value));
    EXPECT_FLOAT_EQ(value.get<float>(), -6.5f);
    ASSERT_TRUE(settings.findSVValue(9, value));
    EXPECT_EQ(value.get<unsigned char>(), 1);
    ASSERT_TRUE(settings.findSVValue(OstString("Label"), value));
    EXPECT_EQ(value.get<OstString>(), OstString("hello"));
    ASSERT_TRUE(settings.hasStructure());
    EXPECT_EQ(settings.getStructure().getMembers().size(), 1u);

    XmlFixture empty(R"(<I><Float32SVV Name="Gain"/></I>)");
    const std::string text =
        failureOf([&] { CSVParser::vParseStateVariableValues(empty.root("I"), settings); });
    EXPECT_NE(text.find("Text missing"), std::string::npos) << text;
    EXPECT_NE(text.find("@ LINE : 1"), std::string::npos) << text;
}

TEST_F(SVParserTest, ShortBindingFormAndItsErrors)
{
    XmlFixture fixture(R"(<Binding StateVariable="Level" Param="da_Meter" RawCopy="true"/>)");
    CSVParser::vParseSVBinding(fixture.root("Binding"), structure, OstString());
    const auto& binding = dynamic_cast<const BindingDefinition&>(*structure.getMembers().back());
    EXPECT_EQ(binding.getSVName(), OstString("Level"));
    EXPECT_EQ(binding.getDAName(), OstString("da_Meter"));
    EXPECT_EQ(binding.getParameter(), OstString("p_param"));
    EXPECT_TRUE(binding.getRawCopy());

    XmlFixture bad(R"(<Binding StateVariable="Level" DeviceAbstraction="da"/>)");
    EXPECT_NE(failureOf([&] {
                  CSVParser::vParseSVBinding(bad.root("Binding"), structure, OstString());
              }).find("\"Parameter\" missing"),
              std::string::npos);
}

// A law whose raw values no state variable can hold is refused with a framework exception.
TEST_F(SVParserTest, ALawOfUnitsValuesIsRefusedWithAMessage)
{
    ControlLawFactory::addControlLaw(
        3100, std::make_unique<ControlLaw<OstUnits>>(unitsNone(), OstUnits{0}, OstUnits{1}),
        OstString("UnitsOnly"));
    EXPECT_EQ(failure(R"(<StateVariable ID="1" Name="A" ClassName="UnitsOnly" Default="0"/>)"),
              "No state variable reads values of the law's data type 125\n@ LINE : 1");
}
