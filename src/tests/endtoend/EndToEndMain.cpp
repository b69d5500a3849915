#include "Bridge/Ostrel3GuiApplication.h"
#include "TestEnvironment.h"

#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Test main for the end-to-end tests: the process's application object is the application's
// own, on the offscreen platform; tests drive the event loop themselves (OmbrelTest::waitFor).
int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);

    Ostrel3::Ostrel3GuiApplication application(argc, argv, nullptr);
    QStandardPaths::setTestModeEnabled(true);

    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
