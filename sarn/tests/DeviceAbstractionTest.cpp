/*
 * Tests device abstractions from their interface descriptions up to their place in an object tree.
 * A DeviceAbstractionFactory or a hand-made interface supplies the parameter definitions, a
 * DeviceAbstraction is built from them and handed to an object, and the TestRoot of that tree
 * records the events that reach it. Further tests write interfaces and instances to streams and
 * read them back, also from truncated data, and turn DALayout paths into wiring. Parameter ids
 * carry the interface type in their upper 16 bits, so the numbers expected in the tests follow
 * from the type.
 */
#include "FailureText.h"
#include "ObjectTree.h"
#include "StreamBytes.h"

#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/DALayout.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/typed/DAParameter.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/DAPortDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// Counts the hardware updates.
class CountingDA : public DeviceAbstraction
{
public:
    using DeviceAbstraction::DeviceAbstraction;
    void updateHardware() override { ++updates; }
    int updates = 0;
};

// Gives entries such as "65667173 p_param" in the order of the parameter map, so one comparison
// covers ids, names and order.
std::vector<std::string> parameterNames(const DeviceAbstraction& da)
{
    std::vector<std::string> names;
    for (const auto& [id, parameter] : da.getParameterMap()) {
        names.push_back(std::to_string(id) + " " + parameter->getName());
    }
    return names;
}

// A gain type: a Long level (0..10), a String in-port and a String out-port of the audio type.
std::unique_ptr<DeviceAbstractionInterface> gainInterface(unsigned type = 121)
{
    auto interface = std::make_unique<DeviceAbstractionInterface>(type, "Gain");
    // The type fills the upper 16 bits of the id and a running number the lower ones: type 121
    // gives 7929857 for p_level.
    interface->addParameterDefinition(std::make_unique<DAParameterDefinition<int>>(
        type * 0x10000 + 1, "p_level", 0, 0, 10, 0, 1, 1, "", ""));
    interface->addParameterDefinition(std::make_unique<DAInPortDefinition<OstString>>(
        type * 0x10000 + 2, "i_in", 0, 1, "", "", "", 1, 1, "", ""));
    interface->addParameterDefinition(std::make_unique<DAOutPortDefinition<OstString>>(
        type * 0x10000 + 3, "o_out", 0, 1, "", "", "", 1, 1, "", ""));
    interface->setProperty("channels", OstValue(2u));
    return interface;
}

Bytes recordOf(const DeviceAbstraction& da)
{
    OstMemoryStream stream;
    da.serialize(stream);
    return bytesOf(stream);
}

class DeviceAbstractions : public RegisteredLaws
{
protected:
    // The base fixture is set up before the tree and torn down after it, so the tree exists wholly
    // within its setup.
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        root = std::make_unique<TestRoot>(device);
        object = &addObject(*root, 4, "Object", OstObjectStructure());
    }
    void TearDown() override
    {
        // Destroys the tree while device still exists. From here on object points to nothing
        // valid.
        root.reset();
        RegisteredLaws::TearDown();
    }

    // Declared before root, which is built on it, so it also outlives root when the fixture is
    // destroyed.
    Device device{1};
    std::unique_ptr<TestRoot> root;
    // Not owned: the object belongs to the tree under root.
    OstObject* object = nullptr;
};

} // namespace

TEST(DeviceAbstractionFactory, KnowsTheSystemInterfacesAndMakesUnknownTypesEmpty)
{
    DeviceAbstractionFactory factory;
    for (const auto& [type, name] : std::vector<std::pair<unsigned, const char*>>{
             {65000, "SystemSources"}, {65001, "SystemSinks"}, {65002, "DSPSources"}, {65003, "DSPSinks"}}) {
        EXPECT_EQ(factory.getInterface(type).getName(), name);
        EXPECT_EQ(factory.getInterface(OstString(name)).getType(), type);
    }
    // An unknown number yields an empty interface named unknown, but an unknown name throws. The
    // placeholder's own name is not registered either.
    EXPECT_EQ(factory.getInterface(4711).getName(), "unknown");
    EXPECT_TRUE(factory.getInterface(4711).getParameterDefinitions().empty());
    EXPECT_EQ(failureOf([&] { factory.getInterface(OstString("unknown")); }),
              "Unknown device abstraction type = unknown");

    // The application's interfaces replace a file's of the same type; a name follows its type.
    factory.addInterface(gainInterface(1002));
    factory.addInterface(std::make_unique<DA_HalvenmooSensorInterface>());
    factory.addInterface(std::make_unique<DA_HalvenmoorParamInterface>());
    EXPECT_EQ(factory.getInterface(OstString("Gain")).getType(), 1002u);
    // Type 1002 was first added as Gain and then replaced. Creating it under the new name gives
    // p_param and no trace of p_level, while the old name Gain still leads to type 1002.
    const auto da =
        factory.CreateDeviceAbstraction(OstString("HVParamControl"), 3, "da_Param", nullptr, nullptr, {});
    EXPECT_EQ(da->getType(), 1002u);
    // 1002 * 65536 + 101 is 65667173, or 0x03EA0065. The lock parameter has the largest unsigned
    // value as its id and so comes last.
    EXPECT_EQ(parameterNames(*da), (std::vector<std::string>{"65667173 p_param", "4294967295 lock"}));
    const DAParameterBase& parameter = da->findParameter(0x03EA0065);
    EXPECT_EQ(parameter.getOstDataType(), OstDataType::Float32);
    EXPECT_EQ(parameter.getValueAsString(DAParameterIndex()), "0");
    EXPECT_FALSE(parameter.isSensor());
    // The same low part, 0x65, under type 1001 is a sensor parameter, unlike the one of type 1002.
    EXPECT_TRUE(factory.CreateDeviceAbstraction(1001, 1, "s", nullptr, nullptr, {})
                    ->findParameter(0x03E90065)
                    .isSensor());

    // Drops the added interfaces and leaves the four system ones.
    factory.resetInterfaces();
    EXPECT_EQ(factory.getInterfaces().size(), 4u);
}

