/*
 * Pins down how a speaker's delay record grades, stores and announces its figures. The tests first
 * check the grade limits, then the conversion of real values to whole milliseconds, and last which
 * signals clearing and the system summary emit. Each test builds its own records, so no state
 * passes between them.
 */
#include "SpeakerDiagnostics.h"
#include "QtTestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Nestra::SpeakerDiagnostics;

TEST(SpeakerDiagnosticsTest, QualityFollowsTheMaximum)
{
    // The cases sit on both sides of each limit: 150 is still "Good" and 151 is "Fair", 300 is
    // still "Fair" and 301 is "Poor".
    const struct
    {
        int maxMs;
        const char* quality;
    } cases[] = {{0, "Good"}, {150, "Good"}, {151, "Fair"}, {300, "Fair"}, {301, "Poor"}};
    for (const auto& c : cases) {
        // The median stays at 10 throughout, so only the maximum can account for a different
        // grade.
        SpeakerDiagnostics record(3, QStringLiteral("Left"), 10, c.maxMs);
        EXPECT_EQ(record.quality(), QString::fromLatin1(c.quality)) << c.maxMs;
        EXPECT_EQ(SpeakerDiagnostics::calcQuality(c.maxMs), QString::fromLatin1(c.quality));
    }
}

TEST(SpeakerDiagnosticsTest, RealsAreStoredAsWholeMillisecondsAndOnlyChangesAreAnnounced)
{
    SpeakerDiagnostics record;
    QSignalSpy median(&record, &SpeakerDiagnostics::medianChanged);
    QSignalSpy max(&record, &SpeakerDiagnostics::maxChanged);

    // The fraction is cut off, not rounded: 12.9 is stored as 12, so setting 12.0 next changes
    // nothing and the count stays at one.
    record.setMedian(12.9);
    EXPECT_EQ(record.median(), 12.0);
    record.setMedian(12.0);
    EXPECT_EQ(median.count(), 1);

    // Writing by name goes through Qt's property system, so this also fails if "lmax" is renamed
    // or made read-only.
    record.setProperty("lmax", 301.7);
    EXPECT_EQ(record.lmax(), 301.0);
    EXPECT_EQ(max.count(), 1);
    // The quality is derived only when the record is built or made the system summary.
    EXPECT_EQ(record.quality(), QString());

    // Neither NaN nor 1e300 fits an int, and converting them directly is undefined in C++; the
    // expected results are zero and the largest int.
    record.setMedian(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(record.median(), 0.0);
    record.setLmax(1e300);
    EXPECT_EQ(record.lmax(), static_cast<double>(std::numeric_limits<int>::max()));
}

// Clearing announces the number and the name, so that screens blank the system figures with
// them; the figures themselves stay.
TEST(SpeakerDiagnosticsTest, ClearAnnouncesNumberAndNameAndSystemAnnouncesEverythingInOrder)
{
    SpeakerDiagnostics record(4, QStringLiteral("Sub"), 20, 400);
    QStringList order;
    // One shared list records the sequence across different signals, which separate spies would
    // not show.
    QObject::connect(&record, &SpeakerDiagnostics::numberChanged, [&] { order << "number"; });
    QObject::connect(&record, &SpeakerDiagnostics::speakerChanged, [&] { order << "speaker"; });
    QObject::connect(&record, &SpeakerDiagnostics::medianChanged, [&] { order << "median"; });
    QObject::connect(&record, &SpeakerDiagnostics::maxChanged, [&] { order << "max"; });
    QObject::connect(&record, &SpeakerDiagnostics::qualityChanged, [&] { order << "quality"; });

    record.clear();
    EXPECT_EQ(order, (QStringList{"number", "speaker"}));
    // Emptied so that the next comparison sees only what setSystem announces.
    order.clear();
    EXPECT_EQ(record.number(), 0);
    EXPECT_EQ(record.speaker(), QString());
    EXPECT_EQ(record.median(), 20.0);
    EXPECT_EQ(record.quality(), QStringLiteral("Poor"));

    record.setSystem(30, 120);
    EXPECT_EQ(order, (QStringList{"number", "speaker", "median", "max", "quality"}));
    EXPECT_EQ(record.speaker(), QStringLiteral("system"));
    EXPECT_EQ(record.lmax(), 120.0);
    EXPECT_EQ(record.quality(), QStringLiteral("Good"));
}

} // namespace
