/*
 * Checks how a Node keeps its VDs: adding, removing, looking them up by id or name for a given
 * caller, and writing them to a stream and back. The fixture provides a node with a recording
 * device, whose list of events shows what the node passes on and in what order. Many checks
 * compare the exact failure text through failureOf. The last tests cover the VD factory, whose
 * maps are shared by the whole process, and the narrowing of wide numbers to ids.
 */
#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/core/IdRange.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalAttributeAddress.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/typed/Attribute.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// A device that writes down what its node passes on.
class RecordingDevice : public Device
{
public:
    RecordingDevice()
        : Device(1)
    {}
    void onAttributeChange(VD& vd, OstObject& object, unsigned short attributeId, AttributeBase&,
                           const GlobalAddress&) override
    {
        events.push_back("attribute " + std::to_string(vd.getVDId()) + " " + object.getName() + " " +
                         std::to_string(attributeId));
    }
    void onCallbackChange(VD&, OstObject& object, ObjectCallback*, bool, unsigned count) override
    {
        events.push_back("callback " + object.getName() + " " + std::to_string(count));
    }
    void onVenueTableChange() override { events.emplace_back("venue table"); }

    // In order of arrival, so that a comparison of the whole list also checks the sequence.
    std::vector<std::string> events;
};

class NodeTest : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        // The base class is set up before the node exists and torn down after it is gone.
        RegisteredLaws::SetUp();
        node = std::make_unique<Node>(5, 1000);
        node->setDevice(&device);
    }
    void TearDown() override
    {
        node.reset();
        RegisteredLaws::TearDown();
    }

    // Creates a VD and hands it to the node, which owns it from then on. The reference is good
    // until the node removes the VD or is destroyed.
    VD& addVD(unsigned char vdId, const OstString& name)
    {
        VD* vd = VDFactory::createVD(vdId, 2000, name);
        node->addVD(vd);
        return *vd;
    }

    OstString attributeText(unsigned short id) const
    {
        return node->getNodeManagerVD().findAttribute(id)->getValueAsOstValue().toString();
    }

    // Declared before the node, which holds a plain pointer to it, so that it is destroyed later.
    RecordingDevice device;
    std::unique_ptr<Node> node;
    // User 2 reaches only what setUserPermissions(2, ...) has opened, unlike internal().
    const InternalAddress guest{2};
};

} // namespace

TEST_F(NodeTest, InitGivesVDZeroTheDefaultNodeAttributesOnce)
{
    node->init(OstObjectSettings());
    VD& vd = node->getNodeManagerVD();
    EXPECT_EQ(vd.getName(), "Node");
    // Looking up by name gives the id, looking up by id gives the attribute; further down the two
    // are nested.
    EXPECT_EQ(vd.findAttribute("Hop_Count"), 6);
    EXPECT_EQ(vd.findAttribute(6)->getValueAsOstValue().get<unsigned char>(), 8);
    EXPECT_EQ(vd.findAttribute("Venue_Table_Size"), 7);
    EXPECT_EQ(vd.findAttribute(7)->getValueAsOstValue().get<unsigned short>(), 64);
    EXPECT_EQ(vd.findAttribute(vd.findAttribute("User_Name_C"))->getValueAsOstValue().get<OstString>(), "C");
    EXPECT_EQ(vd.findAttribute(vd.findAttribute("Node_State"))->getValueAsOstValue().get<unsigned>(), 0u);
    EXPECT_EQ(vd.findAttribute(3)->getValueAsOstValue().get<OstBlock>(),
              OstBlock::fromString("UNKNOWN_SERIAL_NUMBER"));
    // The name is spelled with a blank before the A, and the spelling with an underscore must not
    // be found.
    EXPECT_EQ(vd.findAttribute("User_Function_Permissions A"), 18);
    EXPECT_FALSE(vd.hasAttribute("User_Function_Permissions_A"));
    std::vector<unsigned short> ids;
    vd.getAttributeIds(ids, internal());
    // The ids 3 to 23 make 21 attributes, without a gap.
    EXPECT_EQ(ids.size(), 21u);
    EXPECT_EQ(ids.front(), 3);
    EXPECT_EQ(ids.back(), 23);

    // The second init stops at the first id it would add, 3. The checks below show that the VD and
    // its 21 attributes are unchanged.
    EXPECT_EQ(failureOf([&] { node->init(OstObjectSettings()); }),
              "Duplicate attribute found. Attrib id = 3");
    EXPECT_EQ(&node->getNodeManagerVD(), &vd);
    vd.getAttributeIds(ids, internal());
    EXPECT_EQ(ids.size(), 21u);
}