TEST(DeviceAbstractionFactory, AnInterfaceRoundTrips)
{
    const auto original = gainInterface();
    OstMemoryStream stream;
    original->serialize(stream);
    const Bytes bytes = bytesOf(stream);
    // Starts with type 0 and no name, so whatever the copy holds afterwards comes from the stream.
    DeviceAbstractionInterface copy(0, "");
    copy.deserialize(stream);
    OstMemoryStream again;
    copy.serialize(again);
    EXPECT_EQ(hexText(bytesOf(again)), hexText(bytes));
    EXPECT_EQ(copy.getParameterDefinitions().at(121 * 0x10000 + 2)->getFlags(), DAParameterBase::IN_PORT);
    EXPECT_EQ(copy.getParameterDefinitions().at(121 * 0x10000 + 3)->getPortType(), 1u);

    // Tries each proper prefix of the record, from empty to one byte short. A cut that went
    // unnoticed would show up as a missing "Stream read error", whose length is the 17 compared
    // here.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        OstMemoryStream part;
        fill(part, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        EXPECT_EQ(failureOf([&] { copy.deserialize(part); }).substr(0, 17), "Stream read error") << cut;
    }
    // After all those failed reads the copy still writes the same bytes, so a read must not touch
    // the interface before it has succeeded.
    OstMemoryStream unchanged;
    copy.serialize(unchanged);
    EXPECT_EQ(bytesOf(unchanged), bytes);
}

TEST_F(DeviceAbstractions, LocksDeferTheHardwareUpdateAndChangesReachTheTree)
{
    auto owned = std::make_unique<CountingDA>(7, "da_Gain", *gainInterface(), nullptr);
    // Taken before the pointer is moved into the object. Moving a unique_ptr leaves the instance
    // where it is, so the reference stays valid while the object owns it.
    CountingDA& da = *owned;
    object->addDeviceAbstractionReference(7, "da_Gain", std::move(owned));
    const unsigned level = 121 * 0x10000 + 1;

    // Locks are counted. After two of them the set is accepted and marked as pending, the first
    // unlock changes nothing, and the second runs the one hardware update.
    da.lock();
    da.lock();
    EXPECT_TRUE(da.setParameterFromDouble(level, 4.0, DAParameterIndex()));
    EXPECT_TRUE(da.isUpdatePending());
    da.unlock();
    EXPECT_EQ(da.updates, 0);
    da.unlock();
    EXPECT_EQ(da.updates, 1);
    da.unlock(); // unlocked already: nothing
    EXPECT_EQ(da.updates, 1);

    // A set to the same value of a non-event parameter is not passed on.
    EXPECT_FALSE(da.setParameterFromDouble(level, 4.0, DAParameterIndex()));
    EXPECT_EQ(da.updates, 1);
    // The first two entries come from SetUp. Then follow two locks, the level 7929857 and two
    // unlocks, with 4294967295 as the id of the lock parameter. The surplus unlock and the
    // repeated value leave no entry.
    EXPECT_EQ(root->events, (std::vector<std::string>{
                                "created VD", "created Object", "parameter Object 7 4294967295 0,0",
                                "parameter Object 7 4294967295 0,0", "parameter Object 7 7929857 0,0",
                                "parameter Object 7 4294967295 0,0", "parameter Object 7 4294967295 0,0"}));
    EXPECT_EQ(object->findDeviceAbstraction(7, 121).getAddress(), LocalDeviceAbstractionAddress(1, 4, 7));
    // The type is checked along with the id: asking for 122 where the instance has 121 throws, and
    // the message names both.
    EXPECT_EQ(failureOf([&] { object->findDeviceAbstraction(7, 122); }),
              failureOf([] { throw BadDeviceAbstractionException(7, 122, 121); }));
}

