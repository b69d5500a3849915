#include "Model/mixer/IoNexaDiscoveryThread.h"
#include "MixerTestFixtures.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// The discovery loop on a mixer model with no mixer connected; what the loop reports is
// collected on the test's thread.
class IoNexaDiscoveryThreadTest : public OfflineMixerTest
{
protected:
    void TearDown() override
    {
        discovery.reset();
        OfflineMixerTest::TearDown();
    }

    void start(const IoNexaDiscoveryThread::Timings& timings)
    {
        discovery = std::make_unique<IoNexaDiscoveryThread>(*model, speakers, timings);
        QObject::connect(discovery.get(), &IoNexaDiscoveryThread::startDiscoveryChanged, &receiver,
                         [this](bool on) { reported.append(on); });
        discovery->start();
    }

    SpeakersModeModel speakers;
    QObject receiver;
    QList<bool> reported;
    std::unique_ptr<IoNexaDiscoveryThread> discovery;
};

} // namespace

// The loop is started with the switch off, and with it switched on twice before (the second
// time unchanged, so nothing is announced). Every wish is acted on in the loop's own time, so
// each step waits for the report it causes; the loop is then ended and what it posted is taken
// in, so that the counts include everything it did.
TEST_F(IoNexaDiscoveryThreadTest, WithoutAUsableMixerDiscoveryIsReportedOffAndNothingIsRestored)
{
    QSignalSpy restored(model.get(), &MixerModel::restoreMutesForAllAux);
    IoNexaDiscoveryThread::Timings timings;
    timings.loopMs = 10;
    timings.stopDelayMs = 10;
    for (const bool onAtStart : {false, true}) {
        SCOPED_TRACE(onAtStart ? "switched on before the start" : "off at the start");
        reported.clear();
        discovery = std::make_unique<IoNexaDiscoveryThread>(*model, speakers, timings);
        QObject::connect(discovery.get(), &IoNexaDiscoveryThread::startDiscoveryChanged, &receiver,
                         [this](bool on) { reported.append(on); });
        EXPECT_EQ(discovery->objectName(), QStringLiteral("IoNexaDiscovery"));
        QList<bool> expected;
        if (onAtStart) {
            discovery->setStartDiscovery(true);
            discovery->setStartDiscovery(true); // unchanged: nothing
            expected.append(true);
            EXPECT_EQ(reported, expected);
        }
        discovery->start();

        // Once at start: off, whatever the switch was.
        expected.append(false);
        ASSERT_TRUE(waitFor([&] { return reported == expected; })) << reported.size() << " reports";
        // Switched on while the mixer cannot be used, it is switched off again at once: two
        // announcements, the switch's own and the loop's. The switch's reads the switch as it
        // stands then, which the loop may have turned off already; the loop's is the last.
        discovery->setStartDiscovery(true);
        const int announced = expected.size() + 2;
        ASSERT_TRUE(waitFor([&] { return reported.size() >= announced && !reported.last(); }))
            << reported.size() << " reports";
        EXPECT_FALSE(discovery->startDiscovery());
        discovery->setStartDiscovery(false); // unchanged: nothing

        // The loop ends; what it posted to this thread and to the model is taken in.
        discovery->setFinishedExecution(true);
        ASSERT_TRUE(discovery->wait(OmbrelTest::patientMs(5000)));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(reported.size(), announced);
        EXPECT_EQ(reported.mid(0, expected.size()), expected);
        EXPECT_FALSE(reported.last());
        EXPECT_EQ(restored.size(), 0);
        EXPECT_FALSE(model->inIoNexaMode());
    }
}