TEST_F(NodeTest, SettingsOverrideTheDefaultsByIdOrName)
{
    OstObjectSettings settings;
    settings.addAttributeValue("Software_Version", OstValue(OstString("2.4")));
    // Id 6 is Hop_Count, whose default of 8 must give way to 3.
    settings.addAttributeValue(6, OstValue(static_cast<unsigned char>(3)));
    addVD(0, "Manager"); // adopted as it is, without a second VD 0
    node->init(settings);
    EXPECT_EQ(attributeText(4), "2.4");
    EXPECT_EQ(attributeText(6), "3");
    EXPECT_EQ(node->getNodeManagerVD().getName(), "Manager");
}

TEST_F(NodeTest, ReinitOfVDZeroKeepsItsNodeAttributeValues)
{
    node->init(OstObjectSettings());
    VD& vd = node->getNodeManagerVD();
    // Differs from the default 8, so a reinit that restored the defaults would be noticed.
    vd.setAttributeValueFromString(6, "12", internal());
    vd.reinit();
    EXPECT_EQ(attributeText(6), "12");
    EXPECT_EQ(attributeText(10), "C");
}

TEST_F(NodeTest, ATakenVDIdIsRefusedAndTheCallerKeepsItsVD)
{
    VD& first = addVD(3, "First");
    // Held by a smart pointer because the node will refuse it: get() lends the VD and the test
    // still deletes it.
    std::unique_ptr<VD> second(VDFactory::createVD(3, 2000, "Second"));
    // A taken id is refused with the same text as a failed lookup.
    EXPECT_EQ(failureOf([&] { node->addVD(second.get()); }), "VD not found. VD id = 3");
    EXPECT_EQ(&node->findVD(3, internal()), &first);
    // The refused VD must not leave its name behind in the node either.
    EXPECT_FALSE(node->hasVD("Second", internal(), true));
    EXPECT_EQ(failureOf([&] { node->removeVD(7); }), "VD not found. VD id = 7");
}

TEST_F(NodeTest, RemovingAVDErasesOnlyItsOwnNameEntry)
{
    addVD(1, "Main");
    // The second VD takes over the name entry "Main". Removing VD 1 must then leave the entry
    // alone, since it no longer points to that VD.
    VD& later = addVD(2, "Main");
    EXPECT_EQ(&node->findVD("Main", internal(), true), &later);
    node->removeVD(1);
    EXPECT_EQ(&node->findVD("Main", internal(), true), &later);
    node->removeVD(2);
    EXPECT_EQ(failureOf([&] { node->findVD("Main", internal(), true); }), "VD not found. VD name = Main");
}

TEST_F(NodeTest, LooksVDsUpForTheCaller)
{
    // The 9 is there to show that the list is replaced and not appended to, even when the node has
    // no VDs.
    std::vector<unsigned char> ids{9};
    node->getVDIds(ids, internal());
    EXPECT_TRUE(ids.empty());

    VD& hidden = addVD(5, "Amp");
    VD& open = addVD(6, "AMP");
    open.getObjectSecurity().setUserPermissions(2, OstObject::REACH_OBJECT);
    EXPECT_FALSE(node->hasVD(5, guest));
    // A VD the caller may not reach fails just like one that does not exist.
    EXPECT_EQ(failureOf([&] { node->findVD(5, guest); }), "VD not found. VD id = 5");
    node->getVDIds(ids, guest);
    EXPECT_EQ(ids, std::vector<unsigned char>{6});

    // "AMP" sorts before "Amp": the first match decides hasVD, the first readable one findVD.
    EXPECT_EQ(&node->findVD("amp", internal(), false), &open);
    EXPECT_EQ(&node->findVD("amp", guest, false), &open);
    // The rights are swapped: the first match, "AMP", is now closed to the guest and "Amp" is
    // open. So hasVD says no, while findVD goes on to the second match.
    hidden.getObjectSecurity().setUserPermissions(2, OstObject::REACH_OBJECT);
    open.getObjectSecurity().setUserPermissions(2, 0);
    EXPECT_FALSE(node->hasVD("amp", guest, false));
    EXPECT_EQ(&node->findVD("amp", guest, false), &hidden);
    // With true as the last argument upper and lower case count, and no VD is called exactly
    // "amp".
    EXPECT_EQ(failureOf([&] { node->findVD("amp", internal(), true); }), "VD not found. VD name = amp");

    // The question answers false for an unknown VD, where findObject throws.
    EXPECT_FALSE(node->poExists(LocalObjectAddress(7, 0), internal()));
    EXPECT_EQ(failureOf([&] { node->findObject(LocalObjectAddress(7, 0), internal()); }),
              "VD not found. VD id = 7");
    EXPECT_TRUE(node->poExists(LocalObjectAddress(5, 0), internal()));
    EXPECT_FALSE(node->attributeExists(LocalAttributeAddress(5, 0, 1)));
}

