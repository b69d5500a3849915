#include "LogCapture.h"
#include "MixerConnectFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

using namespace Nestra;
using OmbrelTest::runEventsFor;
using OmbrelTest::waitFor;

// A connection is the mixer's only once its opening is over. Commands made while it opens (while
// its header is still being read, as the media player's "USBMOUNTS", or after it) are no
// session's of it: nothing is queued for it, so neither the chosen model nor a mixer of another
// model is sent them, before or after its model line; the chosen model's session opens with its
// opening commands alone.
TEST(MixerLinkHeldCommandsTest, NothingIsQueuedForAConnectionBeforeItsModelLine)
{
    const struct
    {
        const char* name;
        QByteArray modelLine;
        bool chosen;
        bool beforeTheHeader;
    } cases[] = {{"the chosen model", "SETS^model^rivob\n", true, false},
                 {"the chosen model, made before its header", "SETS^model^rivob\n", true, true},
                 {"another model", "SETS^model^rivoa\n", false, false},
                 {"another model, made before its header", "SETS^model^rivoa\n", false, true}};
    const QList<QByteArray> made = {"SETD^i.0.mix^0.5", "SETS^i.0.name^Kick", "SETD^f.2.par1^0.8506"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer mixer(c.modelLine);
        mixer.sendModelLine = false;
        mixer.answerOpening = !c.beforeTheHeader;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(mixer.port()));
        auto model = std::make_unique<MixerModel>(fastTimings());
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        const MixerConnect& engine = *model->mixerConnect();
        const MixerConnect::LinkState awaited =
            c.beforeTheHeader ? MixerConnect::LinkState::Header : MixerConnect::LinkState::AwaitingModel;
        ASSERT_TRUE(waitFor([&] { return engine.linkState() == awaited && mixer.opening().size() > 0; }));
        for (const QByteArray& command : made) {
            model->appendCommand(command);
        }
        runEventsFor(200);
        EXPECT_TRUE(mixer.commands().isEmpty());
        if (c.beforeTheHeader) {
            mixer.send(mixer.header);
            ASSERT_TRUE(
                waitFor([&] { return engine.linkState() == MixerConnect::LinkState::AwaitingModel; }));
        }

        mixer.send(c.modelLine);
        if (c.chosen) {
            ASSERT_TRUE(waitFor([&] { return mixer.received("PRESETLIST^fxroom"); }));
            runEventsFor(200);
            EXPECT_EQ(mixer.commands(1), ConnectCommands);
        } else {
            // Dropped, and tried again: the next connection too is sent nothing before a model line.
            mixer.answerOpening = true;
            ASSERT_TRUE(waitFor([&] { return mixer.connectionCount() >= 2; }));
            ASSERT_TRUE(
                waitFor([&] { return engine.linkState() == MixerConnect::LinkState::StandInAwaitingModel; }));
            runEventsFor(300);
            EXPECT_EQ(mixer.commands(), QList<QByteArray>());
        }
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

// Every command queued goes out in its order, however the engine's call to send its queue reaches
// the queue: queued, or directly (where one call per command, each sending one, sent only half):
// the session's opening commands, then those made for the session. A preset read waits for the one
// before it as ever.
TEST(MixerLinkHeldCommandsTest, EveryQueuedCommandGoesOutInOrderWhateverTheWiring)
{
    const struct
    {
        const char* name;
        Qt::ConnectionType wiring;
    } cases[] = {{"queued", Qt::QueuedConnection}, {"direct", Qt::DirectConnection}};
    const QList<QByteArray> made = {"SETD^i.0.mix^0.5", "READPRESET^fxrev^f:Hall", "SETS^i.0.name^Kick",
                                    "READPRESET^fxrev^f:Studio", "SETD^f.2.par1^0.8506"};
    // The second preset read goes once the first has timed out: the engine has no reply sink.
    const QList<QByteArray> sent = ConnectCommands +
                                   QList<QByteArray>{made.at(0), made.at(1), made.at(2), made.at(4)} +
                                   QList<QByteArray>{made.at(3)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer mixer;
        mixer.sendModelLine = false;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(mixer.port()));
        QObject models;
        MixerConnect engine(QString(), models, fastTimings());
        QObject::disconnect(&engine, &MixerConnect::processQueue, &engine, nullptr);
        QObject::connect(&engine, SIGNAL(processQueue()), &engine, SLOT(onProcessQueue()), c.wiring);
        engine.start();
        engine.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return engine.linkState() == MixerConnect::LinkState::AwaitingModel; }));
        mixer.send("SETS^model^rivob\n");
        ASSERT_TRUE(waitFor(
            [&] { return engine.toldSession() > 0 && mixer.commands().size() >= ConnectCommands.size(); }));
        for (const QByteArray& command : made) {
            engine.appendCommand(command);
        }
        EXPECT_TRUE(waitFor([&] { return mixer.commands().size() >= sent.size(); }));
        EXPECT_EQ(mixer.commands(), sent);
        engine.stop();
        Ombrel::NetworkTargets::clearOverrides();
    }
}

TEST_F(MixerLinkTest, CommandsWithLineBreaksAreRefused)
{
    start();
    LogCapture log;
    startSession();

    QSignalSpy refused(model->mixerConnect(), &MixerConnect::commandRefused);
    model->appendCommand("SETS^i.0.name^A\nSETD^i.0.mute^1");
    model->sendIoNexaMessage(QStringLiteral("x\ny"));
    model->appendCommand("SETD^i.1.mix^0.5");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.1.mix^0.5"); }));
    EXPECT_FALSE(fake.received("SETD^i.0.mute^1"));
    EXPECT_FALSE(fake.received("y"));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("holds a line break")));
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
