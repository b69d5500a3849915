#include "ObjectTree.h"
#include "RegisteredLaws.h"

#include "sarn/core/ObjectCallbackOwner.h"
#include "sarn/typed/SV.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Sarn;
using namespace SarnTest;

namespace {

using Log = std::vector<std::string>;

// An owner that destroys the callbacks handed to it and counts them.
class CountingOwner : public ObjectCallbackOwner
{
public:
    void destroyCallback(ObjectCallback* callback) override
    {
        ++destroyed;
        delete callback;
    }
    void callback(const OstString&) override {}
    int destroyed = 0;
};

class OwnedCallback : public ObjectCallback
{
public:
    explicit OwnedCallback(ObjectCallbackOwner& owner)
        : m_owner(owner)
    {}
    ObjectCallbackOwner* getOwner() override { return &m_owner; }

private:
    ObjectCallbackOwner& m_owner;
};

// "Parent" (id 1) under the root with "Child" (id 2); each has "Level" (7, Long 0..100) and the
// sensor "Meter" (8).
class Callbacks : public RootedTree
{
protected:
    void SetUp() override
    {
        RootedTree::SetUp();
        OstObjectStructure structure;
        structure.addMember(std::make_unique<SVDefinition<int>>(7, 1504, "Level", "", 0x10000, 7, 0, 100, 0));
        structure.addMember(std::make_unique<SVDefinition<int>>(8, 1504, "Meter", "", 0x10002, 7, 0, 100, 0));
        parent = &addObject(*root, 1, "Parent", structure);
        child = &addObject(*parent, 2, "Child", structure);
        for (OstObject* object : {parent, child}) {
            addSV(*object, 1, 7, "Level");
            addSV(*object, 2, 8, "Meter");
        }
        root->events.clear();
    }
    SV<int>& level(OstObject& object) { return static_cast<SV<int>&>(*object.findSV(7, internal())); }
    SV<int>& meter(OstObject& object) { return static_cast<SV<int>&>(*object.findSV(8, internal())); }

    OstObject* parent = nullptr;
    OstObject* child = nullptr;
    Log log;
};

} // namespace

