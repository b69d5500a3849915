#include "Locations.h"
#include "LogCapture.h"
#include "MixerConnectFixture.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/files/LastMixerFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Nestra;
using OmbrelTest::runEventsFor;
using OmbrelTest::waitFor;

namespace {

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

} // namespace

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

    // From the header on, each keep-alive is "ALIVE" followed by "SNAPSHOTLIST^Default" (which
    // also goes alone behind lines whose reading is awaited).
    ASSERT_TRUE(waitFor([&] { return fake.texts().count("ALIVE") >= 3; }));
    const QList<QByteArray> texts = fake.texts();
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i) == "ALIVE") {
            EXPECT_EQ(texts.value(i + 1), "SNAPSHOTLIST^Default") << i;
        }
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

// A peer that takes the connection and says nothing (a mixer whose program hangs while its
// network still accepts, another device at its address) is dropped after the watchdog's time as
// one that falls silent later: the screens show the link dropped (offline, the simulation of the
// chosen model standing in, also while the next connection it takes opens), and it is tried
// again and again, said once in the log. The same for a first connection and for the chosen
// mixer back after a drop.
TEST(MixerLinkSilentPeerTest, APeerThatTakesTheConnectionAndSaysNothingIsDroppedAndTriedAgain)
{
    for (const bool afterASession : {false, true}) {
        SCOPED_TRACE(afterASession ? "the mixer back after a drop" : "a first connection");
        FakeMixer fake;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        MixerLinkTimings timings = fastTimings();
        timings.watchdogMs = 400;
        timings.keepAliveMs = 60000;
        LogCapture log;
        auto model = std::make_unique<MixerModel>(timings);
        QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
        fake.saysNothing = !afterASession;
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        int taken = 1;
        if (afterASession) {
            ASSERT_TRUE(
                waitFor([&] { return fake.received("PRESETLIST^fxroom") && !model->inOfflineMode(); }));
            fake.saysNothing = true;
            fake.closeClient();
            taken = 2;
        }
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() == taken && fake.opening().size() > 0; }));
        const int offlineBefore = int(offline.count());

        // Dropped, shown offline, and taken again: three connections it said nothing over. The
        // watchdog's time counts from the fake's own record of the connection, not from when
        // this thread saw it, which under load may be late.
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= taken + 2; }, 20000));
        const FakeMixer::Connection silent = fake.connections().at(taken - 1);
        EXPECT_GE(silent.closedAtMs - silent.openedAtMs, timings.watchdogMs - 50);
        EXPECT_TRUE(waitFor([&] { return model->inOfflineMode() && !model->isDisconnected(); }));
        // Never online: the connections it took never opened, the simulation stood in.
        for (int i = offlineBefore; i < offline.count(); ++i) {
            EXPECT_TRUE(offline.at(i).at(0).toBool()) << "online at connection " << i;
        }
        EXPECT_EQ(model->rivoModel(), MixerModel::RIVOB);
        // Said once: as the watchdog's drop, or as the close that began the trouble.
        EXPECT_EQ(log.count(QStringLiteral("Mixer link to 127.0.0.1: ")), 1);
        EXPECT_EQ(log.count(QStringLiteral("Mixer link to 127.0.0.1: nothing received for 400 ms")),
                  afterASession ? 0 : 1);
        // Nothing of the chosen model's reached it.
        EXPECT_EQ(fake.commands(taken), QList<QByteArray>());

        // Once it answers, a session holds.
        fake.saysNothing = false;
        ASSERT_TRUE(waitFor(
            [&] { return fake.commands(fake.connectionCount()).contains("PRESETLIST^fxroom"); }, 20000));
        EXPECT_TRUE(waitFor([&] { return !model->inOfflineMode() && !model->isDisconnected(); }));
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

