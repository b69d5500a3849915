/*
 * Exercises OstObject inside a small tree: ownership, naming, lookup, rights, settings and
 * announcements. The objects hang below a TestRoot, which supplies the device and the start of
 * every path and logs the announcements that travel up to it. Tests act on a parent or child and
 * then compare the lookups, the failure text or the root's event log. That log grows across calls,
 * so it is cleared wherever a comparison is to start afresh.
 */
#include "ObjectTree.h"
#include "RegisteredLaws.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/typed/Attribute.h"
#include "sarn/typed/SVDefinition.h"

#include "FailureText.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Sarn;
using namespace SarnTest;

namespace {

// A class with two Long state-variable definitions ("Level" 0..100 and "Mute" 0..1) and a
// class property.
std::unique_ptr<OstObjectStructure> levelClass()
{
    // The order of the two members matters: definitions are numbered as they stand in the tree, so
    // Level is 1 and Mute is 2, the numbers buildTree hands to addSV.
    auto structure = std::make_unique<OstObjectStructure>();
    structure->addMember(std::make_unique<SVDefinition<int>>(7, 1504, "Level", "", 0x10000, 7, 0, 100, 50));
    structure->addMember(
        std::make_unique<SVDefinition<int>>(8, 1504, "Mute", "", 0x10000 | SVBase::SENSOR, 7, 0, 1, 0));
    structure->addProperty("p", OstValue(1));
    return structure;
}

// The tree is built on request and not in SetUp, because the settings test adds its own object
// under id 1 and the name Parent, which would clash with this one.
class ProcessingObject : public RootedTree
{
protected:
    // "Parent" (id 1) under the root and "Child" (id 2) under it, each with "Level" (7) and the
    // sensor "Mute" (8).
    void buildTree()
    {
        const auto structure = levelClass();
        parent = &addObject(*root, 1, "Parent", *structure);
        child = &addObject(*parent, 2, "Child", *structure);
        // addObject keeps the class's state variables out of the objects, so they are created here
        // by definition number, under the ids the tests use.
        for (OstObject* object : {parent, child}) {
            addSV(*object, 1, 7, "Level");
            addSV(*object, 2, 8, "Mute");
        }
        // Building the tree is announced too; clearing the log leaves a test with only the events
        // it causes itself.
        root->events.clear();
    }

    OstObject* parent = nullptr;
    OstObject* child = nullptr;
};

} // namespace

TEST_F(ProcessingObject, AChildIsNeverOwnedTwice)
{
    buildTree();
    auto* other = new OstObject(3, 100, "Other", *levelClass());
    root->addChildPO(other);

    // Child already has a parent: refused before Other enters it anywhere.
    EXPECT_EQ(failureOf([&] { other->addChildPO(child); }), "PO parent already set.");
    // Checked by id and by name, as a refused add must leave a trace in neither lookup.
    EXPECT_FALSE(other->hasProcessingObject(2, internal()));
    EXPECT_FALSE(other->hasProcessingObject("Child", internal(), true));

    // An id or name already in use under the parent is refused with the "not found" text, which
    // then names the id or name that clashed.
    auto* twin = new OstObject(2, 100, "Twin", *levelClass());
    EXPECT_EQ(failureOf([&] { parent->addChildPO(twin); }), "Object not found. Object id = 2");
    auto* sameName = new OstObject(9, 100, "Child", *levelClass());
    EXPECT_EQ(failureOf([&] { parent->addChildPO(sameName); }), "Object not found. Object id = Child");
    // A refused add leaves the object with its creator, so both are deleted here. Other was taken
    // in by the root and goes with removeChildPO.
    delete twin;
    delete sameName;

    root->removeChildPO(3);
    EXPECT_EQ(root->events, (std::vector<std::string>{"created Other", "destroyed Other"}));
    EXPECT_EQ(failureOf([&] { root->removeChildPO(3); }), "Object not found. Object id = 3");
}

