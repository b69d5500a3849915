/*
 * Drives CDesignParser from design and scene text to Configuration, RecallTable and Device
 * objects, and back through the XML that a configuration writes. A design is parsed first, then
 * its configuration is activated on a device's node; scene documents come after that, since they
 * refer to the objects by name. The failure tests check that a refused document, or one that
 * breaks off halfway, leaves the configurations or scenes as they were.
 */
#include "FailureText.h"
#include "RegisteredLaws.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstStringOStream.h"
#include "sarn/core/SceneTable.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/runtime/VD.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::failureOf;

namespace {

// Instances refer to their classes by ClassName, so the ids 3001 and 3002 have to come from the
// class elements above them. The tests below cut into this text at the Device end tag and at the
// Gain instance, so those two spots must keep their exact spelling.
const char* const design = R"(<Design Version="1" Name="Test Design">
  <VirtualDevice ClassID="3001" ClassName="TestVD"/>
  <ProcessingObject ClassID="3002" ClassName="TestPO">
    <UByteStateVariable ID="1" Name="Level" ClassName="UBYTE" Default="5" Min="0" Max="10"/>
  </ProcessingObject>
  <Device Name="Test" NodeAddress="7">
    <VirtualDeviceInstance ID="1" ClassName="TestVD" Name="Main">
      <ProcessingObjectInstance ID="10" ClassName="TestPO" Name="Gain"/>
    </VirtualDeviceInstance>
  </Device>
  <RecallTable><SceneRecalls><Recall ID="2"><Node ID="7"/><Node ID="3"/></Recall></SceneRecalls></RecallTable>
</Design>)";

// Builds one scene for the object Gain in Main. The value argument is inserted as raw XML, so it
// can hold several SvValue elements or none.
std::string scenes(const std::string& version, const std::string& value)
{
    return R"(<Scenes Version=")" + version + R"(">
  <Scene ID="1" Name="Loud">
    <VirtualDeviceInstance Name="Main">
      <ProcessingObjectInstance Name="Gain">)" +
           value + R"(</ProcessingObjectInstance>
    </VirtualDeviceInstance>
  </Scene>
</Scenes>)";
}

class DesignParserTest : public SarnTest::RegisteredLaws
{
protected:
    // Must be declared before parser, which is constructed from it; members are initialized in
    // order of declaration.
    CPOParser poParser;
    CDesignParser parser{poParser};
    std::list<Configuration> configurations;
    RecallTable table;
};

} // namespace

TEST_F(DesignParserTest, ADesignBecomesConfigurationsWhoseScenesAreReadByName)
{
    parser.vParseString(design, configurations, table);
    ASSERT_EQ(configurations.size(), 1u);
    EXPECT_EQ(configurations.front().name, OstString("Test"));
    std::vector<unsigned short> nodes;
    // The nodes come back in document order, 7 before 3, not sorted.
    table.getNodesForScene(2, nodes);
    EXPECT_EQ(nodes, (std::vector<unsigned short>{7, 3}));

    Device device(1);
    // Activation creates the objects in the device's node. Without it the names Main and Gain in
    // the scene would have nothing to match.
    configurations.front().activate(device.getNode(), nullptr);
    ASSERT_NE(device.getNode().findVD(1, InternalAddress()).findChildObject(10, InternalAddress()), nullptr);

    // Both elements address the same state variable, first by name with its value as text, then by
    // ID with a Value attribute. The second one wins, so the scene holds a single entry with 8 at
    // device 1, object 10, variable 1.
    parser.vParseScenes(scenes("1", R"(<SvValue Name="Level">7</SvValue><SvValue ID="1" Value="8"/>)"),
                        device);
    ASSERT_EQ(device.getScenes().size(), 1u);
    const Scene& scene = device.getScenes().at(1);
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene.at(LocalSVAddress(1, 10, 1)).get<OstString>(), OstString("8"));

    // A refused or half-read scene document leaves the scenes as they were.
    EXPECT_EQ(failureOf([&] { parser.vParseScenes(scenes("2", "<SvValue ID=\"1\">1</SvValue>"), device); }),
              "XML parser error in : Scene xml version mismatch, provided: 2 expected: 1\n");
    EXPECT_NE(
        failureOf([&] { parser.vParseScenes(scenes("1", "<SvValue Name=\"Nope\">1</SvValue>"), device); }),
        "no exception");
    // A processing object without a single SvValue is refused as well.
    EXPECT_NE(failureOf([&] { parser.vParseScenes(scenes("1", ""), device); }), "no exception");
    // Cut to eight bits, 257 would become 1, the ID of the existing device Main. The range check
    // has to come before such a narrowing, or the value would land in the wrong device.
    const std::string wideVD = failureOf([&] {
        parser.vParseScenes(R"(<Scenes Version="1"><Scene ID="1" Name="S"><VirtualDeviceInstance ID="257">
            <SvValue ID="1">3</SvValue></VirtualDeviceInstance></Scene></Scenes>)",
                            device);
    });
    EXPECT_NE(wideVD.find("out of range: 257"), std::string::npos) << wideVD;
    ASSERT_EQ(device.getScenes().size(), 1u);
    EXPECT_EQ(device.getScenes().at(1).at(LocalSVAddress(1, 10, 1)).get<OstString>(), OstString("8"));
}

