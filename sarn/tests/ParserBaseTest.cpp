/*
 * Pins down how CParser and the XML layer turn text into values, and how they fail. XML snippets
 * go through XmlFixture, the parser fills a member, a variable or a vector, and the test compares
 * that result or the exact failure text that failureOf returns. The ParserBase tests cover
 * property elements, booleans, number lists, hex digits and keywords. The XmlLayer tests cover
 * line numbers, nesting depth and parameter sizes.
 */
#include "FailureText.h"
#include "XmlFixture.h"

#include "sarn/core/IfDefinition.h"
#include "sarn/core/OstValue.h"
#include "sarn/readers/CParser.h"
#include "sarn/readers/XmlLimits.h"
#include "sarn/typed/PropertyInstanceDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::failureOf;
using SarnTest::XmlFixture;

namespace {

// Gives a fresh map for each call, so a test sees just what the member itself reports.
PropertyMap propertiesOf(const StructureMember& member)
{
    PropertyMap properties;
    member.getProperties(properties);
    return properties;
}

} // namespace

TEST(ParserBase, PropertyElementsStoreTypedValuesAndSkipOtherTags)
{
    // Eight elements are accepted but two share the name x, so seven properties remain; Foo and
    // BigBlockProperty are passed over without an error.
    XmlFixture xml("<R>\n"
                   "  <Property Name='label'>Main out</Property>\n"
                   "  <Foo Name='ignored'>1</Foo>\n"
                   "  <UByteProperty Name='width'>2</UByteProperty>\n"
                   "  <UByteProperty Name='wide'>300</UByteProperty>\n"
                   "  <Float32Property Name='gain'>-120</Float32Property>\n"
                   "  <LongProperty Name='x'>1</LongProperty>\n"
                   "  <LongProperty Name='x'>2</LongProperty>\n"
                   "  <WordProperty Name='trail'>12abc</WordProperty>\n"
                   "  <BlockProperty Name='bytes'>1 2 (Word)258</BlockProperty>\n"
                   "  <BigBlockProperty Name='none'>1</BigBlockProperty>\n"
                   "</R>");
    IfDefinition member;
    CParser::vParsePropertyInstances(xml.root("R"), member);

    const PropertyMap properties = propertiesOf(member);
    EXPECT_EQ(properties.size(), 7u);
    EXPECT_EQ(properties.at("label"), OstValue(OstString("Main out")));
    EXPECT_EQ(properties.at("width"), OstValue(static_cast<unsigned char>(2)));
    // 300 does not fit a UByte and keeps its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(properties.at("wide"), OstValue(static_cast<unsigned char>(44)));
    EXPECT_EQ(properties.at("gain"), OstValue(-120.0f));
    // A repeated name is no error, and the later element wins.
    EXPECT_EQ(properties.at("x"), OstValue(2));
    // Reading stops at the first character that is not part of the number, so 12abc gives 12.
    EXPECT_EQ(properties.at("trail"), OstValue(static_cast<short>(12)));
    // Plain numbers take one byte each, while the Word 258 (0x0102) takes two, high byte first: 1,
    // 2.
    const OstBlock bytes(std::basic_string<unsigned char>{1, 2, 1, 2});
    EXPECT_EQ(properties.at("bytes"), OstValue(bytes));
    EXPECT_TRUE(member.getMembers().empty());
}

TEST(ParserBase, AScriptedPropertyBecomesAChildHoldingTheZeroOfItsType)
{
    // The second element has no text, which is an error for an unscripted property but is accepted
    // here because a script supplies the value.
    XmlFixture xml("<R><UByteProperty Name='channels' Script='NumChans'>7</UByteProperty>"
                   "<Property Name='channels' Script='Other'/></R>");
    IfDefinition member;
    CParser::vParsePropertyInstances(xml.root("R"), member);

    EXPECT_TRUE(propertiesOf(member).empty());
    // Children are not keyed by name: both are called channels and both are kept, in document
    // order.
    ASSERT_EQ(member.getMembers().size(), 2u);
    const auto& scripted = dynamic_cast<const PropertyInstanceDefinitionBase&>(*member.getMembers()[0]);
    EXPECT_EQ(scripted.getName(), "channels");
    EXPECT_TRUE(scripted.isScript());
    EXPECT_EQ(scripted.getScript(), "NumChans");
    EXPECT_EQ(scripted.getOstDataType(), OstDataType::UByte);
    EXPECT_EQ(dynamic_cast<const PropertyInstanceDefinitionBase&>(*member.getMembers()[1]).getOstDataType(),
              OstDataType::String);
}