TEST_F(NodeTest, AVDFindsTheObjectsOfItsTreeById)
{
    VD& vd = addVD(1, "Main");
    // Id 0 stands for the VD itself.
    EXPECT_EQ(vd.findChildObject(0, internal()), &vd);
    OstObject& parent = addObject(vd, 10, "Parent", OstObjectStructure());
    OstObject& child = addObject(parent, 11, "Child", OstObjectStructure());
    EXPECT_EQ(vd.findChildObject(11, internal()), &child);
    // Asked a second time on purpose: a repeated lookup must give the same object.
    EXPECT_EQ(vd.findChildObject(11, internal()), &child);
    EXPECT_EQ(&node->findObject(LocalObjectAddress(1, 11), internal()), &child);
    EXPECT_EQ(child.getPath(), "\\\\Main\\Parent\\Child");

    // Renumbering onto a taken id is refused.
    EXPECT_EQ(failureOf([&] { parent.setObjectId(10); }), "Object not found. Object id = 10");
    // The object is gone after this, so the reference child must not be used any more.
    parent.removeChildPO(11);
    EXPECT_EQ(failureOf([&] { vd.findChildObject(11, internal()); }), "Object not found. Object id = 11");

    // Removing an object takes the objects below it out of the index too.
    addObject(parent, 12, "Grandchild", OstObjectStructure());
    vd.removeChildPO(10);
    EXPECT_FALSE(vd.hasProcessingObject(12, internal()));
    EXPECT_EQ(failureOf([&] { vd.findChildObject(12, internal()); }), "Object not found. Object id = 12");
    // Without rights for the guest even the VD itself, id 0, is hidden.
    EXPECT_FALSE(vd.hasProcessingObject(0, guest));
    EXPECT_EQ(failureOf([&] { vd.findChildObject(0, guest); }), "Object not found. Object id = 0");
}

TEST_F(NodeTest, EventsOfTheTreeReachTheVDCallbacksAndTheDevice)
{
    VD& vd = addVD(1, "Main");
    vd.init(OstObjectSettings());
    OstObject& child = addObject(vd, 10, "Child", OstObjectStructure());
    std::vector<std::string> log;
    RecordingCallback callback("vd", log);
    vd.addCallback(&callback);
    child.setAttributeValueFromString(1, "Renamed", internal());
    vd.setAttributeValueFromString(1, "Top", internal());
    // Attribute 1 is set to new texts, yet the events still carry the names Child and Main.
    EXPECT_EQ(log, (std::vector<std::string>{"vd: Child attribute 1", "vd: Main attribute 1"}));
    // The device hears of the added callback first, with a count of 1, then of the two attribute
    // changes.
    EXPECT_EQ(device.events,
              (std::vector<std::string>{"callback Main 1", "attribute 1 Child 1", "attribute 1 Main 1"}));
    // The callback is a local object while the VD lives on in the node until TearDown, so it has
    // to be taken out before the test ends.
    vd.removeCallback(&callback);

    // This VD is not added to a node, so init has no parent to work with and the test itself must
    // free it.
    std::unique_ptr<VD> orphan(VDFactory::createVD(9, 2000, "Orphan"));
    EXPECT_EQ(failureOf([&] { orphan->init(OstObjectSettings()); }), "VD parent node not set.");
}

