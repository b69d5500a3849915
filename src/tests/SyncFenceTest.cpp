// Which values of a loudspeaker's report of all its values are older than one sent after it was
// asked for: answers come in the order asked, a value sent while requests are unanswered is left
// out of their answers, and only of theirs, and a request given up leaves the later answers to
// their own requests.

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

TEST(SyncFence, ARequestGivenUpDoesNotShiftTheLaterAnswers)
{
    SyncFence fence;
    fence.Asked(First);
    fence.Lost(First);
    fence.Asked(First);
    fence.Sent(First, Band);
    // The answer to the request asked again, or a late one to the request given up: either is
    // older than the band.
    EXPECT_EQ(fence.Answered(First), (Paths{Band}));
    // The next request is answered by the next answer: older than the delay sent since, newer than
    // the band sent before it.
    fence.Asked(First);
    fence.Sent(First, Delay);
    EXPECT_EQ(fence.Answered(First), (Paths{Delay}));
    fence.Asked(First);
    EXPECT_EQ(fence.Answered(First), Paths{});

    // Given up with a later request on its way: the next answer is older than everything sent
    // since the request given up, the answers after it go to the requests after it.
    fence.Asked(First);
    fence.Sent(First, Band);
    fence.Asked(First);
    fence.Lost(First);
    fence.Asked(First);
    fence.Sent(First, Delay);
    EXPECT_EQ(fence.Answered(First), (Paths{Band, Delay}));
    EXPECT_EQ(fence.Answered(First), (Paths{Delay}));
    EXPECT_EQ(fence.Answered(First), Paths{});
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