TEST(ParserBase, APropertyThatFailsAddsNothingAndStopsTheRead)
{
    // The range check is looser than the type: 300 is cut down to a UByte in the test above, while
    // 70000 is refused here.
    const struct
    {
        const char* element;
        const char* failure;
    } cases[] = {
        {"<Property/>", "Attribute \"Name\" missing in element <Property>"},
        {"<Property Name='a'/>", "Text missing in element <Property>"},
        {"<Float32Property Name='a'>abc</Float32Property>",
         "Could not convert \"abc\" of the text in element <Float32Property> to Float32"},
        {"<UByteProperty Name='a'>70000</UByteProperty>",
         "Could not convert \"70000\" of the text in element <UByteProperty> to UByte"},
    };
    for (const auto& c : cases) {
        // The faulty element stands between two good ones. What was read before it stays in the
        // member, and what follows is never reached, so a caller that catches the failure holds a
        // partly filled member.
        XmlFixture xml(std::string("<R><LongProperty Name='before'>1</LongProperty>") + c.element +
                       "<LongProperty Name='after'>1</LongProperty></R>");
        IfDefinition member;
        EXPECT_EQ(failureOf([&] { CParser::vParsePropertyInstances(xml.root("R"), member); }), c.failure);
        const PropertyMap properties = propertiesOf(member);
        EXPECT_EQ(properties.size(), 1u) << c.element;
        EXPECT_EQ(properties.count("before"), 1u) << c.element;
    }
}

TEST(ParserBase, BooleansAreExactlyTrueOrFalse)
{
    XmlFixture xml("<R Yes='true' No='false' Empty='' Bad='yes' Cap='True' Blank=' true'/>");
    const XmlElement r = xml.root("R");

    EXPECT_TRUE(CParser::bParseTrueFalseWithDefault(r, "Yes", false));
    EXPECT_FALSE(CParser::bParseTrueFalseWithDefault(r, "No", true));
    // An empty attribute counts as absent here, so both give the default. The default is true in
    // these two calls to tell it apart from a plain false.
    EXPECT_TRUE(CParser::bParseTrueFalseWithDefault(r, "Empty", true));
    EXPECT_TRUE(CParser::bParseTrueFalseWithDefault(r, "Absent", true));
    EXPECT_EQ(failureOf([&] { CParser::bParseTrueFalseWithDefault(r, "Bad", false); }),
              "Invalid boolean statement for xml attribute: Bad, value: \"yes\" (should equal \"true\" or "
              "\"false\")\n");
    // Case and surrounding blanks matter. Only the fact of a failure is checked, since failureOf
    // returns "no exception" when nothing is thrown.
    for (const char* attribute : {"Cap", "Blank"}) {
        EXPECT_NE(failureOf([&] { CParser::bParseTrueFalseWithDefault(r, attribute, false); }),
                  "no exception");
    }

    // The variable is carried from call to call, so the order matters: it starts as true to show
    // that an absent optional attribute leaves it alone, the empty one turns it false, and Yes
    // turns it back to true.
    bool value = true;
    CParser::vParseTrueFalse(r, "Absent", value, false, false);
    EXPECT_TRUE(value);
    CParser::vParseTrueFalse(r, "Empty", value, false, true);
    EXPECT_FALSE(value);
    CParser::vParseTrueFalse(r, "Yes", value, true, false);
    EXPECT_TRUE(value);
    // The same empty attribute that read as false under the flags false, true is refused under
    // true, false.
    EXPECT_EQ(failureOf([&] { CParser::vParseTrueFalse(r, "Empty", value, true, false); }),
              "Invalid boolean statement for xml attribute: Empty, value: \"\" (should equal \"true\" or "
              "\"false\")\n");
    EXPECT_EQ(failureOf([&] { CParser::vParseTrueFalse(r, "Absent", value, true, false); }),
              "Attribute \"Absent\" missing in element <R>");

    // The message names the attribute and its value but not the element, so it reads the same way
    // for another tag.
    XmlFixture sensor("<StateVariable Sensor='yes'/>");
    EXPECT_EQ(failureOf([&] {
                  CParser::bParseTrueFalseWithDefault(sensor.root("StateVariable"), "Sensor", false);
              }),
              "Invalid boolean statement for xml attribute: Sensor, value: \"yes\" (should equal \"true\" or "
              "\"false\")\n");
}

TEST(ParserBase, TokensAreMaximalRunsAndNumbersReadLikeAtoi)
{
    // The delimiters are a set of characters, not one separator string. In the second case the
    // blank is no delimiter, so the last token is " 3", whose leading blank is skipped. A negative
    // number wraps, -1 becoming 4294967295, and a number too large ends at that same value.
    const struct
    {
        const char* source;
        const char* delimiters;
        std::vector<unsigned> numbers;
    } cases[] = {
        {",1,,2, 3,", ", ", {1, 2, 3}},
        {",1,,2, 3,", ",", {1, 2, 3}},
        {"-1", ",", {4294967295u}},
        {"12abc", ",", {12}},
        {"0,00,-0", ",", {0, 0, 0}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"99999999999999999999999", ",", {4294967295u}},
    };
    for (const auto& c : cases) {
        std::vector<unsigned> numbers;
        CParser::vTokenizeString("ctx", c.source, numbers, c.delimiters);
        EXPECT_EQ(numbers, c.numbers) << c.source;
    }

    // Neither is taken as zero, although 0, 00 and -0 are. 0x10 is refused even though it starts
    // with a digit, unlike 12abc.
    for (const char* bad : {"abc", "0x10"}) {
        std::vector<unsigned> numbers;
        EXPECT_EQ(
            failureOf([&] { CParser::vTokenizeString("Chans", std::string("1,") + bad, numbers, ","); }),
            std::string("XML parser error in Chans: CParser::vTokenizeString() can't parse \"") + bad +
                "\" to integer");
        // Tokens are stored as they are read, so the 1 ahead of the bad token is still in the
        // vector after the failure.
        EXPECT_EQ(numbers, std::vector<unsigned>{1});
    }

    std::vector<OstString> words;
    // Two blanks in a row make no empty word between them.
    CParser::vTokenizeString("", OstString("a  b c"), words, OstString(" "));
    EXPECT_EQ(words, (std::vector<OstString>{"a", "b", "c"}));
}

