#include "MixerLink/MixerConnect.h"
#include "FakeMixer.h"
#include "IgnoringReplySink.h"
#include "Locations.h"
#include "LogCapture.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

MixerLinkTimings fastTimings()
{
    MixerLinkTimings timings;
    timings.keepAliveMs = 150;
    timings.watchdogMs = 60000;
    timings.reconnectPauseMs = 50;
    timings.sessionStartPauseMs = 250;
    timings.allCommandsWindowMs = 300;
    timings.presetReadTimeoutMs = 400;
    timings.simulationSettleMs = 50;
    timings.ioNexaPacingMsPerByte = 1;
    timings.maxPendingBytes = 4096;
    return timings;
}

// The names of the process's threads as the system shows them.
QStringList threadNames()
{
    QStringList names;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly)) {
            names.append(QString::fromLocal8Bit(comm.readAll()).trimmed());
        }
    }
    return names;
}

// Lets the fake and the models work for a while.
void runEventsFor(int ms)
{
    OmbrelTest::runEventsFor(ms);
}

const QList<QByteArray> ConnectCommands = {"SETD^settings.ioNexa^1", "PRESETLIST^ch",    "PRESETLIST^fxcho",
                                           "PRESETLIST^fxdel",       "PRESETLIST^fxrev", "PRESETLIST^fxroom"};

} // namespace

// A mixer model whose engine talks to a fake mixer on loopback.
class MixerLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override
    {
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    void start(const MixerLinkTimings& timings = fastTimings())
    {
        model = std::make_unique<MixerModel>(timings);
    }
    // Connects and waits until the six connect commands have reached the fake.
    void startSession(const QString& token = QStringLiteral("rivob"))
    {
        if (!model) {
            start();
        }
        model->connectToDevice(QStringLiteral("127.0.0.1"), token);
        ASSERT_TRUE(waitFor([&] { return fake.received("PRESETLIST^fxroom"); }));
    }
    MixerChModel& strip(int index) { return *model->getChModel(index); }

    FakeMixer fake;
    std::unique_ptr<MixerModel> model;
};

TEST_F(MixerLinkTest, OpensTheSessionKeepsItAliveAndAsksForTheMixersState)
{
    start();
    QSignalSpy models(model.get(), &MixerModel::rivoModelStringChanged);
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));

    ASSERT_TRUE(waitFor([&] { return fake.commands().size() >= 6; }));
    EXPECT_TRUE(fake.opening().startsWith("GET /raw HTTP1.1\n\n"));
    EXPECT_EQ(fake.commands().mid(0, 6), ConnectCommands);

    // The connect commands come after the pause that follows a model line.
    const qint64 firstCommandAt = [&] {
        for (const FakeMixer::Line& line : fake.lines()) {
            if (line.text == ConnectCommands.first()) {
                return line.atMs;
            }
        }
        return qint64(-1);
    }();
    EXPECT_GE(firstCommandAt - fake.modelLineSentAtMs(), fastTimings().sessionStartPauseMs - 20);

    // From the header on, each keep-alive is "ALIVE" followed by "SNAPSHOTLIST^Default".
    ASSERT_TRUE(waitFor([&] { return fake.texts().count("SNAPSHOTLIST^Default") >= 3; }));
    QList<QByteArray> keepAlive;
    for (const QByteArray& text : fake.texts()) {
        if (text == "ALIVE" || text == "SNAPSHOTLIST^Default") {
            keepAlive.append(text);
        }
    }
    for (int i = 0; i + 1 < keepAlive.size(); i += 2) {
        EXPECT_EQ(keepAlive.at(i), "ALIVE");
        EXPECT_EQ(keepAlive.at(i + 1), "SNAPSHOTLIST^Default");
    }

    EXPECT_FALSE(model->isDisconnected());
    EXPECT_FALSE(model->inOfflineMode());
    EXPECT_EQ(model->rivoModel(), MixerModel::RIVOB);
    ASSERT_GE(models.count(), 1);
    EXPECT_EQ(models.last().at(0).toString(), QStringLiteral("rivob"));
}

// Debuggers, top and crash reports tell the link's two threads apart by their names.
TEST_F(MixerLinkTest, TheLinksThreadsCarryTheirNames)
{
    startSession();
    const QStringList names = threadNames();
    EXPECT_TRUE(names.contains(QStringLiteral("mixer engine"))) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("mixer socket"))) << names.join(", ").toStdString();
}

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
        timings.sessionHeldMs = OmbrelTest::patientMs(3000);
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

TEST_F(MixerLinkTest, AMixerOfAnotherModelIsDroppedAndRetried)
{
    fake.setModelLine("SETS^model^rivoa\n");
    start();
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 3; }));
    EXPECT_FALSE(fake.received("SETD^settings.ioNexa^1"));
    // Between attempts the screens run on the simulation of the chosen model (each new
    // connection leaves it until the peer has named its model).
    EXPECT_TRUE(waitFor([&] { return model->inOfflineMode(); }));
    EXPECT_EQ(model->rivoModel(), MixerModel::RIVOB);
}