TEST_F(DeviceAbstractions, ARecordRoundTripsAndOneWithoutLockParameterStaysUsable)
{
    DeviceAbstraction da(2, "da_Sinks", DA_SystemSinksInterface(), nullptr);
    // Has to be set before optionsInit, which takes the sizes from it: a width of 4 for one
    // parameter and a count of 4 for the other.
    da.setInstanceProperty("channels", OstValue(4u));
    da.optionsInit();
    EXPECT_EQ(da.findParameter(0xFDE90001).getWidth(), 4u);
    EXPECT_EQ(da.findParameter(0xFDE90002).getCount(), 4u);
    da.setParentPO(object);
    // With a count of 4 the indices run from 0 to 3, so this writes the last entry.
    da.setParameterFromString(0xFDE90002, "left", DAParameterIndex(3, 0));
    const Bytes bytes = recordOf(da);

    DeviceAbstraction copy;
    OstMemoryStream stream;
    fill(stream, bytes);
    copy.deserialize(stream);
    EXPECT_EQ(hexText(recordOf(copy)), hexText(bytes));
    // The changed entry is still marked dirty after the round trip, so the mark does not get lost
    // with the record.
    EXPECT_TRUE(copy.isDirty(0xFDE90002, DAParameterIndex(3, 0), false));
    // Lock changes are passed up the tree, so the copy gets its parent before it is locked.
    copy.setParentPO(object);
    copy.lock();
    EXPECT_TRUE(copy.isLocked());

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        OstMemoryStream part;
        fill(part, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        // A new target for each cut: a failed read must leave it without parameters rather than
        // with the part that was read before the end.
        DeviceAbstraction target;
        EXPECT_EQ(failureOf([&] { target.deserialize(part); }).substr(0, 17), "Stream read error") << cut;
        EXPECT_TRUE(target.getParameterMap().empty());
    }

    // A record without the lock parameter: never locked, lock and unlock do nothing.
    DeviceAbstraction bare(5, "da_Bare", DeviceAbstractionInterface(9, "Bare"), nullptr);
    // Takes out the lock parameter too, so the record written from this instance has none.
    bare.removeParameters();
    DeviceAbstraction unlocked;
    OstMemoryStream bareStream;
    bare.serialize(bareStream);
    unlocked.deserialize(bareStream);
    EXPECT_EQ(unlocked.getLockParameter(), nullptr);
    unlocked.lock();
    unlocked.unlock();
    unlocked.update();
    EXPECT_FALSE(unlocked.isLocked());
}

