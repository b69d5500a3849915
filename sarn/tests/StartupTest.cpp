#include "sarn/runtime/Sarn.h"

#include <gtest/gtest.h>

TEST(SarnStartup, StartupAndShutdownCanRepeat)
{
    Sarn::startup();
    Sarn::shutdown();
    Sarn::startup();
    Sarn::shutdown();
}