// Commands queued once the mixer's header has been read, before it has named its model, are
// meant for the chosen model: they wait for the model line, go out in their order when it is
// the chosen model's, and never reach a mixer of another model (nor do the commands that the
// simulation of the chosen model makes the models send between attempts).
TEST(MixerLinkHeldCommandsTest, CommandsWaitForTheModelLine)
{
    const struct
    {
        const char* name;
        QByteArray modelLine;
        bool chosen;
    } cases[] = {{"the chosen model", "SETS^model^rivob\n", true},
                 {"another model", "SETS^model^rivoa\n", false}};
    const QList<QByteArray> held = {"SETD^i.0.mix^0.5", "SETS^i.0.name^Kick", "SETD^f.2.par1^0.8506"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer mixer(c.modelLine);
        mixer.sendModelLine = false;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(mixer.port()));
        auto model = std::make_unique<MixerModel>(fastTimings());
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        const MixerConnect& engine = *model->mixerConnect();
        ASSERT_TRUE(waitFor([&] { return engine.linkState() == MixerConnect::LinkState::AwaitingModel; }));
        for (const QByteArray& command : held) {
            model->appendCommand(command);
        }
        runEventsFor(200);
        EXPECT_TRUE(mixer.commands().isEmpty());

        mixer.send(c.modelLine);
        if (c.chosen) {
            ASSERT_TRUE(waitFor([&] { return mixer.received("PRESETLIST^fxroom"); }));
            EXPECT_EQ(mixer.commands(1).mid(0, held.size()), held);
        } else {
            // Dropped, and tried again: the next connection too waits for a model line.
            ASSERT_TRUE(waitFor([&] { return mixer.connectionCount() >= 2; }));
            ASSERT_TRUE(
                waitFor([&] { return engine.linkState() == MixerConnect::LinkState::AwaitingModel; }));
            runEventsFor(300);
            EXPECT_EQ(mixer.commands(), QList<QByteArray>());
        }
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

TEST_F(MixerLinkTest, APeerThatFallsSilentIsDroppedAfterTheWatchdogTime)
{
    MixerLinkTimings timings = fastTimings();
    timings.watchdogMs = 400;
    timings.keepAliveMs = 60000;
    start(timings);

    // The watchdog starts with the first received bytes: a peer that has said nothing
    // yet is not dropped.
    fake.answerOpening = false;
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    ASSERT_TRUE(waitFor([&] { return fake.opening().size() > 0; }));
    QThread::msleep(3 * timings.watchdogMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.connectionCount(), 1);
    EXPECT_TRUE(fake.clientConnected());

    // Once it has answered and falls silent, it is dropped after the watchdog time.
    fake.answerOpening = true;
    fake.send(fake.header + "SETS^model^rivob\n");
    const qint64 answeredAt = fake.nowMs();
    ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }));
    EXPECT_GE(fake.nowMs() - answeredAt, timings.watchdogMs - 50);
}

// The master strip asks its model for the link at every command, as the other strips do: it
// keeps no pointer to the engine, which the model deletes before its strips.
TEST_F(MixerLinkTest, TheMasterStripSendsThroughTheLinkItsModelHasAtThatMoment)
{
    startSession();
    MasterChModel* master = model->masterChModel();
    master->setGain(0.25);
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^m.mix^0.25"); }));

    // While the model goes, after its engine: nothing is sent, nothing touches the engine.
    QObject::connect(model.get(), &QObject::destroyed, [master] {
        master->setGain(0.75);
        master->setMute(true);
    });
    model.reset();
    runEventsFor(100);
    EXPECT_FALSE(fake.received("SETD^m.mix^0.75"));
}

TEST_F(MixerLinkTest, RepliesReachTheStripsOnTheirThreadInArrivalOrder)
{
    startSession();
    QSignalSpy warnings(model.get(), &MixerModel::showFirmwareVersionWarningPopup);
    QList<double> gains;
    QList<QThread*> threads;
    QObject::connect(&strip(3), &ChModel::gainChanged, &strip(3), [&](double gain, bool fromDevice) {
        gains.append(gain);
        threads.append(QThread::currentThread());
        EXPECT_TRUE(fromDevice);
    });

    QByteArray burst;
    for (int i = 1; i <= 9; ++i) {
        burst += "SETD^i.3.mix^0." + QByteArray::number(i) + '\n';
    }
    fake.send(burst + "SETD^i.0.mute^1\nSETD^hw.2.gain^0.4\nSETD^i.5.gain^0.4\n"
                      "SETS^firmware^1.0.6905-rivoc\nSETS^firmware^1.0.6904-rivoc\nSETD^i.1.mute^1\n");
    ASSERT_TRUE(waitFor([&] { return strip(1).mute(); }));

    EXPECT_EQ(gains, (QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}));
    for (QThread* thread : threads) {
        EXPECT_EQ(thread, model->thread());
    }
    EXPECT_TRUE(strip(0).mute());
    EXPECT_DOUBLE_EQ(strip(2).inputGain(), 0.4);
    EXPECT_DOUBLE_EQ(strip(5).inputGain(), 0.4);
    ASSERT_TRUE(waitFor([&] { return warnings.count() >= 1; }));
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("1.0.6904"));

    // "1.0" does not read as the integer 1: the channel is unmuted.
    fake.send("SETD^i.0.mute^1.0\n");
    EXPECT_TRUE(waitFor([&] { return !strip(0).mute(); }));
}

