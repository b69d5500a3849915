/*
 * Applies a Configuration, a tree of virtual device and object instances, to a Node and checks
 * which objects are created, kept, rebuilt or refused. Activation creates what the node lacks and
 * then applies values, while merge refuses to create. Failures collect the location text of the
 * levels they pass through, from the value out to the design file. The last tests write a
 * configuration as a byte stream and as XML; the fixture supplies the registered classes and a
 * sample design.
 */
#include "FailureText.h"
#include "ObjectTree.h"
#include "StreamBytes.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

constexpr unsigned short GAIN_CLASS = 300;
constexpr unsigned short OTHER_CLASS = 301;
constexpr unsigned short MAIN_CLASS = 2000;

// Objects of the gain class carry "Level" (3) once initialised: their class expands into it.
class LevelObject : public OstObject
{
public:
    using OstObject::OstObject;
};

// Stands in the creators map for the gain class, so that activating a gain instance yields a
// LevelObject built on the structure it is given.
class LevelFactory : public OstObjectFactory
{
public:
    LevelFactory()
        : OstObjectFactory(false)
    {}
    OstObject* create(unsigned objectId, unsigned short classId, const OstString& name,
                      const OstObjectStructure& structure) override
    {
        return new LevelObject(objectId, classId, name, structure);
    }
};

// A design "design.xml" for node 5: VD 1 "Main" holding "Gain" (10, "Level" = 30) with "Inner"
// (11) inside it; every instance read from a located element.
class ConfigurationTest : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        OstObjectStructure gain;
        gain.addMember(std::make_unique<SVDefinition<int>>(3, 1504, "Level", "", 0x10000, 7, 0, 100, 0));
        OstObjectFactory::addStructure(GAIN_CLASS, "Gain", gain);
        // The map receives the address of a fixture member, so the factory must stay alive while
        // gain objects can still be created.
        OstObjectFactory::getCreatorsMap()[GAIN_CLASS] = &levels;
        // Has no members, so an object of this class lacks "Level" and cannot pass for a gain
        // object.
        OstObjectFactory::addStructure(OTHER_CLASS, "Other", OstObjectStructure());
        VDFactory::addStructure(MAIN_CLASS, "MainClass", OstObjectStructure());
        node = std::make_unique<Node>(5, 1000);
        node->setDevice(&device);

        config = Configuration(5, "Speaker");
        config.sourceName = "design.xml";
        ConfigVDInstance main(1, MAIN_CLASS, "Main", OstObjectSettings());
        // Stands for the location a reader would record. The failure tests look for these texts,
        // one per level, in the messages.
        main.debugInfo = "vd at line 5";
        OstObjectSettings values;
        OstValue level(30);
        level.setDebugInfo("value at line 7");
        values.addSVValue("Level", level);
        ConfigObjectInstance gainInstance(10, GAIN_CLASS, "Gain", values);
        gainInstance.debugInfo = "po at line 6";
        gainInstance.children.emplace_back(11, GAIN_CLASS, "Inner", OstObjectSettings());
        gainInstance.wires.emplace_back("Inner", "out", true, "", "in", false);
        // The child is copied here, so its settings, children and wires have to be complete by
        // now. The same goes for main on the next line.
        main.children.push_back(gainInstance);
        config.vdInstances.push_back(main);
    }
    void TearDown() override
    {
        // The node and its objects go first, while the registrations of the base fixture are still
        // in place.
        node.reset();
        RegisteredLaws::TearDown();
    }

    // Searches from the virtual device, so it reaches "Inner" (11) by id although that lies inside
    // "Gain" (10). It returns a reference, so the object has to exist.
    OstObject& object(unsigned id) { return *node->findVD(1, internal()).findChildObject(id, internal()); }
    int level(unsigned id)
    {
        return object(id).findSV(3, internal())->getValueAsOstValue(internal(), false).get<int>();
    }
    // Two configurations are compared through their serialized bytes, which also covers fields the
    // tests do not name.
    std::string bytes(const Configuration& configuration)
    {
        return written([&](OstStream& s) { configuration.serialize(s); });
    }

    // The node uses the device and is declared after it, so it would be destroyed before it as
    // well.
    LevelFactory levels;
    Device device{1};
    std::unique_ptr<Node> node;
    Configuration config;
};

} // namespace

TEST_F(ConfigurationTest, ActivationCreatesOnceAndThenOnlyAppliesValues)
{
    Configuration::ApplyFlags flags;
    // The bit is expected to arrive in the settings of the nested instances, checked at the end of
    // this step.
    flags.set(4);
    config.activate(*node, &flags);
    EXPECT_EQ(node->findVD(1, internal()).getName(), "Main");
    // The address is kept to show after the second activation that the object is still the same
    // one and was not rebuilt.
    OstObject* inner = &object(11);
    EXPECT_EQ(&inner->getParentObject(), &object(10));
    EXPECT_EQ(object(10).getWires().size(), 1u);
    EXPECT_TRUE(config.vdInstances.front().children.front().settings.getApplyFlags().test(4));

    // Moves the value away from the design's 30, so that the second activation has something to
    // put back.
    object(10).findSV(3, internal())->setValueFromUnits(5, internal(), false);
    config.activate(*node, nullptr);
    EXPECT_EQ(level(10), 30);
    EXPECT_EQ(&object(11), inner);
    std::vector<unsigned char> ids;
    node->getVDIds(ids, internal());
    EXPECT_EQ(ids, std::vector<unsigned char>{1});
}