// A peer at the mixer's address that talks and never opens the session (a line every 100 ms and
// never a header, or a header and never a model line) is dropped once the opening's time has
// passed from the connection, however much it says meanwhile: said once in the log, tried again,
// sent nothing and never announced online. The same for a first connection and for the chosen
// mixer back after a drop, where the simulation stands in throughout.
TEST(MixerLinkTalkingPeerTest, APeerThatTalksAndNeverOpensIsDroppedAtTheOpeningsTimeAndTriedAgain)
{
    const struct
    {
        const char* name;
        bool header;
    } cases[] = {{"never a header", false}, {"a header and never a model line", true}};
    for (const auto& c : cases) {
        for (const bool afterASession : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (afterASession ? ", the mixer back after a drop" : ", a first connection"));
            FakeMixer fake;
            Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort,
                                                std::to_string(fake.port()));
            MixerLinkTimings timings = fastTimings();
            timings.openingMs = 600;
            LogCapture log;
            auto model = std::make_unique<MixerModel>(timings);
            MixerConnect& link = *model->mixerConnect();
            int taken = 1;
            if (afterASession) {
                model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
                ASSERT_TRUE(
                    waitFor([&] { return fake.received("PRESETLIST^fxroom") && !model->inOfflineMode(); }));
                taken = 2;
            }
            QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
            QSignalSpy began(&link, &MixerConnect::sessionBegan);
            fake.answerOpening = c.header;
            fake.sendModelLine = false;
            QTimer talking;
            QObject::connect(&talking, &QTimer::timeout, [&] { fake.send("RTA^AAAAAAAA\n"); });
            talking.start(100);
            if (afterASession) {
                fake.closeClient();
            } else {
                model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
            }

            // Dropped at the opening's time, and taken again: three connections that never opened.
            ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= taken + 2; }, 20000));
            talking.stop();
            for (int n = taken; n < taken + 2; ++n) {
                const FakeMixer::Connection connection = fake.connections().at(n - 1);
                EXPECT_GE(connection.closedAtMs - connection.openedAtMs, timings.openingMs - 50) << n;
                EXPECT_EQ(fake.commands(n), QList<QByteArray>()) << "nothing is queued for it";
            }
            EXPECT_EQ(log.count(QStringLiteral("has not opened its session")), 1);
            EXPECT_EQ(
                log.count(QStringLiteral("The mixer at 127.0.0.1 has not opened its session (its header and "
                                         "model line) 600 ms after the connection; dropping it")),
                1);
            // Never announced online: no session of a mixer began, and the screens stayed offline
            // (the simulation of the chosen model standing in from the first drop on).
            for (const QList<QVariant>& session : began) {
                EXPECT_TRUE(session.at(1).toBool()) << "a connection's session began";
            }
            for (const QList<QVariant>& change : offline) {
                EXPECT_TRUE(change.at(0).toBool()) << "announced online";
            }
            EXPECT_TRUE(model->inOfflineMode());
            EXPECT_FALSE(model->isDisconnected());

            // Once it opens, a session holds.
            fake.answerOpening = true;
            fake.sendModelLine = true;
            ASSERT_TRUE(waitFor(
                [&] { return fake.commands(fake.connectionCount()).contains("PRESETLIST^fxroom"); }, 20000));
            EXPECT_TRUE(waitFor([&] { return !model->inOfflineMode() && !model->isDisconnected(); }));
            EXPECT_EQ(log.count(QStringLiteral("has not opened its session")), 1);
            EXPECT_EQ(log.count(QStringLiteral("Mixer opening: the mixer opened its session after ")), 1);
            model.reset();
            Ombrel::NetworkTargets::clearOverrides();
        }
    }
}