TEST_F(MixerLinkTest, OwnNumericCommandsComeBackAsIfTheMixerHadSentThem)
{
    startSession();
    MixerConnect& engine = *model->mixerConnect();
    QSignalSpy vca(&engine, &MixerConnect::vcaCommandRecieved);
    QSignalSpy stereo(&engine, &MixerConnect::stereoIndexCommandRecieved);

    model->appendCommand("SETD^i.3.vca^1");
    model->appendCommand("SETD^l.1.stereoIndex^1");
    model->appendCommand("SETS^i.2.name^Kick");
    model->appendCommand("SETD^i.3.mix^0.25");
    ASSERT_TRUE(waitFor([&] { return strip(3).gain() == 0.25; }));
    EXPECT_TRUE(fake.received("SETD^i.3.mix^0.25"));
    EXPECT_TRUE(fake.received("SETS^i.2.name^Kick"));
    QCoreApplication::processEvents();
    EXPECT_EQ(vca.count(), 0);
    EXPECT_EQ(stereo.count(), 0);
    EXPECT_TRUE(strip(2).userName().isEmpty());
}

TEST_F(MixerLinkTest, CommandsBeforeTheHeaderAreLostAndLineBreaksAreRefused)
{
    fake.answerOpening = false;
    start();
    LogCapture log;
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    ASSERT_TRUE(waitFor([&] { return fake.opening().size() > 0; }));
    model->appendCommand("SETD^i.0.mix^0.5");
    QThread::msleep(100);
    QCoreApplication::processEvents();
    fake.send(fake.header + "SETS^model^rivob\n");
    ASSERT_TRUE(waitFor([&] { return fake.received("PRESETLIST^fxroom"); }));

    QSignalSpy refused(model->mixerConnect(), &MixerConnect::commandRefused);
    model->appendCommand("SETS^i.0.name^A\nSETD^i.0.mute^1");
    model->sendIoNexaMessage(QStringLiteral("x\ny"));
    model->appendCommand("SETD^i.1.mix^0.5");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.1.mix^0.5"); }));
    EXPECT_FALSE(fake.received("SETD^i.0.mix^0.5"));
    EXPECT_FALSE(fake.received("SETD^i.0.mute^1"));
    EXPECT_FALSE(fake.received("y"));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("holds a line break")));
}

// The blank line that ends the mixer's header may arrive split over two reads.
TEST_F(MixerLinkTest, AHeaderWhoseEndArrivesInTwoPartsStillOpensTheSession)
{
    fake.answerOpening = false;
    start();
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    ASSERT_TRUE(waitFor([&] { return fake.opening().size() > 0; }));
    fake.send("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r");
    QThread::msleep(100);
    QCoreApplication::processEvents();
    fake.send("\nSETS^model^rivob\n");
    EXPECT_TRUE(waitFor([&] { return fake.received("PRESETLIST^fxroom"); }));
}

TEST_F(MixerLinkTest, OnlyOnePresetReadIsInFlight)
{
    startSession();
    model->appendCommand("READPRESET^fxrev^f:Hall");
    model->appendCommand("READPRESET^fxrev^f:Studio");
    model->appendCommand("SETD^i.0.mix^0.1");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.0.mix^0.1"); }));
    EXPECT_TRUE(fake.received("READPRESET^fxrev^f:Hall"));
    EXPECT_FALSE(fake.received("READPRESET^fxrev^f:Studio")); // overtaken, still waiting

    fake.send("READPRESET^fxrev^f:Hall^{}\n");
    ASSERT_TRUE(waitFor([&] { return fake.received("READPRESET^fxrev^f:Studio"); }));

    // An unanswered read blocks the next one only for the preset time-out.
    LogCapture log;
    model->appendCommand("READPRESET^ch^f:Piano");
    const qint64 askedAt = fake.nowMs();
    ASSERT_TRUE(waitFor([&] { return fake.received("READPRESET^ch^f:Piano"); }));
    EXPECT_GE(fake.nowMs() - askedAt, fastTimings().presetReadTimeoutMs - 100);
    EXPECT_TRUE(log.contains(QStringLiteral("Preset load timedout.")));
}

TEST_F(MixerLinkTest, APeerThatOverflowsTheReceiveBufferIsDropped)
{
    const struct
    {
        const char* name;
        QByteArray modelLine;
        const char* log;
    } cases[] = {
        {"before the model line", "", "without announcing its model"},
        {"within one line", "SETS^model^rivob\n", "without a line end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer peer(c.modelLine);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(peer.port()));
        MixerModel mixer(fastTimings());
        LogCapture log;
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return peer.modelLineSentAtMs() >= 0; }));
        if (!c.modelLine.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return !mixer.isDisconnected(); }));
        }
        // Lines without the model line, or one endless line.
        const QByteArray chunk = c.modelLine.isEmpty() ? QByteArray(100, 'x') + '\n' : QByteArray(100, 'x');
        for (int i = 0; i < 60; ++i) {
            peer.send(chunk);
        }
        ASSERT_TRUE(waitFor([&] { return peer.connectionCount() >= 2; }));
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.log)));
    }
}

