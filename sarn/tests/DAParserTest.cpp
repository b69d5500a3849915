/*
 * Feeds small XML documents to DAParser and checks the interface that comes back, or the text of
 * the failure. parse wraps a body of child elements in a DeviceAbstraction root, and definition
 * looks a parameter up by its full id and casts it to the expected type. Full ids combine the
 * root's Type with the element's own ID, so both helpers rely on the Type of 107 in the default
 * root. Failing documents are listed in a table and matched by a part of the message.
 */
#include "FailureText.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/readers/DAParser.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/DAParameterDefinition.h"

#include <gtest/gtest.h>

#include <string>

using namespace Sarn;
using SarnTest::failureOf;

namespace {

// The root attributes are a separate argument so that a failing case can spoil Version or Type
// without repeating the rest of the document.
std::unique_ptr<DeviceAbstractionInterface>
parse(const std::string& body, const std::string& root = "Version=\"1\" Type=\"107\" Name=\"G\"")
{
    return DAParser().vParseDefinitionData("<?xml version=\"1.0\"?>\n<DeviceAbstraction " + root + ">" +
                                           body + "</DeviceAbstraction>");
}

// The cast to a reference throws if the definition holds another type than T, so each lookup also
// checks which type the parser chose for the element.
template <typename T>
const DAParameterDefinition<T>& definition(const DeviceAbstractionInterface& interface, unsigned id)
{
    return dynamic_cast<const DAParameterDefinition<T>&>(*interface.getParameterDefinitions().at(id));
}

} // namespace

TEST(DAParserTest, ReadsParametersPortsAndPropertiesWithTheirFullIds)
{
    // "channels" appears twice on purpose, and the later value, 3, wins. "scripted" has no literal
    // value and is not kept, which leaves two properties. The unknown BigBlockParameter is passed
    // over without an error, so three parameters and two ports make five definitions.
    const auto interface = parse(R"(
        <UByteProperty Name="channels">1</UByteProperty>
        <Float32Property Name="max">30.0</Float32Property>
        <UByteProperty Name="channels">3</UByteProperty>
        <LongProperty Name="scripted" Script="NumChans"/>
        <Float32Parameter ID="1" Name="p_Gain" Default="0.0" Min="-120.0" Max="20.0" WidthProperty="channels"/>
        <UByteParameter ID="2" Name="p_Mute" Default="300" Min="0.0" Max="23" IsSensor="true" Width="2" Height="0"/>
        <StringParameter ID="3" Name="p_Text" Default="a b" Min="" Max=""/>
        <InPort ID="100" Name="i_In"/>
        <OutPort ID="200" Name="o_Out"/>
        <BigBlockParameter ID="9" Name="ignored" Default="" Min="" Max=""/>)");

    EXPECT_EQ(interface->getType(), 107u);
    EXPECT_EQ(interface->getName(), OstString("G"));
    EXPECT_EQ(interface->getParameterDefinitions().size(), 5u);

    // The Type fills the upper 16 bits and the ID the lower 16: 107 * 65536 + 1 = 7012353.
    const auto& gain = definition<float>(*interface, 107 * 65536 + 1);
    EXPECT_EQ(gain.getName(), OstString("p_Gain"));
    EXPECT_FLOAT_EQ(gain.getMin(), -120.0f);
    EXPECT_FLOAT_EQ(gain.getMax(), 20.0f);
    EXPECT_EQ(gain.getFlags(), 0u);
    // WidthProperty is kept as the name of a property; the definition does not replace it with the
    // property's value.
    EXPECT_EQ(gain.getWidthOption(), OstString("channels"));
    EXPECT_EQ(gain.getPortType(), 0u);

    const auto& mute = definition<unsigned char>(*interface, 107 * 65536 + 2);
    // 300 - 256 = 44. The result is not clamped to Max either, which is 23.
    EXPECT_EQ(mute.getDefault(), 44); // 300 keeps its low 8 bits, as stored documents expect
    EXPECT_EQ(mute.getMin(), 0);
    EXPECT_EQ(mute.getMax(), 23);
    EXPECT_EQ(mute.getFlags(), DAParameterBase::SENSOR);
    EXPECT_EQ(mute.getWidth(), 2u);

    EXPECT_EQ(definition<OstString>(*interface, 107 * 65536 + 3).getDefault(), OstString("a b"));

    // Ports share the id space and the map with parameters. They are stored as string definitions
    // and told apart by their flag and port type.
    const auto& in = definition<OstString>(*interface, 107 * 65536 + 100);
    EXPECT_EQ(in.getFlags(), DAParameterBase::IN_PORT);
    EXPECT_EQ(in.getPortType(), 1u);
    EXPECT_EQ(in.getDefault(), OstString());
    EXPECT_EQ(definition<OstString>(*interface, 107 * 65536 + 200).getFlags(), DAParameterBase::OUT_PORT);

    ASSERT_EQ(interface->getProperties().size(), 2u);
    EXPECT_EQ(interface->getProperties().at(OstString("channels")).get<unsigned char>(), 3);
}