// A layout lists its elements from source to sink, and addInternalWires looks them up in the
// object and enters the connections in the map. Sinks are the keys and their sources the values,
// so a sink can have one source at most.
TEST_F(DeviceAbstractions, LayoutsTurnPathsIntoWiring)
{
    object->addInput(OstObjectPort("in", 1, nullptr));
    object->addInput(OstObjectPort("in2", 1, nullptr));
    object->addOutput(OstObjectPort("out", 3, nullptr));
    object->addDeviceAbstractionReference(
        7, "gain", std::make_unique<DeviceAbstraction>(7, "gain", *gainInterface(), nullptr));
    auto twoIns = gainInterface(122);
    twoIns->addParameterDefinition(std::make_unique<DAInPortDefinition<OstString>>(
        122 * 0x10000 + 4, "i_side", 0, 1, "", "", "", 1, 1, "", ""));
    object->addDeviceAbstractionReference(8, "twoIns",
                                          std::make_unique<DeviceAbstraction>(8, "twoIns", *twoIns, nullptr));
    const FromInputDefinition fromIn("in", 1);
    const FromInputDefinition fromIn2("in2", 1);
    // Names the same port as fromIn but with type 2 instead of 1, for the mismatch case below.
    const FromInputDefinition logicIn("in", 2);
    const ToOutputDefinition toOut("out", 1);
    // Leaves the port names empty. The port then has to be found by direction, which works for
    // gain with its single in-port and single out-port.
    const LayoutDADefinition via("gain", "", "", 0, 0, "", "");

    DALayout single(DALayout::SINGLE_PATH);
    single.addElement("in", fromIn, DAParameterIndex());
    single.addElement("gain", via, DAParameterIndex());
    single.addElement("out", toOut, DAParameterIndex());
    DALayout::WiringMap map;
    single.addInternalWires(*object, map);
    const LocalObjectAddress here(1, 4);
    const WireEnd input(WireEnd::INPUT, here, 0, 0, DAParameterIndex(), 0, 1);
    const WireEnd output(WireEnd::OUTPUT, here, 0, 0, DAParameterIndex(), 0, 1);
    const WireEnd gainIn(WireEnd::DEVICE_ABSTRACTION, here, 7, 121 * 0x10000 + 2, DAParameterIndex(), 0, 1);
    const WireEnd gainOut(WireEnd::DEVICE_ABSTRACTION, here, 7, 121 * 0x10000 + 3, DAParameterIndex(), 0, 1);
    // Three elements make two wires: the object's input to i_in, and o_out to the object's output.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(gainIn), input);
    EXPECT_EQ(map.at(output), gainOut);

    struct Case
    {
        const char* what;
        LayoutType type;
        std::vector<std::pair<const char*, const StructureMember*>> elements;
        const char* failure;
    };
    // The last case reuses via, whose own name is gain, under the element name twoIns. The element
    // name decides which abstraction is looked up, and its two in-ports leave the unnamed one
    // undecided.
    const std::vector<Case> cases{
        {"a sink first", DALayout::SINGLE_PATH, {{"out", &toOut}, {"in", &fromIn}}, "Error in Single Path"},
        {"two sources", DALayout::SINGLE_PATH, {{"in", &fromIn}, {"in2", &fromIn2}}, "Error in Single Path"},
        {"two sources, one sink",
         DALayout::AUTO,
         {{"in", &fromIn}, {"in2", &fromIn2}, {"out", &toOut}},
         "Error in auto layout"},
        {"a port of another type",
         DALayout::SINGLE_PATH,
         {{"in", &logicIn}, {"out", &toOut}},
         "Port does not match layout type"},
        {"an unnamed port among two",
         DALayout::SINGLE_PATH,
         {{"in", &fromIn}, {"twoIns", &via}},
         "Ambiguous DA param"},
    };
    for (const Case& c : cases) {
        DALayout layout(c.type);
        for (const auto& [name, definition] : c.elements) {
            layout.addElement(name, *definition, DAParameterIndex());
        }
        DALayout::WiringMap wiring;
        EXPECT_EQ(failureOf([&] { layout.addInternalWires(*object, wiring); }), c.failure) << c.what;
    }

    DALayout automatic(DALayout::AUTO);
    automatic.addElement("in", fromIn, DAParameterIndex());
    automatic.addElement("out", toOut, DAParameterIndex());
    // Once the layout is added to the object, getInternalWiring delivers its connections. With no
    // abstraction between them, the output is fed straight from the input.
    object->addWiring(automatic);
    DALayout::WiringMap wiring;
    object->getInternalWiring(wiring);
    EXPECT_EQ(wiring.at(output), input);
}

// Requests for the same sensor entry are merged while a read is outstanding, so the hardware is
// not asked again for a value that is already on its way.
TEST_F(DeviceAbstractions, ASensorReadIsAskedForOnceAndPushedParametersReachTheTree)
{
    class ReadingDA : public DeviceAbstraction
    {
    public:
        using DeviceAbstraction::DeviceAbstraction;
        void readSensor(unsigned parameterId, const DAParameterIndex& index) override
        {
            reads.push_back(std::to_string(parameterId) + " " + std::to_string(index.x));
        }
        std::vector<std::string> reads;
    };
    DA_HalvenmooSensorInterface sensors;
    auto owned = std::make_unique<ReadingDA>(2, "da_Meter", sensors, nullptr);
    ReadingDA& da = *owned;
    object->addDeviceAbstractionReference(2, "da_Meter", std::move(owned));
    // A width of 2 makes index 1 valid; optionsInit must follow for the property to take effect.
    da.setInstanceProperty("width", OstValue(2));
    da.optionsInit();

    // Getting the value and startSensorRead both request entry 1 of the same parameter, once by id
    // and once by name. Even after two timer ticks a single read is recorded, for 1001 * 65536 +
    // 101 = 65601637.
    da.getParameterAsDouble(0x03E90065, DAParameterIndex(1, 0));
    object->startSensorRead("da_Meter", "p_param", DAParameterIndex(1, 0));
    da.timerTick(10);
    da.timerTick(10);
    EXPECT_EQ(da.reads, (std::vector<std::string>{"65601637 1"}));

    // Removes the events from creating the tree, so the comparison sees just what pushParameters
    // sends.
    root->events.clear();
    da.pushParameters();
    // The sensor's changes stop at the object; the lock parameter is announced.
    EXPECT_EQ(root->events, (std::vector<std::string>{"parameter Object 2 4294967295 0,0"}));
}