TEST_F(MixerLinkTest, AMixerBackAfterTheOfflineTimeHasItsDumpFiltered)
{
    const struct
    {
        const char* name;
        int offlineTimeoutMs;
        bool keepMixerState;
    } cases[] = {
        {"back in time", 60000, true},
        {"back too late", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer peer;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(peer.port()));
        MixerLinkTimings timings = fastTimings();
        timings.offlineTimeoutMs = c.offlineTimeoutMs;
        timings.allCommandsWindowMs = 3000;
        MixerModel mixer(timings);
        QSignalSpy receive(&mixer, &MixerModel::receiveFromMixer);
        QSignalSpy lists(&mixer, &MixerModel::factoryPresetNameList);
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return peer.received("PRESETLIST^fxroom"); }));

        // The mixer goes away and answers its next connection only later.
        peer.answerDelayMs = 400;
        peer.closeClient();
        ASSERT_TRUE(waitFor([&] { return receive.count() == 1; }));
        EXPECT_EQ(receive.at(0).at(0).toBool(), c.keepMixerState);

        // Its dump: kept in full when the session continues; otherwise only the
        // replies of the selected commands pass during the all-commands window.
        peer.send("SETD^i.0.mute^1\nPRESETLIST^ch^f:Hall\nSETD^i.1.mute^1\n");
        ASSERT_TRUE(waitFor(
            [&] { return !lists.isEmpty() && lists.last().at(1).toStringList() == QStringList{"Hall"}; }));
        QThread::msleep(100);
        QCoreApplication::processEvents();
        EXPECT_EQ(mixer.getChModel(1)->mute(), c.keepMixerState);
        EXPECT_EQ(mixer.mixerConnect()->syncSend(), !c.keepMixerState);
    }
}

TEST_F(MixerLinkTest, OfflineTheBuiltInPresetsAnswer)
{
    start();
    MixerConnect& engine = *model->mixerConnect();
    QSignalSpy factory(model.get(), &MixerModel::factoryPresetNameList);
    // The engine raises these on its own thread; they are counted on this one.
    QObject here;
    int userLists = 0;
    QList<QVariantList> presets;
    QObject::connect(&engine, &MixerConnect::loadOfflineUserPresetList, &here, [&] { ++userLists; });
    QObject::connect(&engine, &MixerConnect::fxPresetData, &here,
                     [&](const QString& name, const QString& json, bool factoryPreset) {
                         presets.append({name, json, factoryPreset});
                     });
    model->simulateRivoType(MixerConnect::SIMULATE_RIVOC);

    // The simulated mixer connects, and the connect commands are answered offline.
    ASSERT_TRUE(waitFor([&] { return factory.count() >= 5 && userLists >= 5; }));
    EXPECT_TRUE(model->inOfflineMode());
    EXPECT_FALSE(model->isDisconnected());
    EXPECT_EQ(model->rivoModelString(), QStringLiteral("rivoc"));
    QStringList reverbs;
    for (const QList<QVariant>& list : factory) {
        if (list.at(0).toString() == QLatin1String("fxrev")) {
            reverbs = list.at(1).toStringList();
        }
    }
    EXPECT_EQ(reverbs, (QStringList{"Cathedral", "Close Up", "Concrete Chamber", "Default Reverb",
                                    "Large Hall", "Large Space", "Medium Hall", "Medium Studio", "Small Room",
                                    "Small Stage", "Studio", "Taj Mahal", "Tight Ambience", "Warehouse"}));

    LogCapture log;
    model->appendCommand("READPRESET^fxrev^u:Mine");
    model->appendCommand("READPRESET^fxrev^f:../ch/Piano");
    model->appendCommand("READPRESET^fxrev^f:Cathedral");
    model->appendCommand("SETD^i.1.mix^0.3");
    // Once the simulation settles, its effects load their default presets too; on a slow machine
    // those answers come in the middle of these, so the answers are told apart by name.
    const auto named = [&](const QString& name) {
        QList<QVariantList> found;
        for (const QVariantList& preset : presets) {
            if (preset.at(0).toString() == name) {
                found.append(preset);
            }
        }
        return found;
    };
    ASSERT_TRUE(
        waitFor([&] { return strip(1).gain() == 0.3 && !named(QStringLiteral("Cathedral")).isEmpty(); }));
    const QList<QVariantList> cathedral = named(QStringLiteral("Cathedral"));
    ASSERT_EQ(cathedral.size(), 1);
    EXPECT_TRUE(cathedral.at(0).at(1).toString().startsWith(QStringLiteral("{\".par1\":")));
    EXPECT_TRUE(cathedral.at(0).at(2).toBool());
    for (const QString& unanswered :
         {QStringLiteral("Mine"), QStringLiteral("Piano"), QStringLiteral("../ch/Piano")}) {
        EXPECT_TRUE(named(unanswered).isEmpty()) << qPrintable(unanswered);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("not a plain name")));
}

// The engine on its own, without a mixer model: what it reads goes to the sink it is given, and
// what it needs of the mixer model comes as values.
class RecordingReplySink : public IgnoringReplySink
{
public:
    struct Calls
    {
        QList<QPair<int, int>> fxModels; // type, index
        QStringList presetLists;         // kind: names
    };
    Calls calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

    void presetNameList(const QString& kind, const QStringList& names) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.presetLists.append(kind + QStringLiteral(": ") + names.join(QLatin1Char(',')));
    }
    void fxModel(int modelType, int index) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.fxModels.append({modelType, index});
    }

private:
    mutable std::mutex m_mutex;
    Calls m_calls;
};