TEST(DAParserTest, NumbersAreDecimalWithLeadingZerosAndTrailingText)
{
    // An ID of 0 is allowed, so the full id is just 107 * 65536. Reading a whole number stops at
    // the decimal point, which turns "1.5" into 1 instead of failing or rounding.
    const auto interface = parse(R"(<ULongParameter ID="00" Name="a" Default="00" Min="0.0" Max="1.5"/>)");
    const auto& a = definition<unsigned>(*interface, 107 * 65536);
    EXPECT_EQ(a.getDefault(), 0u);
    EXPECT_EQ(a.getMax(), 1u);
}

TEST(DAParserTest, EveryFailureIsAFrameworkExceptionNamingTheCulprit)
{
    // A root, a body and the part of the message that must appear, so a case need not spell out
    // text placed around it.
    struct Case
    {
        std::string root;
        std::string body;
        std::string expected;
    };
    const std::string good = "Version=\"1\" Type=\"107\" Name=\"G\"";
    // The limits sit at the edge of the id layout: an ID of 65536 would spill into the Type half
    // and read as Type 108, ID 0. Two elements with one ID clash even if their types differ; the
    // id reported is 107 * 65536 + 5 = 7012357. A size of 100000 x 100000 makes 10^10 elements,
    // far above 1048576. A UByte default of 70000 is refused outright, although 300 is accepted
    // and cut to 44.
    const Case cases[] = {
        {good, R"(<UByteParameter ID="5" Name="a" Default="0" Min="0" Max="1"/>
                  <Float32Parameter ID="5" Name="b" Default="0" Min="0" Max="1"/>)",
         "Duplicate control found. Control ID = 7012357"},
        {good, R"(<UByteParameter ID="1" Name="a" Default="0" Min="0" Max="1" IsSensor="True"/>)",
         "Invalid boolean statement for xml attribute: IsSensor, value: \"True\" (should equal \"true\" or "
         "\"false\")\n"},
        {good, R"(<UByteParameter ID="65536" Name="a" Default="0" Min="0" Max="1"/>)",
         "Attribute \"ID\" of element <UByteParameter> out of range: 65536"},
        {"Version=\"1\" Type=\"65536\" Name=\"G\"", "",
         "Attribute \"Type\" of element <DeviceAbstraction> out of range: 65536"},
        {good,
         R"(<UByteParameter ID="1" Name="a" Default="0" Min="0" Max="1" Width="100000" Height="100000"/>)",
         "exceeds 1048576 elements"},
        {good, R"(<UByteParameter ID="1" Name="a" Default="0" Min="0" Max="1" Width="-2"/>)",
         "Width out of range: -2"},
        {good, R"(<UByteParameter ID="-1" Name="a" Default="0" Min="0" Max="1"/>)", "out of range: -1"},
        {good, R"(<LongParameter ID="1" Name="a" Default="x" Min="0" Max="1"/>)", "Could not convert \"x\""},
        {good, R"(<UByteParameter ID="1" Name="a" Default="70000" Min="0" Max="1"/>)",
         "Could not convert \"70000\""},
        {good, R"(<UByteParameter ID="1" Default="0" Min="0" Max="1"/>)", "\"Name\" missing"},
        {"Type=\"1\" Name=\"G\"", "", "\"Version\" missing"},
        {"Version=\"one\" Type=\"1\" Name=\"G\"", "", "Could not convert \"one\""},
    };
    for (const Case& c : cases) {
        // The document is parsed inside the lambda, so a case that parses without complaint yields
        // "no exception" and fails the search below.
        const std::string text = failureOf([&] { parse(c.body, c.root); });
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.body << " -> " << text;
    }
    EXPECT_NE(failureOf([] { DAParser().vParseDefinitionData("<Other/>"); }).find("DeviceAbstraction"),
              std::string::npos);
    // For malformed XML it is enough that parsing fails; the wording is not fixed here.
    EXPECT_NE(failureOf([] { DAParser().vParseDefinitionData("<DeviceAbstraction"); }), "no exception");
}
