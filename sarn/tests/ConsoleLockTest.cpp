// Console locks on the shipped "My Velk TarnF1" design: a locked state variable keeps its value
// against every other caller while its owner can still change it; locks on all state variables of
// an object; releasing by name; refusal when another console holds the lock.

#include "ConsoleOnDesign.h"

#include "sarn/console/ConsoleLock.h"

#include <gtest/gtest.h>

using namespace Sarn;

namespace {

const std::string kGain = R"(\\Node\Peq\SV\B_1_Gain)";
const std::string kQ = R"(\\Node\Peq\SV\B_3_Q)";
const std::string kAll = R"(\\Node\Peq\SV\*)";

class ConsoleLockTest : public SarnTest::ConsoleOnDesign
{
protected:
    void SetUp() override
    {
        ConsoleOnDesign::SetUp();
        // Locks act where the model validates changes.
        deviceInterface().enableValidation(true);
        other = std::make_unique<Console>(&deviceInterface(), true);
    }
    void TearDown() override
    {
        other.reset();
        ConsoleOnDesign::TearDown();
    }

    bool lock(const std::string& path) { return at(path).lock(path); }
    // Sets through the other console's element, as its "set" does.
    void setAsOther(const std::string& path, const char* value)
    {
        ConsolePath walked;
        other->parsePath(path, walked);
        walked.top()->setValue(value);
    }

    std::unique_ptr<Console> other;
};

TEST_F(ConsoleLockTest, ALockedStateVariableKeepsItsValueForEveryoneButItsOwner)
{
    ASSERT_TRUE(lock(kGain));
    setUnits(kGain, 5.0);
    setAsOther(kGain, "6");
    EXPECT_DOUBLE_EQ(units(kGain), 0.0);
    EXPECT_TRUE(deviceInterface().isSVLocked(svAddress(kGain), internal));
    EXPECT_FALSE(deviceInterface().isSVLocked(svAddress(kGain), console->getAddress()));

    EXPECT_TRUE(at(kGain).setValue("7"));
    EXPECT_DOUBLE_EQ(units(kGain), 7.0);
    // Other state variables are free.
    setUnits(kQ, 2.0);
    EXPECT_DOUBLE_EQ(units(kQ), 2.0);
}

TEST_F(ConsoleLockTest, AnAllSvsLockHoldsEveryStateVariableUntilReleasedByItsName)
{
    ASSERT_TRUE(lock(kAll));
    ASSERT_TRUE(lock(kGain));
    setUnits(kQ, 2.0);
    setUnits(kGain, 2.0);
    EXPECT_DOUBLE_EQ(units(kQ), 1.0);
    EXPECT_DOUBLE_EQ(units(kGain), 0.0);

    // The element plays no part in the release: the name alone selects the lock.
    at(kGain).unlock(R"(\\Node\Peq\SV)");
    EXPECT_NE(console->findLock(kAll), nullptr);
    EXPECT_NE(console->findLock(kGain), nullptr);
    at(kGain).unlock(kAll);
    EXPECT_EQ(console->findLock(kAll), nullptr);
    setUnits(kQ, 2.0);
    setUnits(kGain, 2.0);
    EXPECT_DOUBLE_EQ(units(kQ), 2.0);
    EXPECT_DOUBLE_EQ(units(kGain), 0.0);
}

TEST_F(ConsoleLockTest, ALockHeldByAnotherConsoleIsRefused)
{
    ConsolePath walked;
    other->parsePath(kGain, walked);
    ASSERT_TRUE(walked.top()->lock(kGain));
    EXPECT_FALSE(lock(kGain));
    EXPECT_FALSE(lock(kAll));
    EXPECT_EQ(console->findLock(kGain), nullptr);
    EXPECT_EQ(console->findLock(kAll), nullptr);
    // A state variable the other console did not lock can be locked.
    EXPECT_TRUE(lock(kQ));
}

} // namespace