TEST(MixerEngineTest, RunsWithoutAMixerModelAndReadsItsFactsAsValues)
{
    QObject models;
    MixerConnect engine(QString(), models, fastTimings());
    auto sink = std::make_unique<RecordingReplySink>();
    RecordingReplySink& replies = *sink;
    engine.setReplySink(std::move(sink));
    QList<QByteArray> queued;
    std::mutex queuedMutex;
    QObject::connect(
        &engine, &MixerConnect::requestAppendCommand, &models,
        [&](const QByteArray& line) {
            std::lock_guard<std::mutex> lock(queuedMutex);
            queued.append(line);
        },
        Qt::DirectConnection);
    engine.start();

    // The simulated mixer reports its effects engines; the port's commands are answered offline.
    engine.setSimulateType(MixerConnect::SIMULATE_RIVOB);
    ASSERT_TRUE(waitFor([&] { return replies.calls().fxModels.size() == 4; }));
    EXPECT_EQ(replies.calls().fxModels, (QList<QPair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    IMixerLink& port = engine;
    EXPECT_TRUE(port.offlineMode());
    port.sendCommand(MixerLine::presetList(QStringLiteral("ch")));
    ASSERT_TRUE(waitFor([&] { return !replies.calls().presetLists.isEmpty(); }));
    EXPECT_TRUE(replies.calls().presetLists.first().startsWith(QStringLiteral("ch: ")));

    // The I/O-device lines carry the model token and stop at the aux count they were handed.
    engine.setMixerFacts({"rivob", 1, true});
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("pw"), 2}, true});
    const std::atomic<bool> running{true};
    engine.sendIoNexaToAll(running);
    const auto ioNexaLines = [&] {
        std::lock_guard<std::mutex> lock(queuedMutex);
        QList<QByteArray> lines;
        for (const QByteArray& line : queued) {
            if (line.startsWith("IONEXA^")) {
                lines.append(line);
            }
        }
        return lines;
    };
    ASSERT_EQ(ioNexaLines().size(), 3);
    EXPECT_EQ(ioNexaLines().at(2), QByteArray("IONEXA^2:\xc2\x80rivob:2\xc2\x81net,pw,wpa"));

    // Outside the device view no series starts.
    engine.setMixerFacts({"rivob", 1, false});
    engine.sendIoNexaToAll(running);
    EXPECT_EQ(ioNexaLines().size(), 3);
    engine.stop();
}

TEST_F(MixerLinkTest, ADropWithoutAChosenModelLeavesTheMixerDisconnected)
{
    start();
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    model->connectToDevice(QStringLiteral("127.0.0.1"), QString());
    ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }));
    EXPECT_TRUE(model->isDisconnected());
    EXPECT_FALSE(model->inOfflineMode());
    for (const QList<QVariant>& change : offline) {
        EXPECT_FALSE(change.at(0).toBool());
    }
}

// A mixer that is back while the simulation that its drop started still waits: the late end
// of that simulation neither puts the screens offline again nor starts another connection.
TEST_F(MixerLinkTest, AMixerBackDuringTheSimulationStaysOnline)
{
    MixerLinkTimings timings = fastTimings();
    timings.simulationSettleMs = 1000;
    start(timings);
    startSession();
    EXPECT_TRUE(model->metersLive());
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    QSignalSpy metersLive(model.get(), &MixerModel::metersLiveChanged);

    fake.closeClient();
    ASSERT_TRUE(waitFor([&] { return model->inOfflineMode(); }));
    // Offline, the strips' meters stand at rest; they follow the mixer again once it is back.
    // The getter reads the link's state at once; the change signal comes queued after it.
    EXPECT_FALSE(model->metersLive());
    ASSERT_TRUE(waitFor([&] { return !metersLive.isEmpty(); }));
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    // The header was read: the keep-alive runs on the new connection.
    ASSERT_TRUE(waitFor([&] { return fake.texts(2).contains("ALIVE"); }));
    ASSERT_TRUE(waitFor([&] { return !model->inOfflineMode(); }));
    ASSERT_TRUE(waitFor([&] { return model->metersLive(); }));

    runEventsFor(timings.simulationSettleMs + 300);
    EXPECT_FALSE(model->inOfflineMode());
    EXPECT_TRUE(model->metersLive());
    ASSERT_FALSE(offline.isEmpty());
    EXPECT_FALSE(offline.last().at(0).toBool());
    EXPECT_EQ(fake.connectionCount(), 2);
    EXPECT_TRUE(fake.clientConnected());
}

// The drop handling at the product's own timings (keep-alive 2000 ms, watchdog 8000 ms, a
// pause of 1000 ms before each attempt, 2000 ms of simulation), where repeated reports of
// one drop used to stack their waits. Each case takes some ten seconds.
enum class MixerTrouble
{
    Drops,
    Stalls,
    WrongModel
};

struct ProductTimingsCase
{
    const char* name;
    MixerTrouble trouble;
};