TEST_F(ProcessingObject, RenamingAndRenumberingGoThroughTheParent)
{
    buildTree();
    // The parent finds its children by name and id, so a change has to pass through it to keep
    // both lookups right. That is why an object without a parent refuses the change below.
    child->setObjectName("Renamed");
    child->setObjectId(5);
    EXPECT_EQ(parent->findChildObject("Renamed", internal(), true), child);
    EXPECT_EQ(parent->findChildObject(5, internal()), child);
    EXPECT_EQ(child->getObjectId(), 5u);
    EXPECT_EQ(child->getLocalAddress().objectId, 5u);
    // Even the number the object already has counts as taken. The refused call announces nothing,
    // as the two events below show.
    EXPECT_EQ(failureOf([&] { parent->changeObjectId(5, 5); }), "Object not found. Object id = 5");
    EXPECT_EQ(root->events, (std::vector<std::string>{"renamed Child Renamed", "renumbered 2 5"}));

    OstObject loose(100);
    EXPECT_EQ(failureOf([&] { loose.setObjectName("x"); }), "PO parent not set.");
    EXPECT_EQ(failureOf([&] { loose.setObjectId(4); }), "PO parent not set.");
    // The refused renumbering leaves the id at 0, as the constructor set it.
    EXPECT_EQ(loose.getObjectId(), 0u);
    EXPECT_EQ(failureOf([&] { loose.getPath(); }), "PO parent not set.");
}

TEST_F(ProcessingObject, FindsChildrenAndStateVariablesByIdAndName)
{
    buildTree();
    // The two names differ only in case and may stand side by side, so uniqueness is judged by the
    // exact spelling.
    auto* upper = new OstObject(4, 100, "ALPHA", *levelClass());
    auto* lower = new OstObject(6, 100, "alpha", *levelClass());
    root->addChildPO(upper);
    root->addChildPO(lower);
    EXPECT_EQ(root->findChildObject("Alpha", internal(), false), upper); // first in name order
    // The root is entered as its own child: findChildObject returns it and getObjectIds lists its
    // 0, but hasProcessingObject does not count it.
    EXPECT_EQ(root->findChildObject("VD", internal(), true), root.get());
    EXPECT_FALSE(root->hasProcessingObject("VD", internal(), true));
    std::vector<unsigned> ids;
    root->getObjectIds(ids, internal());
    EXPECT_EQ(ids, (std::vector<unsigned>{0, 1, 4, 6}));

    // An alias is a further name for the same state variable. Looked up by name, findSV gives the
    // id; looked up by id, it gives the state variable itself.
    child->addSVAlias(*child->findSV(7, internal()), "Volume");
    EXPECT_EQ(child->findSV("volume", internal(), false), 7);
    EXPECT_EQ(child->findSV("Volume", internal(), true), 7);
    EXPECT_FALSE(child->hasSV("volume", internal(), true));
    EXPECT_EQ(failureOf([&] { child->findSV("Nothing", internal(), true); }),
              "SV not found. SV name = Nothing");
    EXPECT_EQ(failureOf([&] { child->findSV(9, internal()); }), "SV not found. SV id = 9");
    EXPECT_EQ(failureOf([&] { addSV(*child, 1, 9, "Level"); }), "SV already exists. SV name = Level");
    // The name clash is met with nothing left behind under the new id 9.
    EXPECT_FALSE(child->hasSV(9, internal()));

    // The path is put together from the root down: TestRoot contributes the leading \\VD, and
    // state variables and attributes add an SV or AT step before their name.
    EXPECT_EQ(child->getPath(), "\\\\VD\\Parent\\Child");
    EXPECT_EQ(child->getSVPath(7), "\\\\VD\\Parent\\Child\\SV\\Level");
    EXPECT_EQ(child->getAttributePath(OstObject::INSTANCE_NAME_ATTRIBUTE),
              "\\\\VD\\Parent\\Child\\AT\\Instance_Name");
    EXPECT_EQ(child->getLocalAddress(), LocalObjectAddress(1, 2));

    EXPECT_EQ(child->getVariable("Instance_Name"), OstValue(OstString("Child")));
    EXPECT_EQ(child->getVariable("Level"), OstValue(50));
    // An unknown name gives this text as an ordinary value and throws nothing, so hasVariable is
    // what tells a missing variable from a string.
    EXPECT_EQ(child->getVariable("Gain"), OstValue(OstString("Variable Not Found!")));
    EXPECT_TRUE(child->hasVariable("Class_Name"));
}