// The model's strips go before anything else of the model: each one, the master strip's
// included, goes while its model is still whole and its link still runs, so nothing a strip does
// up to its end calls a model half gone or a link that is gone. The master strip sends through
// the link its model has at that moment, to its end.
TEST_F(MixerLinkTest, TheStripsGoWhileTheirModelAndItsLinkAreWhole)
{
    startSession();
    MasterChModel* master = model->masterChModel();
    master->setGain(0.25);
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^m.mix^0.25"); }));

    QObject* const whole = model.get();
    const QPointer<MixerConnect> link = model->mixerConnect();
    QList<QObject*> strips = {master, model->getLineInChannel(), model->getMediaPlayerChannel()};
    for (int i = 0; model->getChModel(i); ++i) {
        strips.append(model->getChModel(i));
    }
    // The strips that went once their model was no longer whole, or its link gone.
    QStringList late;
    int gone = 0;
    for (int i = 0; i < strips.size(); ++i) {
        const QString name = i == 0 ? QStringLiteral("the master strip") : QStringLiteral("strip %1").arg(i);
        QObject::connect(strips.at(i), &QObject::destroyed, [&late, &gone, &link, whole, name] {
            ++gone;
            if (!qobject_cast<MixerModel*>(whole) || link.isNull()) {
                late.append(name);
            }
        });
    }
    // What the link is asked to send, recorded where it is asked: the master moves its fader
    // while the first input strip goes.
    QSignalSpy asked(link.data(), &MixerConnect::requestAppendCommand);
    const QPointer<MasterChModel> masterThere = master;
    QObject::connect(model->getChModel(0), &QObject::destroyed, [&masterThere] {
        if (masterThere) {
            masterThere->setGain(0.75);
        }
    });
    model.reset();

    EXPECT_EQ(gone, strips.size());
    EXPECT_EQ(late, QStringList()) << late.size() << " of " << strips.size();
    QList<QByteArray> commands;
    for (const QList<QVariant>& arguments : asked) {
        commands.append(arguments.at(0).toByteArray());
    }
    EXPECT_TRUE(commands.contains("SETD^m.mix^0.75")) << commands.size();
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

// A mixer is sent only the commands made for its own session: one made for the session before
// (a simulation's, or a connection's that ended) is dropped, one made for the session the models
// were told of goes, and the link counts as linked only in a session the models know of.
TEST_F(MixerLinkTest, AMixerIsSentOnlyTheCommandsOfItsOwnSession)
{
    startSession();
    MixerConnect& engine = *model->mixerConnect();
    const quint64 session = engine.toldSession();
    ASSERT_GT(session, 0u);
    EXPECT_TRUE(engine.linked());
    engine.appendCommand("SETD^i.4.mix^0.125", session - 1);
    engine.appendCommand("SETD^i.5.mix^0.375", session);
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.5.mix^0.375"); }));
    EXPECT_FALSE(fake.received("SETD^i.4.mix^0.125"));
    EXPECT_EQ(strip(4).gain(), 0.0);
}

// Commands queued before a delivery mark count as read by the mixer once it has answered a
// keep-alive request written after them: never for a mixer that answers none, nor for commands of
// a session that is not the link's.
TEST_F(MixerLinkTest, CommandsCountAsReadOnceTheMixerAnswersAKeepAliveAskedAfterThem)
{
    const struct
    {
        const char* what;
        bool answers;
        bool ownSession;
    } cases[] = {
        {"a mixer that answers", true, true},
        {"a mixer that answers nothing", false, true},
        {"the commands of another session", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMixer peer;
        peer.answerKeepAlive = c.answers;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(peer.port()));
        MixerModel mixer(fastTimings());
        MixerConnect& engine = *mixer.mixerConnect();
        QSignalSpy delivered(&engine, &MixerConnect::delivered);
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return peer.received("PRESETLIST^fxroom"); }));
        const quint64 session = engine.toldSession();
        const QByteArray command = "SETD^i.4.mix^0.125";
        engine.appendCommand(command, session);
        engine.awaitDelivery(7, c.ownSession ? session : session - 1);
        // A mark of the session behind it: once it is delivered, the first would have been.
        engine.awaitDelivery(8, session);
        const auto asked = [&] {
            const QList<QByteArray> lines = peer.texts();
            return lines.mid(lines.indexOf(command)).count("SNAPSHOTLIST^Default");
        };
        ASSERT_TRUE(waitFor([&] { return peer.received(command) && asked() >= 3; }));
        if (c.answers) {
            ASSERT_TRUE(
                waitFor([&] { return !delivered.isEmpty() && delivered.last().at(0).toULongLong() == 8; }));
        }
        QList<quint64> marks;
        for (const QList<QVariant>& args : delivered) {
            marks.append(args.at(0).toULongLong());
        }
        EXPECT_EQ(marks,
                  c.answers ? (c.ownSession ? QList<quint64>{7, 8} : QList<quint64>{8}) : QList<quint64>());
    }
}

