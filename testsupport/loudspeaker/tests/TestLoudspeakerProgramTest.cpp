// The test loudspeaker program told through its standard input to lose or hold its answers to
// the request for every value ("Sync"), as a peer on its protocol port sees it: a lost request is
// never answered, a held answer goes out once released, and the rest is answered meanwhile.

#include "TestLoudspeakerProgram.h"
#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Ostrel3Test::LoopbackPeer;

namespace {

const std::string Address = "127.0.47.2";
const std::string GetGain = "Get^Node/Output Gain/Channel_1_Gain\n";

// The lines received, each cut to the word that names its answer ("@Sync", "@Get").
std::vector<std::string> Answers(const std::string& received)
{
    std::vector<std::string> words;
    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);) {
        words.push_back(line.substr(0, line.find('^')));
    }
    return words;
}

class TestLoudspeakerProgramPipe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::uint16_t port = LoopbackPeer::UnusedPort();
        ASSERT_FALSE(
            m_program.start(QString::fromStdString(Address), port, 0, QStringLiteral("TarnS1")).isEmpty());
        m_peer = std::make_unique<LoopbackPeer>(LoopbackPeer::Connect(Address, port));
    }

    std::string Ask(const char* command) { return m_program.ask(QString::fromLatin1(command)).toStdString(); }

    OmbrelTest::TestLoudspeakerProgram m_program;
    std::unique_ptr<LoopbackPeer> m_peer;
};

// Each "Sync" sent ahead of a "Get" on one connection: the answers that come before the Get's are
// those of the requests not lost.
TEST_F(TestLoudspeakerProgramPipe, LosesTheNextRequestsOrAllUntilToldToAnswer)
{
    EXPECT_EQ(Ask("lose 2"), "losing the next 2 report(s)");
    ASSERT_TRUE(m_peer->Send("Sync\nSync\nSync\n" + GetGain));
    EXPECT_EQ(Answers(m_peer->ReadLines(2)), (std::vector<std::string>{"@Sync", "@Get"}));
    EXPECT_EQ(Ask("reports"), "2 report(s) lost, 0 held");

    EXPECT_EQ(Ask("lose all"), "losing every report");
    ASSERT_TRUE(m_peer->Send("Sync\nSync\n" + GetGain));
    EXPECT_EQ(Answers(m_peer->ReadLines(1)), (std::vector<std::string>{"@Get"}));
    EXPECT_EQ(Ask("reports"), "4 report(s) lost, 0 held");

    EXPECT_EQ(Ask("lose 0"), "answering every report");
    ASSERT_TRUE(m_peer->Send("Sync\n" + GetGain));
    EXPECT_EQ(Answers(m_peer->ReadLines(2)), (std::vector<std::string>{"@Sync", "@Get"}));

    for (const char* wrong : {"lose", "lose some", "lose -1", "lose 2x"}) {
        EXPECT_EQ(Ask(wrong), "lose takes a count or all") << wrong;
    }
    EXPECT_EQ(Ask("reports"), "4 report(s) lost, 0 held");
}

TEST_F(TestLoudspeakerProgramPipe, HoldsTheAnswersUntilReleasedAndAnswersTheRestMeanwhile)
{
    EXPECT_EQ(Ask("hold reports"), "holding reports");
    ASSERT_TRUE(m_peer->Send("Sync\n" + GetGain));
    EXPECT_EQ(Answers(m_peer->ReadLines(1)), (std::vector<std::string>{"@Get"}));
    EXPECT_EQ(Ask("reports"), "0 report(s) lost, 1 held");

    EXPECT_EQ(Ask("release reports"), "reports released");
    const std::string released = m_peer->ReadLines(1);
    EXPECT_EQ(Answers(released), (std::vector<std::string>{"@Sync"}));
    EXPECT_EQ(released.rfind("@Sync^{\"Node\":{", 0), 0u) << released;
    EXPECT_EQ(Ask("reports"), "0 report(s) lost, 0 held");

    // The firmware upload's hold keeps its own word.
    EXPECT_EQ(Ask("hold 100"), "held");
    EXPECT_EQ(Ask("release"), "released");
    EXPECT_EQ(Ask("hold banana"), "hold takes BYTES or reports");
}

} // namespace