TEST_F(ProcessingObject, GrantsRightsByUserAndAnswersHiddenItemsAsMissing)
{
    buildTree();
    const InternalAddress guest(2);
    ObjectSecurity& security = child->getObjectSecurity();
    // The guest may reach the object as a whole but sees only state variable 7, because that right
    // is granted for the single id.
    security.setUserPermissions(2, OstObject::REACH_OBJECT);
    security.setSVUserPermissions(2, 7, OstObject::SEE_SV);

    EXPECT_EQ(child->findSV(7, guest)->getId(), 7);
    EXPECT_EQ(failureOf([&] { child->findSV(8, guest); }), "SV not found. SV id = 8");
    // All the rights asked for must be held: the guest has SEE_SV alone, so asking for it together
    // with CHANGE_SV fails.
    EXPECT_FALSE(child->checkSVPermissions(guest, 7, OstObject::SEE_SV | OstObject::CHANGE_SV));
    EXPECT_EQ(child->getSVPermissions(guest, 7), OstObject::SEE_SV);
    std::vector<unsigned short> svIds;
    child->getSVIds(svIds, guest);
    EXPECT_EQ(svIds, (std::vector<unsigned short>{7}));

    // The parent does not let the guest reach its children, so Child is hidden there.
    EXPECT_FALSE(parent->hasProcessingObject(2, guest));
    EXPECT_EQ(failureOf([&] { parent->findChildObject(2, guest); }), "Object not found. Object id = 2");
    // The 99 shows that the list is appended to, and that a guest without rights on the parent
    // adds nothing to it.
    std::vector<unsigned short> attributeIds{99};
    parent->getAttributeIds(attributeIds, guest);
    EXPECT_EQ(attributeIds, (std::vector<unsigned short>{99}));
    // Child itself can be reached by the guest, so this refusal is an open security failure and
    // not a "not found".
    EXPECT_EQ(failureOf([&] { child->setAttributeValueFromDouble(OstObject::FLAGS_ATTRIBUTE, 3, guest); }),
              "Security exception : User cannot change attribute");

    // The object's own address and the administrator hold every right.
    NetObjectAddress own = child->getMyAddress();
    // With the user id at 0 the rights come from the address being the object's own and not from a
    // user. The same address therefore gets nothing on the parent.
    own.getSession().setUserId(0);
    EXPECT_EQ(child->getPermissions(own), OstObject::ALL_RIGHTS);
    EXPECT_TRUE(parent->checkPermissions(InternalAddress(1), OstObject::CHANGE_ATTRIBUTES));
    EXPECT_FALSE(parent->checkPermissions(own, OstObject::REACH_OBJECT));
}

