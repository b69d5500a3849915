// The effects presets of saved systems the application made and saved, followed through every
// place that holds them: the engine model the effects panel shows (its preset and its own
// values), the effects return strip (its preset and its values), the last values the mixer was
// sent for each parameter, and the two files the system keeps them in. Loaded offline across
// mixer models and in turn, sent to a mixer and loaded while one is connected with its engines
// reported in its opening dump, after the send's window or never, a venue chosen before any
// engine exists, and a mixer's own reverb received.
#include "Model/mixer/EffectsState.h"
#include "EnginesPause.h"
#include "FakeMixerEngines.h"
#include "FakeMixerPresets.h"
#include "FakeMixerThread.h"
#include "MixerLink/MixerLine.h"
#include "MixerLink/OfflinePresets.h"
#include "MixerTestFixtures.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/ChorusFxModel.h"
#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/ReverbFxModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/presets/PresetFx.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

using namespace Nestra;

namespace {

const QString Cathedral = QStringLiteral("Cathedral");
const QString LargeHall = QStringLiteral("Large Hall");
const QString MediumHall = QStringLiteral("Medium Hall");
const QString DefaultReverb = QStringLiteral("Default Reverb");

// A reverb preset as the places that hold it should show it: its name, every parameter
// (".par1" to ".par6", null where nothing is known) and whether it is a factory preset.
struct Reverb
{
    QString name;
    QJsonObject params;
    bool factory = false;
};

Reverb factoryReverb(const QString& name)
{
    QString error;
    const QJsonObject values =
        QJsonDocument::fromJson(OfflinePresets::presetValues(QStringLiteral("fxrev"), name, &error)).object();
    EXPECT_EQ(values.size(), 6) << name.toStdString() << error.toStdString();
    return {name, values, true};
}

// The fake mixer's own reverb, as a mixer reports it: five parameters, no ".par6", no name.
Reverb fakeMixersReverb()
{
    Reverb reverb{QString(), EffectsState::emptyParams()};
    const FakeMixerEngine engine = fakeMixerEngines("rivoc").first();
    for (int n = 0; n < 5; ++n) {
        reverb.params.insert(QStringLiteral(".par%1").arg(n + 1), engine.params[std::size_t(n)]);
    }
    return reverb;
}

QJsonObject readObject(const QString& path)
{
    return QJsonDocument::fromJson(OmbrelTest::readFile(path)).object();
}

// What the mixer runs on a slot: the value of the last command it was sent for each parameter.
QJsonObject lastSent(const QList<QByteArray>& lines, int slot)
{
    QJsonObject values = EffectsState::emptyParams();
    const QByteArray prefix = "SETD^f." + QByteArray::number(slot) + ".par";
    for (const QByteArray& line : lines) {
        if (line.startsWith(prefix)) {
            const QList<QByteArray> fields = line.split('^');
            values.insert(QStringLiteral(".par") + QString::fromLatin1(fields.at(1).mid(prefix.size() - 5)),
                          fields.value(2).toDouble());
        }
    }
    return values;
}

// The places a reverb preset is held.
enum Place
{
    Engine = 1, // the engine model the effects panel shows: its preset and its own values
    Return = 2, // the effects return strip: its preset and its values
    Mixer = 4,  // the last value the mixer was sent for each parameter
    Files = 8,  // the engine's entry in "fxPreset" and the return's record in "fxChannelData"
    Everywhere = 15,
};

// Where the reverb of one slot shows, runs and is stored, each place against `expected`,
// parameter by parameter: empty when every place holds it. `sent` is what the mixer was sent;
// `folder` the system's folder.
QStringList differences(const MixerModel& mixer, int slot, const Reverb& expected,
                        const QList<QByteArray>& sent, const QString& folder, int places = Everywhere)
{
    QStringList found;
    const auto compare = [&](const QString& where, const QString& name, const QJsonObject& values,
                             int count = 6, const QJsonValue& factory = QJsonValue()) {
        if (name != expected.name) {
            found << QStringLiteral("%1 is named \"%2\"").arg(where, name);
        }
        if (!factory.isNull() && factory != QJsonValue(expected.factory)) {
            found << QStringLiteral("%1 is %2 factory preset").arg(where, factory.toBool() ? "a" : "no");
        }
        for (int n = 1; n <= count; ++n) {
            const QString key = QStringLiteral(".par%1").arg(n);
            if (values.value(key) != expected.params.value(key)) {
                found << QStringLiteral("%1 has %2 %3, not %4")
                             .arg(where, key,
                                  QString::fromUtf8(QJsonDocument(QJsonObject{{key, values.value(key)}})
                                                        .toJson(QJsonDocument::Compact)),
                                  expected.params.value(key).toVariant().toString());
            }
        }
    };
    const auto own = [](auto read) {
        QJsonObject values;
        for (int n = 1; n <= 5; ++n) {
            values.insert(QStringLiteral(".par%1").arg(n), read(n));
        }
        return values;
    };
    const QString engineName = QStringLiteral("engine %1").arg(slot + 1);
    // What the engine and the return show is the effects state's record.
    if (places & (Engine | Return)) {
        const EffectsState::Slot& held = mixer.effectsState().slot(slot);
        compare(QStringLiteral("the effects state of slot %1").arg(slot + 1), held.presetName, held.params, 6,
                held.factory);
    }
    if (!(places & Engine)) {
    } else if (const auto* engine = qobject_cast<const ReverbFxModel*>(mixer.fxModel(slot))) {
        compare(engineName + QStringLiteral("'s preset"), engine->presetFx()->presetName(),
                engine->presetFx()->presetJsonData());
        const double values[] = {engine->reverbTime(), engine->reverbHF(), engine->reverbBass(),
                                 engine->reverbLPF(), engine->reverbHPF()};
        compare(engineName, expected.name, own([&](int n) { return values[n - 1]; }), 5);
    } else {
        found << engineName + QStringLiteral(" is no reverb model");
    }
    const GlobalFXModel* fxReturn = mixer.getFxChannelByIndex(slot);
    if (places & Return) {
        compare(QStringLiteral("return %1's preset").arg(slot + 1), fxReturn->fxPreset()->presetName(),
                fxReturn->fxPreset()->presetJsonData());
        compare(QStringLiteral("return %1").arg(slot + 1), expected.name, own([&](int n) {
                    return fxReturn->engineParam(
                        static_cast<GlobalFXModel::EngineParam>(GlobalFXModel::ReverbTime + n - 1));
                }),
                5);
    }
    if (places & Mixer) {
        compare(QStringLiteral("the mixer's engine %1").arg(slot + 1), expected.name, lastSent(sent, slot));
    }
    if (!(places & Files)) {
        return found;
    }
    if (slot < 2) {
        const QJsonObject presets = readObject(folder + QStringLiteral("/fxPreset"));
        const QString prefix = QStringLiteral("fxPreset%1").arg(slot + 1);
        compare(QStringLiteral("the stored ") + prefix,
                presets.value(prefix + QStringLiteral("Name")).toString(), presets.value(prefix).toObject(),
                6, presets.value(prefix + QStringLiteral("IsFactoryPreset")));
    }
    const QJsonObject record = readObject(folder + QStringLiteral("/fxChannelData"))
                                   .value(QStringLiteral("Fx%1").arg(slot))
                                   .toObject();
    compare(QStringLiteral("the stored Fx%1").arg(slot),
            record.value(QStringLiteral("fxPresetName")).toString(),
            record.value(QStringLiteral("presetFx")).toObject(), 6,
            record.value(QStringLiteral("isFxFactoryPreset")));
    return found;
}

// differences of the first two engines: first on engine 1, second on engine 2.
QStringList bothDifferences(const MixerModel& mixer, const Reverb& first, const Reverb& second,
                            const QList<QByteArray>& sent, const QString& folder, int places = Everywhere)
{
    return differences(mixer, 0, first, sent, folder, places) +
           differences(mixer, 1, second, sent, folder, places);
}

std::string told(const QStringList& found)
{
    return found.join(QStringLiteral("\n")).toStdString();
}

// A system as the user makes it: its mixer model, the preset picked for engine 1 (on the
// effects panel's Global Reverb selector or on the return strip) and for a second reverb
// engine, and whether every input gets an instrument with aux sends of its own.
struct Made
{
    QString name;
    int type;
    QString preset;
    bool onReturn = false;
    QString second = QString();
    bool instruments = false;
};

class EffectsStateTest : public ::testing::Test
{
protected:
    QString data() const { return folder.path(); }
    QString systemFolder(const QString& name) const { return data() + QStringLiteral("/MySystems/") + name; }

    // Picks a preset for slot on the Global Reverb selector (the engine's preset) or the return
    // strip, as the screens do; true once it is the slot's.
    static bool pick(MixerModel& mixer, int slot, const QString& preset, bool onReturn)
    {
        PresetFx* selector = onReturn || !mixer.fxModel(slot) ? mixer.getFxChannelByIndex(slot)->fxPreset()
                                                              : mixer.fxModel(slot)->presetFx();
        selector->loadPreset(preset);
        return OmbrelTest::waitFor([&] {
            return mixer.effectsState().slot(slot).presetName == preset &&
                   mixer.getFxChannelByIndex(slot)->fxPreset()->presetName() == preset;
        });
    }

    // The connect wizard's Send as the fake mixer connects; true once `sent`, the run's count of
    // systems sent, counts one.
    static bool sendAsTheMixerConnects(SavedSystemsRun& run, const QSignalSpy& sent)
    {
        run.list.chooseOpening(SessionOpening::Send);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivoc"));
        return OmbrelTest::waitFor([&] { return sent.count() > 0; });
    }

    // A Load of the saved system with no mixer connected, then its Send as the fake mixer
    // connects (sendAsTheMixerConnects), the send's window 0.2 s long.
    static ::testing::AssertionResult loadAndSend(SavedSystemsRun& run, const QString& name)
    {
        run.mixer.setSendDrainMs(200);
        QSignalSpy sentSystem(&run.mixer, &MixerModel::dataSent);
        if (!run.load(name)) {
            return ::testing::AssertionFailure() << name.toStdString() << " is not loaded";
        }
        if (!sendAsTheMixerConnects(run, sentSystem)) {
            return ::testing::AssertionFailure() << name.toStdString() << " is not sent to the mixer";
        }
        return ::testing::AssertionSuccess();
    }

    // The fake mixer connected with the lobby's Receive; true once `windows`, the run's count of
    // the mixer's opening dumps handed on, counts one.
    static bool receiveAsTheMixerConnects(SavedSystemsRun& run, const QSignalSpy& windows)
    {
        run.list.chooseOpening(SessionOpening::Receive);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivoc"));
        return OmbrelTest::waitFor([&] { return windows.count() > 0; });
    }

    // The connect wizard's Create New System with the fake mixer: a new system of that name
    // receives the mixer's settings; true once the mixer's opening dump is handed on and the
    // session is on.
    static bool receiveIntoANewSystem(SavedSystemsRun& run, const QString& name)
    {
        QSignalSpy allCommands(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.setSelectedIpAddress(QStringLiteral("127.0.0.1"));
        run.list.setSelectedRivoModel(QStringLiteral("rivoc"));
        run.list.chooseOpening(SessionOpening::New);
        run.list.createNewSystemAndSync(name, QStringLiteral("rivoc"));
        return OmbrelTest::waitFor([&] { return allCommands.count() > 0 && !run.mixer.inOfflineMode(); });
    }

    // The application makes each system in the lobby and loads it (no mixer: the simulated one
    // of its model), picks its presets once its engines came, and saves it as it goes on. Each
    // place shows what was picked, and the two files agree.
    void make(const QList<Made>& made)
    {
        SavedSystemsRun run(data(), 50);
        for (const Made& system : made) {
            SCOPED_TRACE(system.name.toStdString());
            ASSERT_TRUE(run.make(system.name, system.type));
            ASSERT_TRUE(run.engineMade());
            // The venue preset of a new system comes with the engine; the user's pick after it.
            QTest::qWait(300);
            ASSERT_TRUE(pick(run.mixer, 0, system.preset, system.onReturn));
            if (!system.second.isEmpty()) {
                ASSERT_TRUE(pick(run.mixer, 1, system.second, !system.onReturn));
            }
            if (system.instruments) {
                for (int channel = 0; channel < run.mixer.numInputs(); ++channel) {
                    run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male,
                                                         InstrumentBase::Vocal);
                    MixerChModel* strip = run.mixer.getChModel(channel);
                    for (int aux = 0; aux < run.mixer.numAux(); ++aux) {
                        strip->setAuxSendGain(aux, 0.01 * (system.type + channel + aux + 1), false, false);
                    }
                }
            }
            // The simulated mixer echoes what it is sent.
            QTest::qWait(300);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            EXPECT_EQ(differences(run.mixer, 0, factoryReverb(system.preset), run.sent(),
                                  systemFolder(system.name)),
                      QStringList());
            if (!system.second.isEmpty()) {
                EXPECT_EQ(differences(run.mixer, 1, factoryReverb(system.second), run.sent(),
                                      systemFolder(system.name)),
                          QStringList());
            }
        }
    }

    // Every file of every system is as it was.
    void unchanged(const QMap<QString, QByteArray>& before, const char* when) const
    {
        SavedSystemsRun::expectFilesAsBefore(data(), before, when);
    }

    // Every file of every system, by path below the data folder.
    QMap<QString, QByteArray> storedFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(data() + QStringLiteral("/MySystems"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String("mySystems.json"))) {
                files.insert(path.mid(data().size() + 1), OmbrelTest::readFile(path));
            }
        }
        return files;
    }

    PrivateDataFolder folder;
};

} // namespace

// Offline Loads across mixer models, in turn, and after a restart: every system shows, sends
// and keeps its own presets whichever model was loaded before and whichever selector picked
// them; a RivoA shows no engine a larger model left; a new system starts from its engine's own
// default, not from the preset of the system before.
TEST_F(EffectsStateTest, OfflineLoadsAcrossModelsShowSendAndStoreEachSystemsOwnPreset)
{
    make({{QStringLiteral("Club"), 1, Cathedral},
          {QStringLiteral("Hall"), 3, Cathedral, true, LargeHall},
          {QStringLiteral("Band"), 2, Cathedral, true}});
    const QMap<QString, QList<Reverb>> expected{
        {QStringLiteral("Club"), {factoryReverb(Cathedral)}},
        {QStringLiteral("Hall"), {factoryReverb(Cathedral), factoryReverb(LargeHall)}},
        {QStringLiteral("Band"), {factoryReverb(Cathedral)}},
    };
    const auto check = [&](SavedSystemsRun& run, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(run.load(name));
        ASSERT_TRUE(run.engineMade());
        const QList<Reverb>& reverbs = expected.value(name);
        const auto shown = [&] {
            return differences(run.mixer, 0, reverbs.first(), run.sent(), QString(), Engine | Return | Mixer);
        };
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
        // Whatever came on the way (the engines' echoes, their reports) has come.
        QTest::qWait(500);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        for (int slot = 0; slot < reverbs.size(); ++slot) {
            EXPECT_EQ(differences(run.mixer, slot, reverbs.at(slot), run.sent(), systemFolder(name)),
                      QStringList());
        }
        if (run.mixer.rivoModel() == MixerModel::RIVOA) {
            EXPECT_EQ(run.mixer.fxModel4(), nullptr) << "a RivoA has three engines";
        }
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
    };
    {
        SavedSystemsRun run(data(), 200);
        for (const char* name : {"Hall", "Club", "Band", "Hall", "Club", "Hall"}) {
            check(run, QString::fromLatin1(name));
        }
        // A new system of the model in use: its engine's own default, on every place.
        run.list.createNewSystem(QStringLiteral("Fresh"));
        run.list.editingLobbySystem()->setSystemTypeIndex(3);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("Fresh")); }));
        QTest::qWait(300);
        EXPECT_EQ(
            differences(run.mixer, 0, factoryReverb(DefaultReverb), run.sent(), QString(), Engine | Return),
            QStringList());
        const PresetFx* selector = run.mixer.fxModel1()->presetFx();
        EXPECT_EQ(selector->currentPresetIndex(), selector->factoryPresetList().indexOf(DefaultReverb));
    }
    SavedSystemsRun run(data(), 50);
    for (const char* name : {"Club", "Hall"}) {
        check(run, QString::fromLatin1(name));
    }
}