// Lines whose reading is awaited are followed at once by a keep-alive request, not only at the
// keep-alive's interval (here an hour): one at a time, and one more when the mixer has answered it
// and such lines were written since, so that it tells within a round trip or two that it has read
// them. A mixer that answers nothing is asked nothing more. (The requests' spacing is left out
// here: KeepAliveLinkTest follows it.)
TEST_F(MixerLinkTest, WrittenLinesAreFollowedByOneKeepAliveRequestAtATime)
{
    const struct
    {
        const char* what;
        bool answers;
        QList<QByteArray> wire;
    } cases[] = {
        {"a mixer that answers",
         true,
         {"SETD^i.1.mix^0.25", "SNAPSHOTLIST^Default", "SETD^i.2.mix^0.5", "SETD^i.3.mix^0.75",
          "SNAPSHOTLIST^Default", "SETD^i.4.mix^0.125", "SNAPSHOTLIST^Default", "SNAPSHOTLIST^Default"}},
        {"a mixer that answers nothing",
         false,
         {"SETD^i.1.mix^0.25", "SETD^i.2.mix^0.5", "SETD^i.3.mix^0.75", "SETD^i.4.mix^0.125"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMixer peer;
        peer.answerKeepAlive = c.answers;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(peer.port()));
        MixerLinkTimings timings = fastTimings();
        timings.keepAliveMs = 3600 * 1000;
        timings.requestSpacingMs = 0;
        MixerModel mixer(timings);
        MixerConnect& engine = *mixer.mixerConnect();
        QSignalSpy delivered(&engine, &MixerConnect::delivered);
        const auto deliveredMark = [&](quint64 mark) {
            return waitFor(
                [&] { return !delivered.isEmpty() && delivered.last().at(0).toULongLong() == mark; });
        };
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return peer.received("PRESETLIST^fxroom"); }));
        const quint64 session = engine.toldSession();
        // Once the opening is read, no request is outstanding.
        engine.awaitDelivery(101, session);
        ASSERT_TRUE(!c.answers || deliveredMark(101));
        const auto hand = [&](int channel, double level) {
            engine.appendCommand(
                "SETD^i." + QByteArray::number(channel) + ".mix^" + QByteArray::number(level), session);
        };
        const auto written = [&](int channel, double level) {
            return waitFor([&] { return mixer.getChModel(channel)->gain() == level; });
        };

        // Each line is written (its echo is in) before the next is handed on, the mark behind the
        // last of them.
        peer.holdReading();
        for (const auto& [channel, level] : {std::pair(1, 0.25), std::pair(2, 0.5), std::pair(3, 0.75)}) {
            hand(channel, level);
            ASSERT_TRUE(written(channel, level));
        }
        engine.awaitDelivery(102, session);
        // The mixer reads on once the mark has passed, behind the request outstanding.
        QSignalSpy echoed(&engine, &MixerConnect::echoesMarked);
        engine.markEchoes(201);
        ASSERT_TRUE(waitFor([&] { return !echoed.isEmpty() && echoed.last().at(0).toULongLong() == 201; }));
        peer.readOn();
        ASSERT_TRUE(c.answers ? deliveredMark(102)
                              : waitFor([&] { return peer.received("SETD^i.3.mix^0.75"); }));
        // A mark that passes once the request behind the line before it is written waits for the
        // next request, asked for when that one is answered.
        hand(4, 0.125);
        ASSERT_TRUE(written(4, 0.125));
        engine.awaitDelivery(103, session);
        ASSERT_TRUE(c.answers ? deliveredMark(103)
                              : waitFor([&] { return peer.received("SETD^i.4.mix^0.125"); }));

        const QList<QByteArray> texts = peer.texts();
        EXPECT_EQ(texts.mid(texts.indexOf(c.wire.first())), c.wire);
    }
    Ombrel::NetworkTargets::clearOverrides();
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

TEST_F(MixerLinkTest, IoNexaSetUpGoesOutForEveryIndexWhileRunning)
{
    startSession();
    MixerConnect& engine = *model->mixerConnect();
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("password"), 2}, true});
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
    EXPECT_EQ(lines.at(2), QByteArray("IONEXA^2:\xc2\x80rivob:2\xc2\x81net,password,wpa"));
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
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("password"), 2}, true});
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
          State::StandInHeader, State::StandInAwaitingModel, State::SessionWindow, State::Session}},
        {"a mixer of another model",
         {Event::ConnectOtherModel},
         {State::Connecting, State::Header, State::AwaitingModel, State::Connecting, State::OfflineHeader,
          State::OfflineAwaitingModel, State::OfflineSession, State::StandInHeader,
          State::StandInAwaitingModel, State::OfflineSession, State::StandInHeader,
          State::StandInAwaitingModel}},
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

