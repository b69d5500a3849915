#include "LogCapture.h"
#include "MixerConnectFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

using namespace Nestra;
using OmbrelTest::runEventsFor;
using OmbrelTest::waitFor;

// The time the link's log reports read, moved on by the test. Shared with the engine, which
// may read it until it is gone.
class TestLogClock
{
public:
    // Each reading moves the clock on by stepMs first (0: only advance() moves it).
    explicit TestLogClock(std::int64_t stepMs = 0)
        : m_state(std::make_shared<State>())
    {
        m_state->stepMs = stepMs;
    }
    Ombrel::RepeatedConditionReport::Clock clock() const
    {
        return [state = m_state] {
            const std::int64_t step = state->stepMs;
            return std::chrono::steady_clock::time_point(
                std::chrono::milliseconds(state->ms.fetch_add(step) + step));
        };
    }
    void advance(std::chrono::milliseconds by) { m_state->ms.fetch_add(by.count()); }
    std::chrono::milliseconds now() const { return std::chrono::milliseconds(m_state->ms.load()); }

private:
    struct State
    {
        std::atomic<std::int64_t> ms{0};
        std::int64_t stepMs = 0;
    };
    std::shared_ptr<State> m_state;
};

// A port on loopback where nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Failures that a mixer repeats at every attempt: the log says so when they begin, once per
// reminder interval of the log's clock while they go on, and once more with their count when
// they end, instead of one or two lines (the link's and the engine's) at every attempt, and
// instead of a "connected again" at every connection the mixer then drops.
TEST(MixerLinkLogTest, RepeatedFailuresAreLoggedWhenTheyBeginNowAndThenAndWhenTheyEnd)
{
    enum class Trouble
    {
        Gone,        // nothing listens: every attempt is refused
        DropsAtOnce, // accepts, then closes at once
        SaysNothing, // accepts, and never says anything until the watchdog drops it
        FallsSilent, // names its model, then says nothing until the watchdog drops it
        OtherModel   // a mixer of another model than the chosen one
    };
    const struct
    {
        const char* name;
        Trouble trouble;
        const char* failure; // held by the first line and by the reminder
        const char* ended;
    } cases[] = {
        {"a mixer that is gone", Trouble::Gone, "Mixer link to 127.0.0.1: Connection refused",
         "Mixer link: connected again after "},
        {"a mixer that drops every connection", Trouble::DropsAtOnce,
         "Mixer link to 127.0.0.1: ", "Mixer link: connected again after "},
        {"a mixer that takes the connection and says nothing", Trouble::SaysNothing,
         "Mixer link to 127.0.0.1: nothing received for 400 ms", "Mixer link: connected again after "},
        {"a mixer that falls silent", Trouble::FallsSilent,
         "Mixer link to 127.0.0.1: nothing received for 400 ms", "Mixer link: connected again after "},
        {"a mixer of another model", Trouble::OtherModel,
         "The mixer at 127.0.0.1 is not the chosen model \"rivob\"; dropping it",
         "Mixer model check: the chosen model answered after "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const quint16 port = closedPort();
        ASSERT_NE(port, 0);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(port));
        std::unique_ptr<FakeMixer> mixer;
        const auto listen = [&] {
            mixer = std::make_unique<FakeMixer>("SETS^model^rivob\n", QHostAddress(QHostAddress::LocalHost),
                                                port);
            ASSERT_TRUE(mixer->listening());
        };
        switch (c.trouble) {
        case Trouble::Gone:
            break;
        case Trouble::DropsAtOnce:
            listen();
            mixer->dropAtOnce = true;
            break;
        case Trouble::SaysNothing:
            listen();
            mixer->saysNothing = true;
            break;
        case Trouble::FallsSilent:
            listen();
            break;
        case Trouble::OtherModel:
            listen();
            mixer->setModelLine("SETS^model^rivoa\n");
            break;
        }

        TestLogClock clock;
        MixerLinkTimings timings = fastTimings();
        timings.watchdogMs = 400;
        timings.keepAliveMs = 100;
        timings.sessionStartPauseMs = 50;
        timings.logClock = clock.clock();
        LogCapture log;
        auto model = std::make_unique<MixerModel>(timings);
        QSignalSpy attempts(model.get(), &MixerModel::connectingToMixer);
        const auto failed = [&] {
            int count = 0;
            for (const QList<QVariant>& arguments : attempts) {
                count += arguments.at(0).toBool() ? 0 : 1;
            }
            return count;
        };
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return failed() >= 6; }, 20000));
        // One line, from one of the link's two threads.
        EXPECT_EQ(log.count(QString::fromUtf8(c.failure)), 1);
        EXPECT_EQ(log.count(QStringLiteral("Mixer link")), c.trouble == Trouble::OtherModel ? 0 : 1);
        EXPECT_EQ(log.count(QStringLiteral("still failing")), 0);
        EXPECT_EQ(log.count(QStringLiteral(" after ")), 0);

        // An hour later by the log's clock, the next failure is reminded of.
        clock.advance(std::chrono::minutes(61));
        const int before = failed();
        ASSERT_TRUE(waitFor([&] { return failed() >= before + 2; }, 20000));
        EXPECT_EQ(log.count(QStringLiteral("still failing")), 1);
        EXPECT_EQ(log.count(QString::fromUtf8(c.failure)), 2);

        // The chosen mixer answers and keeps answering: the end is one line, with the count.
        if (c.trouble == Trouble::Gone) {
            listen();
        }
        mixer->dropAtOnce = false;
        mixer->saysNothing = false;
        mixer->setModelLine("SETS^model^rivob\n");
        mixer->answerKeepAlive = true;
        ASSERT_TRUE(waitFor([&] { return log.count(QString::fromUtf8(c.ended)) > 0; }, 20000));
        runEventsFor(300);
        EXPECT_EQ(log.count(QString::fromUtf8(c.ended)), 1);
        EXPECT_EQ(log.count(QStringLiteral(" failures in 3660 s")), 1);
        EXPECT_FALSE(log.contains(QStringLiteral(" after 1 failure ")));
        EXPECT_EQ(log.count(QString::fromUtf8(c.failure)), 2);
        model.reset();
        mixer.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