TEST_F(NodeTest, ReadsBackExactlyTheVDsItWrote)
{
    node->init(OstObjectSettings());
    addVD(2, "Two");
    OstMemoryStream stream;
    node->serialize(stream);

    Node other(9, 9);
    other.setDevice(&device);
    // VD 0 is in the stream too, 1 and 5 are not. After reading, 0 and 2 must remain: 1 and 5 are
    // dropped and 2 is created.
    for (unsigned char id : {0, 1, 5}) {
        other.addVD(VDFactory::createVD(id, 2000, "Old" + std::to_string(id)));
    }
    other.deserialize(stream);
    std::vector<unsigned char> ids;
    other.getVDIds(ids, internal());
    EXPECT_EQ(ids, (std::vector<unsigned char>{0, 2}));
    // The node's own address 9 is replaced by the 5 from the stream.
    EXPECT_EQ(other.getNodeAddress(), 5);
    EXPECT_EQ(&other.findVD("Two", internal(), true), &other.findVD(2, internal()));
    // The name of a dropped VD must go with it.
    EXPECT_FALSE(other.hasVD("Old1", internal(), true));
    EXPECT_EQ(other.getNodeManagerVD().findAttribute(6)->getValueAsOstValue().toString(), "8");
}

TEST_F(NodeTest, AStreamWithARepeatedVDIdIsRefused)
{
    OstMemoryStream stream;
    // Builds a node's stream by hand: two numbers, the venue table, the count of VDs, then the
    // class id and content for each VD. Id 3 comes twice, which a node could not write itself.
    stream.writeOstUWord(5);
    stream.writeOstUWord(1000);
    VenueTable().serialize(stream);
    stream.writeOstULong(2);
    for (int i = 0; i < 2; ++i) {
        VD vd(3, 2000, "Three", OstObjectStructure());
        stream.writeOstUWord(2000);
        vd.serialize(stream);
    }
    EXPECT_EQ(failureOf([&] { node->deserialize(stream); }), "VD not found. VD id = 3");
    // The refusal comes at the second VD, and the one read before it stays in the node.
    EXPECT_TRUE(node->hasVD(3, internal()));
}

TEST(VDFactory, KeepsOneStructureAndOneNamePerClass)
{
    VDFactory::addStructure(1191, "A", OstObjectStructure());
    // Registering class 1191 again gives it the name B, and A must then be unknown.
    VDFactory::addStructure(1191, "B", OstObjectStructure());
    EXPECT_EQ(VDFactory::getClassID("B"), 1191);
    EXPECT_EQ(failureOf([] { VDFactory::getClassID("A"); }), "Unknown processing object type = A");
    // Now the name B moves on to class 1192, while the structure of 1191 stays, without a name.
    VDFactory::addStructure(1192, "B", OstObjectStructure());
    EXPECT_EQ(VDFactory::getClassID("B"), 1192);
    EXPECT_EQ(VDFactory::getStructuresMap().count(1191), 1u);

    // An entry without a creator must count as an unknown class and not be called.
    VDFactory::getCreatorsMap()[1193] = nullptr;
    EXPECT_EQ(failureOf([] { delete VDFactory::createVD(1, 1193, "X"); }),
              "Unknown processing object type = 1193");
    // Empties the structures but keeps the names, and a VD of class 1191 can still be created.
    VDFactory::shutdown();
    EXPECT_TRUE(VDFactory::getStructuresMap().empty());
    EXPECT_EQ(VDFactory::getClassID("B"), 1192);
    std::unique_ptr<VD> vd(VDFactory::createVD(1, 1191, "Plain"));
    EXPECT_EQ(vd->getClassId(), 1191);
    // The maps outlive this test, so the entries are removed to keep them from other tests.
    VDFactory::removeStructure(1192);
    VDFactory::getNameMap().clear();
}

TEST(IdRange, WideNumbersBecomeIdsOnlyWhenTheyFit)
{
    EXPECT_EQ(narrowId<unsigned char>(255, "VD id"), 255);
    // A plain cast would turn 256 into 0, the id of another VD; likewise 65537 would become 1 and
    // -1 the largest unsigned number. The top values 255 and 65535 still fit.
    EXPECT_EQ(failureOf([] { narrowId<unsigned char>(256, "VD id"); }), "VD id out of range: 256");
    EXPECT_EQ(narrowId<unsigned short>(65535, "Node address"), 65535);
    EXPECT_EQ(failureOf([] { narrowId<unsigned short>(65537, "Node address"); }),
              "Node address out of range: 65537");
    EXPECT_EQ(failureOf([] { narrowId<unsigned>(-1, "Object id"); }), "Object id out of range: -1");
}