// When the fake mixer reports its effects engines.
enum class Engines
{
    InTheOpeningDump,
    AfterTheSendsWindow,
    Never,
};

// A system sent to a mixer as it connects, or loaded while one is connected: the mixer is sent
// the system's presets, never an engine type's default, wherever its engines are reported; the
// panels show them and the files keep them. Where the mixer never reports an engine, the
// system's presets stay stored and a preset the user picks on the return strip is stored.
TEST_F(EffectsStateTest, ASendAndALoadWhileConnectedShowSendAndStoreTheSystemsPresets)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    struct Case
    {
        const char* what;
        bool loadWhileConnected;
        Engines engines;
    };
    const Case cases[] = {
        {"sent, engines in the opening dump", false, Engines::InTheOpeningDump},
        {"sent, engines after the send's window", false, Engines::AfterTheSendsWindow},
        {"sent, engines never reported", false, Engines::Never},
        {"loaded, engines in the opening dump", true, Engines::InTheOpeningDump},
        {"loaded, engines reported later", true, Engines::AfterTheSendsWindow},
        {"loaded, engines never reported", true, Engines::Never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        if (c.engines == Engines::InTheOpeningDump) {
            fake.openingDump = fakeMixerEngineReport("rivoc");
        }
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        // Each case starts with no mixer remembered from an earlier one.
        QFile::remove(LastMixerFile::path());
        {
            // No simulated engine comes before the mixer's.
            SavedSystemsRun run(data(), 60000);
            run.mixer.setSendDrainMs(200);
            QSignalSpy allCommands(&run.mixer, &MixerModel::allCommandsReceived);
            if (c.loadWhileConnected) {
                ASSERT_TRUE(receiveAsTheMixerConnects(run, allCommands));
                ASSERT_TRUE(run.startLoad(QStringLiteral("Hall")));
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("Hall")); }));
            } else {
                ASSERT_TRUE(loadAndSend(run, QStringLiteral("Hall")));
            }
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            if (c.engines == Engines::AfterTheSendsWindow) {
                QTest::qWait(300);
                fake.send(fakeMixerEngineReport("rivoc"));
            }
            if (c.engines != Engines::Never) {
                const auto shown = [&] {
                    return bothDifferences(run.mixer, factoryReverb(Cathedral), factoryReverb(LargeHall),
                                           fake.commands(), hall, Engine | Return | Mixer);
                };
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
                // Whatever the mixer reports after it has come.
                QTest::qWait(500);
                run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                EXPECT_EQ(differences(run.mixer, 0, factoryReverb(Cathedral), fake.commands(), hall),
                          QStringList());
                EXPECT_EQ(differences(run.mixer, 1, factoryReverb(LargeHall), fake.commands(), hall),
                          QStringList());
            } else {
                QTest::qWait(500);
                run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                EXPECT_EQ(differences(run.mixer, 0, factoryReverb(Cathedral), {}, hall, Return | Files),
                          QStringList());
                EXPECT_EQ(differences(run.mixer, 1, factoryReverb(LargeHall), {}, hall, Return | Files),
                          QStringList());
                // The user's pick on the return strip is the system's from now on.
                ASSERT_TRUE(pick(run.mixer, 0, LargeHall, true));
                const auto picked = [&] {
                    run.list.onApplicationStateChanged(Qt::ApplicationActive);
                    run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                    return differences(run.mixer, 0, factoryReverb(LargeHall), fake.commands(), hall,
                                       Return | Mixer | Files);
                };
                EXPECT_TRUE(OmbrelTest::waitFor([&] { return picked().isEmpty(); })) << told(picked());
            }
            for (const QByteArray& line : fake.commands()) {
                EXPECT_FALSE(line.startsWith("READPRESET^fxrev^f:Default Reverb")) << line.constData();
            }
        }
        Ombrel::NetworkTargets::clearOverrides();
        if (c.engines == Engines::Never) {
            // After a restart the pick comes back whole; the next case starts from the made system.
            {
                SavedSystemsRun run(data(), 50);
                ASSERT_TRUE(run.load(QStringLiteral("Hall")));
                ASSERT_TRUE(run.engineMade());
                const auto shown = [&] {
                    return differences(run.mixer, 0, factoryReverb(LargeHall), run.sent(), hall);
                };
                EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
                ASSERT_TRUE(pick(run.mixer, 0, Cathedral, false));
            }
            EXPECT_EQ(readObject(hall + QStringLiteral("/fxPreset"))
                          .value(QStringLiteral("fxPreset1Name"))
                          .toString(),
                      Cathedral);
        }
    }
}

// While the application is about to send its own state, the link drops the mixer's state dump
// but keeps which engine each slot runs: every engine the dump names has its model.
TEST_F(EffectsStateTest, TheEnginesOfTheOpeningDumpAreKeptWhileASendIsDue)
{
    FakeMixer fake("SETS^model^rivoc\n");
    ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
    fake.answerKeepAlive = true;
    fake.openingDump = fakeMixerEngineReport("rivoc");
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    {
        MixerModel mixer(fastLinkTimings());
        QSignalSpy allCommands(&mixer, &MixerModel::allCommandsReceived);
        mixer.tellSession(SessionEvent::SendChosen);
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivoc"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return allCommands.count() > 0; }));
        QCoreApplication::processEvents();
        for (const FakeMixerEngine& engine : fakeMixerEngines("rivoc")) {
            const FxModel* model = mixer.fxModel(engine.slot);
            EXPECT_TRUE(model && model->type() == engine.type) << "slot " << engine.slot;
        }
        // The dump's values were not taken: what the application sends is.
        EXPECT_EQ(mixer.effectsState().slot(0).params, EffectsState::emptyParams());
    }
    Ombrel::NetworkTargets::clearOverrides();
}

// A venue chosen right after a Load, before the simulated mixer reported any engine: both reverb
// engines take its preset at once, shown on the returns and stored, and the engines that come
// later show it and are sent it.
TEST_F(EffectsStateTest, AVenueChosenBeforeAnyEngineIsShownStoredAndSent)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const Reverb medium = factoryReverb(MediumHall);
    {
        // The simulated engines do not come in this run.
        SavedSystemsRun run(data(), 60000);
        ASSERT_TRUE(run.load(QStringLiteral("Hall")));
        ASSERT_EQ(run.mixer.fxModel1(), nullptr);
        const int row = run.rowOf(QStringLiteral("Hall"));
        ASSERT_TRUE(run.list.setData(run.list.index(row), 2, LobbySystemListModel::VenueTypeIndexRole));
        const auto shown = [&] {
            return bothDifferences(run.mixer, medium, medium, run.sent(), hall, Return);
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
        // Asked while the Load's echoes are still coming back, the save follows once they are in.
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        const auto stored = [&] {
            return bothDifferences(run.mixer, medium, medium, run.sent(), hall, Files);
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return stored().isEmpty(); })) << told(stored());
    }
    SavedSystemsRun run(data(), 50);
    ASSERT_TRUE(run.load(QStringLiteral("Hall")));
    ASSERT_TRUE(run.engineMade());
    const auto shown = [&] { return bothDifferences(run.mixer, medium, medium, run.sent(), hall); };
    EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
}

// A new system made through the connect wizard from a connected mixer: the application takes
// over the mixer's own reverb, shows it and stores it, and sends the mixer no preset at all.
TEST_F(EffectsStateTest, AReceivedMixerKeepsItsOwnReverbShownAndStored)
{
    FakeMixer fake("SETS^model^rivoc\n");
    ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
    fake.answerKeepAlive = true;
    fake.openingDump = fakeMixerEngineReport("rivoc");
    answerPresetRequests(fake);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    {
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(receiveIntoANewSystem(run, QStringLiteral("Mine")));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        const Reverb own = fakeMixersReverb();
        const QString mine = systemFolder(QStringLiteral("Mine"));
        const auto shown = [&] { return bothDifferences(run.mixer, own, own, {}, mine, Engine | Return); };
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
        QTest::qWait(500);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(differences(run.mixer, 0, own, {}, mine, Engine | Return | Files), QStringList());
        EXPECT_EQ(differences(run.mixer, 1, own, {}, mine, Engine | Return | Files), QStringList());
        for (const QByteArray& line : fake.commands()) {
            EXPECT_FALSE(line.startsWith("READPRESET^fx") || line.startsWith("SETD^f.0.par") ||
                         line.startsWith("SETD^f.1.par"))
                << line.constData();
        }
    }
    Ombrel::NetworkTargets::clearOverrides();
}

// Connects a run's mixer model to a fake RivoC that reports its engines in its opening dump and
// answers preset requests from the built-in factory presets.
std::unique_ptr<FakeMixer> fakeRivoC()
{
    auto fake = std::make_unique<FakeMixer>("SETS^model^rivoc\n");
    EXPECT_TRUE(fake->listening()) << fake->errorString().toStdString();
    fake->answerKeepAlive = true;
    fake->openingDump = fakeMixerEngineReport("rivoc");
    answerPresetRequests(*fake);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake->port()));
    QFile::remove(LastMixerFile::path());
    return fake;
}

// The connect wizard's Create New System from a connected RivoC that runs its own reverb; the
// mixer is switched off before the application. The simulation that stands in runs the mixer's
// reverb, the quit stores it, and after a restart it is loaded and a Send gives it to the next
// mixer.
TEST_F(EffectsStateTest, AReverbTakenFromTheMixerOutlivesTheMixerAQuitAndARestart)
{
    const Reverb own = fakeMixersReverb();
    const QString gig = systemFolder(QStringLiteral("Gig"));
    {
        std::unique_ptr<FakeMixer> fake = fakeRivoC();
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(receiveIntoANewSystem(run, QStringLiteral("Gig")));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        const auto shown = [&](int places) {
            return bothDifferences(run.mixer, own, own, run.sent(), gig, places);
        };
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return).isEmpty(); }))
            << told(shown(Engine | Return));

        // The mixer is switched off: the simulation of its model reports its engines.
        QSignalSpy reported(run.mixer.mixerLink(), &IMixerLink::updateFxModel);
        fake.reset();
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return run.mixer.inOfflineMode() && reported.count() >= 4 && run.mixer.fxModel2(); },
            20000));
        QTest::qWait(300);
        EXPECT_EQ(shown(Engine | Return | Mixer), QStringList());
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shown(Everywhere), QStringList());
        Ombrel::NetworkTargets::clearOverrides();
    }
    QFile::remove(LastMixerFile::path());
    {
        // A restart with no mixer.
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(run.load(QStringLiteral("Gig")));
        ASSERT_TRUE(run.engineMade());
        const auto shown = [&] { return bothDifferences(run.mixer, own, own, run.sent(), gig); };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
        // The mixer's delay and room, unnamed as well, come back too.
        for (const FakeMixerEngine& engine : fakeMixerEngines("rivoc")) {
            const QJsonObject held = run.mixer.effectsState().slot(engine.slot).params;
            for (int n = 0; n < 5 && engine.slot >= 2; ++n) {
                EXPECT_EQ(held.value(QStringLiteral(".par%1").arg(n + 1)),
                          QJsonValue(engine.params[std::size_t(n)]))
                    << "slot " << engine.slot << " .par" << n + 1;
            }
        }
    }
    // The next mixer is sent it.
    std::unique_ptr<FakeMixer> fake = fakeRivoC();
    {
        SavedSystemsRun run(data(), 60000);
        ASSERT_TRUE(loadAndSend(run, QStringLiteral("Gig")));
        const auto shown = [&] { return bothDifferences(run.mixer, own, own, fake->commands(), gig); };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
    }
    Ombrel::NetworkTargets::clearOverrides();
}

// A new system made in My Systems while a mixer is connected with another system's presets in
// use, and loaded: its engines take their types' default presets as a new system's offline
// do, shown on the engine and the return, sent to the mixer and stored; after a quit a Load
// gives them back, and both selectors stand on them.
TEST_F(EffectsStateTest, ANewSystemMadeWhileConnectedStartsFromItsEnginesDefaults)
{
    make({{QStringLiteral("Hall"), 3, QStringLiteral("Concrete Chamber"), false, LargeHall}});
    const QString tmp = systemFolder(QStringLiteral("Tmp"));
    const Reverb defaults = factoryReverb(DefaultReverb);
    // The engines' default presets beside the reverbs: the delay's and the room's.
    const auto defaultPreset = [](int type) {
        QString kind;
        QString name;
        EXPECT_TRUE(PresetFx::effectTypePreset(type, &kind, &name));
        QString error;
        return std::make_pair(
            name, QJsonDocument::fromJson(OfflinePresets::presetValues(kind, name, &error)).object());
    };
    const auto selectorsStandOnTheDefault = [&](const MixerModel& mixer) {
        for (const PresetFx* selector :
             {mixer.fxModel1()->presetFx(), mixer.getFxChannelByIndex(0)->fxPreset()}) {
            EXPECT_EQ(selector->currentPresetIndex(), selector->factoryPresetList().indexOf(DefaultReverb));
        }
    };
    std::unique_ptr<FakeMixer> fake = fakeRivoC();
    {
        SavedSystemsRun run(data(), 60000);
        ASSERT_TRUE(loadAndSend(run, QStringLiteral("Hall")));
        const Reverb hall = factoryReverb(QStringLiteral("Concrete Chamber"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return differences(run.mixer, 0, hall, fake->commands(), QString(), Engine | Return | Mixer)
                .isEmpty();
        }));
        run.mixer.fxModel1()->presetFx()->presetList();
        QTest::qWait(300);

        // My Systems' Create New System, which loads nothing while a mixer is connected; then its Load.
        run.list.createNewSystem(QStringLiteral("Tmp"));
        run.list.editingLobbySystem()->setSystemTypeIndex(3);
        run.list.addSystemToExistingList();
        run.list.systemCreated(run.rowOf(QStringLiteral("Tmp")));
        ASSERT_TRUE(run.load(QStringLiteral("Tmp")));
        const auto shown = [&](int places) {
            QStringList found = bothDifferences(run.mixer, defaults, defaults, fake->commands(), tmp, places);
            for (int slot : {2, 3}) {
                const auto [name, params] = defaultPreset(run.mixer.fxModel(slot)->type());
                const EffectsState::Slot& held = run.mixer.effectsState().slot(slot);
                if (held.presetName != name || held.params != params ||
                    lastSent(fake->commands(), slot) != params) {
                    found << QStringLiteral("engine %1 runs no %2").arg(slot + 1).arg(name);
                }
            }
            return found;
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return | Mixer).isEmpty(); }))
            << told(shown(Engine | Return | Mixer));
        selectorsStandOnTheDefault(run.mixer);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shown(Everywhere), QStringList());
    }
    // A restart, and a Load while the mixer is connected.
    {
        SavedSystemsRun run(data(), 60000);
        QSignalSpy allCommands(&run.mixer, &MixerModel::allCommandsReceived);
        ASSERT_TRUE(receiveAsTheMixerConnects(run, allCommands));
        const int before = fake->commands().size();
        ASSERT_TRUE(run.startLoad(QStringLiteral("Tmp")));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("Tmp")); }));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        const auto shown = [&] {
            const QList<QByteArray> sent = fake->commands().mid(before);
            return bothDifferences(run.mixer, defaults, defaults, sent, tmp);
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] {
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            return shown().isEmpty();
        })) << told(shown());
    }
    Ombrel::NetworkTargets::clearOverrides();
}

