// What the log says of a returning loudspeaker that does not answer the request for everything it
// holds: one line when the first request is given up, a reminder with the count while the
// silence lasts, and one line with the count and the time when it answers, or when it is no
// longer waited for.

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakerReturn.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Nestra::SpeakerReturn;
using std::chrono::minutes;
using std::chrono::seconds;

// A link whose requests for everything are never answered; each one asked again moves the log's
// clock on by a step, as the time between two bounds.
class UnansweredLink : public Nestra::ISpeakerLink
{
public:
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device*) const override { return nullptr; }
    bool setValue(const Sarn::Device*, const std::string&, const std::string&) override { return true; }
    bool getValue(const Sarn::Device*, const std::string&) override { return true; }
    bool subscribe(const Sarn::Device*, const std::string&, bool) override { return true; }
    bool requestAll(const Sarn::Device*) override
    {
        ++requests;
        return true;
    }
    bool requestAllAgain(const Sarn::Device*) override
    {
        now += step;
        ++requests;
        return true;
    }
    bool locate(const Sarn::Device*, bool) override { return true; }
    void meters(const boost::uuids::uuid&, bool) override {}

    int requests = 0;
    std::chrono::steady_clock::duration step = seconds(5);
    std::chrono::steady_clock::time_point now;
};

class SpeakerReturnLog : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        m_speaker = std::make_unique<Nestra::SpeakerModel>(*m_speakers, *m_state);
        m_speaker->setName(QStringLiteral("Left main"));
        m_return = std::make_unique<SpeakerReturn>(
            *m_speaker, *m_device, m_link, std::chrono::milliseconds(1),
            [this](const std::string& line) { m_lines.push_back(line); }, [this] { return m_link.now; });
    }

    void TearDown() override
    {
        m_return.reset();
        m_speaker.reset();
        LoudspeakerDeviceFixture::TearDown();
    }

    // Asks and lets the bounds pass until the loudspeaker has been asked this often in all.
    void AskedTimes(int requests)
    {
        ASSERT_TRUE(m_return->ask());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_link.requests >= requests; }, 10000));
        ASSERT_EQ(m_link.requests, requests);
    }

    UnansweredLink m_link;
    std::unique_ptr<Nestra::SpeakerModel> m_speaker;
    std::unique_ptr<SpeakerReturn> m_return;
    std::vector<std::string> m_lines;
};

TEST_F(SpeakerReturnLog, SaysOnceThatItDoesNotAnswerAndOnceWithTheCountAndTheTimeThatItAnswers)
{
    QSignalSpy answering(m_return.get(), &SpeakerReturn::answeringChanged);
    QSignalSpy arrived(m_return.get(), &SpeakerReturn::arrived);
    // Three requests given up, five seconds apart; the fourth is answered.
    AskedTimes(4);
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0], "Left main does not answer the request for its settings within 1 ms: it is asked "
                          "again every 1 ms and not bound until it answers");
    EXPECT_EQ(answering.count(), 1);
    EXPECT_FALSE(m_return->answering());

    m_return->reportWritten();
    ASSERT_EQ(m_lines.size(), 2u);
    EXPECT_EQ(m_lines[1], "Left main: answers again after 3 unanswered requests in 10 s");
    EXPECT_TRUE(m_return->answering());
    EXPECT_EQ(answering.count(), 2);
    EXPECT_EQ(arrived.count(), 1);

    // Settled, it is not waited for any more: nothing more is said when it goes.
    m_return->settle(false);
    m_return.reset();
    EXPECT_EQ(m_lines.size(), 2u);
}

TEST_F(SpeakerReturnLog, RemindsOfALongSilenceAndEndsItWhenNoLongerWaitedFor)
{
    m_link.step = minutes(4);
    // Four requests given up, four minutes apart: ten minutes after the first line, a reminder.
    AskedTimes(5);
    ASSERT_EQ(m_lines.size(), 2u);
    EXPECT_EQ(m_lines[1],
              "Left main: still not answering, 4 times in 720 s; the last time: no answer within 1 ms");

    // The loudspeaker goes before it answers.
    m_return.reset();
    ASSERT_EQ(m_lines.size(), 3u);
    EXPECT_EQ(m_lines[2], "Left main: no longer waited for after 4 unanswered requests in 720 s");
}

} // namespace
