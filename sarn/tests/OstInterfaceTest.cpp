/*
 * Checks what a device answers when its objects are reached by address through OstInterface. The
 * Facade fixture builds a device with one small tree and a user of limited rights, so a call can
 * be made once as that user and once as the framework. One test follows names, addresses, rights,
 * change notices and device abstraction parameters, with CountingHook and Listener recording the
 * calls that reach them. The other stores venue actions under number keys and then under a string
 * key. The laws must be registered before the device is made and are taken down after it.
 */
#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/runtime/VenueTable.h"
#include "sarn/typed/SV.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

class CountingHook : public OstInterfaceDebugAssertion
{
public:
    void assertAccess() override { ++count; }
    int count = 0;
};

class Listener : public DeviceListener
{
public:
    void onSvChange(Device&, VD&, OstObject& object, SVBase& sv, bool changed, const GlobalAddress&) override
    {
        heard.push_back(object.getName() + " " + std::to_string(sv.getId()) +
                        (changed ? " changed" : " same"));
    }
    std::vector<std::string> heard;
};

// A device with VD 1 holding object 5 "Gain" (a Long state variable 1 "Level", 0..100) and a
// device abstraction 7 of the sinks type; user 3 may see the object and its SV but not set it.
class Facade : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        // The laws come first, because the device and its objects are built on them.
        RegisteredLaws::SetUp();
        device = std::make_unique<Device>(1, 20, 227);
        VD* vd = VDFactory::createVD(1, 2000, "VD");
        device->getNode().addVD(vd);
        // A child is reached through the rights on its parent, so user 3 needs the reach right on
        // the VD as well as on the object itself.
        vd->getObjectSecurity().setUserPermissions(3, OstObject::REACH_OBJECT);
        // The member must be in the structure before addObject copies it; addSV below then picks
        // it as definition 1.
        structure.addMember(std::make_unique<SVDefinition<int>>(1, 0, "Level", "", 0x10000, 7, 0, 100, 10));
        object = &addObject(*vd, 5, "Gain", structure);
        addSV(*object, 1, 1, "Level");
        object->addDeviceAbstractionReference(7, "da_Sinks",
                                              device->getDeviceAbstractionFactory().CreateDeviceAbstraction(
                                                  65001, 7, "da_Sinks", nullptr, object, {}));
        // CHANGE_SV is left out on purpose: the refused set in the first test depends on it.
        object->getObjectSecurity().setUserPermissions(3, OstObject::REACH_OBJECT | OstObject::SEE_SV);
    }
    void TearDown() override
    {
        device.reset();
        RegisteredLaws::TearDown();
    }

    OstObjectStructure structure;
    std::unique_ptr<Device> device;
    OstObject* object = nullptr;
    const InternalAddress framework;
    const InternalAddress user{3};
    const LocalSVAddress level{LocalObjectAddress(1, 5), 1};
};

} // namespace

TEST_F(Facade, ResolvesAddressesWithTheCallersRights)
{
    CountingHook hook;
    OstInterface facade(*device, &hook);
    EXPECT_EQ(facade.getNodeAddress(), 20);
    EXPECT_EQ(hook.count, 2);
    EXPECT_EQ(facade.getPOName(LocalObjectAddress(1, 5), user), "Gain");
    EXPECT_EQ(hook.count, 3);
    // The packed form carries the VD in the top byte and the object id below it: 0x01000005 is VD
    // 1, object 5.
    EXPECT_EQ(facade.getObjectClassId(0x01000005u), object->getClassId());
    EXPECT_EQ(facade.getSVAddress(LocalObjectAddress(1, 5), "Level", user), level);
    EXPECT_FALSE(facade.svExists(LocalObjectAddress(1, 9), "Level", user));
    EXPECT_FALSE(facade.poExists(LocalObjectAddress(2, 5), user));

    // Reads run as the framework; changes need the caller's right.
    EXPECT_EQ(facade.getSVValueAsUnits(level, user), 10.0);
    EXPECT_THROW(facade.setSVValueFromUnits(level, 20.0, user), SecurityException);
    EXPECT_FALSE(facade.canSVBeLocked(level, user));
    EXPECT_TRUE(facade.canSVBeLocked(level, framework));
    Listener first;
    Listener second;
    device->addListener(&first);
    device->addListener(&second);
    // Adding a listener again does not make it hear twice: first still logs a single event.
    device->addListener(&first);
    facade.setSVValueFromUnits(level, 20.0, framework);
    EXPECT_EQ(facade.getSVValueAsOstValue(level, user), OstValue(20));
    EXPECT_EQ(first.heard, (std::vector<std::string>{"Gain 1 changed"}));
    EXPECT_EQ(second.heard, first.heard);

    // The 42 put in beforehand shows that ids are appended. The upper 16 bits of the first two are
    // the class id given in SetUp: 0xFDE9 is 65001.
    std::vector<unsigned> ids{42};
    const LocalDeviceAbstractionAddress sinks(LocalObjectAddress(1, 5), 7);
    facade.getDAParameterIds(sinks, ids, user);
    EXPECT_EQ(ids, (std::vector<unsigned>{42, 0xFDE90001, 0xFDE90002, 0xFFFFFFFF}));
    EXPECT_EQ(facade.getDAAddress(LocalObjectAddress(1, 5), "da_Sinks", user), sinks);
    EXPECT_EQ(facade.getDAParameterName(sinks, 0xFDE90002, user), "p_from");
    EXPECT_EQ(facade.getDAParameterDimensions(sinks, 0xFDE90001, user), DAParameterIndex(1, 1));
}

TEST_F(Facade, VenueActionsKeepOneKindOfKey)
{
    OstInterface& facade = device->getOstInterface();
    facade.storeVenueTableLocalAction(1, 4, 1, LocalAction::SCENE);
    facade.storeVenueTableLocalAction(2, 5, 1, LocalAction::PRESET);
    EXPECT_EQ(facade.getVenueTable()->getVenueRecallMap().size(), 2u);
    // A string key replaces the number keys: the two entries stored above are gone and the map
    // holds one.
    facade.storeVenueTableLocalAction(3, OstString("Hall"), 1, LocalAction::VENUE);
    EXPECT_EQ(facade.getVenueTable()->getRecallDataType(), OstDataType::String);
    EXPECT_EQ(facade.getVenueTable()->getVenueRecallMap().size(), 1u);
}