TEST_F(ConfigurationTest, MergeCreatesNothingAndKeepsCreateMissing)
{
    // The node is still empty, so the very first level fails. The flag must be back at true
    // although merge was left through an exception.
    EXPECT_EQ(failureOf([&] { config.merge(*node); }),
              "Cannot create vd in config\nvd at line 5\nIN FILE : design.xml");
    EXPECT_TRUE(config.createMissing);
    EXPECT_FALSE(node->hasVD(1, internal()));

    config.activate(*node, nullptr);
    // Now the virtual device exists and only its child is gone, so the failure starts one level
    // deeper and also names the child.
    node->findVD(1, internal()).removeChildPO(10);
    EXPECT_EQ(failureOf([&] { config.merge(*node); }),
              "Cannot create object in config\npo at line 6\n Failed on child: Gain\nvd at line 5\nIN FILE : "
              "design.xml");
}

TEST_F(ConfigurationTest, AnObjectOfAnotherClassIsBuiltAnew)
{
    config.activate(*node, nullptr);
    VD& vd = node->findVD(1, internal());
    vd.removeChildPO(10);
    // Same id and same name as the removed object; only the class differs, so the class alone must
    // make activation reject it.
    addObject(vd, 10, "Gain", OstObjectStructure(), OstObjectSettings(), OTHER_CLASS);
    config.createMissing = false;
    EXPECT_NE(failureOf([&] { config.activate(*node, nullptr); }).find("Cannot create object in config"),
              std::string::npos);
    // With creation allowed, the misfit is replaced by a gain object, and its child 11 comes back
    // with it.
    config.createMissing = true;
    config.activate(*node, nullptr);
    EXPECT_EQ(object(10).getClassId(), GAIN_CLASS);
    EXPECT_TRUE(vd.hasProcessingObject(11, internal()));
}

TEST_F(ConfigurationTest, VDZeroIsTheNodeWithItsDefaultAttributes)
{
    OstObjectSettings settings;
    settings.addAttributeValue("Hop_Count", OstValue(static_cast<unsigned char>(3)));
    config.vdInstances.clear();
    // Id 0 addresses the node's own manager device. Its name stays "Node" whatever the instance
    // says, but the class name attribute takes the name registered for MAIN_CLASS.
    config.vdInstances.emplace_back(0, MAIN_CLASS, "Whatever", settings);
    config.activate(*node, nullptr);
    VD& vd = node->getNodeManagerVD();
    EXPECT_EQ(vd.getName(), "Node");
    // The value was set by the name Hop_Count and is read back through attribute id 6.
    EXPECT_EQ(vd.findAttribute(6)->getValueAsOstValue().toString(), "3");
    EXPECT_EQ(vd.findAttribute(vd.findAttribute("Class_Name"))->getValueAsOstValue().toString(), "MainClass");
}

TEST_F(ConfigurationTest, AFailingValueNamesEveryLevelOnTheWayOut)
{
    OstValue bad(1);
    bad.setDebugInfo("value at line 8");
    config.activate(*node, nullptr); // creates: the new objects take their values as they initialise
    // Added only now, so the second activation meets it while applying values to existing objects.
    config.vdInstances.front().children.front().settings.addSVValue("Nope", bad);
    EXPECT_EQ(
        failureOf([&] { config.activate(*node, nullptr); }),
        "SV not found. SV name = Nope\nvalue at line 8\npo at line 6\n Failed on child: Gain\nvd at line 5\n"
        "IN FILE : design.xml");
}

TEST_F(ConfigurationTest, StreamsEveryLevelAndReadsItBack)
{
    // The opposite of the value this configuration starts with, so a flag lost in the stream would
    // show.
    config.createMissing = false;
    // Addresses its ends by number, where the wire inside "Gain" uses names, so both forms pass
    // through the stream.
    config.wires.emplace_back("", 1u, false, "Main", 2u, true);
    OstMemoryStream stream;
    config.serialize(stream);
    Configuration read;
    read.deserialize(stream);
    EXPECT_FALSE(read.createMissing);
    EXPECT_EQ(read.name, "Speaker");
    EXPECT_EQ(read.vdInstances.front().children.front().children.front().name, "Inner");
    EXPECT_EQ(bytes(read), bytes(config));

    // A damaged count is refused before anything is made for it, and the configuration stays.
    OstMemoryStream damaged;
    damaged.writeOstULong(0x7FFFFFFF);
    // The helper returns "no exception" when nothing was thrown, hence the inverted comparison.
    EXPECT_NE(failureOf([&] { read.deserialize(damaged); }), "no exception");
    EXPECT_EQ(bytes(read), bytes(config));
}

TEST(Configuration, WritesItsDesignForm)
{
    // Needs no fixture, because writing XML does not look up registered classes. The 7 does not
    // appear in the output; the device is identified by name.
    Configuration configuration(7, "Box");
    OstObjectSettings values;
    // Stored under an id, so the element is written with ID='3' and no name.
    values.addSVValue(3, OstValue(12));
    configuration.vdInstances.emplace_back(0, 1191, "A", values);
    // The name holds characters that are special in XML and must come out as entities.
    configuration.vdInstances.front().children.emplace_back(111, 1855, "G<'x'>", OstObjectSettings());
    OstStringOStream out;
    configuration.toXML(out);
    EXPECT_EQ(out.text(),
              "<Design Version='1'>\n"
              "\t<Device Name='Box'>\n"
              "\t<VirtualDeviceInstance Name='A' ID='0' ClassID='1191'>\n"
              "\t\t<SvValue ID='3'>12</SvValue>\n"
              "\t\t<ProcessingObjectInstance Name='G&lt;&apos;x&apos;&gt;' ID='111' ClassID='1855'>\n"
              "\t\t</ProcessingObjectInstance>\n"
              "\t</VirtualDeviceInstance>\n"
              "\t</Device>\n"
              "</Design>\n");
}