namespace {

// A venue chosen on the lobby page for a new RivoC system, and the reverb preset it stands for.
struct VenueCase
{
    int venue;
    const char* preset;
    bool connected; // made while a mixer is connected, then loaded; else made offline
};

class EffectsStateVenueTest : public EffectsStateTest, public ::testing::WithParamInterface<VenueCase>
{
protected:
    // My Systems' Create New System, as the lobby page's Create makes it: the new row gets the
    // name, the mixer model and the venue, and the page tells the list the system was created
    // (which loads it while no mixer is connected).
    static void createInTheLobby(SavedSystemsRun& run, const QString& name, int type, int venue)
    {
        run.list.createNewSystem(name);
        const LobbySystemDataModel* record = run.list.editingLobbySystem();
        const QStringList venues = record->venueList();
        const QStringList genres = record->genreList();
        run.list.addSystemToExistingList();
        const int row = run.list.systemCount() - 1;
        run.list.setIndexData(row, name, LobbySystemListModel::NameRole);
        run.list.setIndexData(row, QStringLiteral("BELVANE RivoC"), LobbySystemListModel::SystemTypeRole);
        run.list.setIndexData(row, type, LobbySystemListModel::SystemTypeIndexRole);
        run.list.setIndexData(row, venues.value(venue), LobbySystemListModel::VenueTypeRole);
        run.list.setIndexData(row, venue, LobbySystemListModel::VenueTypeIndexRole);
        run.list.setIndexData(row, genres.value(0), LobbySystemListModel::GenreRole);
        run.list.systemCreated(row);
    }

    // The index's "venueLoaded" of each system, by name.
    QMap<QString, bool> venuesLoaded() const
    {
        QMap<QString, bool> loaded;
        const QJsonArray rows = readObject(data() + QStringLiteral("/MySystems/mySystems.json"))
                                    .value(QStringLiteral("lobbySystems"))
                                    .toArray();
        for (const QJsonValue& row : rows) {
            const QJsonObject record = row.toObject();
            loaded.insert(record.value(QStringLiteral("systemName")).toString(),
                          record.value(QStringLiteral("venueLoaded")).toBool());
        }
        return loaded;
    }
};

} // namespace

// A new RivoC system made in My Systems with a venue, while a RivoC system with presets of its
// own is in use: offline (the simulation already runs a RivoC's engines), or with a mixer
// connected and the new system loaded then. Both reverb engines run the venue's preset, shown on
// the engine models and the returns, sent and stored, and the index says the venue is loaded for
// that system. After a restart its Load gives the preset back and applies no venue again, and a
// Load of the system before changes neither that system's presets nor its flag.
TEST_P(EffectsStateVenueTest, ANewSystemRunsItsVenuesPresetShownSentAndStored)
{
    const VenueCase c = GetParam();
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString gig = systemFolder(QStringLiteral("Gig"));
    const Reverb venue = factoryReverb(QString::fromLatin1(c.preset));
    const bool hallsFlag = venuesLoaded().value(QStringLiteral("Hall"));
    {
        std::unique_ptr<FakeMixer> fake = c.connected ? fakeRivoC() : nullptr;
        SavedSystemsRun run(data(), c.connected ? 60000 : 50);
        if (c.connected) {
            ASSERT_TRUE(loadAndSend(run, QStringLiteral("Hall")));
        } else {
            ASSERT_TRUE(run.load(QStringLiteral("Hall")));
            ASSERT_TRUE(run.engineMade());
        }
        const auto sent = [&] { return c.connected ? fake->commands() : run.sent(); };
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return differences(run.mixer, 0, factoryReverb(Cathedral), sent(), QString(),
                               Engine | Return | Mixer)
                .isEmpty();
        }));
        QTest::qWait(300);

        createInTheLobby(run, QStringLiteral("Gig"), 3, c.venue);
        if (c.connected) {
            ASSERT_TRUE(run.load(QStringLiteral("Gig")));
        } else {
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("Gig")); }));
        }
        const auto shown = [&](int places) {
            return bothDifferences(run.mixer, venue, venue, sent(), gig, places);
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return | Mixer).isEmpty(); }))
            << told(shown(Engine | Return | Mixer));
        // What the engines echo back.
        QTest::qWait(300);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shown(Everywhere), QStringList()) << told(shown(Everywhere));
        EXPECT_EQ(venuesLoaded(),
                  (QMap<QString, bool>{{QStringLiteral("Hall"), hallsFlag}, {QStringLiteral("Gig"), true}}));
    }
    Ombrel::NetworkTargets::clearOverrides();
    QFile::remove(LastMixerFile::path());
    {
        // A restart with no mixer.
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(run.load(QStringLiteral("Gig")));
        ASSERT_TRUE(run.engineMade());
        const auto shown = [&] { return bothDifferences(run.mixer, venue, venue, run.sent(), gig); };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());
        const QMap<QString, QByteArray> gigsFiles = storedFiles();
        ASSERT_TRUE(run.load(QStringLiteral("Hall")));
        const auto hallShown = [&] {
            return bothDifferences(run.mixer, factoryReverb(Cathedral), factoryReverb(LargeHall), run.sent(),
                                   systemFolder(QStringLiteral("Hall")));
        };
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return hallShown().isEmpty(); })) << told(hallShown());
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        for (auto it = gigsFiles.cbegin(); it != gigsFiles.cend(); ++it) {
            if (it.key().contains(QLatin1String("/Gig/"))) {
                EXPECT_EQ(OmbrelTest::readFile(data() + QLatin1Char('/') + it.key()), it.value())
                    << it.key().toStdString();
            }
        }
    }
    EXPECT_EQ(venuesLoaded(),
              (QMap<QString, bool>{{QStringLiteral("Hall"), hallsFlag}, {QStringLiteral("Gig"), true}}));
}

INSTANTIATE_TEST_SUITE_P(
    Venues, EffectsStateVenueTest,
    ::testing::Values(VenueCase{0, "Default Reverb", false}, VenueCase{1, "Default Reverb", false},
                      VenueCase{2, "Medium Hall", false}, VenueCase{3, "Small Room", false},
                      VenueCase{0, "Default Reverb", true}, VenueCase{1, "Default Reverb", true},
                      VenueCase{2, "Medium Hall", true}, VenueCase{3, "Small Room", true}),
    [](const ::testing::TestParamInfo<VenueCase>& info) {
        return std::string(info.param.connected ? "Connected" : "Offline") + "Venue" +
               std::to_string(info.param.venue);
    });

// How a session with the remembered mixer goes on at a start.
enum class Answer
{
    NotYet,
    Receive,
    Send,
};

enum class Back
{
    NotDropped,
    InTime,  // the mixer is back while its session still counts
    TooLate, // back after the offline time: the question is asked again
};

// The lines of a connection that set an engine parameter, each with how often it went.
QMap<QByteArray, int> engineLines(const FakeMixer& fake, int connection)
{
    QMap<QByteArray, int> lines;
    for (const QByteArray& line : fake.commandsStartingWith({"SETD^f."}, connection)) {
        if (line.contains(".par")) {
            ++lines[line.left(line.lastIndexOf('^'))];
        }
    }
    return lines;
}

// The fake mixer as the mixer a start finds: a RivoC running its engines, answering the
// keep-alive and preset requests.
void runAsTheRememberedRivoC(FakeMixer& fake)
{
    fake.answerKeepAlive = true;
    fake.runEngines("rivoc");
    answerPresetRequests(fake);
}

// The data folder remembers the mixer at the fake mixer's port for as long as it lives.
struct RememberedMixer
{
    explicit RememberedMixer(std::uint16_t port)
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(port));
        written = LastMixerFile::write(LastMixerFile::path(),
                                       {QStringLiteral("127.0.0.1"), QStringLiteral("rivoc")});
    }
    ~RememberedMixer()
    {
        Ombrel::NetworkTargets::clearOverrides();
        QFile::remove(LastMixerFile::path());
    }
    RememberedMixer(const RememberedMixer&) = delete;
    RememberedMixer& operator=(const RememberedMixer&) = delete;

    bool written = false;
};

// A start's link timings: a mixer gone comes back in time, or, the offline time a millisecond
// long, late however soon it is back (the link measures its absence); the keep-alive shows soon
// what the mixer has read.
MixerLinkTimings startTimings(Back back)
{
    MixerLinkTimings timings = SavedSystemsRun::timings(50);
    timings.offlineTimeoutMs = back == Back::TooLate ? 1 : 60000;
    timings.keepAliveMs = 100;
    return timings;
}

// The mixer has shown that it read the Send: the session runs as sent.
bool sendIn(const SavedSystemsRun& run)
{
    return OmbrelTest::waitFor([&] { return run.mixer.session().state() == MixerSession::State::Sent; });
}

// The mixer is on its connection-th connection, out of the simulation, with its opening
// handed on and its engines made, and the question has been asked questions times.
bool sessionOn(const FakeMixer& fake, const SavedSystemsRun& run, const QSignalSpy& windows,
               const QSignalSpy& asked, int connection, int questions)
{
    return OmbrelTest::waitFor([&] {
        return fake.connectionCount() == connection && !run.mixer.inOfflineMode() &&
               windows.count() >= connection && asked.count() == questions && run.mixer.fxModel4() != nullptr;
    });
}

// A start with the remembered mixer (fake, running as the mixer a start finds) that loads Hall and
// meets the question on the first connection; asked and windows count the questions and the
// openings handed on.
struct HallStart
{
    HallStart(const QString& data, FakeMixer& fake, Back back)
        : HallStart(data, fake, startTimings(back))
    {}
    HallStart(const QString& data, FakeMixer& fake, const MixerLinkTimings& timings)
        : fake(fake)
        , remembered(fake.port())
        , run(data, timings)
        , asked(&run.list, &LobbySystemListModel::promptSendReceive)
        , windows(&run.mixer, &MixerModel::allCommandsReceived)
    {
        run.mixer.setSendDrainMs(200);
    }

    ::testing::AssertionResult begun()
    {
        if (!remembered.written) {
            return ::testing::AssertionFailure() << "the mixer is not remembered";
        }
        if (!run.load(QStringLiteral("Hall"))) {
            return ::testing::AssertionFailure() << "Hall is not loaded";
        }
        if (!sessionOn(fake, run, windows, asked, 1, 1)) {
            return ::testing::AssertionFailure() << "the first connection's session does not ask";
        }
        return ::testing::AssertionSuccess();
    }

    FakeMixer& fake;
    const RememberedMixer remembered;
    SavedSystemsRun run;
    QSignalSpy asked;
    QSignalSpy windows;
};

// The user's answer to "Send or Receive?" (none for NotYet); a Send is over once the mixer
// model says the system was sent. beforeSend runs right before the Send.
::testing::AssertionResult giveAnswer(SavedSystemsRun& run, Answer answer,
                                      const std::function<void()>& beforeSend = {})
{
    if (answer == Answer::Receive) {
        run.mixer.receiveMixerSettings();
    } else if (answer == Answer::Send) {
        QSignalSpy sentSystem(&run.mixer, &MixerModel::dataSent);
        if (beforeSend) {
            beforeSend();
        }
        run.mixer.sendSystemData(run.list.systemPath());
        if (!OmbrelTest::waitFor([&] { return sentSystem.count() > 0; })) {
            return ::testing::AssertionFailure() << "the system is not sent";
        }
    }
    return ::testing::AssertionSuccess();
}

// On the connection-th connection each parameter of each engine went once after a Send, and
// none went otherwise.
void expectEngineLinesOf(const FakeMixer& fake, int connection, bool sent)
{
    const QMap<QByteArray, int> lines = engineLines(fake, connection);
    if (!sent) {
        EXPECT_EQ(lines, (QMap<QByteArray, int>()));
        return;
    }
    EXPECT_FALSE(lines.isEmpty());
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        EXPECT_EQ(it.value(), 1) << it.key().constData();
    }
}

// The fake mixer's first engine runs expected, as a line carries it.
void expectTheMixerRuns(const FakeMixer& fake, const Reverb& expected)
{
    const FakeMixerEngine runs = fake.engines().first();
    for (int n = 0; n < 5; ++n) {
        const QString key = QStringLiteral(".par%1").arg(n + 1);
        EXPECT_EQ(MixerLine::numberText(runs.params[std::size_t(n)]),
                  MixerLine::numberText(expected.params.value(key).toDouble()))
            << key.toStdString();
    }
}

// A start with the remembered mixer: the system loads, the mixer connects and reports its
// engines, and the question "Send or Receive?" opens. Nothing of the engines goes to the mixer
// before it is answered; Receive takes the mixer's reverb, Send sends the system's once. A mixer
// that goes away and comes back while its session counts is taken as it is (it keeps what it
// was sent); one back later is asked again, and sent nothing meanwhile.
TEST_F(EffectsStateTest, TheMixersEnginesWaitForTheAnswerToSendOrReceive)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const Reverb own = fakeMixersReverb();
    const struct
    {
        const char* what;
        Answer answer;
        Back back;
    } cases[] = {
        {"not yet answered", Answer::NotYet, Back::NotDropped},
        {"received", Answer::Receive, Back::NotDropped},
        {"sent", Answer::Send, Back::NotDropped},
        {"received, back in time", Answer::Receive, Back::InTime},
        {"sent, back in time", Answer::Send, Back::InTime},
        {"received, back too late", Answer::Receive, Back::TooLate},
        {"not yet answered, back too late", Answer::NotYet, Back::TooLate},
    };
    const QByteArray stored = OmbrelTest::readFile(hall + QStringLiteral("/fxPreset"));
    const QByteArray storedReturns = OmbrelTest::readFile(hall + QStringLiteral("/fxChannelData"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the system as made.
        OmbrelTest::writeFile(hall + QStringLiteral("/fxPreset"), stored);
        OmbrelTest::writeFile(hall + QStringLiteral("/fxChannelData"), storedReturns);
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        runAsTheRememberedRivoC(fake);
        HallStart start(data(), fake, c.back);
        ASSERT_TRUE(start.begun());
        SavedSystemsRun& run = start.run;
        const QSignalSpy& asked = start.asked;
        const QSignalSpy& windows = start.windows;
        // Whatever the application would send unasked has reached the mixer by now.
        ASSERT_TRUE(run.handedOverReached(fake));
        EXPECT_EQ(engineLines(fake, 1), (QMap<QByteArray, int>())) << "sent before the answer";
        ASSERT_TRUE(giveAnswer(run, c.answer));
        const Reverb first = c.answer == Answer::Receive ? own : factoryReverb(Cathedral);
        const Reverb second = c.answer == Answer::Receive ? own : factoryReverb(LargeHall);
        const int shownPlaces = Engine | Return | Files | (c.answer == Answer::Send ? Mixer : 0);
        const auto shown = [&](int places) {
            return bothDifferences(run.mixer, first, second, fake.commands(), hall, places);
        };
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return).isEmpty(); }))
            << told(shown(Engine | Return));
        expectEngineLinesOf(fake, 1, c.answer == Answer::Send);
        if (c.back != Back::NotDropped) {
            if (c.answer == Answer::Send) {
                ASSERT_TRUE(sendIn(run));
            }
            fake.closeClient();
            ASSERT_TRUE(sessionOn(fake, run, windows, asked, 2, c.back == Back::TooLate ? 2 : 1));
            ASSERT_TRUE(run.handedOverReached(fake));
            EXPECT_EQ(engineLines(fake, 2), (QMap<QByteArray, int>())) << "sent to the mixer back";
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return).isEmpty(); }))
                << told(shown(Engine | Return));
        }
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shown(shownPlaces), QStringList());
        // The mixer runs what it was sent, and its own reverb otherwise.
        expectTheMixerRuns(fake, c.answer == Answer::Send ? factoryReverb(Cathedral) : own);
    }
}

