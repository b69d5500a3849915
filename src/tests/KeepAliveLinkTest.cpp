// The link against mixers that answer its keep-alive requests oddly, on loopback: lines of
// another snapshot list, sent unasked, answer nothing; a mixer that talks and answers nothing has
// the waits for its reading given up after the bound, said once in the log, and once more when it
// answers again; and however many lines a fader drag writes, the link's own requests keep their
// spacing. The link's clock is the test's.
#include "LogCapture.h"
#include "MixerConnectFixture.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/MasterChModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <chrono>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

const QByteArray Request = "SNAPSHOTLIST^Default";
const QByteArray Unanswered = "answered no keep-alive request";
const QByteArray AnswersAgain = "Mixer keep-alive answers: it answers again";

class KeepAliveLinkTest : public MixerLinkTest
{
protected:
    // The link's requests come only behind lines of ours; its clock stands until the test moves it.
    void startAnswering(int requestSpacingMs = 0, int keepAliveMs = 3600 * 1000)
    {
        MixerLinkTimings timings = fastTimings();
        timings.keepAliveMs = keepAliveMs;
        timings.requestSpacingMs = requestSpacingMs;
        if (requestSpacingMs > 0) {
            // The clock moves on at the opening (below), faster than the mixer answers on a slow
            // machine: the waits for the answers are not given up meanwhile.
            timings.answerWaitMs = 3600 * 1000;
        }
        timings.linkClock = [this] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_clockMs.load()));
        };
        fake.answerKeepAlive = true;
        start(timings);
        startSession();
        engine = model->mixerConnect();
        session = engine->toldSession();
        delivered = std::make_unique<QSignalSpy>(engine, &MixerConnect::delivered);
        // Once the opening is read, no request is outstanding. Its requests may be written at
        // any time before (a slow machine's), each then holding the next one back for the
        // spacing: the clock moves on until the mark behind the opening is delivered.
        engine->awaitDelivery(1, session);
        ASSERT_TRUE(waitFor([&] {
            moveClock(requestSpacingMs);
            return isDelivered(1);
        }));
    }
    void moveClock(int ms) { m_clockMs += ms; }

    bool isDelivered(quint64 mark) const
    {
        for (const QList<QVariant>& each : *delivered) {
            if (each.at(0).toULongLong() == mark) {
                return true;
            }
        }
        return false;
    }
    // The mark, queued now behind what was handed on, is delivered.
    bool deliver(quint64 mark)
    {
        engine->awaitDelivery(mark, session);
        return waitFor([&] { return isDelivered(mark); });
    }
    // The mixer reports a line, and then one the models take: what the first did is in by then.
    bool report(const QByteArray& line)
    {
        const double level = ++m_markers / 16.0;
        fake.send(line + "\nSETD^i.7.mix^" + MixerLine::numberText(level) + '\n');
        return waitFor([&] { return strip(7).gain() == level; });
    }
    // The requests the fake has read since line.
    int requestsSince(const QByteArray& line) const
    {
        const QList<QByteArray> texts = fake.texts();
        const int from = texts.indexOf(line);
        return from < 0 ? 0 : texts.mid(from).count(Request);
    }

    MixerConnect* engine = nullptr;
    quint64 session = 0;
    std::unique_ptr<QSignalSpy> delivered;

private:
    std::atomic<qint64> m_clockMs{3600 * 1000};
    int m_markers = 0;
};

} // namespace

// A mixer that stops reading as the link writes a line and its request, and meanwhile sends three
// lines of another snapshot list unasked: the line counts as read only once the mixer has read it
// and answered the request behind it. The request due for the line waits for its spacing on the
// test's clock until the mark behind the line has passed the link's thread: that one request
// delivers it, and none is written per line of the other list.
TEST_F(KeepAliveLinkTest, LinesOfAnotherSnapshotListAnswerNothing)
{
    ASSERT_NO_FATAL_FAILURE(startAnswering(250));
    // The spacing from the opening's requests has passed: a line is asked for at once, and the
    // request due for the next one then waits for the clock.
    moveClock(250);
    const QByteArray before = "SETD^i.3.mix^0.5";
    engine->appendCommand(before, session);
    ASSERT_TRUE(waitFor([&] { return requestsSince(before) == 1; }));
    fake.holdReading();
    const QByteArray line = "SETD^i.4.mix^0.125";
    QSignalSpy marked(engine, &MixerConnect::echoesMarked);
    engine->appendCommand(line, session);
    engine->awaitDelivery(2, session);
    // Its echo mark comes back behind the delivery mark, once that has passed the link's thread.
    engine->markEchoes(9);
    ASSERT_TRUE(waitFor([&] { return strip(4).gain() == 0.125 && marked.count() == 1; }));
    ASSERT_TRUE(report("SNAPSHOTLIST^Bank2^4\nSNAPSHOTLIST^Bank2^4\nSNAPSHOTLIST^Bank2^4"));
    EXPECT_FALSE(isDelivered(2)) << "taken for read before the mixer read it";
    moveClock(250);
    fake.readOn();
    ASSERT_TRUE(waitFor([&] { return isDelivered(2); }));
    EXPECT_EQ(requestsSince(line), 1);
}

