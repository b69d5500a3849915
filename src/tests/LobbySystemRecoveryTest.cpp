// Saved systems as the application makes and saves them, one per mixer model with and without
// instruments, each with the factory effects preset "Cathedral" on its first engine: loaded with
// no mixer and the run ended at once or after a while, listed again after a lost index, loaded
// and saved as another model, and the names and folders a start cannot list.
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/presets/PresetFx.h"
#include "PrivateDataFolder.h"
#include "QtTestHelpers.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

using namespace Nestra;

namespace {

using AppRun = SavedSystemsRun;

struct Made
{
    QString name;
    int type;
    bool instruments;
};

const QString Cathedral = QStringLiteral("Cathedral");

QJsonObject readObject(const QString& path)
{
    return QJsonDocument::fromJson(OmbrelTest::readFile(path)).object();
}

class LobbySystemRecoveryTest : public ::testing::Test
{
protected:
    QString data() const { return folder.path(); }
    QString systems() const { return data() + QStringLiteral("/MySystems"); }
    QString index() const { return systems() + QStringLiteral("/mySystems.json"); }
    QString file(const QString& system, const QString& name) const
    {
        return systems() + QLatin1Char('/') + system + QLatin1Char('/') + name;
    }

    // The application makes each system in the lobby and loads it (no mixer: the simulated
    // one of its model), picks "Cathedral" for the first effects engine, names an instrument on
    // every input with distinct aux sends where asked, and saves it as it goes on to the next.
    void makeSystems(const QList<Made>& made)
    {
        AppRun run(data(), 50);
        for (const Made& system : made) {
            run.list.createNewSystem(system.name);
            run.list.editingLobbySystem()->setSystemTypeIndex(system.type);
            run.list.addSystemToExistingList(true);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.list.currentSystemName() == system.name; }))
                << system.name.toStdString();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return int(run.mixer.rivoModel()) == system.type; }));
            ASSERT_TRUE(run.engineMade());
            // The venue preset of a new system comes with the engine; the user's pick after it.
            QTest::qWait(300);
            PresetFx* preset = run.mixer.fxModel1()->presetFx();
            preset->loadPreset(Cathedral);
            // The selector names it at once; the system holds it once the mixer answered.
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return preset->presetName() == Cathedral &&
                       run.mixer.effectsState().slot(0).presetName == Cathedral;
            }));
            QTest::qWait(300);
            if (system.instruments) {
                for (int channel = 0; channel < run.mixer.numInputs(); ++channel) {
                    run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male,
                                                         InstrumentBase::Vocal);
                    MixerChModel* strip = run.mixer.getChModel(channel);
                    for (int aux = 0; aux < run.mixer.numAux(); ++aux) {
                        strip->setAuxSendGain(aux, 0.05 * (aux + 1), false, false);
                    }
                }
                // The simulated mixer echoes what it is sent.
                QTest::qWait(500);
            }
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            ASSERT_EQ(readObject(file(system.name, QStringLiteral("fxPreset")))
                          .value(QStringLiteral("fxPreset1Name"))
                          .toString(),
                      Cathedral)
                << system.name.toStdString();
        }
    }

    static QList<Made> everyModel()
    {
        return {{QStringLiteral("Club"), 1, false},  {QStringLiteral("Club Band"), 1, true},
                {QStringLiteral("Hall"), 2, false},  {QStringLiteral("Hall Band"), 2, true},
                {QStringLiteral("Arena"), 3, false}, {QStringLiteral("Arena Band"), 3, true}};
    }

    PrivateDataFolder folder;
};

} // namespace

// Loading a system with no mixer and ending the run at once, or after the simulated mixer's
// engine came (with its default preset and the venue's), keeps the stored effects preset;
// the next start's engine takes it again. A Duplicate with no engine copies it whole.
TEST_F(LobbySystemRecoveryTest, LoadingWithNoMixerKeepsTheEffectsPreset)
{
    const QList<Made> made = everyModel();
    makeSystems(made);
    for (const Made& system : made) {
        SCOPED_TRACE(system.name.toStdString());
        const QString presets = file(system.name, QStringLiteral("fxPreset"));
        const QByteArray stored = OmbrelTest::readFile(presets);
        {
            // The engine does not come before the run ends.
            AppRun run(data(), 60000);
            ASSERT_TRUE(run.load(system.name));
        }
        EXPECT_EQ(OmbrelTest::readFile(presets), stored) << "ended at once: the file stays byte for byte";
        {
            AppRun run(data(), 60000);
            ASSERT_TRUE(run.load(system.name));
            run.list.duplicateSystem(run.rowOf(system.name));
            ASSERT_TRUE(run.list.duplicateError().isEmpty()) << run.list.duplicateError().toStdString();
            EXPECT_EQ(OmbrelTest::readFile(
                          file(system.name + QStringLiteral(" - Copy"), QStringLiteral("fxPreset"))),
                      stored);
            run.list.removeSystemFromExistingList(run.rowOf(system.name + QStringLiteral(" - Copy")));
            QCoreApplication::processEvents();
        }
        {
            AppRun run(data(), 200);
            ASSERT_TRUE(run.load(system.name));
            ASSERT_TRUE(run.engineMade());
            // Whatever the engine was given on its way (its type's default, the venue's).
            QTest::qWait(1000);
            EXPECT_EQ(run.mixer.fxModel1()->presetFx()->presetName(), Cathedral);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            EXPECT_EQ(readObject(presets).value(QStringLiteral("fxPreset1Name")).toString(), Cathedral)
                << "after a while";
        }
        EXPECT_EQ(readObject(presets).value(QStringLiteral("fxPreset1Name")).toString(), Cathedral);
        {
            AppRun run(data(), 50);
            ASSERT_TRUE(run.load(system.name));
            ASSERT_TRUE(run.engineMade());
            QTest::qWait(300);
            EXPECT_EQ(run.mixer.fxModel1()->presetFx()->presetName(), Cathedral) << "after a restart";
        }
        EXPECT_EQ(readObject(presets).value(QStringLiteral("fxPreset1Name")).toString(), Cathedral);
    }
}