// The screens bind to the switch, so its change signal must never be emitted on the loop's
// thread, also when the loop switches discovery off by itself.
TEST_F(IoNexaDiscoveryThreadTest, TheSwitchIsAnnouncedOnlyOnTheThreadTheScreensRunOn)
{
    IoNexaDiscoveryThread::Timings timings;
    timings.loopMs = 5;
    timings.stopDelayMs = 5;
    discovery = std::make_unique<IoNexaDiscoveryThread>(*model, speakers, timings);
    QList<QThread*> emittedOn;
    QList<bool> values;
    QObject::connect(
        discovery.get(), &IoNexaDiscoveryThread::startDiscoveryChanged, &receiver,
        [&](bool on) {
            emittedOn.append(QThread::currentThread());
            values.append(on);
        },
        Qt::DirectConnection);
    discovery->start();
    // The mixer cannot be used (no device view): each switch-on is undone by the loop.
    for (int round = 0; round < 3; ++round) {
        const int before = values.size();
        discovery->setStartDiscovery(true);
        ASSERT_TRUE(waitFor([&] { return values.size() >= before + 2 && !values.last(); }));
    }
    ASSERT_FALSE(emittedOn.isEmpty());
    for (QThread* thread : emittedOn) {
        EXPECT_EQ(thread, QThread::currentThread());
    }
    EXPECT_FALSE(discovery->startDiscovery());
}

TEST_F(IoNexaDiscoveryThreadTest, FinishingEndsTheLoopWithoutWaitingOutItsLongPauses)
{
    IoNexaDiscoveryThread::Timings timings;
    timings.stopDelayMs = 600000;
    start(timings);
    ASSERT_TRUE(waitFor([&] { return !reported.isEmpty(); })); // now in the long pause
    discovery->setFinishedExecution(true);
    discovery->quit();
    // The pause is ten minutes.
    EXPECT_TRUE(discovery->wait(OmbrelTest::patientMs(5000)));
}

TEST_F(IoNexaDiscoveryThreadTest, SwitchingDiscoveryOnTwiceKeepsTheInputsFirstBackup)
{
    model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    MixerChModel& input = *model->getChModel(3);
    input.setInputGain(0.25);
    input.setPhantom(true);
    QSignalSpy muteAll(model.get(), &MixerModel::saveStateAndMuteAllAux);
    QSignalSpy restored(model.get(), &MixerModel::restoreMutesForAllAux);

    model->startStopIoNexaDiscovery(true);
    model->switchOffPhantom();
    echo(takeCommands()); // the mixer takes the safe values
    ASSERT_DOUBLE_EQ(input.inputGain(), MixerModel::IoNexaSafePreamp);
    ASSERT_FALSE(input.phantom());

    model->startStopIoNexaDiscovery(true); // on, off and on again within one turn of the loop
    EXPECT_EQ(muteAll.size(), 2);
    model->startStopIoNexaDiscovery(false);
    const QList<QByteArray> sent = takeCommands();
    EXPECT_TRUE(sent.contains("SETD^i.3.gain^0.25"));
    EXPECT_TRUE(sent.contains("SETD^i.3.phantom^1"));
    echo(sent);
    EXPECT_DOUBLE_EQ(input.inputGain(), 0.25);
    EXPECT_TRUE(input.phantom());
    EXPECT_EQ(restored.size(), 1);
}

using IoNexaDiscoveryLinkTest = LinkedMixerTest;

TEST_F(IoNexaDiscoveryLinkTest, SwitchedOffWhileSettlingThePhantomPowerStaysOffAndTheInputsComeBack)
{
    model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    model->setInDeviceView(true);
    SpeakersModeModel speakers;
    IoNexaDiscoveryThread::Timings timings;
    timings.loopMs = 20;
    timings.settleMs = 400;
    timings.stopDelayMs = 50;
    IoNexaDiscoveryThread discovery(*model, speakers, timings);
    QObject receiver;
    int views = 0;
    QObject::connect(&discovery, &IoNexaDiscoveryThread::updateSpeakerView, &receiver, [&] { ++views; });
    QSignalSpy restored(model.get(), &MixerModel::restoreMutesForAllAux);
    discovery.start();

    discovery.setStartDiscovery(true);
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^hw.11.gain^0.572152"); }));
    EXPECT_TRUE(model->inIoNexaMode());
    discovery.setStartDiscovery(false);
    ASSERT_TRUE(waitFor([&] { return restored.size() == 1 && !model->inIoNexaMode(); }));
    EXPECT_EQ(views, 1); // the cycle that was settling still asks for one refresh
    const QList<QByteArray> texts = fake.texts();
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(), [](const QByteArray& text) {
        return text.startsWith("SETD^i.") && text.endsWith(".phantom^1");
    }));
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(),
                             [](const QByteArray& text) { return text.startsWith("IONEXA^"); }));
}