void PrintTo(const ProductTimingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixerLinkAtProductTimingsTest : public MixerLinkTest,
                                      public ::testing::WithParamInterface<ProductTimingsCase>
{
protected:
    // From a drop to the next attempt: the simulation's wait, then the pause.
    static qint64 retryMs() { return product.simulationSettleMs + product.reconnectPauseMs; }
    // The link's timers are coarse: Qt may fire them up to 5 % of their interval early.
    static qint64 earliest(qint64 ms) { return ms - ms / 20 - 20; }
    // What a loaded machine may add to a wait.
    static constexpr qint64 SlackMs = 1500;

    // The mixer is back: its session stays up, online, and nobody connects again.
    void expectSteadySession(const QSignalSpy& offline, const QSignalSpy& receive)
    {
        const int connections = fake.connectionCount();
        // The session continues, and the keep-alive runs on the new connection.
        ASSERT_TRUE(waitFor([&] { return receive.count() == 1; }, 5000));
        EXPECT_TRUE(receive.at(0).at(0).toBool());
        ASSERT_TRUE(waitFor([&] { return fake.texts(connections).contains("ALIVE"); }, 5000));
        runEventsFor(product.simulationSettleMs + 500);
        EXPECT_EQ(fake.connectionCount(), connections);
        EXPECT_EQ(fake.connections().last().closedAtMs, -1);
        EXPECT_FALSE(model->inOfflineMode());
        ASSERT_FALSE(offline.isEmpty());
        EXPECT_FALSE(offline.last().at(0).toBool());
    }

    static inline const MixerLinkTimings product{};
};

TEST_P(MixerLinkAtProductTimingsTest, OneDropOneReconnection)
{
    const ProductTimingsCase& c = GetParam();
    start(product);
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    QSignalSpy receive(model.get(), &MixerModel::receiveFromMixer);

    switch (c.trouble) {
    case MixerTrouble::Drops: {
        fake.answerKeepAlive = true;
        startSession();
        fake.closeClient();
        const qint64 droppedAt = fake.nowMs();
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }, 10000));
        const qint64 retry = fake.connections().at(1).openedAtMs - droppedAt;
        EXPECT_GE(retry, earliest(retryMs()));
        EXPECT_LE(retry, retryMs() + SlackMs);
        expectSteadySession(offline, receive);
        break;
    }
    case MixerTrouble::Stalls: {
        // Answers the opening and then says nothing: the watchdog ends the connection.
        startSession();
        ASSERT_TRUE(waitFor([&] { return fake.connections().at(0).closedAtMs >= 0; }, 15000));
        const FakeMixer::Connection first = fake.connections().at(0);
        EXPECT_GE(first.closedAtMs - first.modelLineSentAtMs, earliest(product.watchdogMs));
        EXPECT_LE(first.closedAtMs - first.modelLineSentAtMs, product.watchdogMs + SlackMs);
        EXPECT_GE(fake.texts(1).count("ALIVE"), 2);
        fake.answerKeepAlive = true;
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }, 10000));
        const qint64 retry = fake.connections().at(1).openedAtMs - first.closedAtMs;
        EXPECT_GE(retry, earliest(retryMs()));
        EXPECT_LE(retry, retryMs() + SlackMs);
        expectSteadySession(offline, receive);
        break;
    }
    case MixerTrouble::WrongModel: {
        fake.setModelLine("SETS^model^rivoa\n");
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 4; }, int(4 * (retryMs() + SlackMs))));
        const QList<FakeMixer::Connection> connections = fake.connections();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            // Dropped at its model line, before any keep-alive; the next attempt follows
            // after one simulation and one pause.
            ASSERT_GE(connections.at(i).modelLineSentAtMs, 0);
            ASSERT_GE(connections.at(i).closedAtMs, 0);
            EXPECT_LE(connections.at(i).closedAtMs - connections.at(i).modelLineSentAtMs, 500);
            EXPECT_FALSE(fake.texts(i + 1).contains("ALIVE"));
            const qint64 retry = connections.at(i + 1).openedAtMs - connections.at(i).closedAtMs;
            EXPECT_GE(retry, earliest(retryMs()));
            EXPECT_LE(retry, retryMs() + SlackMs);
        }
        EXPECT_FALSE(fake.received("SETD^settings.ioNexa^1"));
        EXPECT_TRUE(waitFor([&] { return model->inOfflineMode(); }));
        EXPECT_EQ(model->rivoModel(), MixerModel::RIVOB);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerLinkAtProductTimingsTest,
                         ::testing::Values(ProductTimingsCase{"Drops", MixerTrouble::Drops},
                                           ProductTimingsCase{"Stalls", MixerTrouble::Stalls},
                                           ProductTimingsCase{"WrongModel", MixerTrouble::WrongModel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerLinkTest, IoNexaSetUpGoesOutForEveryIndexWhileRunning)
{
    startSession();
    MixerConnect& engine = *model->mixerConnect();
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("pw"), 2}, true});
    model->setInDeviceView(true);

    std::atomic<bool> running{true};
    std::atomic<bool> done{false};
    std::thread series([&] {
        model->sendIoNexa(running);
        done = true;
    });
    const bool finished = waitFor([&] { return done.load(); });
    series.join();
    ASSERT_TRUE(finished);
    QList<QByteArray> lines;
    ASSERT_TRUE(waitFor([&] {
        lines.clear();
        for (const QByteArray& text : fake.commands()) {
            if (text.startsWith("IONEXA^")) {
                lines.append(text);
            }
        }
        return lines.size() >= 6;
    }));
    EXPECT_EQ(lines.size(), 6); // a mixer with four aux buses: indices 0 to 5
    EXPECT_EQ(lines.at(2), QByteArray("IONEXA^2:\xc2\x80rivob:2\xc2\x81net,pw,wpa"));
    EXPECT_TRUE(lines.at(5).startsWith("IONEXA^5:"));
}