// A start with the remembered mixer and the question "Send or Receive?" open: the mixer reports
// its whole engines again with its own reverb. Nothing of it is taken while the question is open:
// the engine and the effects return both show what the effects state holds.
TEST_F(EffectsStateTest, TheReturnsShowTheStateWhileTheQuestionIsOpen)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    FakeMixer fake("SETS^model^rivoc\n");
    ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
    runAsTheRememberedRivoC(fake);
    HallStart start(data(), fake, Back::NotDropped);
    ASSERT_TRUE(start.begun());
    SavedSystemsRun& run = start.run;
    const auto shown = [&] {
        return bothDifferences(run.mixer, factoryReverb(Cathedral), factoryReverb(LargeHall), fake.commands(),
                               hall, Engine | Return);
    };
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown().isEmpty(); })) << told(shown());

    const Reverb own = fakeMixersReverb();
    QList<FakeMixerEngine> turned = fake.engines();
    for (int slot : {0, 1}) {
        for (int n = 0; n < 5; ++n) {
            turned[slot].params[std::size_t(n)] =
                own.params.value(QStringLiteral(".par%1").arg(n + 1)).toDouble();
        }
    }
    QSignalSpy reported(run.mixer.mixerConnect(), &MixerConnect::updateFxParam);
    fake.send(fakeMixerEngineReport(turned));
    // The models have met every reverb value of the report once both returns' last one is in.
    const auto met = [&](int slot) {
        for (const QList<QVariant>& report : reported) {
            if (report.at(0).toString() == QLatin1String("par5") && report.at(1).toInt() == slot) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return met(0) && met(1); }));
    EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::NotAsked);
    EXPECT_EQ(shown(), QStringList());
}

// Hall as it was made, before a start with the remembered mixer: its effects files and CH1's
// file, and the level the fake mixer reports for CH1 in its dump, which Hall does not hold.
struct StoredHall
{
    explicit StoredHall(const QString& folder)
        : folder(folder)
    {
        for (const char* file : {"/fxPreset", "/fxChannelData", "/ch0"}) {
            files.insert(QString::fromLatin1(file), OmbrelTest::readFile(folder + QString::fromLatin1(file)));
        }
        gain = MixerLine::numberText(storedGain());
    }
    double storedGain() const
    {
        return readObject(folder + QStringLiteral("/ch0")).value(QStringLiteral("gain")).toDouble();
    }
    // The files as they were made, for the next case.
    void restore() const
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            OmbrelTest::writeFile(folder + it.key(), it.value());
        }
    }

    const QString folder;
    QMap<QString, QByteArray> files;
    QByteArray gain;
    static constexpr const char* MixersLevel = "0.9";
};

// A start with the remembered mixer, the question "Send or Receive?" left open, and the mixer
// gone and back, while its session still counts and later: the question is asked again as the
// mixer's opening ends, and until it is answered nothing is taken from the mixer (neither its
// reverb nor the level it reports for CH1), sent to it, or saved over the system. The answer
// decides then; a quit without one keeps the system as it is.
TEST_F(EffectsStateTest, AMixerBackWhileTheQuestionIsOpenLeavesTheSystemToTheAnswer)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const Reverb own = fakeMixersReverb();
    const StoredHall stored(hall);
    const double storedGain = stored.storedGain();
    const QByteArray mixersLevel = StoredHall::MixersLevel;
    ASSERT_NE(stored.gain, mixersLevel);
    const struct
    {
        const char* what;
        Back back;
        Answer answer;
    } cases[] = {
        {"back in time, then Send", Back::InTime, Answer::Send},
        {"back in time, then Receive", Back::InTime, Answer::Receive},
        {"back in time, then a quit", Back::InTime, Answer::NotYet},
        {"back too late, then Send", Back::TooLate, Answer::Send},
        {"back too late, then Receive", Back::TooLate, Answer::Receive},
        {"back too late, then a quit", Back::TooLate, Answer::NotYet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stored.restore();
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        runAsTheRememberedRivoC(fake);
        fake.openingDump = "SETD^i.0.mix^" + mixersLevel + "\n";
        {
            HallStart start(data(), fake, c.back);
            ASSERT_TRUE(start.begun());
            SavedSystemsRun& run = start.run;
            const QSignalSpy& asked = start.asked;
            const QSignalSpy& windows = start.windows;
            fake.closeClient();
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return fake.connectionCount() == 2 && !run.mixer.inOfflineMode() && windows.count() >= 2 &&
                       run.mixer.fxModel4() != nullptr;
            }));
            // Asked again at the end of the opening of the mixer back, the question open or not.
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return asked.count() == 2; }));
            ASSERT_TRUE(run.handedOverReached(fake));
            EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::NotAsked);
            EXPECT_EQ(engineLines(fake, 2), (QMap<QByteArray, int>())) << "sent before the answer";
            const auto shown = [&](const Reverb& first, const Reverb& second, int places) {
                return bothDifferences(run.mixer, first, second, fake.commands(), hall, places);
            };
            // The lobby's saves meanwhile store the system as it was.
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            EXPECT_EQ(shown(factoryReverb(Cathedral), factoryReverb(LargeHall), Engine | Return | Files),
                      QStringList());
            EXPECT_EQ(MixerLine::numberText(run.mixer.getChModel(0)->gain()),
                      MixerLine::numberText(storedGain));
            EXPECT_EQ(MixerLine::numberText(
                          readObject(hall + QStringLiteral("/ch0")).value(QStringLiteral("gain")).toDouble()),
                      MixerLine::numberText(storedGain));

            ASSERT_TRUE(giveAnswer(run, c.answer));
            const Reverb first = c.answer == Answer::Receive ? own : factoryReverb(Cathedral);
            const Reverb second = c.answer == Answer::Receive ? own : factoryReverb(LargeHall);
            const int places = Engine | Return | Files | (c.answer == Answer::Send ? Mixer : 0);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown(first, second, Engine | Return).isEmpty(); }))
                << told(shown(first, second, Engine | Return));
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            EXPECT_EQ(shown(first, second, places), QStringList());
            // After the answer, each parameter of each engine went once on a Send.
            expectEngineLinesOf(fake, 2, c.answer == Answer::Send);
            // The mixer runs what it was sent, and its own reverb otherwise.
            expectTheMixerRuns(fake, c.answer == Answer::Send ? factoryReverb(Cathedral) : own);
            if (c.answer != Answer::Receive) {
                EXPECT_EQ(MixerLine::numberText(run.mixer.getChModel(0)->gain()),
                          MixerLine::numberText(storedGain));
            }
        }
        // After the quit the system holds what the answer decided: the system's own without one.
        if (c.answer != Answer::Receive) {
            EXPECT_EQ(MixerLine::numberText(
                          readObject(hall + QStringLiteral("/ch0")).value(QStringLiteral("gain")).toDouble()),
                      MixerLine::numberText(storedGain));
        }
    }
}

// Holds up the thread it runs on until done() holds, as a busy window's thread does while the
// link goes on; false when it never did.
bool holdUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 4000; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A start with the remembered mixer, then the mixer gone and back (in time and late) while the
// window's thread is held up where it goes through the effects engines: at the simulation's
// engine report, or in adopt once it has decided what the simulated engine does, until the mixer
// is back; or in a Send's adopt until the mixer has gone and come back. Whatever the answer
// before (Send, Receive, none), no engine line made for the simulation or for the connection
// that went reaches the mixer back, which runs what it ran; the Send the drop cut short is made
// again, in the session of the mixer back in time.
TEST_F(EffectsStateTest, NoEngineLineOfAnEndedSessionReachesTheMixer)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const QByteArray storedPresets = OmbrelTest::readFile(hall + QStringLiteral("/fxPreset"));
    const QByteArray storedReturns = OmbrelTest::readFile(hall + QStringLiteral("/fxChannelData"));
    const Reverb own = fakeMixersReverb();
    enum class Held
    {
        AtTheSimulationsReport, // EffectsEngines::Step::Reported, a simulated engine
        InTheSimulationsAdopt,  // EffectsEngines::Step::Adopting, a simulated engine
        InASendsAdopt,          // the Send's adopt, while the mixer goes and comes back
    };
    struct Case
    {
        Held held;
        Answer answer;
        Back back;
    };
    QList<Case> cases;
    for (Held held : {Held::AtTheSimulationsReport, Held::InTheSimulationsAdopt}) {
        for (Answer answer : {Answer::Send, Answer::Receive, Answer::NotYet}) {
            for (Back back : {Back::InTime, Back::TooLate}) {
                cases.append({held, answer, back});
            }
        }
    }
    cases.append({Held::InASendsAdopt, Answer::Send, Back::InTime});
    cases.append({Held::InASendsAdopt, Answer::Send, Back::TooLate});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "held " << int(c.held) << ", answer " << int(c.answer) << ", back " << int(c.back));
        OmbrelTest::writeFile(hall + QStringLiteral("/fxPreset"), storedPresets);
        OmbrelTest::writeFile(hall + QStringLiteral("/fxChannelData"), storedReturns);
        // The mixer answers on a thread of its own while the window's thread is held up.
        FakeMixerThread mixer("SETS^model^rivoc\n", QHostAddress(QHostAddress::LocalHost), 0,
                              [&](FakeMixer& fake) { runAsTheRememberedRivoC(fake); });
        FakeMixer& fake = mixer.fake();
        ASSERT_TRUE(fake.listening());
        {
            HallStart start(data(), fake, c.back);
            ASSERT_TRUE(start.begun());
            SavedSystemsRun& run = start.run;
            const QSignalSpy& windows = start.windows;
            const MixerConnect& link = *run.mixer.mixerConnect();
            const auto mixerBack = [&] {
                const MixerConnect::LinkState state = link.linkState();
                return fake.connectionCount() == 2 && (state == MixerConnect::LinkState::SessionWindow ||
                                                       state == MixerConnect::LinkState::Session);
            };
            bool heldUp = false;
            bool cameBack = true;
            const EnginesPause::Step step =
                c.held == Held::AtTheSimulationsReport ? EnginesPause::Reported : EnginesPause::Adopting;
            const bool forTheSimulation = c.held != Held::InASendsAdopt;
            EnginesPause pause(run.mixer);
            const auto arm = [&] {
                pause.set([&](EnginesPause::Step at, int) {
                    if (heldUp || at != step || run.mixer.session().simulated() != forTheSimulation) {
                        return;
                    }
                    heldUp = true;
                    if (!forTheSimulation) {
                        fake.closeClient();
                    }
                    cameBack = holdUntil(mixerBack);
                });
            };
            ASSERT_TRUE(giveAnswer(run, c.answer, [&] {
                if (!forTheSimulation) {
                    arm();
                }
            }));
            if (forTheSimulation) {
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
                if (c.answer == Answer::Send) {
                    ASSERT_TRUE(sendIn(run));
                }
                arm();
                fake.closeClient();
            }
            ASSERT_TRUE(OmbrelTest::waitFor(
                [&] { return heldUp && windows.count() >= 2 && !run.mixer.inOfflineMode(); }));
            EXPECT_TRUE(cameBack);
            pause.set({});
            // A Send the drop cut short is made again, in a session of its own, for the mixer
            // back in time; back late, the mixer is asked again.
            const bool sentAgain = !forTheSimulation && c.back == Back::InTime;
            if (sentAgain) {
                ASSERT_TRUE(sendIn(run));
            }
            ASSERT_TRUE(run.handedOverReached(fake));
            expectEngineLinesOf(fake, 2, sentAgain);
            const bool sent = c.answer == Answer::Send && (forTheSimulation || sentAgain);
            expectTheMixerRuns(fake, sent ? factoryReverb(Cathedral) : own);
        }
    }
}

// Systems of every model, some with an instrument and aux sends on every input, each with its
// own presets, loaded in turn with no mixer, from at once to after their engines came, the run
// ended at once or a while after the last Load: every file of every system stays byte for byte.
TEST_F(EffectsStateTest, LoadsInTurnAcrossModelsLeaveEveryFileOfEverySystemByteForByte)
{
    const QList<Made> made{
        {QStringLiteral("A1"), 1, Cathedral, false, QString(), true},
        {QStringLiteral("C1"), 3, MediumHall, true, QStringLiteral("Small Room"), true},
        {QStringLiteral("B1"), 2, LargeHall, false, QString(), true},
        {QStringLiteral("A2"), 1, QStringLiteral("Studio"), true},
        {QStringLiteral("C2"), 3, QStringLiteral("Warehouse"), false, QStringLiteral("Taj Mahal")},
        {QStringLiteral("B2"), 2, QStringLiteral("Close Up"), true},
        {QStringLiteral("A3"), 1, QStringLiteral("Concrete Chamber")},
        {QStringLiteral("C3"), 3, QStringLiteral("Tight Ambience"), true, QStringLiteral("Small Stage")},
    };
    make(made);
    const QMap<QString, QByteArray> before = storedFiles();
    const auto unchanged = [&] {
        const QMap<QString, QByteArray> after = storedFiles();
        EXPECT_EQ(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    };
    {
        SavedSystemsRun run(data(), 200);
        ASSERT_TRUE(run.load(QStringLiteral("A2")));
        // A Load of the model in use, made while the echo of the system it leaves comes back,
        // waits for it; it is then whole at once: saved before the mixer echoed anything of it,
        // it is stored as loaded, aux sends and aux masters included.
        ASSERT_TRUE(run.startLoad(QStringLiteral("A1")));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("A1")); }));
        run.mixer.saveSystemData();
        unchanged();
        // A Load while the simulation switches to another Load's model: the last Load is the one
        // in use once the switches are over.
        ASSERT_TRUE(run.startLoad(QStringLiteral("C1")));
        ASSERT_TRUE(run.startLoad(QStringLiteral("A3")));
        QTest::qWait(1000);
        EXPECT_TRUE(run.loaded(QStringLiteral("A3"))) << run.list.currentSystemName().toStdString();
    }
    {
        // The mixer turns out to be of another model: the system held is not saved as that model.
        MixerModel mixer(SavedSystemsRun::timings(60000));
        SpeakersModeModel speakers;
        MasterAux auxes(mixer, speakers);
        mixer.simulateRivoType(MixerModel::RIVOA);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return mixer.rivoModel() == MixerModel::RIVOA; }));
        mixer.loadSystemData(systemFolder(QStringLiteral("A1")));
        mixer.setRivoModelString(QStringLiteral("rivoc"));
        mixer.saveSystemData();
        unchanged();
    }
    // Between two Loads, in turn: none (the next Load at once), 0.3 s or 1.5 s (while the
    // simulated mixer echoes the system, or switches to its model), or the wait until the system
    // is in use, its engines have come and everything it sent has echoed (-1).
    const int waits[] = {0, 2, 10, 30, 60, 120, -1, 300, 1500};
    int turn = 0;
    for (const bool endAtOnce : {true, false, true}) {
        SCOPED_TRACE(endAtOnce ? "the run ended at once" : "the run ended a while later");
        {
            SavedSystemsRun run(data(), 200);
            for (int i = 0; i < made.size(); ++i) {
                const QString& name = made.at((i + turn) % made.size()).name;
                ASSERT_TRUE(run.startLoad(name));
                const int wait = waits[turn++ % std::size(waits)];
                if (wait >= 0) {
                    QTest::qWait(wait);
                    // What the application's going to the background saves.
                    run.mixer.saveSystemData();
                    continue;
                }
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); })) << name.toStdString();
                ASSERT_TRUE(run.engineMade());
                QTest::qWait(1000);
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
            }
            if (!endAtOnce) {
                QTest::qWait(2000);
            }
        }
        unchanged();
    }
}

