/*
 * Exercises the object factory's process-wide tables, a device's handling of shared and missing
 * parts, and an object port's lookups and record reading. The counting helpers write to an int
 * owned by the test, so the count can still be read after the counted object is gone. Because the
 * factory tables are static, the first test empties the creators and removes its class before it
 * ends.
 */
#include "FailureText.h"
#include "ObjectTree.h"
#include "StreamBytes.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectPort.h"
#include "sarn/core/OutputDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// A creator that counts the objects it makes and its own end.
class CountingCreator : public OstObjectFactory
{
public:
    CountingCreator(bool deleteAtShutdown, int& deleted)
        : OstObjectFactory(deleteAtShutdown)
        , m_deleted(deleted)
    {}
    ~CountingCreator() override { ++m_deleted; }
    OstObject* create(unsigned short classId) override
    {
        ++made;
        return OstObjectFactory::create(classId);
    }
    int made = 0;

private:
    // Held by reference, so the counter must outlive the creator, whose destructor writes to it.
    int& m_deleted;
};

// A device abstraction that counts its own end.
class CountedDA : public DeviceAbstraction
{
public:
    explicit CountedDA(int& deleted)
        : m_deleted(deleted)
    {}
    ~CountedDA() override { ++m_deleted; }

private:
    int& m_deleted;
};

} // namespace

TEST(ObjectFactory, RegistersClassesAndCreatorsAndForgetsThemAtShutdown)
{
    OstObjectStructure structure;
    structure.addProperty("kind", OstValue(OstString("fader")));
    OstObjectFactory::addStructure(3001, "FaderA", structure);
    // Registering id 3001 again replaces the name: "FaderA" leaves the name map and "FaderB" now
    // gives 3001.
    OstObjectFactory::addStructure(3001, "FaderB", structure);
    EXPECT_EQ(OstObjectFactory::getNameMap().count("FaderA"), 0u);
    EXPECT_EQ(OstObjectFactory::getClassID("FaderB"), 3001);
    EXPECT_EQ(failureOf([] { OstObjectFactory::getClassID("Nothing"); }),
              "Unknown processing object type = Nothing");

    std::unique_ptr<OstObject> strict(OstObjectFactory::createProcessingObject(1, 3001, "F", true));
    EXPECT_EQ(strict->getStructure()->getProperty("kind", OstValue()), OstValue(OstString("fader")));
    // Id 3002 has no structure. The strict call throws, the loose one still returns an object with
    // a non-null structure, and the one-argument call returns an object with none.
    EXPECT_THROW(OstObjectFactory::createProcessingObject(1, 3002, "G", true),
                 BadProcessingObjectTypeException);
    std::unique_ptr<OstObject> loose(OstObjectFactory::createProcessingObject(1, 3002, "G", false));
    EXPECT_NE(loose->getStructure(), nullptr);
    std::unique_ptr<OstObject> bare(OstObjectFactory::createProcessingObject(3002));
    EXPECT_EQ(bare->getStructure(), nullptr);

    int deleted = 0;
    auto* creator = new CountingCreator(true, deleted);
    // One creator serves three ids, so shutdown meets the same pointer three times and must delete
    // it once: the count has to be 1, not 3.
    for (unsigned short id : {3010, 3011, 3012}) {
        OstObjectFactory::getCreatorsMap()[id] = creator;
    }
    std::unique_ptr<OstObject> made(OstObjectFactory::createProcessingObject(3011));
    EXPECT_EQ(creator->made, 1);
    // A null entry is treated like an unknown type: creation throws instead of calling through it.
    OstObjectFactory::getCreatorsMap()[3013] = nullptr;
    EXPECT_THROW(OstObjectFactory::createProcessingObject(3013), BadProcessingObjectTypeException);

    OstObjectFactory::shutdown();
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(OstObjectFactory::getCreatorsMap().empty());
    // The object made before the shutdown still reports its type name, so that name does not
    // depend on the creators map.
    EXPECT_EQ(strict->getTypeName(), "FaderB");
    OstObjectFactory::removeStructure(3001);
}

TEST(Devices, DeleteASuppliedDeviceAbstractionOnceAndMakeDumbObjects)
{
    // Declared outside the inner block because the device must be destroyed before the count is
    // checked.
    int deleted = 0;
    {
        Device device(1);
        auto* shared = new CountedDA(deleted);
        // The device takes ownership here. The same pointer sits under two addresses, and the
        // device's end must still delete it only once.
        device.getDeviceAbstractions()[LocalDeviceAbstractionAddress(1, 2, 3)] = shared;
        device.getDeviceAbstractions()[LocalDeviceAbstractionAddress(1, 4, 3)] = shared;
        device.setUseDumbPOs(true);
        std::unique_ptr<OstObject> dumb(device.createProcessingObject(1855));
        // With dumb objects switched on, the requested class 1855 is not kept: the object reports
        // class 0.
        EXPECT_EQ(dumb->getClassId(), 0);
        device.setDeviceAbstractionFactory(nullptr);
        EXPECT_EQ(failureOf([&] { device.getDeviceAbstractionFactory(); }),
                  "Device has no device abstraction factory");
    }
    EXPECT_EQ(deleted, 1);
}

TEST(ObjectPorts, KeepTheirStateVariablesAndPropertiesAndReadOlderRecords)
{
    OutputDefinition definition("out", 3);
    definition.addProperty("colour", OstValue(OstString("red")));
    OstObjectPort port("out", 3, &definition);
    EXPECT_EQ(port.getDisplayName(), "out");
    port.addSV(4, 17);
    // The second argument is the key that must be unique: 17 is taken, so adding id 5 fails, and
    // the message names the refused id 5, not 17.
    EXPECT_EQ(failureOf([&] { port.addSV(5, 17); }), "SV already exists. SV id = 5");
    EXPECT_EQ(failureOf([&] { port.findSV(18); }), "SV not found. SV id = 18");
    port.setInstanceProperty("level", OstValue(2));
    PropertyMap properties{{"old", OstValue(1)}};
    port.getProperties(properties);
    EXPECT_EQ(properties.size(), 3u);
    OstObjectPort plain("in", 1, nullptr);
    // A port without a definition or instance properties leaves the caller's map empty, although
    // it came in with three entries.
    plain.getProperties(properties);
    EXPECT_TRUE(properties.empty());

    // A version-5 record: name, types and the definition flag only.
    VersionedStream old(5);
    fill(old, hex("00 00 00 02 69 6E 00 00 00 01 00"));
    OstObjectPort read;
    read.deserialize(old, nullptr);
    EXPECT_EQ(read.getName(), "in");
    EXPECT_EQ(read.getSupportedTypes(), 1u);
    EXPECT_TRUE(read.getSVs().empty());

    OstMemoryStream numbered;
    fill(numbered, hex("00 00 00 02 69 6E 00 00 00 02 69 6E 00 00 00 01 01 00 00 00 09"));
    // This record refers to a definition that the one passed in does not match, so reading ends in
    // an error instead of a port without its definition.
    EXPECT_EQ(failureOf([&] { read.deserialize(numbered, &definition); }),
              "Serialization error : Port definition not found.");
    EXPECT_EQ(read.getName(), "in");
}
