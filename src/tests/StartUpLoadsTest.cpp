// Loads at start-up, before the mixer (here the simulated one) has listed its presets. Systems the
// application made and saved, each return and the Line In on a factory channel preset, are loaded
// in turn while the lists are held back, then once they come: no Load changes a file, and the
// next run reads every one of those presets back as a factory preset.
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/presets/Preset.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <iterator>

using namespace Nestra;

namespace {

struct Made
{
    QString name;
    int type;
    // The factory channel preset of the first return; the others take the next names.
    int firstPreset;
    bool instruments;
};

// Factory channel presets of the built-in list.
const QStringList ChannelPresets = {
    QStringLiteral("Piano"),        QStringLiteral("Brass 1"),        QStringLiteral("Kick Drum"),
    QStringLiteral("Acoustic 2"),   QStringLiteral("Female Vocal 1"), QStringLiteral("Synthesizer"),
    QStringLiteral("Snare Drum 1"), QStringLiteral("Bass Gtr"),       QStringLiteral("Hi Hat"),
};

const QList<Made> Systems = {
    {QStringLiteral("Barn"), 3, 0, true},   {QStringLiteral("Cellar"), 1, 1, false},
    {QStringLiteral("Chapel"), 2, 2, true}, {QStringLiteral("Dock"), 3, 3, false},
    {QStringLiteral("Forge"), 1, 4, true},  {QStringLiteral("Garden"), 2, 5, false},
    {QStringLiteral("Hall"), 3, 6, false},  {QStringLiteral("Loft"), 1, 7, false},
    {QStringLiteral("Mill"), 2, 8, true},   {QStringLiteral("Yard"), 3, 1, false},
};

QString presetFor(const Made& system, int strip)
{
    return ChannelPresets.at((system.firstPreset + strip) % ChannelPresets.size());
}

// The channel presets of the returns (0-3) and the Line In (4).
constexpr int LineIn = MixerModel::FxChannelCount;

Preset* channelPreset(const MixerModel& mixer, int strip)
{
    return strip == LineIn ? mixer.getLineInChannel()->preset() : mixer.getFxChannelByIndex(strip)->preset();
}

class StartUpLoadsTest : public ::testing::Test
{
protected:
    QString data() const { return folder.path(); }
    QJsonObject file(const QString& system, const QString& name) const
    {
        return QJsonDocument::fromJson(OmbrelTest::readFile(data() + QStringLiteral("/MySystems/") + system +
                                                            QLatin1Char('/') + name))
            .object();
    }

    static bool listsIn(const MixerModel& mixer)
    {
        return channelPreset(mixer, 0)->factoryPresetList().contains(ChannelPresets.first());
    }

    // Each system made in the lobby, its returns and its Line In given a factory channel preset
    // and, for some, every input an instrument; saved as the application goes to the background.
    void make()
    {
        SavedSystemsRun run(data(), 50);
        for (const Made& system : Systems) {
            SCOPED_TRACE(system.name.toStdString());
            ASSERT_TRUE(run.make(system.name, system.type));
            ASSERT_TRUE(run.engineMade());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return listsIn(run.mixer); }));
            for (int strip = 0; strip <= LineIn; ++strip) {
                channelPreset(run.mixer, strip)->loadPreset(presetFor(system, strip));
            }
            if (system.instruments) {
                for (int channel = 0; channel < run.mixer.numInputs(); ++channel) {
                    run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Piano,
                                                         InstrumentBase::Keyboard);
                }
            }
            // Every preset's values came and the simulated mixer echoed them.
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                for (int strip = 0; strip <= LineIn; ++strip) {
                    if (channelPreset(run.mixer, strip)->presetJsonData().value(".eq.b1.freq").isNull()) {
                        return false;
                    }
                }
                return true;
            }));
            QTest::qWait(300);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            const QJsonObject returns = file(system.name, QStringLiteral("fxChannelData"));
            for (int j = 0; j < MixerModel::FxChannelCount; ++j) {
                const QJsonObject record = returns.value(QStringLiteral("Fx%1").arg(j)).toObject();
                EXPECT_EQ(record.value(QStringLiteral("channelPresetName")).toString(), presetFor(system, j));
                EXPECT_TRUE(record.value(QStringLiteral("isChannelFactoryPreset")).toBool()) << j;
            }
            const QJsonObject lineIn = file(system.name, QStringLiteral("lineInData"));
            EXPECT_EQ(lineIn.value(QStringLiteral("presetName")).toString(), presetFor(system, LineIn));
            EXPECT_TRUE(lineIn.value(QStringLiteral("isFactoryPreset")).toBool());
        }
    }

    PrivateDataFolder folder;
};