TEST_F(MixerLinkTest, IoNexaSeriesStopsWhenSwitchedOffOrOutsideTheDeviceView)
{
    MixerLinkTimings timings = fastTimings();
    timings.ioNexaPacingMsPerByte = 10; // about 300 ms after each line
    start(timings);
    startSession();
    MixerConnect& engine = *model->mixerConnect();
    const auto ioNexaLines = [&] {
        int count = 0;
        for (const QByteArray& text : fake.commands()) {
            count += text.startsWith("IONEXA^") ? 1 : 0;
        }
        return count;
    };

    // Without the application's Wi-Fi network, and in mixer mode outside the device view,
    // nothing is sent.
    std::atomic<bool> running{true};
    model->setInDeviceView(true);
    engine.sendIoNexaToAll(running);
    model->setInDeviceView(false);
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("pw"), 2}, true});
    engine.sendIoNexaToAll(running);
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(ioNexaLines(), 0);

    // Switching the series off during a wait ends it after that wait.
    model->setInDeviceView(true);
    std::thread series([&] { model->sendIoNexa(running); });
    const bool firstLine = waitFor([&] { return ioNexaLines() == 1; });
    running = false;
    series.join();
    ASSERT_TRUE(firstLine);
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(ioNexaLines(), 1);

    // A network name the line cannot carry sends nothing.
    LogCapture log;
    running = true;
    engine.setIoNexaContext({{QStringLiteral("a,b"), QStringLiteral("pw"), 2}, true});
    EXPECT_EQ(engine.sendIoNexa(0), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("network name \"a,b\"")));
}

TEST_F(MixerLinkTest, StoredUserPresetsAreSentUnderTheirPlainName)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString previous = g_documentsLocation;
    g_documentsLocation = documents.path();
    const QString folder = documents.path() + QStringLiteral("/presets/rivob/ch");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("My.Vocal.json"), "{ \"a\" : 1 }");
    write(QStringLiteral("Bad^Name.json"), "{}");
    write(QStringLiteral("Broken.json"), "{");
    write(QStringLiteral("Notes.txt"), "{}");

    startSession();
    LogCapture log;
    model->writeOfflinePresetsToMixer(QStringLiteral("ch"));
    model->appendCommand("SETD^i.0.mix^0.5");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.0.mix^0.5"); }));
    QList<QByteArray> written;
    for (const QByteArray& text : fake.commands()) {
        if (text.startsWith("WRITEPRESET^")) {
            written.append(text);
        }
    }
    EXPECT_EQ(written, QList<QByteArray>{"WRITEPRESET^ch^u:My^{\"a\":1}"});
    EXPECT_TRUE(log.contains(QStringLiteral("The preset name \"Bad^Name\"")));
    g_documentsLocation = previous;
}