TEST_F(Callbacks, ObjectWideCallbacksHearFirstAndAncestorsHearDescendants)
{
    RecordingCallback second("sv7 second", log, 1, 7);
    RecordingCallback first("sv7 first", log, 1, 7);
    RecordingCallback wide("wide", log);
    RecordingCallback otherSV("sv8", log, 1, 8);
    RecordingCallback parentWide("parent wide", log);
    RecordingCallback parentSV("parent sv7", log, 1, 7);
    for (RecordingCallback* callback : {&first, &second, &wide, &otherSV}) {
        child->addCallback(callback);
    }
    parent->addCallback(&parentWide);
    parent->addCallback(&parentSV);
    root->events.clear();

    level(*child).setValue(5, internal(), true);
    EXPECT_EQ(log, (Log{"wide: Child sv 7 changed to 5", "sv7 first: Child sv 7 changed to 5",
                        "sv7 second: Child sv 7 changed to 5", "parent wide: Child sv 7 changed to 5"}));
    EXPECT_EQ(root->events, (Log{"sv Child 7 changed"}));

    // A sensor's change stops at the object's own callbacks.
    log.clear();
    root->events.clear();
    meter(*child).setValue(9, internal(), true);
    EXPECT_EQ(log, (Log{"wide: Child sv 8 changed to 9", "sv8: Child sv 8 changed to 9"}));
    EXPECT_TRUE(root->events.empty());

    // Attribute changes reach every enabled callback of the object and of its ancestors.
    log.clear();
    child->setAttributeValueFromDouble(OstObject::FLAGS_ATTRIBUTE, 1, internal());
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(Callbacks, RegistrationsMadeWhileCallbacksRunWaitForTheWalkToEnd)
{
    RecordingCallback adder("adder", log);
    RecordingCallback added("added", log);
    RecordingCallback removed("removed", log);
    child->addCallback(&adder);
    child->addCallback(&removed);
    root->events.clear();
    adder.afterChange = [&](OstObject& object, SVBase&) {
        if (!added.hasPO()) {
            object.addCallback(&added);
            object.removeCallback(&removed);
        }
    };

    level(*child).setValue(1, internal(), true);
    EXPECT_EQ(log, (Log{"adder: Child sv 7 changed to 1"}));
    EXPECT_FALSE(removed.hasPO());

    log.clear();
    level(*child).setValue(2, internal(), true);
    EXPECT_EQ(log, (Log{"adder: Child sv 7 changed to 2", "added: Child sv 7 changed to 2"}));
    // The new callback is announced once the walk that added it has ended.
    EXPECT_EQ(root->events, (Log{"callback Child enabled", "sv Child 7 changed", "sv Child 7 changed"}));

    try {
        parent->addCallback(&added);
        ADD_FAILURE() << "registered twice";
    } catch (const SarnException& e) {
        EXPECT_STREQ(e.what(), "Callback already part of a OstObject");
    }
    // A removed callback may be registered elsewhere.
    parent->addCallback(&removed);
    EXPECT_EQ(removed.getObject(), parent);
}

TEST_F(Callbacks, DisabledCallbacksHearNothingButAPerSVLockStillHolds)
{
    RecordingCallback wide("wide", log);
    RecordingCallback lock("lock", log, 1, 7);
    child->addCallback(&wide);
    child->addCallback(&lock);
    root->events.clear();
    EXPECT_FALSE(child->isSVLocked(level(*child), internal()));

    lock.locks = true;
    lock.setEnabled(false);
    wide.setEnabled(false);
    EXPECT_EQ(root->events, (Log{"callback Child disabled", "callback Child disabled"}));
    level(*child).setValue(3, internal(), true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->isSVLocked(level(*child), internal()));
    EXPECT_FALSE(child->isSVLocked(meter(*child), internal()));

    // An ancestor's object-wide lock holds for its descendants' state variables.
    RecordingCallback parentLock("parent lock", log);
    parentLock.locks = true;
    parent->addCallback(&parentLock);
    EXPECT_TRUE(child->isSVLocked(meter(*child), internal()));
}

TEST_F(Callbacks, AChangeMadeByACallbackFollowsTheOneBeingDelivered)
{
    RecordingCallback first("first", log);
    RecordingCallback second("second", log);
    child->addCallback(&first);
    child->addCallback(&second);
    root->events.clear();
    // The first callback answers the change to 1 by setting 2 on the same state variable, and by
    // moving the parent's level.
    first.afterChange = [&](OstObject&, SVBase& sv) {
        if (static_cast<SV<int>&>(sv).getValue(internal(), false) == 1) {
            static_cast<SV<int>&>(sv).setValue(2, internal(), true);
            level(*parent).setValue(4, internal(), true);
        }
    };

    level(*child).setValue(1, internal(), true);
    // Every callback heard the first change before anyone heard the second; the second (the same
    // state variable again) is not lost; the parent's change comes last.
    EXPECT_EQ(log, (Log{"first: Child sv 7 changed to 1", "second: Child sv 7 changed to 2",
                        "first: Child sv 7 changed to 2", "second: Child sv 7 changed to 2"}));
    EXPECT_EQ(root->events, (Log{"sv Child 7 changed", "sv Child 7 changed", "sv Parent 7 changed"}));
}

TEST_F(Callbacks, AFailingDeliveryLetsTheQueuedOnesThrough)
{
    RecordingCallback thrower("thrower", log);
    child->addCallback(&thrower);
    thrower.afterChange = [&](OstObject&, SVBase& sv) {
        if (sv.getId() == 7) {
            meter(*child).setValue(5, internal(), true);
            throw SarnException("callback failed");
        }
    };
    EXPECT_THROW(level(*child).setValue(1, internal(), true), SarnException);
    EXPECT_EQ(log, (Log{"thrower: Child sv 7 changed to 1", "thrower: Child sv 8 changed to 5"}));

    // The registry is usable again afterwards.
    log.clear();
    thrower.afterChange = nullptr;
    level(*child).setValue(2, internal(), true);
    EXPECT_EQ(log, (Log{"thrower: Child sv 7 changed to 2"}));
}

TEST_F(Callbacks, ACallbackNeverOutlivesItsObject)
{
    CountingOwner owner;
    auto* owned = new OwnedCallback(owner);
    auto unowned = std::make_unique<RecordingCallback>("unowned", log);
    auto removedEarlier = std::make_unique<RecordingCallback>("removed", log);
    child->addCallback(owned);
    child->addCallback(unowned.get());
    child->addCallback(removedEarlier.get());
    child->removeCallback(removedEarlier.get());

    parent->removeChildPO(2);
    EXPECT_EQ(owner.destroyed, 1);
    EXPECT_FALSE(unowned->hasPO());
    // Destroying the callbacks now must not reach the destroyed object.
    unowned.reset();
    removedEarlier.reset();

    // A callback destroyed while registered takes itself out.
    auto shortLived = std::make_unique<RecordingCallback>("short", log);
    parent->addCallback(shortLived.get());
    shortLived.reset();
    level(*parent).setValue(1, internal(), true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(parent->getCallbacks().empty());
}

TEST_F(Callbacks, AddingAChildIsReportedToTheObjectsCallbacks)
{
    RecordingCallback wide("wide", log);
    parent->addCallback(&wide);
    parent->addChildPO(new OstObject(3, 100, "Third", OstObjectStructure()));
    EXPECT_EQ(log, (Log{"wide: child Third"}));
}
