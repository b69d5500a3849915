/*
 * Checks the scale and font factors ScreenInfo starts with and when it announces a change, by
 * calling its change handlers directly instead of altering a real screen.
 */
#include "ScreenInfo.h"
#include "QtTestHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The using declaration makes the handler callable from the test.
class ReachableScreenInfo : public ScreenInfo
{
public:
    using ScreenInfo::onLogicalDotsPerInchChanged;
};

TEST(ScreenInfoTest, ScalesTheDesignToTheTargetOnAnyScreen)
{
    ReachableScreenInfo info;
    const double scale = 1024.0 / 1366.0;
    EXPECT_DOUBLE_EQ(info.scaleFactor(), scale);
    EXPECT_DOUBLE_EQ(info.fontFactor(), scale * 1.15);

    QSignalSpy scaleChanged(&info, &ScreenInfo::scaleFactorChanged);
    QSignalSpy fontChanged(&info, &ScreenInfo::fontFactorChanged);
    info.onCurrentScreenChanged(QGuiApplication::primaryScreen());
    info.onCurrentScreenChanged(nullptr);
    EXPECT_EQ(scaleChanged.count() + fontChanged.count(), 0);

    info.onLogicalDotsPerInchChanged(144);
    // Repeats a value already set, so one signal in total may follow.
    info.onLogicalDotsPerInchChanged(144);
    EXPECT_DOUBLE_EQ(info.fontFactor(), 1.5);
    ASSERT_EQ(fontChanged.count(), 1);
    EXPECT_DOUBLE_EQ(fontChanged.at(0).at(0).toDouble(), 1.5);
}

} // namespace
