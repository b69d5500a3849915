#pragma once

#include "sarn/families/BrimelControlLaws.h"
#include "sarn/families/TesraControlLaws.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/runtime/Sarn.h"

#include <gtest/gtest.h>

namespace SarnTest {

// The laws of a started framework: the generic ones and the device families' tables (amplifier,
// signal-processor platform, signal-processing), in the order the application registers them;
// taken down again after each test.
class RegisteredLaws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        Sarn::addTesraControlLaws();
        Sarn::addBrimelControlLaws();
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