TEST(ParserBase, HexDigitsAndKeywords)
{
    EXPECT_EQ(CParser::chParseHexDigit('F'), 15);
    EXPECT_EQ(CParser::chParseHexDigit('f'), 15);
    EXPECT_EQ(CParser::chParseHexDigit('9'), 9);
    // A character that is no hex digit gives 0, the same as '0', so the result alone does not tell
    // a caller that the input was wrong.
    EXPECT_EQ(CParser::chParseHexDigit('g'), 0);

    // The check is narrower than a C identifier: an empty keyword and one with a dot both pass.
    for (const char* keyword : {"NumChans", "_x1", "", "a.b"}) {
        EXPECT_NO_THROW(CParser::vVerifyANSICompatibleKeyword(keyword)) << keyword;
    }
    EXPECT_EQ(failureOf([] { CParser::vVerifyANSICompatibleKeyword("Num Chans"); }),
              "Keyword \"Num Chans\" is not ANSI C keyword compatible (contains whitespace)\n");
    EXPECT_EQ(failureOf([] { CParser::vVerifyANSICompatibleKeyword("1x"); }),
              "Keyword \"1x\" is not ANSI C keyword compatible (leads with a numerical character)\n");
    // This keyword breaks both rules, and whitespace is the one reported.
    EXPECT_EQ(failureOf([] { CParser::vVerifyANSICompatibleKeyword("1 x"); }),
              "Keyword \"1 x\" is not ANSI C keyword compatible (contains whitespace)\n");
}

TEST(XmlLayer, DocumentsReportParseErrorsLinesAndDeepNesting)
{
    XmlFixture xml("<R>\n\n  <A/>\n</R>");
    const XmlElement a = *xml.root("R").firstChild("A");
    EXPECT_EQ(createDebugInfo(xml.root("R")), "@ LINE : 1");
    EXPECT_EQ(createDebugInfo(a), "@ LINE : 3");

    XmlDocument broken;
    const std::string failure = failureOf([&] { broken.parse("<R><A></R>"); });
    EXPECT_NE(failure.find("line 1"), std::string::npos) << failure;

    // None of the 100000 elements is closed, yet the depth is what gets reported: the limit of 256
    // stops the parse before the end of the text matters.
    std::string deep;
    for (int i = 0; i < 100000; ++i) {
        deep += "<a>";
    }
    EXPECT_EQ(failureOf([&] { XmlDocument().parse(deep); }), "XML elements nested deeper than 256 levels");
    // Tags inside a quoted attribute value are text and add no depth, so 1000 of them stay clear
    // of the limit.
    std::string quoted = "<a x='";
    for (int i = 0; i < 1000; ++i) {
        quoted += "<b>";
    }
    quoted += "'/>";
    EXPECT_EQ(failureOf([&] { XmlDocument().parse(quoted); }), "no exception");

    EXPECT_EQ(failureOf([&] { XmlDocument().load("/nonexistent/file.xml"); }),
              "Failed to open file /nonexistent/file.xml");
}

TEST(XmlLayer, ParameterSizesAreBounded)
{
    XmlFixture xml("<Parameter/>");
    const XmlElement parameter = xml.root("Parameter");
    // 1024 x 1024 is exactly 1048576, the largest count allowed. The limit applies to the product,
    // so a size with a zero in it passes whatever the other number is.
    EXPECT_NO_THROW(checkXmlParameterSize(parameter, 1024, 1024));
    EXPECT_NO_THROW(checkXmlParameterSize(parameter, 0, 0));
    EXPECT_NO_THROW(checkXmlParameterSize(parameter, 1048576, 0));
    EXPECT_EQ(failureOf([&] { checkXmlParameterSize(parameter, 65535, 65535); }),
              "Parameter size 65535 x 65535 of element <Parameter> exceeds 1048576 elements");
    // In 32 bits this product would wrap round to 1 and pass, so the check has to hold for sizes
    // whose product needs 64 bits.
    EXPECT_EQ(failureOf([&] { checkXmlParameterSize(parameter, 4294967295u, 4294967295u); }),
              "Parameter size 4294967295 x 4294967295 of element <Parameter> exceeds 1048576 elements");
}
