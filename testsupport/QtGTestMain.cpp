#include "TestEnvironment.h"

#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Test main for code that needs a Qt application and an event loop. The application is
// a widgets application on the offscreen platform, so that every kind of Qt object can be
// created; tests drive the event loop themselves (QSignalSpy::wait, OmbrelTest::waitFor).
int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);

    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
