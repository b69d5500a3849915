#include "FakeMixer.h"
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerMeterFrame.h"
#include "MixerTestFixtures.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/MixerReplyDispatcher.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Nestra;
using OmbrelTest::waitFor;

// The aux masters of a mixer model with no mixer connected.
class AuxMasterTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        OfflineMixerTest::SetUp();
        auxes = std::make_unique<MasterAux>(*model, speakers);
    }
    void TearDown() override
    {
        auxes.reset();
        OfflineMixerTest::TearDown();
    }

    AuxMasterModel& aux(int index) { return *auxes->auxChannels().at(index); }

    SpeakersModeModel speakers;
    std::unique_ptr<MasterAux> auxes;
};

TEST_F(AuxMasterTest, EightAuxMastersAreHandedToTheMixerModel)
{
    ASSERT_EQ(model->auxMasterModels().size(), MasterAux::AuxCount);
    for (int k = 0; k < MasterAux::AuxCount; ++k) {
        EXPECT_EQ(model->auxMasterModels().at(k)->auxIndex(), k);
        EXPECT_EQ(model->auxMasterModels().at(k)->parent(), model.get());
    }
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(AuxMasterTest, ALevelTakesWithTheEchoWhileTheSwitchesTakeAtOnce)
{
    AuxMasterModel& third = aux(3);
    QSignalSpy gain(&third, &ChModel::gainChanged);
    QSignalSpy mute(&third, &MixerChModel::muteChanged);

    third.setGain(0.25);
    third.setMute(true);
    third.setMute(true);
    third.setSolo(true, false, true);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^a.3.mix^0.25", "SETD^a.3.mute^1", "SETD^a.3.solo^1"}));
    EXPECT_DOUBLE_EQ(third.gain(), 0.0);
    EXPECT_EQ(gain.size(), 0);
    EXPECT_TRUE(third.mute());
    EXPECT_TRUE(third.property("mute").toBool()); // the screens read the aux master's own switch
    third.setProperty("solo", false);             // and write it through its setter
    EXPECT_EQ(takeCommands().last(), QByteArray("SETD^a.3.solo^0"));
    EXPECT_EQ(mute.size(), 1);

    // The link's echo is the mixer's line, applied by the aux-master list.
    auxes->getAuxChannelCommands(3, QStringLiteral("mix"), QStringLiteral("0.25"));
    EXPECT_DOUBLE_EQ(third.gain(), 0.25);
    ASSERT_EQ(gain.size(), 1);
    EXPECT_TRUE(gain.at(0).at(1).toBool());
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(AuxMasterTest, TheMixersAuxLinesReachTheirAuxMaster)
{
    const struct
    {
        int aux;
        const char* param;
        const char* value;
        double gain;
        bool mute;
        bool solo;
    } cases[] = {
        {1, "mix", "0.5", 0.5, false, false}, {1, "mute", "2", 0.5, true, false},
        {1, "solo", "1", 0.5, true, true},    {1, "mute", "0", 0.5, false, true},
        {1, "mix", "loud", 0.5, false, true}, // no number: ignored, not 0
        {1, "mute", "yes", 0.5, false, true}, {1, "pan", "0.1", 0.5, false, true},
        {8, "mute", "1", 0.5, false, true}, // no ninth aux
        {-1, "mute", "1", 0.5, false, true},
    };
    for (const auto& c : cases) {
        auxes->getAuxChannelCommands(c.aux, QLatin1String(c.param), QLatin1String(c.value));
        EXPECT_DOUBLE_EQ(aux(1).gain(), c.gain) << c.aux << c.param << c.value;
        EXPECT_EQ(aux(1).mute(), c.mute) << c.aux << c.param << c.value;
        EXPECT_EQ(aux(1).solo(), c.solo) << c.aux << c.param << c.value;
    }
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(AuxMasterTest, MutingAllAuxesGivesBackEachMuteAfterwards)
{
    aux(2).setMute(true, true, false);
    emit model->saveStateAndMuteAllAux();
    for (AuxMasterModel* strip : auxes->auxChannels()) {
        EXPECT_TRUE(strip->mute());
    }
    EXPECT_EQ(takeCommands().size(), MasterAux::AuxCount - 1); // aux 2 was muted already

    emit model->restoreMutesForAllAux();
    for (int k = 0; k < MasterAux::AuxCount; ++k) {
        EXPECT_EQ(aux(k).mute(), k == 2) << k;
    }
}

TEST_F(AuxMasterTest, ASecondMuteAllKeepsTheMutesFromBeforeTheFirst)
{
    aux(2).setMute(true, true, false);
    emit model->saveStateAndMuteAllAux();
    emit model->saveStateAndMuteAllAux(); // discovery switched on again before its restore
    takeCommands();
    emit model->restoreMutesForAllAux();
    for (int k = 0; k < MasterAux::AuxCount; ++k) {
        EXPECT_EQ(aux(k).mute(), k == 2) << k;
    }
    EXPECT_EQ(takeCommands().size(), MasterAux::AuxCount - 1);

    // The backup is used up: a restore without a new mute-all changes nothing.
    aux(4).setMute(true);
    takeCommands();
    emit model->restoreMutesForAllAux();
    EXPECT_TRUE(aux(4).mute());
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(AuxMasterTest, TheRowsFollowTheMixerModelWhileEveryStripStaysReachable)
{
    EXPECT_EQ(auxes->rowCount(), 0);
    for (int k = 0; k < MasterAux::AuxCount; ++k) {
        EXPECT_EQ(auxes->auxChannelAt(k), &aux(k));
    }
    EXPECT_EQ(auxes->auxChannelAt(8), nullptr);
    EXPECT_EQ(auxes->auxChannelAt(-1), nullptr);

    QSignalSpy reset(auxes.get(), &QAbstractItemModel::modelReset);
    QSignalSpy names(auxes.get(), &MasterAux::auxNameListChanged);
    const struct
    {
        const char* token;
        QStringList names;
    } cases[] = {{"rivoa", {"A1", "A2"}},
                 {"rivoc", {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}},
                 {"RIVOB", {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}}, // not a token: unchanged
                 {"rivob", {"A1", "A2", "A3", "A4"}}};
    for (const auto& c : cases) {
        auxes->updateAuxes(QLatin1String(c.token));
        EXPECT_EQ(auxes->auxNameList(), c.names) << c.token;
        ASSERT_EQ(auxes->rowCount(), c.names.size()) << c.token;
        const QModelIndex last = auxes->index(auxes->rowCount() - 1);
        EXPECT_EQ(auxes->data(last, MasterAux::AuxChannelRole).value<AuxMasterModel*>(),
                  &aux(c.names.size() - 1));
    }
    EXPECT_EQ(reset.size(), 3);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(auxes->roleNames().value(MasterAux::AuxChannelRole), QByteArray("auxChannel"));
}

TEST_F(AuxMasterTest, AShortMeterBlockSetsOnlyTheAuxesItHolds)
{
    const double scale = MixerMeterFrame::LevelScale;
    auxes->getAuxMeterVal(4, QByteArray("\x00\x10\x00\x00\x00\x00\x20\x00\x00\x00\x00\x30\x00\x00\x00"
                                        "\x00\x40",
                                        17));
    auxes->getAuxMeterVal(4, QByteArray("\x00\x50\x00\x00\x00\x00", 6));
    const double expected[] = {0x50 * scale, 0x20 * scale, 0x30 * scale, 0x40 * scale, 0.0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(aux(k).vuPostFader(), expected[k]) << k;
    }
}

// The meter frame's aux block reaches the aux masters through the engine's aux meter signal:
// each 5-byte record's second byte is its aux master's post-fader level, for as many auxes as
// the connected model has; what the block does not hold keeps its last level.
TEST_F(AuxMasterTest, TheMeterFramesAuxRecordsGiveEachAuxMasterItsPostFaderLevel)
{
    const double scale = MixerMeterFrame::LevelScale;
    // Byte i of record k holds seed + k * 16 + i, so a level shows which byte of which frame it
    // was read from.
    const auto block = [](int records, int bytes, int seed) {
        QByteArray frame(MixerMeterFrame::HeaderSize, '\0');
        frame[MixerMeterFrame::AuxMasters] = char(records);
        for (int i = 0; i < bytes; ++i) {
            frame += char(seed + (i / 5) * 16 + i % 5);
        }
        return frame;
    };
    const auto level = [scale](int record, int seed) { return (seed + record * 16 + 1) * scale; };
    std::vector<double> all5;
    all5.reserve(MasterAux::AuxCount);
    for (int k = 0; k < MasterAux::AuxCount; ++k) {
        all5.push_back(level(k, 5));
    }
    const struct
    {
        const char* mixer;
        QByteArray frame;
        std::vector<double> levels; // aux masters 0 to 7 afterwards
    } cases[] = {
        {"rivoa", block(2, 10, 1), {level(0, 1), level(1, 1), 0, 0, 0, 0, 0, 0}},
        // More records than the model has auxes: the others are left alone.
        {"rivoa", block(8, 40, 3), {level(0, 3), level(1, 3), 0, 0, 0, 0, 0, 0}},
        {"rivoc", block(8, 40, 5), all5},
        // The frame ends inside aux 2's record, before its second byte: auxes 2 to 7 keep theirs.
        {"rivob",
         block(4, 11, 7),
         {level(0, 7), level(1, 7), all5[2], all5[3], all5[4], all5[5], all5[6], all5[7]}},
    };
    for (const auto& c : cases) {
        model->setRivoModelString(QLatin1String(c.mixer));
        MixerReplyDispatcher::applyMeters(*model, *model->mixerConnect(),
                                          MixerMeterFrame::decode(c.frame.toBase64()));
        for (int k = 0; k < MasterAux::AuxCount; ++k) {
            EXPECT_DOUBLE_EQ(aux(k).vuPostFader(), c.levels[std::size_t(k)]) << c.mixer << " aux " << k;
        }
    }
}

TEST_F(AuxMasterTest, NoAuxIsSelectedUntilTheScreensChooseOne)
{
    EXPECT_EQ(model->selectedAuxIndex(), -1);
    EXPECT_EQ(model->property("selectedAuxIndex").toInt(), -1);
    MixerChModel& input = *model->getChModel(0);
    EXPECT_EQ(input.selectedAuxIndex(), -1);
    // A send level written while no aux is chosen goes nowhere, not to aux 1.
    input.setProperty("auxSendGain", 0.5);
    EXPECT_TRUE(takeCommands().isEmpty());
    model->setSelectedAuxIndex(0);
    input.setProperty("auxSendGain", 0.5);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.0.aux.0.value^0.5"}));
}

TEST_F(AuxMasterTest, ALoudspeakerShowsOnOneAuxOnly)
{
    // Ports 2 to 9 are aux outputs 1 to 8: port 3 is aux strip 1.
    const QString uid = QStringLiteral("uid-7");
    QSignalSpy names(&aux(1), &AuxMasterModel::connectedSpeakerNameChanged);
    emit speakers.ioNexaSpeakerValueChanged(QStringLiteral("Wedge"), true, 3, QStringLiteral("w.png"), uid);
    emit speakers.ioNexaSpeakerValueChanged(QStringLiteral("Wedge"), true, 3, QStringLiteral("w.png"), uid);
    EXPECT_EQ(names.size(), 1); // the same port again keeps the strip as it is
    EXPECT_TRUE(aux(1).speakerConnected());

    emit speakers.ioNexaSpeakerValueChanged(QStringLiteral("Wedge"), true, 6, QStringLiteral("w.png"), uid);
    EXPECT_FALSE(aux(1).speakerConnected());
    EXPECT_TRUE(aux(1).connectedSpeakerUID().isEmpty());
    EXPECT_EQ(aux(4).connectedSpeakerImage(), QStringLiteral("w.png"));

    // Moved to a main output, it leaves the aux outputs.
    emit speakers.ioNexaSpeakerValueChanged(QStringLiteral("Wedge"), true, 0, QStringLiteral("w.png"), uid);
    EXPECT_FALSE(aux(4).speakerConnected());
    for (AuxMasterModel* strip : auxes->auxChannels()) {
        EXPECT_NE(strip->connectedSpeakerUID(), uid) << strip->auxIndex();
    }

    // Taken out of its group, it no longer shows on its aux output.
    emit speakers.ioNexaSpeakerValueChanged(QStringLiteral("Wedge"), true, 9, QStringLiteral("w.png"), uid);
    EXPECT_EQ(aux(7).connectedSpeakerName(), QStringLiteral("Wedge"));
    emit speakers.removeDeviceFromDeviceView(QStringLiteral("Wedge"), false, 9, QStringLiteral("w.png"), uid);
    EXPECT_FALSE(aux(7).speakerConnected());
    EXPECT_TRUE(aux(7).connectedSpeakerName().isEmpty());
}

using AuxMasterLinkTest = LinkedMixerTest;

TEST_F(AuxMasterLinkTest, TheMixersLinesAndMetersReachTheAuxMastersOverTheLink)
{
    SpeakersModeModel speakers;
    MasterAux auxes(*model, speakers);
    AuxMasterModel& second = *auxes.auxChannels().at(1);

    // Four aux masters on a RivoB, one five-byte record each, the post-fader level second.
    QByteArray frame("\x00\x00\x00\x00\x04\x00\x00\x00", 8);
    frame +=
        QByteArray("\x70\x10\x00\x00\x00\x70\x20\x00\x00\x00\x70\x30\x00\x00\x00\x70\x40\x00\x00\x00", 20);
    fake.send("SETD^a.1.mute^1\nSETD^a.1.mix^0.3\n");
    sendMeterFrame(frame);
    ASSERT_TRUE(waitFor([&] { return second.vuPostFader() > 0.0; }));
    EXPECT_TRUE(second.mute());
    EXPECT_DOUBLE_EQ(second.gain(), 0.3);
    EXPECT_DOUBLE_EQ(second.vuPostFader(), 0x20 * MixerMeterFrame::LevelScale);
    EXPECT_DOUBLE_EQ(auxes.auxChannels().at(3)->vuPostFader(), 0x40 * MixerMeterFrame::LevelScale);

    // The screens' level comes back from the link in six figures and takes, whole.
    second.setGain(0.123456789);
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^a.1.mix^0.123457"); }));
    EXPECT_TRUE(waitFor([&] { return second.gain() == 0.123456789; }));
}

TEST_F(AuxMasterTest, ASnapshotCarriesTheAuxMastersOwnValues)
{
    aux(5).setConnectedSpeakerName(QStringLiteral("Wedge"));
    aux(5).setMute(true, true, false);
    const QVariantMap snapshot = aux(5).serialize().toMap();
    EXPECT_EQ(snapshot.value(QStringLiteral("auxIndex")).toInt(), 5);
    EXPECT_FALSE(snapshot.contains(QStringLiteral("objectName")));

    aux(6).deserialize(snapshot);
    EXPECT_EQ(aux(6).connectedSpeakerName(), QStringLiteral("Wedge"));
    EXPECT_TRUE(aux(6).mute());
    // Restored like a user's change: sent, on the restored aux index.
    EXPECT_TRUE(takeCommands().contains("SETD^a.5.mute^1"));
}