TEST_F(StartUpLoadsTest, LoadsBeforeThePresetListsChangeNoFileAndTheNextRunReadsFactoryPresets)
{
    ASSERT_NO_FATAL_FAILURE(make());
    const QMap<QString, QByteArray> before = SavedSystemsRun::storedFiles(data());
    {
        // The start: nothing the simulated mixer lists reaches the presets yet (what a mixer listed
        // in an earlier run is the process's: it is forgotten first).
        SavedSystemsRun run(data(), 200);
        QObject::disconnect(run.mixer.mixerConnect(), &MixerConnect::presetNameList, &run.mixer,
                            &MixerModel::onPresetNameList);
        QCoreApplication::processEvents();
        noMixerHasListedPresets(run.mixer);
        ASSERT_FALSE(listsIn(run.mixer));
        // Between two Loads: none, a few milliseconds (the simulated mixer switching models, its
        // engines coming, the echo of the Load before), or until the system is in use.
        const int waits[] = {0, 3, 14, 40, -1, 0, 120, 7, 300, -1};
        for (std::size_t i = 0; i < std::size(waits); ++i) {
            const QString& name = Systems.at(int(i) % Systems.size()).name;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(run.startLoad(name));
            if (waits[i] >= 0) {
                QTest::qWait(waits[i]);
            } else {
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); }));
                ASSERT_TRUE(run.engineMade());
                QTest::qWait(500);
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
            }
            // What the application's going to the background saves.
            run.mixer.saveSystemData();
        }
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Systems.last().name); }));
        QTest::qWait(500);
        run.mixer.saveSystemData();
        EXPECT_FALSE(listsIn(run.mixer));
        SavedSystemsRun::expectFilesAsBefore(data(), before, "loaded before the lists");

        // The lists come; the system in use is saved again as the run ends.
        QObject::connect(run.mixer.mixerConnect(), &MixerConnect::presetNameList, &run.mixer,
                         &MixerModel::onPresetNameList);
        channelPreset(run.mixer, 0)->presetList();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return listsIn(run.mixer); }));
        run.mixer.saveSystemData();
    }
    SavedSystemsRun::expectFilesAsBefore(data(), before, "the lists in, at the run's end");

    // The next run: every system's returns and Line In are read as the factory presets they are.
    {
        SavedSystemsRun run(data(), 50);
        for (const Made& system : Systems) {
            SCOPED_TRACE(system.name.toStdString());
            ASSERT_TRUE(run.load(system.name));
            ASSERT_TRUE(run.engineMade());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return listsIn(run.mixer); }));
            for (int strip = 0; strip <= LineIn; ++strip) {
                const Preset* preset = channelPreset(run.mixer, strip);
                EXPECT_EQ(preset->presetName(), presetFor(system, strip)) << strip;
                EXPECT_TRUE(preset->currentIsFactory()) << strip;
                EXPECT_EQ(preset->currentPresetIndex(),
                          preset->factoryPresetList().indexOf(preset->presetName()))
                    << strip;
            }
            QTest::qWait(300);
            run.mixer.saveSystemData();
        }
    }
    SavedSystemsRun::expectFilesAsBefore(data(), before, "the next run");
}

} // namespace