// Two systems of the model in use loaded one right after the other, and a save while the link
// still hands back what the first Load sent: the save writes nothing of the first system into
// the second's files (it waits for the last echo), and both systems stay as they were stored.
TEST_F(EffectsStateTest, ASaveWhileTheEchoOfTheSystemBeforeComesBackStoresTheSystemAsLoaded)
{
    make({{QStringLiteral("B1"), 2, Cathedral, false, QString(), true},
          {QStringLiteral("B2"), 2, LargeHall, true, QString(), true}});
    {
        // Each with a first input of its own level.
        SavedSystemsRun run(data(), 50);
        for (const auto& [name, gain] : {std::pair{"B1", 0.25}, std::pair{"B2", 0.75}}) {
            ASSERT_TRUE(run.load(QString::fromLatin1(name)));
            run.mixer.getChModel(0)->setGain(gain);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
            QTest::qWait(300);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
        }
    }
    const QMap<QString, QByteArray> before = storedFiles();
    {
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(run.load(QStringLiteral("B2")));
        ASSERT_TRUE(run.engineMade());
        QTest::qWait(300);
        // B1 and then B2 again, before anything of B1's Load came back; the application goes to
        // the background as B1's lines come back. B2's lines follow them: the strip never shows
        // B1's level.
        ASSERT_TRUE(run.startLoad(QStringLiteral("B1")));
        ASSERT_TRUE(run.startLoad(QStringLiteral("B2")));
        ASSERT_TRUE(run.loaded(QStringLiteral("B2")));
        MixerChModel* first = run.mixer.getChModel(0);
        QSignalSpy levels(first, &MixerChModel::gainChanged);
        bool saved = false;
        QObject::connect(run.mixer.mixerLink(), &IMixerLink::updateFxParam, first,
                         [&](const QString&, int, double, MixerLineOrigin origin) {
                             if (!saved && origin == MixerLineOrigin::Echo) {
                                 saved = true;
                                 run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                                 unchanged(before, "as B1's lines came back");
                             }
                         });
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return saved; }));
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
        EXPECT_EQ(first->gain(), 0.75);
        for (const QList<QVariant>& level : levels) {
            EXPECT_NE(level.at(0).toDouble(), 0.25);
        }
        unchanged(before, "once everything came back");
    }
    unchanged(before, "at the end of the run");
}

// A new system made in My Systems whose run ends right as its Load is over, before the echoes of
// what the Load sent are back: the save at the end of the run gives it its first files, as the
// Load left the strips, and the next run lists and loads it.
TEST_F(EffectsStateTest, ANewSystemWhoseRunEndsWhileItsLoadsEchoesComeBackKeepsItsFiles)
{
    const QString name = QStringLiteral("Fresh");
    const QString fresh = systemFolder(name);
    {
        SavedSystemsRun run(data(), 50);
        bool ended = false;
        // After the list's own handling of the new current system, which loads it.
        QObject::connect(&run.list, &LobbySystemListModel::currentLobbySystemChanged, &run.list,
                         [&](LobbySystemDataModel* record) {
                             if (ended || !record || record->systemName() != name) {
                                 return;
                             }
                             ended = true;
                             EXPECT_TRUE(run.mixer.systemBusy()) << "the Load's echoes are in already";
                             run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                             run.list.saveIndex();
                         });
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        run.list.createNewSystem(name);
        run.list.editingLobbySystem()->setSystemTypeIndex(3);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return ended; }));
        // The files of what it holds (no engine has come yet, and no group).
        for (const char* file : {"fxChannelData", "lineInData", "auxAndMaster"}) {
            EXPECT_TRUE(QFileInfo::exists(fresh + QLatin1Char('/') + QLatin1String(file))) << file;
        }
    }
    {
        SavedSystemsRun run(data(), 50);
        ASSERT_GE(run.rowOf(name), 1);
        ASSERT_TRUE(run.load(name));
        ASSERT_TRUE(run.engineMade());
        EXPECT_FALSE(run.mixer.effectsState().slot(0).presetName.isEmpty());
    }
}

// A save asked while a Send applies the system and its commands drain is made once the Send is
// over: the level the user set meanwhile is in the channel's file without another save.
TEST_F(EffectsStateTest, ASaveAskedWhileASendAppliesIsMadeOnceItIsOver)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, QString(), true}});
    const QString ch0 = systemFolder(QStringLiteral("Hall")) + QStringLiteral("/ch0");
    SavedSystemsRun run(data(), 50);
    ASSERT_TRUE(run.load(QStringLiteral("Hall")));
    ASSERT_TRUE(run.engineMade());
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
    run.mixer.setSendDrainMs(300);
    QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
    run.mixer.sendSystemData(run.list.systemPath());
    ASSERT_TRUE(run.mixer.systemBusy());
    run.mixer.getChModel(0)->setGain(0.375);
    run.mixer.saveSystemData();
    EXPECT_NE(readObject(ch0).value(QStringLiteral("gain")).toDouble(), 0.375) << "written while sending";
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0 && !run.mixer.systemBusy(); }));
    EXPECT_EQ(readObject(ch0).value(QStringLiteral("gain")).toDouble(), 0.375);
}

// A new system of another mixer model, saved before its engines came, and loaded after a system
// of a third model: its returns show and store its own model's engines, never the engines of
// the model before (a RivoB's Delay and Chorus on a RivoC's second reverb and delay).
TEST_F(EffectsStateTest, ReturnsShowAndStoreTheEnginesOfTheirOwnModel)
{
    using Types = std::array<int, 4>;
    const Types rivoC{FXChannel::FXReverb, FXChannel::FXReverb, FXChannel::FXDelay, FXChannel::FXRoom};
    const auto shown = [](const MixerModel& mixer) {
        Types types{};
        for (int slot = 0; slot < 4; ++slot) {
            types[slot] = mixer.getFxChannelByIndex(slot)->fxType();
        }
        return types;
    };
    const auto stored = [&](const QString& name) {
        const QJsonObject returns = readObject(systemFolder(name) + QStringLiteral("/fxChannelData"));
        Types types{};
        for (int slot = 0; slot < 4; ++slot) {
            types[slot] = returns.value(QStringLiteral("Fx%1").arg(slot))
                              .toObject()
                              .value(QStringLiteral("fxType"))
                              .toInt(rivoC[slot]);
        }
        return types;
    };
    make({{QStringLiteral("A1"), 1, Cathedral}, {QStringLiteral("B1"), 2, Cathedral}});
    {
        SavedSystemsRun run(data(), 60000);
        ASSERT_TRUE(run.load(QStringLiteral("B1")));
        run.list.createNewSystem(QStringLiteral("C1"));
        run.list.editingLobbySystem()->setSystemTypeIndex(3);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("C1")); }));
        EXPECT_EQ(shown(run.mixer), rivoC);
        // Saved before any engine of the RivoC came.
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(stored(QStringLiteral("C1")), rivoC);
    }
    SavedSystemsRun run(data(), 50);
    for (const char* name : {"A1", "C1"}) {
        ASSERT_TRUE(run.load(QString::fromLatin1(name)));
        ASSERT_TRUE(run.engineMade());
    }
    ASSERT_TRUE(run.load(QStringLiteral("B1")));
    ASSERT_TRUE(run.startLoad(QStringLiteral("C1")));
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(QStringLiteral("C1")); }));
    EXPECT_EQ(shown(run.mixer), rivoC);
    ASSERT_TRUE(run.engineMade());
    EXPECT_TRUE(OmbrelTest::waitFor([&] { return shown(run.mixer) == rivoC; }));
    run.list.onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(stored(QStringLiteral("C1")), rivoC);
}

// A pick on the return strip that gets no values: a preset the mixer listed that has no local
// file (no mixer connected), a user preset the mixer does not answer, or one still on its way
// when the Global Reverb selector picks another. The pick ends: the return strip shows the
// system's preset again, and the next pick on either selector is shown, run and stored by
// every place; an answer that comes after the pick ended changes nothing.
TEST_F(EffectsStateTest, APickThatGetsNoAnswerEndsAndEveryPlaceShowsTheEnginesPreset)
{
    make({{QStringLiteral("Hall"), 3, Cathedral}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    // Listed by the mixer as one of its user presets; no local file holds it.
    const QString listed = QStringLiteral("Band Room");
    struct Case
    {
        const char* what;
        bool connected;
        bool endsAtOnce;   // the pick is over when the selector returns
        bool endsByItself; // the pick ends without the other selector's
    };
    const Case cases[] = {
        {"no mixer: the preset has no local file", false, true, true},
        {"connected: the mixer does not answer", true, false, true},
        {"connected: the other selector's pick comes first", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        fake.openingDump = fakeMixerEngineReport("rivoc");
        fake.lineReceived = [&fake, &listed](const QByteArray& line) {
            QString error;
            QByteArray answer = fakeMixerPresetAnswer(line, &error);
            if (line == "PRESETLIST^fxrev") {
                answer += "^u:" + listed.toUtf8();
            }
            if (!answer.isEmpty()) {
                fake.send(answer + '\n');
            }
        };
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        QFile::remove(LastMixerFile::path());
        MixerLinkTimings timings = SavedSystemsRun::timings(c.connected ? 60000 : 50);
        // Every pick's answer window outlasts the test; the one the mixer leaves unanswered is
        // ended by hand.
        timings.presetAnswerMs = 600000;
        // A read the mixer leaves unanswered holds the next one back this long.
        timings.presetReadTimeoutMs = 200;
        {
            SavedSystemsRun run(data(), timings);
            ASSERT_TRUE(run.load(QStringLiteral("Hall")));
            const auto mixerSent = [&] { return c.connected ? fake.commands() : run.sent(); };
            if (c.connected) {
                QSignalSpy sentSystem(&run.mixer, &MixerModel::dataSent);
                run.mixer.setSendDrainMs(200);
                ASSERT_TRUE(sendAsTheMixerConnects(run, sentSystem));
                run.mixer.fxModel1()->presetFx()->presetList();
            } else {
                ASSERT_TRUE(run.engineMade());
                emit run.mixer.userPresetNameList(QStringLiteral("fxrev"), {listed});
            }
            const auto shown = [&](const QString& name, int places) {
                return differences(run.mixer, 0, factoryReverb(name), mixerSent(), hall, places);
            };
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return run.mixer.getFxChannelByIndex(0)->fxPreset()->userPresetList().contains(listed) &&
                       shown(Cathedral, Engine | Return | Mixer).isEmpty();
            })) << told(shown(Cathedral, Engine | Return | Mixer));

            PresetFx* onReturn = run.mixer.getFxChannelByIndex(0)->fxPreset();
            onReturn->loadPreset(listed);
            EXPECT_EQ(onReturn->presetName(), c.endsAtOnce ? Cathedral : listed);
            if (c.endsByItself) {
                if (!c.endsAtOnce) {
                    // Asked for, unanswered, and its window runs out.
                    EXPECT_TRUE(OmbrelTest::waitFor(
                        [&] { return fake.commands().contains("READPRESET^fxrev^u:" + listed.toUtf8()); }));
                    QTimer* answerWait = onReturn->findChild<QTimer*>(QStringLiteral("answerWait"));
                    ASSERT_TRUE(answerWait && answerWait->isActive());
                    ASSERT_TRUE(QMetaObject::invokeMethod(answerWait, "timeout"));
                }
                EXPECT_EQ(onReturn->presetName(), Cathedral);
                EXPECT_EQ(shown(Cathedral, Engine | Return | Mixer), QStringList());
            }
            run.mixer.fxModel1()->presetFx()->loadPreset(LargeHall);
            const auto picked = [&] {
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
                run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                return shown(LargeHall, Everywhere);
            };
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return picked().isEmpty(); })) << told(picked());
            if (c.connected) {
                EXPECT_TRUE(fake.commands().contains("READPRESET^fxrev^u:" + listed.toUtf8()));
            }
            // The next pick on the return strip is taken as any.
            ASSERT_TRUE(pick(run.mixer, 0, Cathedral, true));
            const auto pickedAgain = [&] {
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
                run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                return shown(Cathedral, Everywhere);
            };
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return pickedAgain().isEmpty(); })) << told(pickedAgain());
            emit run.mixer.userPresetNameList(QStringLiteral("fxrev"), {});
        }
        Ombrel::NetworkTargets::clearOverrides();
    }
}

