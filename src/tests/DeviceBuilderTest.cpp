// The device builder over the shipped designs: ids and node addresses it hands out, the design
// it realises by name, and what it does for a name no design has.

#include "LoudspeakerDeviceFixture.h"

#include "Model/parameters/DevicePaths.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/streams/SarnException.h"

#include <string>

using Nestra::DeviceBuilder;

namespace {

// Design names are matched exactly, including case; a lower-case spelling of this one finds no
// design.
const Sarn::OstString FullRange("My Velk TarnF1");
const Sarn::OstString Subwoofer("My Velk TarnS1");

// Counts the changes announced on the object it is registered with.
class Announcements : public Sarn::ObjectCallback
{
public:
    // Counts every call, whatever the flag says, so announcements of unchanged values are
    // included.
    void onSvChange(Sarn::OstObject&, Sarn::SVBase&, bool, const Sarn::GlobalAddress&) override { ++count; }
    int count = 0;
};

using DeviceBuilderTest = LoudspeakerDeviceFixture;

TEST_F(DeviceBuilderTest, HandsOutIdsAndNodeAddressesOnceAndTakesGivenOnesAsTheyAre)
{
    // Zero asks the builder to choose the number; any other value is a request for that number.
    struct Case
    {
        int nodeAddress;
        int deviceId;
        unsigned short expectedNode;
        std::uint32_t expectedId;
    };
    // The fixture's device took node address 1 and id 1.
    const Case cases[] = {
        {0, 0, 2, 2}, {40, 0, 40, 3}, {0, 77, 3, 77}, {0x1002A, 9, 0x002A, 9}, {0, 0, 4, 4},
    };
    // The cases share one builder, so their order matters. Nodes and ids are counted separately,
    // and a given number does not advance its counter: after {40, 0} the next chosen node is 3,
    // and after {0, 77} the next chosen id is 4. A node address keeps its low 16 bits, so 0x1002A
    // becomes 0x002A.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodeAddress << "/" << c.deviceId);
        const std::unique_ptr<Sarn::Device> device =
            m_builder->CreateNewDevice(c.nodeAddress, Sarn::OstString("Speaker"), Subwoofer, c.deviceId);
        EXPECT_EQ(device->getNode().getNodeAddress(), c.expectedNode);
        EXPECT_EQ(device->getDeviceId(), c.expectedId);
        EXPECT_EQ(device->getName(), Sarn::OstString("Speaker"));
    }
    // Leaving out the device id has the same effect as passing zero, and both counters go on from
    // 4 to 5.
    const std::unique_ptr<Sarn::Device> next = m_builder->CreateNewDevice(0, Sarn::OstString(), Subwoofer);
    EXPECT_EQ(next->getDeviceId(), 5u);
    EXPECT_EQ(next->getNode().getNodeAddress(), 5);
}

TEST_F(DeviceBuilderTest, RealisesTheNamedDesignWithTheLoadedFactory)
{
    const std::unique_ptr<Sarn::Device> sub =
        m_builder->CreateNewDevice(0, Sarn::OstString("Sub"), Subwoofer);
    EXPECT_EQ(&sub->getDeviceAbstractionFactory(), &m_information->factory());
    EXPECT_NE(Nestra::DevicePaths::ostObject(sub.get(), "\\\\Node\\Output Gain"), nullptr);
    EXPECT_EQ(Nestra::DevicePaths::ostObject(sub.get(), "\\\\Node\\Crossover"), nullptr);
    // The fixture's device does have a crossover, which shows that the path is right and that its
    // absence above comes from the subwoofer design.
    EXPECT_NE(Nestra::DevicePaths::ostObject(m_device.get(), "\\\\Node\\Crossover"), nullptr);
}

TEST_F(DeviceBuilderTest, ANameNoDesignHasBuildsNothingButStillAnnouncesTheValues)
{
    Sarn::OstObject* gain = Nestra::DevicePaths::ostObject(m_device.get(), "\\\\Node\\Output Gain");
    ASSERT_NE(gain, nullptr);
    Announcements announcements;
    // Registered before SetupDevice(), so that the announcements made during that call are
    // counted.
    gain->addCallback(&announcements);

    m_builder->SetupDevice(*m_device, Sarn::OstString("My Velk TarnX9"));
    EXPECT_GT(announcements.count, 0);
    // The same pointer as before: an unknown name leaves the existing tree in place and does not
    // rebuild it.
    EXPECT_EQ(Nestra::DevicePaths::ostObject(m_device.get(), "\\\\Node\\Output Gain"), gain);

    // The name differs from a shipped design only in case. A device is still returned, but without
    // the design's objects.
    const std::unique_ptr<Sarn::Device> empty =
        m_builder->CreateNewDevice(0, Sarn::OstString(), Sarn::OstString("my velk tarnf1"));
    EXPECT_EQ(Nestra::DevicePaths::ostObject(empty.get(), "\\\\Node\\Output Gain"), nullptr);
}

TEST_F(DeviceBuilderTest, BeforeTheDefinitionsAreLoadedDevicesGetNoFactory)
{
    // No TraveskInformation has given this builder a factory. Numbering works without one and
    // starts at 1, while asking the device for its factory throws.
    DeviceBuilder fresh;
    const std::unique_ptr<Sarn::Device> device = fresh.CreateNewDevice(0, Sarn::OstString(), FullRange);
    EXPECT_EQ(device->getDeviceId(), 1u);
    EXPECT_THROW(device->getDeviceAbstractionFactory(), Sarn::NoDAFactoryException);
}

} // namespace