TEST_F(ProcessingObject, InitAppliesTheSettings)
{
    SecurityManager users;
    // The added user is known by the id 2 in the checks below.
    users.addUser(User("guest", "", 1));
    device.setSecurityManager(&users);

    OstObjectSettings settings;
    settings.addAttributeValue(OstObject::CLASS_NAME_ATTRIBUTE, OstValue(OstString("Fader")));
    // Another integer type arrives through its text, of which the UWord keeps the low 16 bits.
    settings.addAttributeValue("Flags", OstValue(70000));
    settings.addProperty("q", OstValue(3));
    settings.addUserPermissions("guest", OstObject::REACH_OBJECT);
    // No such user is registered, so the entry is skipped and init carries on.
    settings.addUserPermissions("nobody", OstObject::ALL_RIGHTS);
    OstObject& object = addObject(*root, 1, "Parent", *levelClass(), settings);

    EXPECT_EQ(object.findAttribute(OstObject::CLASS_NAME_ATTRIBUTE)->getValueAsString(), "Fader");
    EXPECT_EQ(object.findAttribute(OstObject::INSTANCE_NAME_ATTRIBUTE)->getValueAsString(), "Parent");
    // 70000 - 65536 = 4464.
    EXPECT_EQ(object.findAttribute(OstObject::FLAGS_ATTRIBUTE)->getValueAsString(), "4464");
    EXPECT_EQ(object.getTypeName(), "Unknown");
    EXPECT_TRUE(object.checkPermissions(InternalAddress(2), OstObject::REACH_OBJECT));
    EXPECT_FALSE(object.checkPermissions(InternalAddress(3), OstObject::REACH_OBJECT));

    // Instance properties win over the class's in both reads.
    object.setInstanceProperty("p", OstValue(2));
    EXPECT_EQ(object.getProperty("p", OstValue()), OstValue(2));
    EXPECT_EQ(object.getProperty("q", OstValue()), OstValue(3));
    PropertyMap properties;
    object.getProperties(properties);
    EXPECT_EQ(properties, (PropertyMap{{"p", OstValue(2)}, {"q", OstValue(3)}}));

    // SV permissions by name need the state variable; unknown names and users are skipped.
    addSV(object, 1, 7, "Level");
    std::map<OstString, ObjectSecurityUserInstance> permissions;
    permissions["guest"].objectPermissions = OstObject::REACH_OBJECT;
    // The first entry names no state variable of the object and is dropped, and its CHANGE_SV does
    // not spill over to Level.
    permissions["guest"].svPermissions[OstValueKey(OstString("Nothing"))] = OstObject::CHANGE_SV;
    permissions["guest"].svPermissions[OstValueKey(OstString("Level"))] = OstObject::SEE_SV;
    permissions["stranger"].objectPermissions = OstObject::ALL_RIGHTS;
    object.addInstancePermissions(permissions);
    EXPECT_TRUE(object.checkSVPermissions(InternalAddress(2), 7, OstObject::SEE_SV));
    EXPECT_FALSE(object.checkSVPermissions(InternalAddress(2), 7, OstObject::CHANGE_SV));

    EXPECT_EQ(failureOf([] { OstObject(100).init(OstObjectSettings()); }), "PO parent not set.");
    // The manager is a local of this test while the device lives on in the fixture, so the device
    // must let go of it before the test returns.
    device.setSecurityManager(nullptr);
}

TEST_F(ProcessingObject, AnnouncesAttributesAndRepushesStateVariables)
{
    buildTree();
    child->setAttributeValueFromString(OstObject::FLAGS_ATTRIBUTE, "12", internal());
    // Setting the value it already has is announced all the same, hence two equal events.
    child->setAttributeValueFromOstValue(OstObject::FLAGS_ATTRIBUTE, OstValue(12), internal());
    EXPECT_EQ(root->events, (std::vector<std::string>{"attribute Child 2", "attribute Child 2"}));
    EXPECT_EQ(failureOf([&] { child->setAttributeValueFromDouble(40, 1, internal()); }),
              "Attribute not found. Attrib id = 40");

    root->events.clear();
    root->pushSVs(true); // the sensors are left out
    // Values need not have changed: a push with true reports them as changed, the parent before
    // its child.
    EXPECT_EQ(root->events, (std::vector<std::string>{"sv Parent 7 changed", "sv Child 7 changed"}));

    // The call on the root reaches down to Child, two levels below.
    root->enableSVs(false, true);
    EXPECT_FALSE(child->findSV(7, internal())->isEnabled());

    OstObjectSettings values;
    // A disabled state variable still takes a value, and the settings read out afterwards carry
    // it.
    child->findSV(7, internal())->setValueFromString("33", internal(), false);
    child->getObjectSettings(values);
    OstValue level;
    ASSERT_TRUE(values.findSVValue(7, level));
    EXPECT_EQ(level, OstValue(33));
    ASSERT_TRUE(values.findAttributeValue(OstObject::FLAGS_ATTRIBUTE, level));
    // This is the 12 set at the start of the test, returned in the attribute's own UWord type.
    EXPECT_EQ(level, OstValue(static_cast<unsigned short>(12)));
}

TEST_F(ProcessingObject, ReinitKeepsTheAttributeValues)
{
    buildTree();
    child->setAttributeValueFromString(OstObject::FLAGS_ATTRIBUTE, "12", internal());
    // The value is set before the call and is not the default being restored: 12 has to survive
    // the rebuild.
    child->reinit();
    EXPECT_EQ(child->findAttribute(OstObject::FLAGS_ATTRIBUTE)->getValueAsString(), "12");
    EXPECT_EQ(child->findAttribute("Instance_Name"), OstObject::INSTANCE_NAME_ATTRIBUTE);
}