namespace {

// The engine of a slot as the places that hold it show it, against the preset `expected` holds
// (its name, factory flag and ".par1" to ".par6"): the effects state, the engine model the FX
// panel shows, the return strip's own values and both selectors' presets, and the last values
// the mixer was sent (where `sent` is given). Empty when every place holds it.
QStringList engineDifferences(const MixerModel& mixer, int slot, const Reverb& expected,
                              const QList<QByteArray>* sent = nullptr)
{
    QStringList found;
    const EffectsState::Slot& held = mixer.effectsState().slot(slot);
    if (held.presetName != expected.name || held.factory != expected.factory) {
        found << QStringLiteral("the state holds \"%1\", factory %2").arg(held.presetName).arg(held.factory);
    }
    const FxModel* engine = mixer.fxModel(slot);
    const GlobalFXModel* fxReturn = mixer.getFxChannelByIndex(slot);
    if (!engine || !fxReturn) {
        return found << QStringLiteral("no engine or return %1").arg(slot + 1);
    }
    // The engine's parameters by number, as its model and the return show them.
    const auto shownBy = [&](const QObject& model, const char* const* names, int count) {
        QJsonObject values;
        for (int n = 0; n < count; ++n) {
            values.insert(QStringLiteral(".par%1").arg(n + 1), model.property(names[n]).toDouble());
        }
        return values;
    };
    static const char* const chorus[] = {"chorusDetune", "chorusDensity", "chorusLPF"};
    static const char* const reverb[] = {"reverbTime", "reverbHF", "reverbBass", "reverbLPF", "reverbHPF"};
    const bool isChorus = engine->type() == FXChannel::FXChorus;
    const char* const* names = isChorus ? chorus : reverb;
    const int count = isChorus ? 3 : 5;
    const struct
    {
        QString where;
        QJsonObject values;
        int keys;
    } places[] = {
        {QStringLiteral("the effects state"), held.params, 6},
        {QStringLiteral("the engine's preset"), engine->presetFx()->presetJsonData(), 6},
        {QStringLiteral("the return's preset"), fxReturn->fxPreset()->presetJsonData(), 6},
        {QStringLiteral("the engine"), shownBy(*engine, names, count), count},
        {QStringLiteral("the return"), shownBy(*fxReturn, names, count), count},
    };
    for (const auto& place : places) {
        for (int n = 1; n <= place.keys; ++n) {
            const QString key = QStringLiteral(".par%1").arg(n);
            if (place.values.value(key) != expected.params.value(key)) {
                found << QStringLiteral("%1 has %2 %3, not %4")
                             .arg(place.where, key, place.values.value(key).toVariant().toString(),
                                  expected.params.value(key).toVariant().toString());
            }
        }
    }
    const QJsonObject mixerRuns = sent ? lastSent(*sent, slot) : QJsonObject();
    for (int n = 1; sent && n <= 6; ++n) {
        const QString key = QStringLiteral(".par%1").arg(n);
        if (MixerLine::numberText(mixerRuns.value(key).toDouble(-1)) !=
            MixerLine::numberText(expected.params.value(key).toDouble())) {
            found << QStringLiteral("the mixer runs %1 %2").arg(key).arg(mixerRuns.value(key).toDouble(-1));
        }
    }
    return found;
}

// The engine's entry of a slot in the system's files: "fxChannelData"'s record, and
// "fxPreset"'s entry for a reverb of the first two slots.
QStringList storedDifferences(const QString& folder, int slot, const Reverb& expected)
{
    QStringList found;
    const QJsonObject record = readObject(folder + QStringLiteral("/fxChannelData"))
                                   .value(QStringLiteral("Fx%1").arg(slot))
                                   .toObject();
    QList<std::tuple<QString, QJsonValue, QJsonValue, QJsonValue>> entries{
        {QStringLiteral("Fx%1").arg(slot), record.value(QStringLiteral("fxPresetName")),
         record.value(QStringLiteral("isFxFactoryPreset")), record.value(QStringLiteral("presetFx"))}};
    if (slot < 2 && record.value(QStringLiteral("fxType")).toInt() == FXChannel::FXReverb) {
        const QJsonObject presets = readObject(folder + QStringLiteral("/fxPreset"));
        const QString prefix = QStringLiteral("fxPreset%1").arg(slot + 1);
        entries.append({prefix, presets.value(prefix + QStringLiteral("Name")),
                        presets.value(prefix + QStringLiteral("IsFactoryPreset")), presets.value(prefix)});
    }
    for (const auto& [where, name, factory, params] : entries) {
        if (name != QJsonValue(expected.name) || factory != QJsonValue(expected.factory)) {
            found << QStringLiteral("the stored %1 is \"%2\", factory %3")
                         .arg(where, name.toString())
                         .arg(factory.toBool());
        }
        if (params.toObject() != expected.params) {
            found << QStringLiteral("the stored %1 holds %2")
                         .arg(where, QString::fromUtf8(
                                         QJsonDocument(params.toObject()).toJson(QJsonDocument::Compact)));
        }
    }
    return found;
}

// A slider of an engine dragged by the user, on the return's page or on the FX panel, through
// each of steps.
void drag(MixerModel& mixer, int slot, const char* member, std::initializer_list<double> steps, bool onReturn)
{
    QObject* control = onReturn ? static_cast<QObject*>(mixer.getFxChannelByIndex(slot))
                                : static_cast<QObject*>(mixer.fxModel(slot));
    for (double step : steps) {
        ASSERT_TRUE(control->setProperty(member, step)) << member;
    }
}

// Every echo of what was sent has come back: the link hands back what it sends in its order, so
// once `reported`, the link's engine reports, holds the echo of the last command of `sent` that
// set a parameter of slot, it holds the echoes of all before it. True when there is none.
bool echoed(const QSignalSpy& reported, const QList<QByteArray>& sent, int slot)
{
    const QByteArray prefix = "SETD^f." + QByteArray::number(slot) + ".";
    for (int i = sent.size() - 1; i >= 0; --i) {
        const QList<QByteArray> fields = sent.at(i).split('^');
        if (!sent.at(i).startsWith(prefix) || fields.size() != 3 || !fields.at(1).contains(".par")) {
            continue;
        }
        const QString word = QString::fromLatin1(fields.at(1).mid(prefix.size() - 5));
        for (const QList<QVariant>& args : reported) {
            if (args.at(0).toString() == word && args.at(1).toInt() == slot &&
                args.at(2).toDouble() == fields.at(2).toDouble()) {
                return true;
            }
        }
        return false;
    }
    return true;
}

} // namespace

// A RivoC system in use in a data folder that remembers a mixer, switched off; My Systems makes a
// new RivoB system, and one slider of FX 3's Default Chorus is dragged, on the return's page or
// on the FX panel. Every other value of the chorus stays on every place, the mixer is sent
// them, and the slot is the user's: no preset name, no factory preset. The quit stores the whole
// chorus, and after a restart the Load shows it again and sends all of it.
TEST_F(EffectsStateTest, OneEngineSliderKeepsEveryOtherValueOfItsEngineOnEveryRoute)
{
    make({{QStringLiteral("Hall"), 3, Cathedral}});
    std::uint16_t port = 0;
    {
        // The remembered mixer is switched off: nothing listens where it was.
        FakeMixer off("SETS^model^rivoc\n");
        port = off.port();
    }
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(port));
    ASSERT_TRUE(
        LastMixerFile::write(LastMixerFile::path(), {QStringLiteral("127.0.0.1"), QStringLiteral("rivoc")}));
    QString error;
    const QJsonObject defaultChorus =
        QJsonDocument::fromJson(
            OfflinePresets::presetValues(QStringLiteral("fxcho"), QStringLiteral("Default Chorus"), &error))
            .object();
    ASSERT_EQ(defaultChorus.size(), 6) << error.toStdString();
    const double detune = 0.44283353365384603;
    Reverb dragged{QString(), defaultChorus, false};
    dragged.params.insert(QStringLiteral(".par1"), detune);
    const struct
    {
        const char* what;
        const char* name;
        bool onReturn;
    } routes[] = {
        {"the return's page", "Club6", true},
        {"the FX panel", "Club7", false},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.what);
        const QString name = QString::fromLatin1(route.name);
        {
            SavedSystemsRun run(data(), 50);
            ASSERT_TRUE(run.load(QStringLiteral("Hall")));
            ASSERT_TRUE(run.engineMade());
            run.list.createNewSystem(name);
            run.list.editingLobbySystem()->setSystemTypeIndex(2);
            run.list.addSystemToExistingList(true);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); }));
            const Reverb chorus{QStringLiteral("Default Chorus"), defaultChorus, true};
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return run.mixer.fxModel(2) && run.mixer.fxModel(2)->type() == FXChannel::FXChorus &&
                       engineDifferences(run.mixer, 2, chorus).isEmpty();
            })) << told(engineDifferences(run.mixer, 2, chorus));
            QSignalSpy reported(run.mixer.mixerLink(), &IMixerLink::updateFxParam);
            const int from = run.sent().size();
            drag(run.mixer, 2, "chorusDetune", {0.61, 0.5839172, 0.5, detune}, route.onReturn);
            EXPECT_EQ(engineDifferences(run.mixer, 2, dragged), QStringList()) << "as dragged";
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return echoed(reported, run.sent().mid(from), 2); }));
            EXPECT_EQ(engineDifferences(run.mixer, 2, dragged), QStringList()) << "once echoed";
            // Only the value dragged went to the mixer, as the line carries it.
            QStringList lines;
            for (const QByteArray& line : run.sent().mid(from)) {
                lines << QString::fromLatin1(line);
            }
            EXPECT_EQ(lines, (QStringList{"SETD^f.2.par1^0.61", "SETD^f.2.par1^0.583917", "SETD^f.2.par1^0.5",
                                          "SETD^f.2.par1^0.442834"}));
            EXPECT_EQ(run.mixer.fxPresetName3(), QStringLiteral("No Preset"));
        }
        EXPECT_EQ(storedDifferences(systemFolder(name), 2, dragged), QStringList()) << "after the quit";
        {
            SavedSystemsRun run(data(), 50);
            ASSERT_TRUE(run.load(name));
            EXPECT_TRUE(OmbrelTest::waitFor([&] {
                const QList<QByteArray> sent = run.sent();
                return run.mixer.fxModel(2) && run.mixer.fxModel(2)->type() == FXChannel::FXChorus &&
                       engineDifferences(run.mixer, 2, dragged, &sent).isEmpty();
            })) << told([&] {
                const QList<QByteArray> sent = run.sent();
                return engineDifferences(run.mixer, 2, dragged, &sent);
            }());
        }
        EXPECT_EQ(storedDifferences(systemFolder(name), 2, dragged), QStringList()) << "after the restart";
    }
    Ombrel::NetworkTargets::clearOverrides();
    QFile::remove(LastMixerFile::path());
}

// Two systems of two models, each with an engine value set by dragging to a number of more
// figures than a line carries: on the FX panel (the reverb time of a loaded Cathedral) and on
// the return's page (the high damping of a loaded Medium Hall). Each place shows the whole
// number, the files store it, and the edited preset is no longer the factory one on either
// route. Loads in turn then leave every file of both systems byte for byte.
TEST_F(EffectsStateTest, EngineValuesOfMoreFiguresThanALineCarriesOutliveLoadsInTurnByteForByte)
{
    make({{QStringLiteral("P1"), 3, Cathedral, false, LargeHall}, {QStringLiteral("P2"), 2, MediumHall}});
    const struct
    {
        const char* name;
        QString preset;
        bool onReturn;
        const char* member;
        const char* key;
        double value;
    } edits[] = {
        {"P1", Cathedral, false, "reverbTime", ".par1", 0.44283353365384603},
        {"P2", MediumHall, true, "reverbHF", ".par2", 0.6352305974},
    };
    {
        SavedSystemsRun run(data(), 50);
        for (const auto& edit : edits) {
            SCOPED_TRACE(edit.name);
            const QString name = QString::fromLatin1(edit.name);
            ASSERT_TRUE(run.load(name));
            ASSERT_TRUE(run.engineMade());
            const Reverb loaded = factoryReverb(edit.preset);
            const auto loadedShown = [&] {
                const QList<QByteArray> sent = run.sent();
                return engineDifferences(run.mixer, 0, loaded, &sent);
            };
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return loadedShown().isEmpty(); })) << told(loadedShown());
            QSignalSpy reported(run.mixer.mixerLink(), &IMixerLink::updateFxParam);
            const int from = run.sent().size();
            drag(run.mixer, 0, edit.member, {0.3, 0.51234567, edit.value}, edit.onReturn);
            Reverb edited{QString(), loaded.params, false};
            edited.params.insert(QString::fromLatin1(edit.key), edit.value);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return echoed(reported, run.sent().mid(from), 0); }));
            const QList<QByteArray> sent = run.sent();
            EXPECT_EQ(engineDifferences(run.mixer, 0, edited, &sent), QStringList());
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            EXPECT_EQ(storedDifferences(systemFolder(name), 0, edited), QStringList());
        }
    }
    const QMap<QString, QByteArray> before = storedFiles();
    {
        SavedSystemsRun run(data(), 50);
        for (const char* name : {"P1", "P2", "P1", "P2"}) {
            QSignalSpy reported(run.mixer.mixerLink(), &IMixerLink::updateFxParam);
            const int from = run.sent().size();
            ASSERT_TRUE(run.load(QString::fromLatin1(name)));
            ASSERT_TRUE(run.engineMade());
            ASSERT_TRUE(OmbrelTest::waitFor(
                [&] { return echoed(reported, run.sent().mid(from), 0) && !run.mixer.systemBusy(); }));
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            unchanged(before, name);
        }
    }
    unchanged(before, "at the end of the run");
}

// A RivoB system whose chorus was dragged to a number of more figures than a line carries is
// loaded, and a new RivoB system made in My Systems, before the window's thread has read back
// anything of the first Load: the first system's echoes come back while the new system is in
// use. They change nothing of it: its chorus is its engine's own default on the engine, the
// return and both selectors, its files store that, and the first system's files stay byte for
// byte.
TEST_F(EffectsStateTest, TheEchoOfTheSystemBeforeChangesNothingOfTheSystemLoadedAfterIt)
{
    make({{QStringLiteral("Dragged"), 2, Cathedral}, {QStringLiteral("Other"), 2, LargeHall}});
    QString error;
    const Reverb defaultChorus{
        QStringLiteral("Default Chorus"),
        QJsonDocument::fromJson(
            OfflinePresets::presetValues(QStringLiteral("fxcho"), QStringLiteral("Default Chorus"), &error))
            .object(),
        true};
    ASSERT_EQ(defaultChorus.params.size(), 6) << error.toStdString();
    Reverb dragged{QString(), defaultChorus.params, false};
    dragged.params.insert(QStringLiteral(".par1"), 0.44283353365384603);
    {
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(run.load(QStringLiteral("Dragged")));
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return engineDifferences(run.mixer, 2, defaultChorus).isEmpty();
        })) << told(engineDifferences(run.mixer, 2, defaultChorus));
        drag(run.mixer, 2, "chorusDetune", {0.61, dragged.params.value(".par1").toDouble()}, true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
    }
    const QString draggedFolder = systemFolder(QStringLiteral("Dragged"));
    ASSERT_EQ(storedDifferences(draggedFolder, 2, dragged), QStringList());
    QMap<QString, QByteArray> before = storedFiles();
    for (const QString& path : before.keys()) {
        if (!path.startsWith(QLatin1String("MySystems/Dragged/"))) {
            before.remove(path);
        }
    }
    const QString name = QStringLiteral("Fresh");
    {
        SavedSystemsRun run(data(), 50);
        ASSERT_TRUE(run.load(QStringLiteral("Other")));
        ASSERT_TRUE(run.engineMade());
        QSignalSpy reported(run.mixer.mixerLink(), &IMixerLink::updateFxParam);
        // Both Loads in one turn of the window's thread: every echo of the first comes after
        // the second.
        const int from = run.sent().size();
        ASSERT_TRUE(run.startLoad(QStringLiteral("Dragged")));
        ASSERT_TRUE(run.loaded(QStringLiteral("Dragged")));
        const QList<QByteArray> draggedLoad = run.sent().mid(from);
        EXPECT_TRUE(draggedLoad.contains("SETD^f.2.par1^0.442834")) << "the dragged chorus is sent";
        run.list.createNewSystem(name);
        run.list.editingLobbySystem()->setSystemTypeIndex(2);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(run.loaded(name));
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return echoed(reported, draggedLoad, 2) && !run.mixer.systemBusy(); }));
        QTest::qWait(100);
        EXPECT_EQ(engineDifferences(run.mixer, 2, defaultChorus), QStringList());
        EXPECT_EQ(run.mixer.fxPresetName3(), defaultChorus.name);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(storedDifferences(systemFolder(name), 2, defaultChorus), QStringList());
    }
    EXPECT_EQ(storedDifferences(systemFolder(name), 2, defaultChorus), QStringList()) << "after the quit";
    const QMap<QString, QByteArray> after = storedFiles();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// A start with the remembered mixer and the question "Send or Receive?" left open; the mixer
