#include "MixerLink/MixerConnect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

using namespace Nestra;

namespace {

const QList<QByteArray> SelectedCommands{"USBMOUNTS",       "SETD^var", "PLISTS^",     "PLIST_TRACKS^",
                                         "UPDATE_PLAYLIST", "MSG^",     "PRESETLIST^", "READPRESET^"};

struct FilterCase
{
    const char* name;
    QByteArray buffer;
    QList<QByteArray> taken;
    QByteArray left;
};

void PrintTo(const FilterCase& filterCase, std::ostream* out)
{
    *out << filterCase.name;
}

class SyncSendFilterTest : public ::testing::TestWithParam<FilterCase>
{};

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Meter lines, as a mixer sends them many times a second, up to size bytes (whole lines).
QByteArray meterLines(int size)
{
    const QByteArray line = "VU2^" + QByteArray(180, 'Q') + '\n';
    QByteArray lines;
    lines.reserve(size + line.size());
    while (lines.size() + line.size() <= size) {
        lines += line;
    }
    return lines;
}

// The least processor time of a few filterings of bytes.
double filterSeconds(const QByteArray& bytes)
{
    double least = 1e9;
    for (int round = 0; round < 5; ++round) {
        QByteArray buffer = bytes;
        int taken = 0;
        const double before = threadSeconds();
        MixerConnect::filterSyncSendLines(buffer, SelectedCommands, [&](const QByteArray&) { ++taken; });
        least = std::min(least, threadSeconds() - before);
        EXPECT_TRUE(buffer.isEmpty());
        EXPECT_EQ(taken, 0);
    }
    return least;
}

} // namespace

TEST_P(SyncSendFilterTest, TakesTheSelectedStretchesAndKeepsOnlyTheUnfinishedLine)
{
    const FilterCase& filterCase = GetParam();
    QByteArray buffer = filterCase.buffer;
    QList<QByteArray> taken;
    MixerConnect::filterSyncSendLines(buffer, SelectedCommands,
                                      [&](const QByteArray& line) { taken.append(line); });
    EXPECT_EQ(taken, filterCase.taken);
    EXPECT_EQ(buffer, filterCase.left);
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, SyncSendFilterTest,
    ::testing::Values(
        FilterCase{"Empty", "", {}, ""}, FilterCase{"OnlyBlankLines", "\n\n\n", {}, ""},
        FilterCase{"OnlyAnUnfinishedLine", "MSG^hal", {}, "MSG^hal"},
        FilterCase{"NoneSelected", "SETD^i.0.mix^0.5\nVU2^abc\nRTA^def\nSNAPSHOTLIST^x\n", {}, ""},
        FilterCase{"OnlySelected", "MSG^a\nMSG^b\nPRESETLIST^c\n", {"MSG^a", "MSG^b", "PRESETLIST^c"}, ""},
        // Prefix by prefix in the list's order, each prefix's lines in the order they came.
        FilterCase{"Mixed",
                   "READPRESET^1\nMSG^a\nSETD^i.0.mix^1\nMSG^b\nUSBMOUNTS^x\nVU2^zz\nSETD^var^1\npart",
                   {"USBMOUNTS^x", "SETD^var^1", "MSG^a", "MSG^b", "READPRESET^1"},
                   "part"},
        FilterCase{"SelectedUnfinishedLineWaits", "MSG^a\nMSG^b", {"MSG^a"}, "MSG^b"},
        FilterCase{"UnfinishedLineAfterDroppedOnes", "VU2^a\nRTA^b\nSETD^i.1", {}, "SETD^i.1"},
        // The dump is searched for the prefixes anywhere in a line, as it always was.
        FilterCase{"PrefixInsideALine", "SETS^i.0.name^MSG^x\n", {"MSG^x"}, ""},
        FilterCase{"TwoPrefixesInALine", "MSG^a SETD^var b\n", {"SETD^var b", "MSG^a "}, ""},
        FilterCase{"LaterPrefixInsideATakenStretch", "SETD^var MSG^x\n", {"SETD^var MSG^x"}, ""},
        FilterCase{"SamePrefixTwiceInALine", "MSG^a MSG^b\nMSG^c\n", {"MSG^a MSG^b", "MSG^c"}, ""}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// The filter reads every byte once: eight times the meter lines cost about eight times the
// processor time (a filter that moves the rest of the buffer for every line it drops costs
// some sixty times as much).
TEST(SyncSendFilterCost, GrowsWithTheBytesNotTheirSquare)
{
    const double small = filterSeconds(meterLines(128 << 10));
    const double large = filterSeconds(meterLines(1 << 20));
    EXPECT_LT(large, 24 * small + 0.002) << large << " s for 1 MiB against " << small << " s for 128 KiB";
}
