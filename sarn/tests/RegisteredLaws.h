#pragma once

#include "sarn/core/Sarn.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/VomoControlLaws.h"

#include <gtest/gtest.h>

namespace SarnTest {

// The laws of a started framework: the generic ones and the signal-processing family's table,
// as the application registers them; taken down again after each test.
class RegisteredLaws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        Sarn::add_VomoControlLaws();
    }
    void TearDown() override { Sarn::shutdown(); }

    // The registered law of a name, as a law over T.
    template <typename T>
    static Sarn::ControlLaw<T>& law(const char* name)
    {
        return *Sarn::ControlLawFactory::getTypedControlLaw<T>(Sarn::ControlLawFactory::getSVClassID(name));
    }
};

} // namespace SarnTest