// goes off the network, and while the simulation stands in for it the user answers. The answer
// holds for the mixer back while its session still counts: a Send sends it the system, whose
// engines, files and CH1 keep their values; a Receive takes the mixer's.
TEST_F(EffectsStateTest, AnAnswerGivenWhileTheSimulationStandsInHoldsForTheMixerBack)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const Reverb own = fakeMixersReverb();
    const StoredHall stored(hall);
    for (const Answer answer : {Answer::Send, Answer::Receive}) {
        SCOPED_TRACE(answer == Answer::Send ? "Send" : "Receive");
        stored.restore();
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        runAsTheRememberedRivoC(fake);
        fake.openingDump = QByteArray("SETD^i.0.mix^") + StoredHall::MixersLevel + "\n";
        HallStart start(data(), fake, Back::InTime);
        ASSERT_TRUE(start.begun());
        SavedSystemsRun& run = start.run;
        const QSignalSpy& asked = start.asked;
        const QSignalSpy& windows = start.windows;
        // Off the network until the user has answered: the simulation stands in meanwhile.
        fake.goAway();
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return run.mixer.inOfflineMode() && run.mixer.session().simulated(); }));
        ASSERT_TRUE(giveAnswer(run, answer));
        ASSERT_TRUE(run.mixer.inOfflineMode() && fake.connectionCount() == 1)
            << "answered while the simulation stands in";
        fake.comeBack();
        ASSERT_TRUE(fake.back()) << fake.errorString().toStdString();
        ASSERT_TRUE(sessionOn(fake, run, windows, asked, 2, 1));
        const Reverb first = answer == Answer::Send ? factoryReverb(Cathedral) : own;
        const Reverb second = answer == Answer::Send ? factoryReverb(LargeHall) : own;
        const auto shown = [&](int places) {
            return bothDifferences(run.mixer, first, second, fake.commands(), hall, places);
        };
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return shown(Engine | Return).isEmpty() && !run.mixer.systemBusy();
        })) << told(shown(Engine | Return));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shown(Engine | Return | Files | (answer == Answer::Send ? Mixer : 0)), QStringList());
        expectEngineLinesOf(fake, 2, answer == Answer::Send);
        expectTheMixerRuns(fake, first);
        const QByteArray gain = answer == Answer::Send ? stored.gain : QByteArray(StoredHall::MixersLevel);
        EXPECT_EQ(MixerLine::numberText(run.mixer.getChModel(0)->gain()), gain);
        EXPECT_EQ(MixerLine::numberText(stored.storedGain()), gain);
        EXPECT_EQ(asked.count(), 1) << "the question is not asked again";
    }
}

namespace {

// The desk's report of a control, sent by the fake mixer while this thread runs no event: it
// returns once the link has read it, so that what the user does next is handed to the link behind
// it, and the report reaches the models before the echo of any line of that (the link hands on
// what it reads and what it writes in the order it did them). The fake answers no keep-alive
// meanwhile; the padding behind the report outweighs one it answered before.
::testing::AssertionResult deskReports(FakeMixer& fake, const MixerModel& mixer, const QByteArray& line)
{
    const QByteArray padding = "RTA^" + QByteArray(60, 'x') + '\n';
    const qint64 read = mixer.mixerConnect()->unappliedBytes() + line.size() + 1 + padding.size();
    fake.send(line + '\n' + padding);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (mixer.mixerConnect()->unappliedBytes() < read) {
        if (std::chrono::steady_clock::now() > deadline) {
            return ::testing::AssertionFailure() << "the link never read " << line.constData();
        }
        std::this_thread::yield();
    }
    return ::testing::AssertionSuccess();
}

// Every echo of the lines handed to the link so far has reached the models.
bool echoesIn(MixerModel& mixer)
{
    static quint64 mark = 1000;
    const quint64 awaited = ++mark;
    QSignalSpy marks(mixer.mixerConnect(), &MixerConnect::echoesMarked);
    mixer.mixerConnect()->markEchoes(awaited);
    return OmbrelTest::waitFor([&] {
        for (const QList<QVariant>& each : marks) {
            if (each.at(0).toULongLong() == awaited) {
                return true;
            }
        }
        return false;
    });
}

// The start's session (its fake mixer listening) once the question is answered Send and the Send's
// echoes are in.
::testing::AssertionResult sentSession(HallStart& start)
{
    if (!start.fake.listening()) {
        return ::testing::AssertionFailure() << start.fake.errorString().toStdString();
    }
    const ::testing::AssertionResult begun = start.begun();
    if (!begun) {
        return begun;
    }
    const ::testing::AssertionResult sent = giveAnswer(start.run, Answer::Send);
    if (!sent) {
        return sent;
    }
    if (!echoesIn(start.run.mixer)) {
        return ::testing::AssertionFailure() << "the Send's echoes are not in";
    }
    return ::testing::AssertionSuccess();
}

// A control moved on the desk and on the screen at once: what the user does, what the desk
// reports meanwhile, and the control as the screen's models, the files and the mixer hold it.
struct DeskCase
{
    const char* what;
    QByteArray desk;
    std::function<void(MixerModel&)> user;
    double expected;
    std::function<double(MixerModel&)> shown;
    std::function<double(const QString& folder)> stored;
    std::function<double(const FakeMixer&)> runs;
    // The model's change signal, which the user's change raises and nothing after it.
    std::function<QObject*(MixerModel&)> notifier;
    const char* changed;
};

double engineParamStored(const QString& folder, int slot, const char* key)
{
    return readObject(folder + QStringLiteral("/fxChannelData"))
        .value(QStringLiteral("Fx%1").arg(slot))
        .toObject()
        .value(QStringLiteral("presetFx"))
        .toObject()
        .value(QLatin1String(key))
        .toDouble(-1);
}

double channelStored(const QString& folder, int channel, const char* key)
{
    const QJsonValue value =
        readObject(folder + QStringLiteral("/ch%1").arg(channel)).value(QLatin1String(key));
    return value.isBool() ? double(value.toBool()) : value.toDouble(-1);
}

double engineRuns(const FakeMixer& fake, int slot, int n)
{
    for (const FakeMixerEngine& engine : fake.engines()) {
        if (engine.slot == slot) {
            return engine.params[std::size_t(n - 1)];
        }
    }
    return -1;
}

// Once the fake has read (and so runs) the last line of ours for the control desk sets, which set
// it to value: it records a line as it runs it.
::testing::AssertionResult ranLastLine(const FakeMixer& fake, const QByteArray& desk, double value)
{
    const QByteArray prefix = "SETD^" + MixerLine::path(desk) + '^';
    const auto last = [&] {
        const QList<QByteArray> lines = fake.commandsStartingWith({prefix});
        return lines.isEmpty() ? QByteArray() : lines.last();
    };
    if (!OmbrelTest::waitFor([&] { return last().mid(prefix.size()).toDouble() == value; })) {
        return ::testing::AssertionFailure()
               << "the mixer read " << last().constData() << " last, not " << value;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// A sent session with the remembered mixer: the desk reports a control while a line of the
// application's for it is still on its way, read by the link before that line is written, or
// made by the mixer before it read the line but crossing it on the wire (the link reads it after
// it wrote the line and handed back its echo). The mixer reads the application's line after it
// made the report, so it runs the application's: the screen's models, the files and the mixer end
// there, and the report changes nothing on the way. A report the desk makes once the mixer has
// answered a keep-alive request written behind the line is the mixer's value: everything ends
// there. Continuous and stepped values, of an effects engine and of a strip.
TEST_F(EffectsStateTest, TheDesksReportOfAValueOnItsWayEndsWhereTheMixerIs)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const auto engineParam = [](int slot, const char* key) {
        return [slot, key](MixerModel& m) {
            return m.effectsState().slot(slot).params.value(QLatin1String(key)).toDouble(-1);
        };
    };
    const auto state = [](MixerModel& m) -> QObject* { return &m.effectsState(); };
    const auto firstStrip = [](MixerModel& m) -> QObject* { return m.getChModel(0); };
    const DeskCase cases[] = {
        {"the FX panel's reverb time dragged", "SETD^f.0.par1^0.35",
         [](MixerModel& m) {
             drag(m, 0, "reverbTime", {0.30, 0.35, 0.40}, false);
         },
         0.40, engineParam(0, ".par1"), [](const QString& f) { return engineParamStored(f, 0, ".par1"); },
         [](const FakeMixer& fake) { return engineRuns(fake, 0, 1); }, state,
         SIGNAL(paramChanged(int, QString, double))},
        {"the delay's division stepped", "SETD^f.2.par2^0.25",
         [](MixerModel& m) {
             drag(m, 2, "delayDiv", {0.25, 0.5}, false);
         },
         0.5, engineParam(2, ".par2"), [](const QString& f) { return engineParamStored(f, 2, ".par2"); },
         [](const FakeMixer& fake) { return engineRuns(fake, 2, 2); }, state,
         SIGNAL(paramChanged(int, QString, double))},
        {"CH 1's fader dragged", "SETD^i.0.mix^0.35",
         [](MixerModel& m) {
             for (double level : {0.30, 0.35, 0.40}) {
                 m.getChModel(0)->setGain(level);
             }
         },
         0.40, [](MixerModel& m) { return m.getChModel(0)->gain(); },
         [](const QString& f) { return channelStored(f, 0, "gain"); },
         [](const FakeMixer& fake) { return fake.held("i.0.mix").toDouble(); }, firstStrip,
         SIGNAL(gainChanged(double, bool))},
        {"CH 1 muted", "SETD^i.0.mute^0", [](MixerModel& m) { m.getChModel(0)->setMute(true); }, 1.0,
         [](MixerModel& m) { return double(m.getChModel(0)->mute()); },
         [](const QString& f) { return channelStored(f, 0, "mute"); },
         [](const FakeMixer& fake) { return fake.held("i.0.mute").toDouble(); }, firstStrip,
         SIGNAL(muteChanged(bool))},
    };
    enum class Desk
    {
        BeforeOurLineIsWritten,
        CrossingOurLine,
        AfterTheMixerReadOurLine,
    };
    const std::pair<Desk, const char*> whens[] = {
        {Desk::BeforeOurLineIsWritten, "the report read before our line is written"},
        {Desk::CrossingOurLine, "the report crossing our line on the wire"},
        {Desk::AfterTheMixerReadOurLine, "the report made after the mixer read our line"},
    };
    const QMap<QString, QByteArray> made = storedFiles();
    for (const DeskCase& c : cases) {
        for (const auto& [when, whenText] : whens) {
            SCOPED_TRACE(std::string(c.what) + ", " + whenText);
            for (auto it = made.cbegin(); it != made.cend(); ++it) {
                OmbrelTest::writeFile(data() + QLatin1Char('/') + it.key(), it.value());
            }
            FakeMixer fake("SETS^model^rivoc\n");
            runAsTheRememberedRivoC(fake);
            HallStart start(data(), fake, Back::NotDropped);
            ASSERT_TRUE(sentSession(start));
            SavedSystemsRun& run = start.run;
            const double desks = c.desk.mid(c.desk.lastIndexOf('^') + 1).toDouble();
            const double expected = when == Desk::AfterTheMixerReadOurLine ? desks : c.expected;

            if (when == Desk::BeforeOurLineIsWritten) {
                fake.answerKeepAlive = false;
                ASSERT_TRUE(deskReports(fake, run.mixer, c.desk));
                c.user(run.mixer);
                QSignalSpy changes(c.notifier(run.mixer), c.changed);
                ASSERT_TRUE(echoesIn(run.mixer));
                EXPECT_EQ(changes.count(), 0) << "the report or an echo changed the control";
                // Written is not yet read: the fake runs our last line once it has read it.
                ASSERT_TRUE(ranLastLine(fake, c.desk, c.expected));
            } else if (when == Desk::CrossingOurLine) {
                // The mixer reads our lines only after it has sent its report, which the link reads
                // after it wrote them.
                fake.holdReading();
                c.user(run.mixer);
                QSignalSpy changes(c.notifier(run.mixer), c.changed);
                ASSERT_TRUE(echoesIn(run.mixer));
                fake.send(c.desk + '\n');
                fake.readOn();
                ASSERT_TRUE(readByTheMixer(run.mixer));
                EXPECT_EQ(changes.count(), 0) << "the report or an echo changed the control";
            } else {
                c.user(run.mixer);
                ASSERT_TRUE(readByTheMixer(run.mixer));
                fake.send(c.desk + '\n');
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return c.shown(run.mixer) == expected; }))
                    << c.shown(run.mixer);
            }
            EXPECT_DOUBLE_EQ(c.shown(run.mixer), expected) << "shown";
            EXPECT_DOUBLE_EQ(c.runs(fake), expected) << "the mixer runs";
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            EXPECT_DOUBLE_EQ(c.stored(hall), expected) << "stored";
        }
    }
}

namespace {

double auxSendStored(const QString& folder, int channel, int aux)
{
    return readObject(folder + QStringLiteral("/ch%1").arg(channel))
        .value(QStringLiteral("auxSendsValues"))
        .toArray()
        .at(aux)
        .toObject()
        .value(QStringLiteral("auxSendGain%1").arg(aux))
        .toDouble(-1);
}

// The mixer asked for its values (a Receive's or the echo rule's) on the connection.
int valuesAsked(const FakeMixer& fake)
{
    return int(fake.commands().count("INIT"));
}

} // namespace

// A sent session with the remembered mixer: the user changes a control, and the desk changes it
// again right after the mixer ran the user's line, before it answers the keep-alive request
// written behind it (a second device on the desk). Nothing on the line tells that report from one
// made before the mixer read ours, which it runs after it: the report is held, and once the mixer
// has shown it read our line, a held value that differs from ours has the mixer asked for its
// values again, once: the screen's models, the files and the mixer end at the desk's value. A held
// value equal to ours asks nothing. Controls of each kind the rule holds: an effects engine's, a
// strip's level, switch and aux send.
TEST_F(EffectsStateTest, TheDesksChangeRightAfterTheMixerRanOursEndsWhereTheMixerIs)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const DeskCase cases[] = {
        {"the FX panel's reverb time set",
         "SETD^f.0.par1^0.35",
         [](MixerModel& m) { drag(m, 0, "reverbTime", {0.40}, false); },
         0.40,
         [](MixerModel& m) {
             return m.effectsState().slot(0).params.value(QStringLiteral(".par1")).toDouble(-1);
         },
         [](const QString& f) { return engineParamStored(f, 0, ".par1"); },
         [](const FakeMixer& fake) { return engineRuns(fake, 0, 1); },
         {},
         nullptr},
        {"CH 1's fader moved",
         "SETD^i.0.mix^0.9",
         [](MixerModel& m) { m.getChModel(0)->setGain(0.6); },
         0.6,
         [](MixerModel& m) { return m.getChModel(0)->gain(); },
         [](const QString& f) { return channelStored(f, 0, "gain"); },
         [](const FakeMixer& fake) { return fake.held("i.0.mix").toDouble(); },
         {},
         nullptr},
        {"CH 1 muted",
         "SETD^i.0.mute^0",
         [](MixerModel& m) { m.getChModel(0)->setMute(true); },
         1.0,
         [](MixerModel& m) { return double(m.getChModel(0)->mute()); },
         [](const QString& f) { return channelStored(f, 0, "mute"); },
         [](const FakeMixer& fake) { return fake.held("i.0.mute").toDouble(); },
         {},
         nullptr},
        {"CH 1's send to aux 1 moved",
         "SETD^i.0.aux.0.value^0.8",
         [](MixerModel& m) { m.getChModel(0)->setAuxSendGain(0, 0.3); },
         0.3,
         [](MixerModel& m) { return m.getChModel(0)->auxSendGain(0); },
         [](const QString& f) { return auxSendStored(f, 0, 0); },
         [](const FakeMixer& fake) { return fake.held("i.0.aux.0.value").toDouble(); },
         {},
         nullptr},
    };
    const QMap<QString, QByteArray> made = storedFiles();
    for (const DeskCase& c : cases) {
        for (const bool differs : {true, false}) {
            SCOPED_TRACE(std::string(c.what) +
                         (differs ? ", the desk's value another" : ", the desk's value ours"));
            for (auto it = made.cbegin(); it != made.cend(); ++it) {
                OmbrelTest::writeFile(data() + QLatin1Char('/') + it.key(), it.value());
            }
            FakeMixer fake("SETS^model^rivoc\n");
            runAsTheRememberedRivoC(fake);
            HallStart start(data(), fake, Back::NotDropped);
            ASSERT_TRUE(sentSession(start));
            SavedSystemsRun& run = start.run;
            const QByteArray path = MixerLine::path(c.desk);
            const QByteArray desk =
                differs ? c.desk : "SETD^" + path + '^' + MixerLine::numberText(c.expected);
            const double desks = MixerLine::valueField(desk).toDouble();
            const int asked = valuesAsked(fake);
            const QList<QByteArray> prefix = {"SETD^" + path + '^'};
            const int sent = fake.commandsStartingWith(prefix).size();

            fake.changeRightAfter(path, desk);
            c.user(run.mixer);
            ASSERT_TRUE(readByTheMixer(run.mixer));
            // Behind what the answer had the models ask for.
            ASSERT_TRUE(readByTheMixer(run.mixer));
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return c.shown(run.mixer) == desks; }))
                << c.shown(run.mixer);
            EXPECT_EQ(valuesAsked(fake) - asked, differs ? 1 : 0) << "the mixer asked for its values";
            EXPECT_DOUBLE_EQ(c.runs(fake), desks) << "the mixer runs";
            EXPECT_EQ(fake.commandsStartingWith(prefix).size() - sent, 1)
                << "the control's lines after the user's";
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            EXPECT_DOUBLE_EQ(c.stored(hall), desks) << "stored";
        }
    }
}