// A whole day of a mixer that is gone, and of one that takes every connection and drops it at
// once, fills a few dozen log lines, whatever the number of attempts.
TEST(MixerLinkLogTest, ADayOfAFailingMixerTakesAFewDozenLogLines)
{
    const struct
    {
        const char* name;
        bool listening;
    } cases[] = {{"a mixer that is gone", false}, {"a mixer that drops every connection", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FakeMixer> mixer;
        quint16 port = closedPort();
        if (c.listening) {
            mixer = std::make_unique<FakeMixer>();
            mixer->dropAtOnce = true;
            port = mixer->port();
        }
        ASSERT_NE(port, 0);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(port));

        // Each failure is taken to come 30 s after the one before.
        TestLogClock clock(30000);
        MixerLinkTimings timings = fastTimings();
        timings.reconnectPauseMs = 0;
        timings.simulationSettleMs = 0;
        timings.logClock = clock.clock();
        LogCapture log;
        auto model = std::make_unique<MixerModel>(timings);
        QSignalSpy attempts(model.get(), &MixerModel::connectingToMixer);
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        const int attemptsADay = 24 * 60 * 2;
        ASSERT_TRUE(waitFor([&] { return attempts.count() >= attemptsADay; }, 120000));
        model.reset();
        const int lines = log.count(QString());
        // The first failure, a reminder an hour, and what the start and the end of the run add.
        EXPECT_LE(lines, 30);
        EXPECT_GE(log.count(QStringLiteral("still failing")), 23) << lines << " lines";
        mixer.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

// A run of the link's failures ends with the connection that holds (the mixer back's opening is
// over and it talks on, answering its keep-alives or not), whichever way the session's settings
// then go: back in time with the system to be sent to it (its question open, or Send answered while
// it was away), back in time with its settings taken, or back after the offline time. The end is
// one line, with the failures up to the return, and a quit soon after says nothing still went on.
TEST(MixerLinkLogTest, TheLinksFailuresEndWithTheConnectionThatHolds)
{
    const struct
    {
        const char* name;
        bool systemToSend;
        bool late;
        bool answers; // the keep-alive; else the mixer says an "RTA^" line every 20 ms
    } cases[] = {
        {"back in time, the system to be sent", true, false, true},
        {"back in time, its settings taken", false, false, true},
        {"back after the offline time", false, true, true},
        {"back in time, answering no keep-alive", false, false, false},
        {"back in time, the system to be sent, answering no keep-alive", true, false, false},
        {"back after the offline time, answering no keep-alive", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer fake;
        ASSERT_TRUE(fake.listening());
        fake.answerKeepAlive = c.answers;
        if (!c.answers) {
            fake.talkEvery(20, "RTA^AAAAAAAA");
        }
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        TestLogClock clock;
        MixerLinkTimings timings = fastTimings();
        timings.keepAliveMs = 100;
        timings.offlineTimeoutMs = c.late ? 1 : 60000;
        timings.logClock = clock.clock();
        LogCapture log;
        auto model = std::make_unique<MixerModel>(timings);
        QSignalSpy attempts(model.get(), &MixerModel::connectingToMixer);
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return fake.received("PRESETLIST^fxroom"); }));
        // A system chosen for the session is sent it: the openings read the dump as one that sends.
        if (c.systemToSend) {
            model->tellSession(SessionEvent::SystemChosen);
        }

        fake.goAway();
        const int before = attempts.count();
        ASSERT_TRUE(waitFor([&] { return attempts.count() >= before + 4; }, 20000));
        EXPECT_EQ(log.count(QStringLiteral("Mixer link to 127.0.0.1: ")), 1);
        clock.advance(std::chrono::seconds(40));
        fake.comeBack();
        ASSERT_TRUE(fake.back());
        // The keep-alives the mixer back had answered when the end was logged: the first is enough
        // (a session lasting 30 s, as an earlier rule wanted, takes 300 of them).
        int keepAlives = -1;
        ASSERT_TRUE(waitFor(
            [&] {
                if (!log.contains(QStringLiteral("Mixer link: connected again after "))) {
                    return false;
                }
                keepAlives = fake.texts(2).count("SNAPSHOTLIST^Default");
                return true;
            },
            20000));
        EXPECT_GE(keepAlives, 1);
        EXPECT_LT(keepAlives, 100);
        EXPECT_EQ(log.count(QStringLiteral(" failures in 40 s")), 1);
        EXPECT_EQ(fake.connectionCount(), 2);
        model.reset();
        EXPECT_EQ(log.count(QStringLiteral("Mixer link: connected again after ")), 1);
        EXPECT_FALSE(log.contains(QStringLiteral("still going on at shutdown")));
        Ombrel::NetworkTargets::clearOverrides();
    }
}