// The index deleted: each system is listed again as the model that made it, told by its files
// (one aux master per bus, one aux send per bus in each channel), and loaded and saved that
// way keeps every channel's aux sends.
TEST_F(LobbySystemRecoveryTest, ALostIndexListsEachSystemAsItsModelAndKeepsItsAuxSends)
{
    const QList<Made> made = everyModel();
    makeSystems(made);
    ASSERT_TRUE(QFile::remove(index()));
    {
        LobbySystemListModel list(nullptr, nullptr, data());
        for (const Made& system : made) {
            int row = -1;
            for (int r = 1; r < list.rowCount(); ++r) {
                if (list.getIndexData(r).toString() == system.name) {
                    row = r;
                }
            }
            ASSERT_GT(row, 0) << system.name.toStdString();
            EXPECT_EQ(list.getIndexData(row, LobbySystemListModel::SystemTypeIndexRole).toInt(), system.type)
                << system.name.toStdString();
        }
        EXPECT_FALSE(list.indexNotice().contains(QStringLiteral("do not tell")))
            << list.indexNotice().toStdString();
        list.acknowledgeIndexNotice();
    }
    for (const Made& system : made) {
        SCOPED_TRACE(system.name.toStdString());
        // A RivoA has two aux buses, a RivoB four, a RivoC eight.
        const int auxes = 1 << system.type;
        QMap<QString, QJsonArray> sends;
        for (int channel = 0; channel < 20; ++channel) {
            const QString channelFile = file(system.name, QStringLiteral("ch%1").arg(channel));
            EXPECT_EQ(QFileInfo::exists(channelFile),
                      system.instruments &&
                          channel < MixerModel::inputsOf(static_cast<MixerModel::RIVOModel>(system.type)));
            if (QFileInfo::exists(channelFile)) {
                sends.insert(channelFile,
                             readObject(channelFile).value(QStringLiteral("auxSendsValues")).toArray());
                EXPECT_EQ(sends.value(channelFile).size(), auxes);
            }
        }
        {
            AppRun run(data(), 50);
            ASSERT_TRUE(run.load(system.name));
            EXPECT_EQ(run.mixer.numAux(), auxes);
            ASSERT_TRUE(run.engineMade());
        }
        for (auto it = sends.cbegin(); it != sends.cend(); ++it) {
            EXPECT_EQ(readObject(it.key()).value(QStringLiteral("auxSendsValues")).toArray(), it.value())
                << it.key().toStdString();
        }
        EXPECT_EQ(readObject(file(system.name, QStringLiteral("auxAndMaster")))
                      .keys()
                      .filter(QStringLiteral("auxMasterGain"))
                      .size(),
                  auxes);
    }
}

// A RivoC system loaded and saved by a RivoA (its index lost and its model not told, or a
// copy put there by hand): the channels past the RivoA's inputs, the aux sends and aux masters
// past its buses stay as the RivoC stored them.
TEST_F(LobbySystemRecoveryTest, ALoadAndSaveAsASmallerMixerDropsNothingTheFilesHeld)
{
    makeSystems({{QStringLiteral("Arena Band"), 3, true}});
    const QString folder = systems() + QStringLiteral("/Arena Band");
    QMap<QString, QJsonObject> before;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        before.insert(name, readObject(folder + QLatin1Char('/') + name));
    }
    {
        MixerModel mixer(AppRun::timings(50));
        SpeakersModeModel speakers;
        MasterAux auxes(mixer, speakers);
        mixer.simulateRivoType(MixerModel::RIVOA);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return mixer.rivoModel() == MixerModel::RIVOA; }));
        mixer.loadSystemData(folder);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return mixer.fxModel1() != nullptr; }));
        QTest::qWait(300);
        EXPECT_TRUE(mixer.saveSystemData().isEmpty());
    }
    for (int channel = 0; channel < 20; ++channel) {
        const QString name = QStringLiteral("ch%1").arg(channel);
        const QJsonObject after = readObject(folder + QLatin1Char('/') + name);
        if (channel >= 8) {
            EXPECT_EQ(after, before.value(name)) << name.toStdString();
        }
        EXPECT_EQ(after.value(QStringLiteral("auxSendsValues")),
                  before.value(name).value(QStringLiteral("auxSendsValues")))
            << name.toStdString();
    }
    EXPECT_EQ(readObject(folder + QStringLiteral("/auxAndMaster")),
              before.value(QStringLiteral("auxAndMaster")));
    EXPECT_EQ(readObject(folder + QStringLiteral("/fxPreset")).value(QStringLiteral("fxPreset2")),
              before.value(QStringLiteral("fxPreset")).value(QStringLiteral("fxPreset2")));
}