// The same during a Send: the desk changes CH 1 right after the mixer ran the Send's line for it.
// Once the mixer has shown it read the Send, it is asked for its values once, and CH 1 ends at the
// desk's value on the screen, in the files and on the mixer; the Send counts as delivered.
TEST_F(EffectsStateTest, TheDesksChangeRightAfterTheMixerRanTheSendsLineEndsWhereTheMixerIs)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    FakeMixer fake("SETS^model^rivoc\n");
    runAsTheRememberedRivoC(fake);
    HallStart start(data(), fake, Back::NotDropped);
    ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
    ASSERT_TRUE(start.begun());
    SavedSystemsRun& run = start.run;

    fake.changeRightAfter("i.0.mix", "SETD^i.0.mix^0.9");
    ASSERT_TRUE(giveAnswer(run, Answer::Send));
    ASSERT_TRUE(OmbrelTest::waitFor(
        [&] { return run.mixer.session().state() == MixerSession::State::Sent && !run.mixer.systemBusy(); }));
    ASSERT_TRUE(readByTheMixer(run.mixer));
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.getChModel(0)->gain() == 0.9; }))
        << run.mixer.getChModel(0)->gain();
    EXPECT_EQ(valuesAsked(fake), 1) << "the mixer asked for its values";
    EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mix^"}).size(), 1) << "the Send's CH 1 went once";
    EXPECT_EQ(fake.held("i.0.mix"), QByteArray("0.9"));
    run.list.onApplicationStateChanged(Qt::ApplicationInactive);
    run.list.onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_DOUBLE_EQ(channelStored(hall, 0, "gain"), 0.9);
}

// A sent session with the remembered mixer: the mixer reports all its engines again, its reverbs
// turned on the desk meanwhile, or as they were. Engines the session has had already are the
// mixer's state, taken as any report: the screen's models and the files follow them, and the mixer
// is sent nothing. As after the user's own change of one value, a slot whose values are no longer
// its preset's is nameless on the FX panel, on the return and in the files (every value it was not
// reported keeps); a slot reported at its preset's values keeps the preset's name.
TEST_F(EffectsStateTest, AWholeEngineReportAgainInMidSessionIsTakenAndSendsNothing)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const Reverb own = fakeMixersReverb();
    // A preset whose parameters pars (1 to 5) the desk turned to the mixer's own reverb.
    const auto turned = [&](const QString& preset, const std::vector<int>& pars) {
        Reverb reverb = factoryReverb(preset);
        if (!pars.empty()) {
            reverb.name.clear();
            reverb.factory = false;
        }
        for (int n : pars) {
            const QString key = QStringLiteral(".par%1").arg(n);
            reverb.params.insert(key, own.params.value(key));
        }
        return reverb;
    };
    struct Case
    {
        const char* what;
        std::vector<int> first;
        std::vector<int> second;
    };
    const Case cases[] = {
        {"the mixer's own reverb on both engines", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"engine 1's time and HF turned, engine 2 as it was", {1, 2}, {}},
        {"both engines as they were", {}, {}},
    };
    const QMap<QString, QByteArray> made = storedFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            OmbrelTest::writeFile(data() + QLatin1Char('/') + it.key(), it.value());
        }
        FakeMixer fake("SETS^model^rivoc\n");
        runAsTheRememberedRivoC(fake);
        HallStart start(data(), fake, Back::NotDropped);
        ASSERT_TRUE(sentSession(start));
        SavedSystemsRun& run = start.run;
        expectTheMixerRuns(fake, factoryReverb(Cathedral));

        const std::array<Reverb, 2> expected{turned(Cathedral, c.first), turned(LargeHall, c.second)};
        QList<FakeMixerEngine> engines = fake.engines();
        for (int slot : {0, 1}) {
            for (int n = 0; n < 5; ++n) {
                engines[slot].params[std::size_t(n)] =
                    expected[std::size_t(slot)].params.value(QStringLiteral(".par%1").arg(n + 1)).toDouble();
            }
        }
        const int before = fake.commands().size();
        QSignalSpy shown(&run.mixer, &MixerModel::fxParamChanged);
        fake.send(fakeMixerEngineReport(engines));
        // The last line of the second engine's report is shown.
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return std::any_of(shown.cbegin(), shown.cend(), [](const QList<QVariant>& each) {
                return each.at(0).toInt() == 1 && each.at(1).toString() == QLatin1String("par5");
            });
        }));
        ASSERT_TRUE(echoesIn(run.mixer));
        for (const QByteArray& line : fake.commands().mid(before)) {
            EXPECT_FALSE(line.startsWith("SETD^f.")) << line.constData();
        }
        const auto named = [](const Reverb& reverb) {
            return reverb.name.isEmpty() ? QStringLiteral("No Preset") : reverb.name;
        };
        EXPECT_EQ(run.mixer.fxPresetName1(), named(expected[0]));
        EXPECT_EQ(run.mixer.fxPresetName2(), named(expected[1]));
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(bothDifferences(run.mixer, expected[0], expected[1], {}, hall, Engine | Return | Files),
                  QStringList());
        expectTheMixerRuns(fake, expected[0]);
    }
}

// A start with the remembered mixer, and a Send, or a Load while connected after a Receive, that
// the mixer never read: pressed after the desk's network went silent (the connection still open,
// the press held on the way; the connection ends once the press is on the wire, as the link's
// watchdog ends a connection that says nothing, and takes what it held with it), or after the link dropped
// but before the models were told (the screens still show the question, or the mixer, connected). Back in
// time, the mixer is sent the system at its opening and is not asked again; back late, it is asked again and
// takes nothing before the answer. Either way the system is what the screens show and the files keep: never
// the mixer's reverb, nor the level it reports for CH1.
TEST_F(EffectsStateTest, AnAnswerTheMixerNeverReadIsMadeAgainForTheMixerBack)
{
    make({{QStringLiteral("Room"), 3, MediumHall, true, QStringLiteral("Small Room"), true},
          {QStringLiteral("Hall"), 3, Cathedral, false, LargeHall, true}});
    const QString hall = systemFolder(QStringLiteral("Hall"));
    const QString room = systemFolder(QStringLiteral("Room"));
    const StoredHall storedHall(hall);
    const StoredHall storedRoom(room);
    ASSERT_NE(storedHall.gain, StoredHall::MixersLevel);
    ASSERT_NE(storedRoom.gain, StoredHall::MixersLevel);
    const Reverb own = fakeMixersReverb();
    enum class Lost
    {
        Silent,     // the desk's network goes silent first
        BeforeTold, // the link has dropped, the models are not told yet
    };
    enum class Pressed
    {
        Send, // the question's Send
        Load, // My Systems' Load of Room, after a Receive
    };
    struct Case
    {
        Lost lost;
        Pressed pressed;
        Back back;
    };
    QList<Case> cases;
    for (Lost lost : {Lost::Silent, Lost::BeforeTold}) {
        for (Pressed pressed : {Pressed::Send, Pressed::Load}) {
            for (Back back : {Back::InTime, Back::TooLate}) {
                cases.append({lost, pressed, back});
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lost == Lost::Silent ? "silent, " : "dropped, ")
                                        << (c.pressed == Pressed::Send ? "Send, " : "Load, ")
                                        << (c.back == Back::InTime ? "back in time" : "back late"));
        storedHall.restore();
        storedRoom.restore();
        // What the mixer's silent network held when the connection ended, and lost with it.
        std::mutex lostMutex;
        QByteArray lost;
        // The mixer answers on a thread of its own while the window's thread is held up.
        FakeMixerThread mixer(
            "SETS^model^rivoc\n", QHostAddress(QHostAddress::LocalHost), 0, [&](FakeMixer& fake) {
                runAsTheRememberedRivoC(fake);
                fake.openingDump = QByteArray("SETD^i.0.mix^") + StoredHall::MixersLevel + "\n";
                fake.lostWhileSilent = [&](const QByteArray& bytes) {
                    const std::lock_guard<std::mutex> lock(lostMutex);
                    lost += bytes;
                };
            });
        FakeMixer& fake = mixer.fake();
        ASSERT_TRUE(fake.listening());
        MixerLinkTimings timings = startTimings(c.back);
        // No silence, however long a loaded machine takes, ends a connection here: each case ends
        // its own where it means to.
        timings.watchdogMs = std::numeric_limits<int>::max();
        HallStart start(data(), fake, timings);
        ASSERT_TRUE(start.begun());
        SavedSystemsRun& run = start.run;
        const QSignalSpy& asked = start.asked;
        const QSignalSpy& windows = start.windows;
        const MixerConnect& link = *run.mixer.mixerConnect();
        if (c.pressed == Pressed::Load) {
            ASSERT_TRUE(giveAnswer(run, Answer::Receive));
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return bothDifferences(run.mixer, own, own, {}, hall, Engine | Return).isEmpty();
            })) << told(bothDifferences(run.mixer, own, own, {}, hall, Engine | Return));
        }
        const auto press = [&] {
            if (c.pressed == Pressed::Send) {
                run.mixer.sendSystemData(run.list.systemPath());
            } else {
                run.list.loadSystem(run.rowOf(QStringLiteral("Room")));
            }
        };
        if (c.lost == Lost::Silent) {
            fake.goSilent();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !fake.back(); }));
            press();
            // The press is over and on the wire, held on the way unread, the connection open; then
            // it ends, and what the network held goes with it.
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return (c.pressed == Pressed::Send || run.loaded(QStringLiteral("Room"))) &&
                       !run.mixer.systemBusy();
            }));
            ASSERT_TRUE(echoesIn(run.mixer));
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return fake.heldWhileSilent().contains("SETD^f.0.par1^"); }));
            ASSERT_TRUE(MixerConnect::isLinked(link.linkState()));
            fake.closeClient();
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                const std::lock_guard<std::mutex> lock(lostMutex);
                return lost.contains("SETD^f.0.par1^");
            }));
        } else {
            fake.goAway();
            ASSERT_TRUE(holdUntil([&] { return !MixerConnect::isLinked(link.linkState()); }));
            press();
        }
        // The models hear of the drop: the simulation stands in.
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return run.mixer.session().simulated() && !run.mixer.systemBusy(); }, 30000));
        EXPECT_EQ(fake.connectionCount(), 1);
        fake.comeBack();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.back(); }));
        const bool sentAgain = c.back == Back::InTime;
        ASSERT_TRUE(sessionOn(fake, run, windows, asked, 2, sentAgain ? 1 : 2));
        // Whatever the opening did (a Send is made as it ends) is over, and on the wire.
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
        ASSERT_TRUE(run.handedOverReached(fake));
        // What the screens show and the files keep, and what the mixer runs.
        const bool hallShown = c.pressed == Pressed::Send;
        const QString& folder = hallShown ? hall : room;
        const Reverb first = factoryReverb(hallShown ? Cathedral : MediumHall);
        const Reverb second = factoryReverb(hallShown ? LargeHall : QStringLiteral("Small Room"));
        const StoredHall& stored = hallShown ? storedHall : storedRoom;
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(bothDifferences(run.mixer, first, second, fake.commands(2), folder,
                                  Engine | Return | Files | (sentAgain ? Mixer : 0)),
                  QStringList());
        EXPECT_EQ(MixerLine::numberText(run.mixer.getChModel(0)->gain()), stored.gain);
        EXPECT_EQ(MixerLine::numberText(stored.storedGain()), stored.gain);
        expectEngineLinesOf(fake, 2, sentAgain);
        EXPECT_EQ(FakeMixer::lastInputValue(fake.commands(2), 0, "mix"),
                  sentAgain ? stored.gain : QByteArray());
        expectTheMixerRuns(fake, sentAgain ? first : own);
        EXPECT_EQ(run.list.syncAction(), sentAgain ? SessionOpening::Receive : SessionOpening::Ask);
    }
}

// The first run's route: a RivoC system made offline, its engines the simulation's, then the
// connect wizard's Receive (a new system of the mixer's settings) or Send, to a mixer that reports
// its engines only later. Until it does, no slot has an engine (the effects tab waits) and nothing
// of the engines goes to the mixer; then the engines show what the mixer runs (Receive) or the
// system's presets, which the mixer is sent once (Send), and the files keep that.
TEST_F(EffectsStateTest, AMixerConnectedFromAnOfflineSystemWaitsForItsOwnEngines)
{
    make({{QStringLiteral("Hall"), 3, Cathedral, false, LargeHall}});
    const Reverb own = fakeMixersReverb();
    for (const bool receive : {true, false}) {
        SCOPED_TRACE(receive ? "Receive" : "Send");
        FakeMixer fake("SETS^model^rivoc\n");
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        // No mixer is remembered: the wizard connects it.
        QFile::remove(LastMixerFile::path());
        {
            SavedSystemsRun run(data(), 50);
            run.mixer.setSendDrainMs(200);
            ASSERT_TRUE(run.load(QStringLiteral("Hall")));
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return run.mixer.fxModel(0) && run.mixer.fxModel(1) && run.mixer.fxModel(2) &&
                       run.mixer.fxModel(3);
            }));
            QSignalSpy sentSystem(&run.mixer, &MixerModel::dataSent);
            const QString name = receive ? QStringLiteral("Mine") : QStringLiteral("Hall");
            if (receive) {
                ASSERT_TRUE(receiveIntoANewSystem(run, name));
            } else {
                ASSERT_TRUE(sendAsTheMixerConnects(run, sentSystem));
            }
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
            ASSERT_TRUE(run.handedOverReached(fake));
            for (int slot = 0; slot < EffectsEngines::SlotCount; ++slot) {
                EXPECT_EQ(run.mixer.fxModel(slot), nullptr) << "slot " << slot << " has an engine";
            }
            EXPECT_EQ(engineLines(fake, 1), (QMap<QByteArray, int>())) << "sent before the engines came";

            // The mixer reports its engines.
            fake.send(fakeMixerEngineReport("rivoc"));
            const Reverb first = receive ? own : factoryReverb(Cathedral);
            const Reverb second = receive ? own : factoryReverb(LargeHall);
            const QString folder = systemFolder(name);
            const auto shown = [&](int places) {
                return bothDifferences(run.mixer, first, second, fake.commands(), folder, places);
            };
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return shown(Engine | Return).isEmpty(); }))
                << told(shown(Engine | Return));
            ASSERT_TRUE(run.handedOverReached(fake));
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            EXPECT_EQ(shown(Engine | Return | Files | (receive ? 0 : Mixer)), QStringList());
            expectEngineLinesOf(fake, 1, !receive);
        }
        Ombrel::NetworkTargets::clearOverrides();
    }
}
