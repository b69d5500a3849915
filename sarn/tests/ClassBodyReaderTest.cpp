#include "FailureText.h"
#include "XmlFixture.h"

#include "sarn/core/DAReferenceDefinition.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/ExpandInfoMember.h"
#include "sarn/core/FromDADefinition.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/IfDefinition.h"
#include "sarn/core/InputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/LayoutDefinition.h"
#include "sarn/core/MemberGroup.h"
#include "sarn/core/OstObjectDefinition.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OutputDefinition.h"
#include "sarn/core/ToDADefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/typed/DAParameterValueDefinition.h"
#include "sarn/typed/PropertyInstanceDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::failureOf;
using SarnTest::memberBytes;
using SarnTest::XmlFixture;

namespace {

template <typename Member>
std::unique_ptr<Member> at(Member* member, const char* line, const char* condition = "")
{
    std::unique_ptr<Member> owned(member);
    owned->setDebugInfo(line);
    owned->setCondition(condition);
    return owned;
}

std::string failureReading(const std::string& body, IfDefinition& node)
{
    XmlFixture xml("<R>\n" + body + "</R>");
    return failureOf([&] { CPOParser().vParseData(xml.root("R"), node); });
}

} // namespace

TEST(ClassBodyReader, GroupsConditionsPortsObjectsAndVariablesBecomeTheirNodesInOrder)
{
    XmlFixture xml(
        "<R>\n"
        "<PerChannel/>\n"
        "<!-- a comment -->text<Unknown/>\n"
        "<PerBand Name='B' NumberScript='4' SVIDStart='10' SVIDStep='2' DAIDStart='1' DAIDStep='3'"
        " ParamIndexStartX='5' ParamIndexStepX='6' ParamIndexStartY='7' ParamIndexStepY='8' ID='9'"
        " Space='_' StartNumber='0' Delimiter='-' Enums='L,R' Condition='c'>\n"
        "  <If Condition='x'><Input Name='In' Type='Any'/></If>\n"
        "</PerBand>\n"
        "<Loop Name='ignored'/>\n"
        "<Output Name='Out' Type='' Condition='o'><LongProperty Name='n'>3</LongProperty></Output>\n"
        "<ProcessingObject ClassID='77' ClassName='NotLookedUp' Name='child' ID='4'/>\n"
        "<SetVariable Variable='DAID'>n + 1</SetVariable>\n"
        "<SetVariable Variable='Other'/>\n"
        "<BlockProperty Name='skipped'>1</BlockProperty>\n"
        "<LongProperty Name='kept'>1</LongProperty>\n"
        "</R>");
    IfDefinition node;
    CPOParser().vParseData(xml.root("R"), node);

    IfDefinition expected;
    expected.addProperty("kept", OstValue(1));
    expected.addMember(
        at(new MemberGroup(MemberGroup::CHANNEL, 0, "Channel", "NumChans", {0, 1}, {0, 1}, {0, 0}, {0, 0}),
           "@ LINE : 2"));
    auto band = at(new MemberGroup(MemberGroup::BAND, 9, "B", "4", {10, 2}, {1, 3}, {5, 6}, {7, 8}),
                   "@ LINE : 4", "c");
    band->setSpaceString("_");
    band->setStartNumber(0);
    band->setDelimiterString("-");
    band->setEnums("L,R");
    auto condition = at(new IfDefinition(), "@ LINE : 5", "x");
    condition->addMember(at(new InputDefinition("In", 0xFFFFFFFF), "@ LINE : 5"));
    band->addMember(std::move(condition));
    expected.addMember(std::move(band));
    expected.addMember(
        at(new MemberGroup(MemberGroup::LOOP, 0, "Loop", "", {0, 1}, {0, 1}, {0, 0}, {0, 0}), "@ LINE : 7"));
    auto output = at(new OutputDefinition("Out", 0), "@ LINE : 8", "o");
    output->addProperty("n", OstValue(3));
    expected.addMember(std::move(output));
    expected.addMember(at(new OstObjectDefinition(77, "child"), "@ LINE : 9"));
    expected.addMember(std::make_unique<ExpandInfoMember>(ExpandInfoMember::DA_ID, "n + 1"));
    expected.addMember(std::make_unique<ExpandInfoMember>(ExpandInfoMember::SV_ID, ""));
    EXPECT_EQ(memberBytes(node), memberBytes(expected));
}

TEST(ClassBodyReader, FailuresCarryTheLinesOfTheWrappingElementsAndLeaveNoHalfReadNode)
{
    const struct
    {
        const char* body;
        const char* failure;
    } cases[] = {
        {"<Layout/>", "Attribute \"Type\" missing in element <Layout>"},
        {"<Layout Type='auto'/>", "Unknown layout type: auto"},
        {"<Input Name='In' Type='Video'/>", "Unknown port type: Video\n@ LINE : 2"},
        {"<ProcessingObject ClassID='1' Name='c'/>",
         "Attribute \"ID\" missing in element <ProcessingObject>\n@ LINE : 2"},
        {"<ProcessingObject ClassName='NoSuchClass' Name='c' ID='1'/>",
         "Unknown processing object type = NoSuchClass\n@ LINE : 2"},
        {"<ProcessingObject ClassID='65536' Name='c' ID='1'/>",
         "Attribute \"ClassID\" of element <ProcessingObject> out of range: 65536\n@ LINE : 2"},
        {"<If>\n<Output Name='O' Type='Any'>\n<Input Name='I' Type='Bad'/></Output></If>",
         "Unknown port type: Bad\n@ LINE : 4\n@ LINE : 3"},
        {"<PerChannel SVIDStart='x'/>",
         "Could not convert \"x\" of attribute \"SVIDStart\" in element <PerChannel> to ULong"},
    };
    for (const auto& c : cases) {
        IfDefinition node;
        EXPECT_EQ(failureReading(c.body, node), c.failure);
        EXPECT_TRUE(node.getMembers().empty()) << c.body;
    }
    IfDefinition node;
    EXPECT_EQ(failureReading("<Layout Type='Auto'><FromDA Name='d'/></Layout>", node), "no exception");
    EXPECT_EQ(node.getMembers().size(), 1u);
}