// Configurations are handed over after the whole document has been read, so an error in a later
// Device also keeps out the good ones before it.
TEST_F(DesignParserTest, ARefusedOrHalfReadDesignAddsNothing)
{
    EXPECT_EQ(failureOf([&] {
                  parser.vParseString("<Design Version='2'><Device Name='A'/></Design>", configurations);
              }),
              "XML parser error in : Design xml version mismatch, provided: 2 expected: 1\n");

    // The 9 characters of the Device end tag are replaced by the same tag plus a second device
    // with a repeated ID. The first device, Test, remains valid.
    const std::string secondFails = std::string(design).replace(
        std::string(design).find("</Device>"), 9,
        "</Device><Device Name=\"Broken\"><VirtualDeviceInstance ID=\"1\" ClassName=\"TestVD\" Name=\"A\"/>"
        "<VirtualDeviceInstance ID=\"1\" ClassName=\"TestVD\" Name=\"B\"/></Device>");
    // A separate pair of parsers keeps whatever the failing design leaves behind away from the
    // fixture's parser, which is used again below.
    CPOParser freshClasses;
    CDesignParser second{freshClasses};
    const std::string text = failureOf([&] { second.vParseString(secondFails, configurations, table); });
    EXPECT_NE(text.find("VD: 1 already in use"), std::string::npos) << text;
    EXPECT_TRUE(configurations.empty());
    // The right version is not enough: a design without content is refused too, as is a foreign
    // root element.
    EXPECT_NE(failureOf([&] { parser.vParseString("<Design Version='1'/>", configurations); }),
              "no exception");
    EXPECT_NE(failureOf([&] { parser.vParseString("<Other/>", configurations); }), "no exception");
}

// The written form of a configuration reads back into the same instances and values.
TEST_F(DesignParserTest, AWrittenConfigurationReadsBack)
{
    // The 13 characters that close the Gain instance are replaced so that it can hold a value. 9
    // differs from the default 5, so finding it later shows that the value itself was written and
    // read.
    const std::string withValue = std::string(design).replace(std::string(design).find("Name=\"Gain\"/>"), 13,
                                                              "Name=\"Gain\"><SvValue ID=\"1\">9</SvValue>"
                                                              "</ProcessingObjectInstance>");
    parser.vParseString(withValue, configurations, table);
    OstStringOStream written;
    configurations.front().toXML(written);

    // A new list keeps the configuration read back apart from the one that was written.
    std::list<Configuration> readBack;
    parser.vParseString(written.text(), readBack);
    ASSERT_EQ(readBack.size(), 1u);
    EXPECT_EQ(readBack.front().name, OstString("Test"));
    ASSERT_EQ(readBack.front().vdInstances.size(), 1u);
    const auto& vd = readBack.front().vdInstances.front();
    EXPECT_EQ(vd.vdId, 1);
    // The source names the class TestVD; the number shows that the name was resolved.
    EXPECT_EQ(vd.classId, 3001);
    ASSERT_EQ(vd.children.size(), 1u);
    EXPECT_EQ(vd.children.front().objectId, 10u);
    EXPECT_EQ(vd.children.front().classId, 3002);
    OstValue value;
    ASSERT_TRUE(vd.children.front().settings.findSVValue(1, value)) << written.text();
    EXPECT_EQ(value.toString(), OstString("9"));
}