// A mixer that keeps talking (a spectrum line every 20 ms) and answers no request: until the
// oldest request has waited the bound, a line of ours and a mark behind it wait, and the desk's
// report of the control ours is on its way for is taken for one made before the mixer read it;
// at the bound the mark is delivered, the desk's changes are taken, and what is written from then
// on counts as read at once, all said once in the log. When the mixer answers again (late, every
// request in its order, then the new ones), once more, and the link waits for its answers again.
TEST_F(KeepAliveLinkTest, AMixerThatTalksAndDoesNotAnswerHasItsWaitsGivenUpAtTheBound)
{
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(startAnswering(0, 150));
    fake.answerKeepAlive = false;
    fake.talkEvery(20, "RTA^AAAAAAAA");
    const QByteArray line = "SETD^i.0.mix^0.6";
    engine->appendCommand(line, session);
    engine->awaitDelivery(2, session);
    ASSERT_TRUE(waitFor([&] { return strip(0).gain() == 0.6 && requestsSince(line) >= 2; }));
    const int talked = fake.talked();
    ASSERT_TRUE(waitFor([&] { return fake.talked() >= talked + 3; }));
    ASSERT_TRUE(report("SETD^i.0.mix^0.9"));
    EXPECT_EQ(strip(0).gain(), 0.6);
    EXPECT_FALSE(isDelivered(2));
    EXPECT_EQ(log.count(Unanswered), 0);

    moveClock(MixerLinkTimings().answerWaitMs);
    ASSERT_TRUE(waitFor([&] { return isDelivered(2); }));
    ASSERT_TRUE(report("SETD^i.0.mix^0.9"));
    EXPECT_EQ(strip(0).gain(), 0.9);
    ASSERT_TRUE(report("SETD^m.mix^0.2"));
    EXPECT_EQ(model->masterChModel()->gain(), 0.2);
    // What is written now counts as read once written.
    engine->appendCommand("SETD^i.1.mix^0.25", session);
    ASSERT_TRUE(deliver(3));
    ASSERT_TRUE(report("SETD^i.1.mix^0.75"));
    EXPECT_EQ(strip(1).gain(), 0.75);
    moveClock(MixerLinkTimings().answerWaitMs);
    ASSERT_TRUE(report("SETD^i.2.mix^0.5"));
    EXPECT_EQ(log.count(Unanswered), 1) << log.matching(Unanswered).join('\n').toStdString();
    EXPECT_EQ(log.count(AnswersAgain), 0);

    // It answers again: every request it was written, in order, and each one from now on.
    fake.talkEvery(0, {});
    const int asked = fake.texts().count(Request);
    for (int i = 0; i < asked; ++i) {
        fake.send(Request + "^1\n");
    }
    fake.answerKeepAlive = true;
    ASSERT_TRUE(waitFor([&] { return log.count(AnswersAgain) == 1; }));
    fake.holdReading();
    const QByteArray next = "SETD^i.3.mix^0.375";
    engine->appendCommand(next, session);
    engine->awaitDelivery(4, session);
    ASSERT_TRUE(waitFor([&] { return strip(3).gain() == 0.375; }));
    ASSERT_TRUE(report("SETD^i.3.mix^0.875"));
    EXPECT_EQ(strip(3).gain(), 0.375) << "the desk's report crossing our line is taken again";
    EXPECT_FALSE(isDelivered(4));
    fake.readOn();
    ASSERT_TRUE(waitFor([&] { return isDelivered(4); }));
    EXPECT_EQ(log.count(Unanswered), 1);
    EXPECT_EQ(log.count(AnswersAgain), 1);
}

// A fader dragged through 100 steps, the models' thread running between them, writes 100 lines:
// the link asks once behind the first, and the request due for the rest waits for the spacing,
// however often the mixer answers meanwhile; once it has passed, one more request shows the mixer
// read them all.
TEST_F(KeepAliveLinkTest, AFaderDragIsFollowedByRequestsAtTheirSpacingOnly)
{
    ASSERT_NO_FATAL_FAILURE(startAnswering(250));
    // The spacing from the opening's requests has passed.
    moveClock(250);
    const QByteArray first = "SETD^i.0.mix^0.01";
    for (int step = 1; step <= 100; ++step) {
        const double level = step / 100.0;
        const QByteArray line = "SETD^i.0.mix^" + MixerLine::numberText(level);
        engine->appendCommand(line, session);
        ASSERT_TRUE(waitFor([&] { return strip(0).gain() == level && fake.received(line); })) << step;
    }
    engine->awaitDelivery(2, session);
    ASSERT_TRUE(waitFor([&] { return requestsSince(first) >= 1; }));
    OmbrelTest::runEventsFor(50);
    EXPECT_EQ(requestsSince(first), 1);
    EXPECT_FALSE(isDelivered(2));
    moveClock(250);
    ASSERT_TRUE(waitFor([&] { return isDelivered(2); }));
    EXPECT_EQ(requestsSince(first), 2);
}