TEST(ClassBodyReader, DeviceAbstractionsAndTheirParameterValuesStandSideBySide)
{
    XmlFixture xml(
        "<R>\n"
        "<DeviceAbstraction Name='da_Gain' ID='3' Type='107' TypeName='NotRead' Condition='c'>\n"
        "  <ULongProperty Name='NumChans' Script='NumChans'/>\n"
        "  <Float32ParameterValue Parameter='p_Gain' DeviceAbstraction='other'>-6</Float32ParameterValue>\n"
        "</DeviceAbstraction>\n"
        "<DeviceAbstraction Name='byName' ID='4' TypeName='Meters'/>\n"
        "<DeviceAbstraction Name='zero' ID='5' Type='0' TypeName='Meters'/>\n"
        "<DeviceAbstraction Name='ref' ID='6' Type='9' Reference='a/b' ReferenceScript='s'/>\n"
        "<DeviceAbstraction Name='scripted' ID='7' TypeName='T' ReferenceScript='s()'/>\n"
        "</R>");
    IfDefinition node;
    CPOParser().vParseData(xml.root("R"), node);

    IfDefinition expected;
    auto gain = at(new DeviceAbstractionDefinition(3, 107u, "da_Gain"), "@ LINE : 2", "c");
    gain->addMember(std::make_unique<PropertyInstanceDefinition<unsigned>>("NumChans", true, "NumChans"));
    expected.addMember(std::move(gain));
    expected.addMember(
        std::make_unique<DAParameterValueDefinition<float>>("da_Gain", "p_Gain", DAParameterIndex(), -6.0f));
    expected.addMember(at(new DeviceAbstractionDefinition(4, OstString("Meters"), "byName"), "@ LINE : 6"));
    expected.addMember(at(new DeviceAbstractionDefinition(5, OstString(), "zero"), "@ LINE : 7"));
    expected.addMember(at(new DAReferenceDefinition(6, 9u, "ref", "a/b", false), "@ LINE : 8"));
    expected.addMember(
        at(new DAReferenceDefinition(7, OstString("T"), "scripted", "s()", true), "@ LINE : 9"));
    EXPECT_EQ(memberBytes(node), memberBytes(expected));

    IfDefinition failed;
    EXPECT_EQ(failureReading("<DeviceAbstraction Name='d' ID='-1' TypeName='T'/>", failed),
              "Attribute \"ID\" of element <DeviceAbstraction> out of range: -1\n@ LINE : 2");
    EXPECT_EQ(failureReading("<DeviceAbstraction Name='d' TypeName='T'/>", failed),
              "Attribute \"ID\" missing in element <DeviceAbstraction>\n@ LINE : 2");
    EXPECT_EQ(failureReading("<DeviceAbstraction Name='d' ID='1' TypeName='T'>\n"
                             "<LongParameterValue Parameter='p'>x</LongParameterValue></DeviceAbstraction>",
                             failed),
              "Could not convert \"x\" of the text in element <LongParameterValue> to Long\n@ LINE : 2");
    EXPECT_TRUE(failed.getMembers().empty());
}

TEST(ClassBodyReader, LayoutElementsReadTheirPortsOffsetsAndScripts)
{
    XmlFixture xml(
        "<R><Layout Type='Single Path'>\n"
        "<FromInput Name='a' Type='Audio' InPort='ignored'/>\n"
        "<ToOutput Name='b' Type='Signal Name' Condition='c'/>\n"
        "<FromDA Name='c' OutPort='o' OutPortOffset='2' XScript='x' YScript='y'/>\n"
        "<ToDA Name='d' InPort='i' InPortOffset='3'/>\n"
        "<LayoutDA Name='e' InPort='i' OutPort='o' InPortOffset='4' OutPortOffset='5' XScript='x'/>\n"
        "<FromDA Name='f'/>\n"
        "</Layout></R>");
    IfDefinition node;
    CPOParser().vParseData(xml.root("R"), node);

    IfDefinition expected;
    auto layout = at(new LayoutDefinition(DALayout::SINGLE_PATH), "@ LINE : 1");
    layout->addMember(at(new FromInputDefinition("a", 1), "@ LINE : 2"));
    layout->addMember(at(new ToOutputDefinition("b", 4), "@ LINE : 3", "c"));
    layout->addMember(at(new FromDADefinition("c", "o", 2, "x", "y"), "@ LINE : 4"));
    layout->addMember(at(new ToDADefinition("d", "i", 3, "", ""), "@ LINE : 5"));
    layout->addMember(at(new LayoutDADefinition("e", "i", "o", 4, 5, "x", ""), "@ LINE : 6"));
    layout->addMember(at(new FromDADefinition("f", "", 0, "", ""), "@ LINE : 7"));
    expected.addMember(std::move(layout));
    EXPECT_EQ(memberBytes(node), memberBytes(expected));

    XmlFixture other("<R><Odd Name='x'/><ToOutput Name='b'/></R>");
    IfDefinition target;
    const auto children = other.root("R").children();
    EXPECT_EQ(failureOf([&] { CPOParser().vParseLayoutElement(children[0], target); }),
              "Unrecognised layout section: \"Odd\"");
    EXPECT_EQ(failureOf([&] { CPOParser().vParseLayoutElement(children[1], target); }),
              "Attribute \"Type\" missing in element <ToOutput>");
}
