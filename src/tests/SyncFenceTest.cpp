// Which values of a loudspeaker's report of all its values are older than one sent after it was
// asked for: the n-th answer on a connection is the one to the n-th request, and a value sent
// while requests are unanswered is left out of their answers, and only of theirs.

#include "Bridge/SyncFence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Ostrel3::SyncFence;

namespace {

const std::string Band = "\\\\Node\\Peq\\SV\\B_1_Gain";
const std::string Delay = "\\\\Node\\Delay\\SV\\Amount";

int g_first = 0;
int g_second = 0;
Ostrel3::ConnectionHandle const First = &g_first;
Ostrel3::ConnectionHandle const Second = &g_second;

using Paths = std::set<std::string>;

TEST(SyncFence, AValueSentWhileAReportIsOnItsWayIsLeftOutOfThatReportOnly)
{
    SyncFence fence;
    fence.Asked(First);
    fence.Sent(First, Band);
    fence.Asked(First);
    fence.Sent(First, Delay);
    fence.Asked(First);
    // Asked before both, before the delay only, after both.
    EXPECT_EQ(fence.Answered(First), (Paths{Band, Delay}));
    EXPECT_EQ(fence.Answered(First), (Paths{Delay}));
    EXPECT_EQ(fence.Answered(First), Paths{});
    // Sent again while nothing is on its way: the next report is newer.
    fence.Sent(First, Band);
    fence.Asked(First);
    EXPECT_EQ(fence.Answered(First), Paths{});
}

TEST(SyncFence, ConnectionsAreCountedEachOnItsOwn)
{
    SyncFence fence;
    fence.Asked(First);
    fence.Sent(First, Band);
    fence.Sent(Second, Band);
    fence.Asked(Second);
    EXPECT_EQ(fence.Answered(Second), Paths{});
    EXPECT_EQ(fence.Answered(First), (Paths{Band}));
}

TEST(SyncFence, AReportNobodyAskedForIsTakenAsTheNewest)
{
    SyncFence fence;
    EXPECT_EQ(fence.Answered(First), Paths{});
    fence.Asked(First);
    EXPECT_EQ(fence.Answered(First), Paths{});
    EXPECT_EQ(fence.Answered(First), Paths{}) << "one answer more than was asked for";
    // It did not count ahead: the next request's answer is still older than what follows it.
    fence.Asked(First);
    fence.Sent(First, Band);
    EXPECT_EQ(fence.Answered(First), (Paths{Band}));
}

TEST(SyncFence, AConnectionForgottenStartsAfresh)
{
    SyncFence fence;
    fence.Asked(First);
    fence.Sent(First, Band);
    fence.Forget(First);
    // Another connection with the same handle.
    fence.Asked(First);
    EXPECT_EQ(fence.Answered(First), Paths{});
}

} // namespace
