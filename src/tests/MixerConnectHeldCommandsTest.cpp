#include "LogCapture.h"
#include "MixerConnectFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

using namespace Nestra;
using OmbrelTest::runEventsFor;
using OmbrelTest::waitFor;

// Commands queued once the link is up, before the mixer has named its model (while its header
// is still being read, as the media player's "USBMOUNTS" on hearing that the link left offline
// mode, or after it), are meant for the chosen model: they wait for the model line, go out in
// their order when it is the chosen model's, and never reach a mixer of another model (nor do
// the commands that the simulation of the chosen model makes the models send between attempts).
TEST(MixerLinkHeldCommandsTest, CommandsWaitForTheModelLine)
{
    const struct
    {
        const char* name;
        QByteArray modelLine;
        bool chosen;
        bool beforeTheHeader;
    } cases[] = {{"the chosen model", "SETS^model^rivob\n", true, false},
                 {"the chosen model, queued before its header", "SETS^model^rivob\n", true, true},
                 {"another model", "SETS^model^rivoa\n", false, false},
                 {"another model, queued before its header", "SETS^model^rivoa\n", false, true}};
    const QList<QByteArray> held = {"SETD^i.0.mix^0.5", "SETS^i.0.name^Kick", "SETD^f.2.par1^0.8506"};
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
        for (const QByteArray& command : held) {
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
            EXPECT_EQ(mixer.commands(1).mid(0, held.size()), held);
        } else {
            // Dropped, and tried again: the next connection too waits for a model line.
            mixer.answerOpening = true;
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

// Once the model line has come, every held command goes out in its order, however the engine's
// call to send its queue reaches the queue: queued, or directly from the model check (where one
// call per held command, each sending one, sent only half), and the session's opening commands
// after them. A held preset read waits for the one before it as ever.
TEST(MixerLinkHeldCommandsTest, EveryHeldCommandGoesOutInOrderWhateverTheWiring)
{
    const struct
    {
        const char* name;
        Qt::ConnectionType wiring;
    } cases[] = {{"queued", Qt::QueuedConnection}, {"direct", Qt::DirectConnection}};
    const QList<QByteArray> held = {"SETD^i.0.mix^0.5", "READPRESET^fxrev^f:Hall", "SETS^i.0.name^Kick",
                                    "READPRESET^fxrev^f:Studio", "SETD^f.2.par1^0.8506"};
    // The second preset read goes once the first has timed out: the engine has no reply sink.
    const QList<QByteArray> sent = QList<QByteArray>{held.at(0), held.at(1), held.at(2), held.at(4)} +
                                   ConnectCommands + QList<QByteArray>{held.at(3)};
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
        for (const QByteArray& command : held) {
            engine.appendCommand(command);
        }
        runEventsFor(200);
        EXPECT_TRUE(mixer.commands().isEmpty());

        mixer.send("SETS^model^rivob\n");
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
