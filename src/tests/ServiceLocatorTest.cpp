// The service locator: the path conversions between the console form and the protocol form,
// the handles it hands out, the loudspeakers whose changes make the loaded system dirty, and
// the quit sequence.

#include "LoudspeakerDeviceFixture.h"

#include "Model/ServiceLocator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using Nestra::ServiceLocator;

namespace {

struct Conversion
{
    const char* from;
    const char* to;
};

} // namespace

TEST(PathConversion, ConsolePathToProtocolPath)
{
    const Conversion cases[] = {
        {"\\\\Node\\Output Gain\\SV\\Channel_1_Gain", "Node/Output Gain/Channel_1_Gain"},
        {"\\\\Node\\Back Panel\\SV\\WiFiProvisioning", "Node/Back Panel/WiFiProvisioning"},
        {"", ""},
        {"//Node/Output Gain", "Node/Output Gain"}, // already a protocol path
        {"\\\\", ""},
        {"Channel_1_Gain", "Channel_1_Gain"},
        // Every "SV" level goes, wherever it stands; one pass, so of "\SV\SV\" one stays.
        {"\\\\Node\\SV\\Peq\\SV\\B_1_Freq", "Node/Peq/B_1_Freq"},
        {"\\\\Node\\SV\\SV\\Level", "Node/SV/Level"},
        // Only a whole level: names that merely contain the letters stay.
        {"\\\\Node\\SVX\\SV\\SVLevel", "Node/SVX/SVLevel"},
        {"\\\\Node\\sv\\Level", "Node/sv/Level"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(c.from), c.to) << c.from;
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(std::string(c.from)), c.to) << c.from;
    }
    EXPECT_EQ(ServiceLocator::ostrelFromTravesk(static_cast<const char*>(nullptr)), "");
}

TEST(PathConversion, ProtocolPathToConsolePath)
{
    const Conversion cases[] = {
        {"/Node/Back Panel/WiFiProvisioning", "\\\\Node\\Back Panel\\SV\\WiFiProvisioning"},
        {"Node/Output Gain/Channel_1_Gain", "\\\\Node\\Output Gain\\SV\\Channel_1_Gain"},
        {"", "\\\\"},
        {"Channel_1_Gain", "\\\\Channel_1_Gain"},  // no separator: no "SV" level
        {"\\\\Node/Level", "\\\\Node\\SV\\Level"}, // two backslashes already: none added
        {"//Node/Gain/Level", "\\\\Node\\Gain\\SV\\Level"},
        {"Node/", "\\\\Node\\SV\\"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(ServiceLocator::traveskFromOstrel(c.from), c.to) << c.from;
        EXPECT_EQ(ServiceLocator::traveskFromOstrel(std::string(c.from)), c.to) << c.from;
    }
    EXPECT_EQ(ServiceLocator::traveskFromOstrel(static_cast<const char*>(nullptr)), "\\\\");
}

TEST(PathConversion, AProtocolPathComesBackWithoutItsLeadingSeparators)
{
    for (const char* path : {"Node/Output Gain/Channel_1_Gain", "/Node/Peq/B_1_Freq",
                             "///Node/Back Panel/Locate", "Node/Level", "Node/Output Meters/Amp_Out_Clip"}) {
        std::string expected = path;
        expected.erase(0, expected.find_first_not_of('/'));
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(ServiceLocator::traveskFromOstrel(path)), expected)
            << path;
    }
}

namespace {

using ServiceLocatorTest = LoudspeakerDeviceFixture;

} // namespace

TEST_F(ServiceLocatorTest, NoHandleWithoutADeviceOrAnApplicationObject)
{
    EXPECT_EQ(m_locator->getHandle(nullptr), nullptr);
    EXPECT_EQ(m_locator->getHandle(m_device.get()), nullptr);
    EXPECT_EQ(m_locator->getConsumer(), nullptr);
    EXPECT_EQ(m_locator->getAppSink(), nullptr);
}
