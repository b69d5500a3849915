// What a Send and a Load while connected ask the mixer of its presets: a RivoB system made and
// saved by the application, whose strips name the presets their instruments brought, is sent from
// the question of a start again and then loaded while connected, to a mixer that answers no
// preset request. Each strip takes its preset from its file, so the mixer is asked for none and
// no request waits out its time; a preset the user picks afterwards is asked for and taken.
#include "FakeMixer.h"
#include "LogCapture.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/presets/PresetCh.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// Stage is in use at the quit; Club is loaded after the Send.
const QString Stage = QStringLiteral("Stage");
const QString Club = QStringLiteral("Club");
// The preset a male vocal brings, which every strip of both systems names.
const QString VocalPreset = QStringLiteral("Male Vocal 1");
const QString ChosenPreset = QStringLiteral("Male Vocal 2");
constexpr int Inputs[] = {0, 1, 2};
// An input the system does not use: its level marks how far the link got.
constexpr int MarkerInput = 11;

// The preset requests among the lines.
QList<QByteArray> presetRequests(const QList<QByteArray>& lines)
{
    QList<QByteArray> requests;
    for (const QByteArray& line : lines) {
        if (line.startsWith("READPRESET^")) {
            requests.append(line);
        }
    }
    return requests;
}

class SystemPresetRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        fake.runEngines("rivob");
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // A line behind everything handed to the link so far; returns once its echo is on the strip
    // and, connected, once the mixer has it.
    void settle(SavedSystemsRun& run, bool connected = true)
    {
        const double value = 0.001 * ++markers;
        const QByteArray line = MixerLine::setNumber("i." + QByteArray::number(MarkerInput) + ".mix", value);
        run.mixer.appendCommand(line);
        ASSERT_TRUE(waitFor([&] {
            return (!connected || fake.received(line)) && run.mixer.getChModel(MarkerInput)->gain() == value;
        }));
    }

    // The two systems made offline, where the simulation answers the presets the instruments
    // bring; the mixer is remembered, so the next start connects it and asks.
    void makeTheSystems()
    {
        {
            SavedSystemsRun run(folder.path(), 50);
            for (const QString& name : {Club, Stage}) {
                run.list.createNewSystem(name);
                run.list.editingLobbySystem()->setSystemTypeIndex(2);
                run.list.addSystemToExistingList(true);
                ASSERT_TRUE(waitFor([&] { return run.loaded(name); }));
                // The simulation's engines come after its model; the system is saved once they are.
                ASSERT_TRUE(waitFor([&] { return run.mixer.fxModel(MixerModel::FxChannelCount - 1); }));
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
                for (int input : Inputs) {
                    run.mixer.addInstrumentAtChannelSlot(input, InstrumentBase::Male, InstrumentBase::Vocal);
                }
                ASSERT_NO_FATAL_FAILURE(settle(run, false));
                for (int input : Inputs) {
                    ASSERT_EQ(run.mixer.getChModel(input)->presetName(), VocalPreset);
                }
                run.mixer.saveSystemData();
            }
        }
        ASSERT_TRUE(LastMixerFile::write(LastMixerFile::path(),
                                         {QStringLiteral("127.0.0.1"), QStringLiteral("rivob")}));
    }

    PrivateDataFolder folder;
    FakeMixer fake{"SETS^model^rivob\n"};
    int markers = 0;
};

TEST_F(SystemPresetRequestsTest, ASendAndALoadWhileConnectedAskForNoPresetAndAPresetPickedThenIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    LogCapture log;
    SavedSystemsRun run(folder.path(), 50);
    run.mixer.setSendDrainMs(200);

    QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
    run.list.onApplicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(waitFor([&] { return asked.count() > 0; }));
    ASSERT_EQ(run.list.currentSystemName(), Stage);
    const int session = fake.connectionCount();

    QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
    run.mixer.sendSystemData(run.list.systemPath());
    ASSERT_TRUE(waitFor([&] { return sent.count() > 0; }));
    ASSERT_NO_FATAL_FAILURE(settle(run));
    EXPECT_EQ(presetRequests(fake.commands(session)), QList<QByteArray>()) << "the Send";

    run.list.loadSystem(run.rowOf(Club));
    ASSERT_TRUE(waitFor([&] { return run.loaded(Club); }));
    EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Sent);
    ASSERT_NO_FATAL_FAILURE(settle(run));
    EXPECT_EQ(presetRequests(fake.commands(session)), QList<QByteArray>()) << "the Load";
    for (int input : Inputs) {
        EXPECT_EQ(run.mixer.getChModel(input)->presetName(), VocalPreset) << input;
    }

    // The user's pick is asked for, and the mixer's answer reaches the strip and the mixer.
    MixerChModel& strip = *run.mixer.getChModel(Inputs[0]);
    strip.preset()->loadPreset(ChosenPreset);
    QList<QByteArray> requests;
    ASSERT_TRUE(waitFor([&] {
        requests = presetRequests(fake.commands(session));
        return !requests.isEmpty();
    }));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.first().startsWith("READPRESET^ch^")) << requests.first().constData();
    EXPECT_TRUE(requests.first().endsWith(":" + ChosenPreset.toUtf8())) << requests.first().constData();
    fake.send(requests.first() + R"(^{".eq.b1.gain":0.6})" + '\n');
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.0.eq.b1.gain^0.6"); }));
    EXPECT_EQ(strip.presetName(), ChosenPreset);
    ASSERT_NO_FATAL_FAILURE(settle(run));
    EXPECT_EQ(presetRequests(fake.commands(session)).size(), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("Preset load timedout.")));
}

} // namespace