// Every session with a mixer opens with the six opening commands, each once and in their order,
// however the connection came about: also when the simulation of an offline system, or of a
// mixer that went away, had the link counted as connected before the mixer answered. The USB
// sticks are asked for once, behind them, as the link leaves offline mode in the mixer's session,
// though the playback strip asks for them too whenever it is made (as the session starts, and
// while the simulation runs, which answers nothing).
enum class ConnectionRoute
{
    Fresh,                // connected with nothing before
    AfterAnOfflineSystem, // an offline system's simulated mixer, then the mixer chosen
    AfterADrop,           // a session, the mixer goes away and comes back
    RememberedAtStart     // a start: the last system loaded offline reconnects the last mixer
};

struct RouteCase
{
    const char* name;
    ConnectionRoute route;
    int connections; // those whose session is checked
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixerSessionOpeningTest : public MixerLinkTest, public ::testing::WithParamInterface<RouteCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        savedDataLocation = g_genericDataLocation;
        g_genericDataLocation = data.path();
        MixerLinkTest::SetUp();
    }
    void TearDown() override
    {
        player.reset();
        MixerLinkTest::TearDown();
        g_genericDataLocation = savedDataLocation;
    }

    // The simulated mixer of an offline system runs, counted as connected; the playback strip is
    // made on it.
    void simulateOfflineSystem()
    {
        model->simulateRivoType(MixerConnect::SIMULATE_RIVOB);
        ASSERT_TRUE(waitFor([&] {
            return model->inOfflineMode() && !model->isDisconnected() &&
                   model->rivoModel() == MixerModel::RIVOB;
        }));
        player->usbMounts();
    }
    // Waits until the connection's session runs and everything queued at its start has gone out
    // (a command queued after the start comes after it).
    void awaitSession(int connection)
    {
        ASSERT_TRUE(
            waitFor([&] { return fake.connectionCount() == connection && model->mixerConnect()->linked(); }));
        // The playback strip made as the session starts.
        player->usbMounts();
        const QByteArray after = "MEDIA_GET_PLISTS";
        model->appendCommand(after);
        ASSERT_TRUE(waitFor([&] { return fake.texts(connection).contains(after); }));
    }

    QTemporaryDir data;
    QString savedDataLocation;
    std::unique_ptr<MediaPlayer> player;
};

TEST_P(MixerSessionOpeningTest, EveryMixerSessionOpensWithTheStickQueryAndTheSixCommandsOnce)
{
    const RouteCase& c = GetParam();
    if (c.route == ConnectionRoute::RememberedAtStart) {
        QFile last(LastMixerFile::path());
        ASSERT_TRUE(last.open(QIODevice::WriteOnly));
        last.write(R"({"ipAddress": "127.0.0.1", "rivoModel": "rivob"})");
    }
    start();
    // The media player asks for the mixer's USB sticks whenever the link leaves offline mode.
    player = std::make_unique<MediaPlayer>(model.get());
    const QString host = QStringLiteral("127.0.0.1");
    int awaited = 0;
    switch (c.route) {
    case ConnectionRoute::Fresh:
        model->connectToDevice(host, QStringLiteral("rivob"));
        break;
    case ConnectionRoute::AfterAnOfflineSystem:
        simulateOfflineSystem();
        model->connectToDevice(host, QStringLiteral("rivob"));
        break;
    case ConnectionRoute::AfterADrop:
        model->connectToDevice(host, QStringLiteral("rivob"));
        awaitSession(++awaited);
        fake.closeClient();
        break;
    case ConnectionRoute::RememberedAtStart: {
        simulateOfflineSystem();
        const QString system = data.path() + QStringLiteral("/MySystems/Band");
        ASSERT_TRUE(QDir().mkpath(system));
        model->loadSystemData(system);
        break;
    }
    }
    while (awaited < c.connections) {
        awaitSession(++awaited);
    }
    for (int connection = 1; connection <= c.connections; ++connection) {
        SCOPED_TRACE(connection);
        EXPECT_EQ(fake.commandsStartingWith({"USBMOUNTS", "SETD^settings.", "PRESETLIST^"}, connection),
                  ConnectCommands + QList<QByteArray>{"USBMOUNTS"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, MixerSessionOpeningTest,
    ::testing::Values(RouteCase{"Fresh", ConnectionRoute::Fresh, 1},
                      RouteCase{"AfterAnOfflineSystem", ConnectionRoute::AfterAnOfflineSystem, 1},
                      RouteCase{"AfterADrop", ConnectionRoute::AfterADrop, 2},
                      RouteCase{"RememberedAtStart", ConnectionRoute::RememberedAtStart, 1}),
    [](const auto& info) { return std::string(info.param.name); });