// A system whose files do not tell its model is listed as the largest, which holds all they
// hold, and the notice says so.
TEST_F(LobbySystemRecoveryTest, ASystemWhoseFilesDoNotTellItsModelIsToldNotGuessedSmaller)
{
    makeSystems({{QStringLiteral("Hall"), 2, false}});
    // What the files tell of the model is gone; a loudspeaker system file and the line input stay.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Hall"), QStringLiteral("auxAndMaster"))));
    ASSERT_TRUE(QFile::remove(index()));
    LobbySystemListModel list(nullptr, nullptr, data());
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.getIndexData(1, LobbySystemListModel::SystemTypeIndexRole).toInt(), 3);
    EXPECT_TRUE(list.indexNotice().contains(QStringLiteral(
        "The files of Hall do not tell which mixer they were made for: listed as BELVANE RivoC")))
        << list.indexNotice().toStdString();
}

// A Create before the lost index notice's OK, the run ended there: the next start lists the
// system (it was saved into) or leaves its name free (its folder is empty).
TEST_F(LobbySystemRecoveryTest, ASystemCreatedBeforeTheNoticesOkIsListedOrItsNameFree)
{
    makeSystems({{QStringLiteral("Club"), 1, false}});
    ASSERT_TRUE(QFile::remove(index()));
    {
        AppRun run(data(), 50);
        ASSERT_FALSE(run.list.indexNotice().isEmpty());
        run.list.createNewSystem(QStringLiteral("Studio"));
        run.list.editingLobbySystem()->setSystemTypeIndex(2);
        run.list.addSystemToExistingList(false);
        run.list.createNewSystem(QStringLiteral("Stage"));
        run.list.editingLobbySystem()->setSystemTypeIndex(2);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return run.list.currentSystemName() == QLatin1String("Stage"); }));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_FALSE(QFileInfo::exists(index()));
    }
    LobbySystemListModel list(nullptr, nullptr, data());
    const bool studioListed = list.lobbySystemExists(QStringLiteral("Studio"));
    EXPECT_TRUE(studioListed || list.systemNameError(QStringLiteral("Studio")).isEmpty())
        << list.systemNameError(QStringLiteral("Studio")).toStdString();
    EXPECT_TRUE(list.lobbySystemExists(QStringLiteral("Stage")));
    EXPECT_TRUE(list.lobbySystemExists(QStringLiteral("Club")));
    list.acknowledgeIndexNotice();
    // The free name is taken by a new system, and the empty folder becomes its own.
    if (!studioListed) {
        list.createNewSystem(QStringLiteral("Studio"));
        list.editingLobbySystem()->setSystemTypeIndex(1);
        list.addSystemToExistingList(false);
        EXPECT_TRUE(list.lobbySystemExists(QStringLiteral("Studio")));
    }
    // A folder that holds anything still refuses its name, and says which.
    OmbrelTest::writeFile(systems() + QStringLiteral("/Kept/notes.txt"), "mine");
    EXPECT_TRUE(list.systemNameError(QStringLiteral("Kept")).contains(systems() + QStringLiteral("/Kept")));
}

// A system folder whose name is not UTF-8 (copied from another machine) is named to the user,
// with the bytes that are not text shown as \xNN; so is one whose name no system can have.
TEST_F(LobbySystemRecoveryTest, SystemFoldersTheStartCannotListAreNamed)
{
    makeSystems({{QStringLiteral("Abroad"), 1, false}, {QStringLiteral("Backslash"), 2, false}});
    const QByteArray from = QFile::encodeName(systems() + QStringLiteral("/Abroad"));
    const QByteArray to = QFile::encodeName(systems()) + "/Abroad \xe9t\xe9";
    ASSERT_EQ(std::rename(from.constData(), to.constData()), 0);
    ASSERT_TRUE(
        QDir().rename(systems() + QStringLiteral("/Backslash"), systems() + QStringLiteral("/Back\\slash")));
    for (const bool indexLost : {false, true}) {
        SCOPED_TRACE(indexLost ? "index lost" : "index read");
        if (indexLost) {
            ASSERT_TRUE(QFile::remove(index()));
        }
        LobbySystemListModel list(nullptr, nullptr, data());
        const QString notice = list.indexNotice();
        EXPECT_TRUE(notice.contains(QStringLiteral("Abroad \\xe9t\\xe9 (its name is not UTF-8 text)")))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("Back\\slash (its name is not one a system can have")))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("hold a system that cannot be listed")));
        list.acknowledgeIndexNotice();
    }
}