// The link's states, step by step, for each way into and out of a session.
TEST(MixerLinkStatesTest, EachEventMovesTheLinkToItsNextState)
{
    using State = MixerConnect::LinkState;
    enum class Event
    {
        Connect,           // connect with the chosen model "rivob"
        ConnectOtherModel, // the mixer names "rivoa" while "rivob" was chosen
        ConnectNoModel,    // connect without a chosen model
        MixerCloses,       // the mixer closes the session
        Simulate,          // simulate a mixer, then a loudspeaker-only system
        LeaveSimulation
    };
    const struct
    {
        const char* name;
        QList<Event> events;
        QList<State> states;
    } cases[] = {
        {"a session",
         {Event::Connect},
         {State::Connecting, State::Header, State::AwaitingModel, State::SessionWindow, State::Session}},
        {"a session dropped by the mixer",
         {Event::Connect, Event::MixerCloses},
         {State::Connecting, State::Header, State::AwaitingModel, State::SessionWindow, State::Session,
          State::Connecting, State::OfflineHeader, State::OfflineAwaitingModel, State::OfflineSession,
          State::Header, State::AwaitingModel, State::SessionWindow, State::Session}},
        {"a mixer of another model",
         {Event::ConnectOtherModel},
         {State::Connecting, State::Header, State::AwaitingModel, State::Connecting, State::OfflineHeader,
          State::OfflineAwaitingModel, State::OfflineSession, State::Header, State::AwaitingModel}},
        {"no chosen model",
         {Event::ConnectNoModel},
         {State::Connecting, State::Header, State::AwaitingModel, State::Connecting, State::Header,
          State::AwaitingModel}},
        {"simulated mixers",
         {Event::Simulate, Event::LeaveSimulation},
         {State::OfflineHeader, State::OfflineAwaitingModel, State::OfflineSession, State::OfflineHeader,
          State::OfflineAwaitingModel, State::Idle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool otherModel = c.events.contains(Event::ConnectOtherModel);
        FakeMixer fake(otherModel ? "SETS^model^rivoa\n" : "SETS^model^rivob\n",
                       QHostAddress(QStringLiteral("127.0.151.100")), 0);
        ASSERT_TRUE(fake.listening());
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        MixerModel model(fastTimings());
        MixerConnect& engine = *model.mixerConnect();
        ASSERT_EQ(engine.linkState(), State::Idle);
        QList<State> states;
        QObject here;
        QObject::connect(&engine, &MixerConnect::linkStateChanged, &here,
                         [&](MixerConnect::LinkState state) { states.append(state); });
        const auto reached = [&](int count) { return waitFor([&] { return states.size() >= count; }); };
        const QString host = QStringLiteral("127.0.151.100");
        for (Event event : c.events) {
            switch (event) {
            case Event::Connect:
            case Event::ConnectOtherModel:
                model.connectToDevice(host, QStringLiteral("rivob"));
                ASSERT_TRUE(reached(otherModel ? 3 : 5));
                break;
            case Event::ConnectNoModel:
                model.connectToDevice(host, QString());
                break;
            case Event::MixerCloses:
                fake.closeClient();
                break;
            case Event::Simulate:
                model.simulateRivoType(MixerConnect::SIMULATE_RIVOC);
                ASSERT_TRUE(reached(3));
                EXPECT_TRUE(engine.offlineMode());
                model.simulateRivoType(MixerConnect::SIMULATE_TARN);
                ASSERT_TRUE(reached(5));
                EXPECT_TRUE(engine.offlineMode());
                break;
            case Event::LeaveSimulation:
                model.simulateRivoType(MixerConnect::SIMULATE_NONE);
                break;
            }
        }
        ASSERT_TRUE(reached(c.states.size())) << states.size();
        EXPECT_EQ(states.mid(0, c.states.size()), c.states);
        Ombrel::NetworkTargets::clearOverrides();
    }
}

TEST(MixerPresetListTest, NamesAreSplitIntoFactoryAndUserListsWithoutRepeats)
{
    MixerModel model;
    QSignalSpy factory(&model, &MixerModel::factoryPresetNameList);
    QSignalSpy user(&model, &MixerModel::userPresetNameList);
    model.onPresetNameList(QStringLiteral("fxrev"),
                           {"f:Hall", "u:Mine", "f:Hall", "u:Mine", "XYOther", "F:Big"});
    ASSERT_EQ(factory.count(), 1);
    EXPECT_EQ(factory.at(0).at(1).toStringList(), QStringList{"Hall"});
    EXPECT_EQ(user.at(0).at(1).toStringList(), (QStringList{"Mine", "Other", "Big"}));

    model.onPresetNameList(QStringLiteral("ch"), {});
    EXPECT_EQ(factory.count(), 2);
    EXPECT_EQ(user.count(), 2);
}

namespace {

// A mixer on its own thread that opens the session and then, when told, sends valid lines as
// fast as the connection takes them; it counts the bytes the connection took.
class FloodingMixer
{
public:
    FloodingMixer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.154.1", &address.sin_addr);
        const int on = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        m_listening = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_listener, 1) == 0;
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~FloodingMixer()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    bool listening() const { return m_listening; }
    quint16 port() const { return m_port; }
    void flood() { m_flood = true; }
    qint64 sent() const { return m_sent.load(); }
    bool finished() const { return m_finished.load(); }

    static constexpr qint64 FloodBytes = qint64(12) << 20;

private:
    void run()
    {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return;
        }
        // A small send buffer, so that what the application has not read stays countable.
        const int sendBuffer = 64 * 1024;
        ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\n\n") && !m_stop) {
            const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                ::close(client);
                return;
            }
            request.append(buffer, int(count));
        }
        const QByteArray opening = "HTTP/1.1 200 OK\r\n\r\nSETS^model^rivob\n";
        ::send(client, opening.constData(), size_t(opening.size()), MSG_NOSIGNAL);
        while (!m_flood && !m_stop) {
            drain(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QByteArray lines;
        while (lines.size() < 64 * 1024) {
            lines += "SETD^i.3.mix^0.2500000000\n";
        }
        qint64 offset = 0;
        while (!m_stop && m_sent.load() < FloodBytes) {
            drain(client);
            pollfd writable{client, POLLOUT, 0};
            if (::poll(&writable, 1, 20) <= 0) {
                continue;
            }
            const ssize_t count = ::send(client, lines.constData() + offset, size_t(lines.size() - offset),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno != EAGAIN && errno != EINTR) {
                break;
            }
            if (count > 0) {
                m_sent += count;
                offset = (offset + count) % lines.size();
            }
        }
        m_finished = true;
        while (!m_stop) {
            drain(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(client);
    }
    // Reads what the application sent (its commands and keep-alives) and forgets it.
    static void drain(int client)
    {
        char buffer[4096];
        while (::recv(client, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
    }

    int m_listener = -1;
    bool m_listening = false;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_flood{false};
    std::atomic<bool> m_finished{false};
    std::atomic<qint64> m_sent{0};
};

} // namespace

// A mixer that floods valid lines while the models' thread is busy elsewhere is held back by
// TCP: the link stops reading once the bytes not yet applied to the models pass its limit, so
// that the application, its socket and the system together take no more than that limit a few
// times over; once the models catch up, reading goes on.
TEST(MixerLinkBackPressure, AFloodingMixerIsHeldBackWhileTheModelsAreBehind)
{
    FloodingMixer mixer;
    ASSERT_TRUE(mixer.listening());
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(mixer.port()));
    MixerLinkTimings timings = fastTimings();
    timings.maxUnparsedBytes = 256 * 1024;
    timings.allCommandsWindowMs = 50;
    {
        MixerModel model(timings);
        model.connectToDevice(QStringLiteral("127.0.154.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return !model.isDisconnected(); }));
        runEventsFor(200);

        // The models' thread (this one) runs nothing while the mixer floods.
        mixer.flood();
        qint64 taken = -1;
        for (int quiet = 0; quiet < 10 && !mixer.finished();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const qint64 now = mixer.sent();
            quiet = now == taken ? quiet + 1 : 0;
            taken = now;
        }
        // Handed on and not yet applied, in the socket, and in the system's receive buffer (which
        // it doubles), plus what the mixer's own buffers hold.
        const qint64 bound = 6 * qint64(timings.maxUnparsedBytes) + (qint64(1) << 20);
        EXPECT_FALSE(mixer.finished()) << "the whole flood was taken";
        EXPECT_LT(taken, bound);

        // The models catch up, and the rest of the flood is read.
        EXPECT_TRUE(waitFor([&] { return mixer.finished(); }, 60000));
        EXPECT_FALSE(model.isDisconnected());
    }
    Ombrel::NetworkTargets::clearOverrides();
}
