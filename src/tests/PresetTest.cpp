/*
 * Checks how presets are listed, loaded, saved, renamed and applied to input strips, effects
 * returns, the line input and the main mix. A load goes out as a READPRESET line and the object
 * then waits for the reply of that name; the reply's values are merged into the keys of the
 * preset's kind and sent as SETD lines. Three fixtures supply the mixer's side: echoed replies
 * without a link, a fake mixer, and a simulated mixer that answers by itself. Local files go to a
 * temporary documents folder, which is put in place before a model is created.
 */
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/presets/PresetCh.h"
#include "Model/mixer/presets/PresetChM.h"
#include "Model/mixer/presets/PresetDynCh.h"
#include "Model/mixer/presets/PresetEqCh.h"
#include "Model/mixer/presets/PresetFx.h"
#include "Model/mixer/presets/PresetGateCh.h"
#include "Model/mixer/presets/PresetKinds.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// The user's documents folder moved into a temporary folder while the object lives.
class PrivateDocuments
{
public:
    // Keeps the old location before replacing it. The subfolder named here is not created, so
    // files() stays empty until something is saved.
    PrivateDocuments()
        : m_saved(g_documentsLocation)
    {
        g_documentsLocation = m_folder.path() + QStringLiteral("/Ombrel");
    }
    // The body runs before the members are destroyed, so the location is back in place before the
    // temporary folder is deleted.
    ~PrivateDocuments() { g_documentsLocation = m_saved; }
    PrivateDocuments(const PrivateDocuments&) = delete;
    PrivateDocuments& operator=(const PrivateDocuments&) = delete;

    // Has to be checked before use: if the folder could not be created its path is empty, and the
    // location would then lie directly below the root of the file system.
    bool isValid() const { return m_folder.isValid(); }
    // Every file below the temporary folder.
    QStringList files() const
    {
        // Searches from the temporary folder itself, one level above the documents location, so a
        // file written outside the presets folder, as with a name like "../../escape", is found as
        // well.
        QStringList found;
        QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        return found;
    }

private:
    QTemporaryDir m_folder;
    QString m_saved;
};

// A file that cannot be opened reads as empty, so callers that compare the content fail there
// instead of stopping here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the kind's folder first, since opening a file for writing does not create folders. The
// ASSERT leaves just this helper; the calling test goes on. The file is closed when the function
// returns.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list) {
        result.append(QString::fromUtf8(name));
    }
    return result;
}

} // namespace

class PresetTest : public OfflineMixerTest
{
protected:
    // The documents member is constructed before SetUp runs, so the location has already moved
    // when the base class sets up the model. An unusable folder ends the set-up before that.
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        OfflineMixerTest::SetUp();
    }

    MixerChModel& strip(int index) { return *model->getChModel(index); }
    // The path a preset is expected at, for instance presets/rivob/ch/Warm.json for kind "ch" and
    // name "Warm". It matches just while the model string is "rivob".
    QString localFile(const char* kind, const QString& name) const
    {
        return g_documentsLocation + QStringLiteral("/presets/rivob/") + QLatin1String(kind) +
               QLatin1Char('/') + name + QStringLiteral(".json");
    }

    PrivateDocuments documents;
};

// ---- Kinds, templates and the lists ------------------------------------------------------------

TEST(PresetKindsTest, EveryKindHoldsItsParameterKeysAllUnsetButAnOpenLowPass)
{
    // One row per kind with its number of keys and one key to look for. The 36 keys of "ch" equal
    // the 23 + 7 + 6 of "eqch", "dynch" and "gatech". The last three names are no kinds with
    // parameters and give an empty object, so they have no sample.
    const struct
    {
        const char* kind;
        int keys;
        const char* sample;
        bool lowPass;
    } kinds[] = {
        {"ch", 36, ".gate.depth", true},     {"eqch", 23, ".deesser.ratio", true},
        {"dynch", 7, ".dyn.bypass", false},  {"dynaux", 7, ".dyn.release", false},
        {"gatech", 6, ".gate.hold", false},  {"gateaux", 6, ".gate.thresh", false},
        {"fxrev", 6, ".par6", false},        {"fxdel", 6, ".par1", false},
        {"fxcho", 6, ".par3", false},        {"fxroom", 6, ".par4", false},
        {"chm", 92, ".eq.peak.r.30", false}, {"eqm", 64, ".eq.peak.l.0", false},
        {"eqaux", 31, ".eq.peak.30", false}, {"dynm", 13, ".dyn.r.outgain", false},
        {"ferv", 7, ".fervox.cab", false},   {"ux", 54, "perm_aux16", false},
        {"data", 0, nullptr, false},         {"gate", 0, nullptr, false},
        {"nothing", 0, nullptr, false},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const QJsonObject keys = PresetKinds::templateFor(QLatin1String(k.kind));
        EXPECT_EQ(keys.size(), k.keys);
        if (k.sample) {
            EXPECT_TRUE(keys.contains(QLatin1String(k.sample)));
        }
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            // The low-pass frequency is the one value a template sets. This is why later tests see
            // ".eq.lpf.freq^1" sent for presets that do not mention it.
            if (k.lowPass && it.key() == QLatin1String(".eq.lpf.freq")) {
                EXPECT_EQ(it.value(), QJsonValue(1.0));
            } else {
                EXPECT_TRUE(it.value().isNull()) << it.key().toStdString();
            }
        }
        // A preset writes into its own copy: the kind's template stays as it was.
        QJsonObject written = keys;
        written.insert(QStringLiteral(".written"), 1);
        EXPECT_EQ(PresetKinds::templateFor(QLatin1String(k.kind)), keys);
    }
}

TEST_F(PresetTest, AListReplyReachesEveryObjectOfItsKindAndTheInstrumentChoosesTheFactoryNames)
{
    Preset* preset = strip(0).preset();
    QSignalSpy listChanged(preset, &Preset::presetNameListChanged);
    // The prefix sorts each name into the factory or the user list, and the second "f:Piano" is
    // dropped.
    model->onPresetNameList(QStringLiteral("ch"),
                            names({"f:Piano", "f:Male Vocal 1", "u:Mine", "f:Piano", "u:Alt"}));
    const QStringList factory = names({"Piano", "Male Vocal 1"});
    const QStringList user = names({"Mine", "Alt"});
    EXPECT_EQ(listChanged.size(), 2); // once for the factory names, once for the user names
    for (const Preset* other : {strip(0).preset(), strip(7).preset()}) {
        EXPECT_EQ(other->factoryPresetList(), factory);
        EXPECT_EQ(other->userPresetList(), user);
        EXPECT_EQ(other->presetNameList(), factory + user);
    }
    // The equaliser preset of the same strip is of another kind, so this reply leaves its list
    // empty.
    EXPECT_TRUE(strip(0).eqPreset()->presetNameList().isEmpty());

    // Without an instrument the reported factory names are offered. A known type offers its own
    // names whether the mixer reported them or not: "Kick Drum" appears for drums although the
    // reply lacks it. Type 12 offers nothing, and 13 falls back to the reported names.
    const struct
    {
        int type;
        QStringList offered;
    } types[] = {
        {InstrumentBase::InstrNone, factory},
        {InstrumentBase::Vocal,
         names({"Female Vocal 1", "Female Vocal 2", "Male Vocal 1", "Male Vocal 2", "BG Vocals"})},
        {InstrumentBase::Drums,
         names({"Drums OH", "Tom Tom", "Hi Hat", "Snare Drum 1", "Snare Drum 2", "Kick Drum"})},
        {10, names({"Synthesizer"})},
        {12, {}},
        {13, factory},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        preset->setInstrumentType(t.type);
        EXPECT_EQ(preset->filteredFactoryPresetList(), t.offered);
        // The instrument changes just the factory part; the user names follow it unfiltered.
        EXPECT_EQ(preset->presetNameList(), t.offered + user);
    }

    // Another kind's reply still announces the unchanged list; an empty reply empties it.
    listChanged.clear();
    model->onPresetNameList(QStringLiteral("fxrev"), names({"f:Hall"}));
    EXPECT_EQ(listChanged.size(), 2);
    // The type is still 13 from the last row, so the offered names are the reported factory ones.
    EXPECT_EQ(listChanged.last().at(0).toStringList(), factory + user);
    model->onPresetNameList(QStringLiteral("ch"), {});
    EXPECT_TRUE(preset->factoryPresetList().isEmpty());
    EXPECT_TRUE(preset->presetNameList().isEmpty());
}

TEST_F(PresetTest, LoadingNoNameAsksTheMixerForNothingAndKeepsTheLoadedPreset)
{
    model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    model->onPresetNameList(QStringLiteral("ch"), names({"f:Kick Drum", "u:Mine"}));
    MixerChModel& ch = strip(3);
    ch.preset()->loadPreset(QStringLiteral("Kick Drum"));
    takeCommands();
    // Just the channel preset was loaded by name above. The other two are compared with whatever
    // name they hold, so the check does not depend on their start values.
    for (Preset* preset : {ch.preset(), ch.eqPreset(), ch.dynPreset()}) {
        SCOPED_TRACE(preset->presetKind().toStdString());
        const QString loaded = preset->presetName();
        preset->loadPreset(QString());
        EXPECT_TRUE(takeCommands().isEmpty());
        EXPECT_EQ(preset->presetName(), loaded);
    }
    EXPECT_EQ(ch.presetName(), QStringLiteral("Kick Drum"));
    EXPECT_TRUE(ch.isFactoryPreset());

    PairModel* pair = model->pair(6, 7);
    ASSERT_NE(pair, nullptr);
    pair->loadPreset(QStringLiteral("Mine"));
    takeCommands();
    pair->loadPreset(QString());
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_EQ(pair->presetText(), QStringLiteral("Mine"));
    // Loading through the pair also named its first strip's preset, and the empty name changed
    // neither.
    EXPECT_EQ(strip(6).presetName(), QStringLiteral("Mine"));
}

TEST_F(PresetTest, TheMixersPresetCommandsAndTheLoadedNameOnTheStrip)
{
    model->setRivoModelString(QStringLiteral("rivob"));
    model->onPresetNameList(QStringLiteral("ch"), names({"f:Kick Drum", "f:Piano", "u:Mine"}));
    Preset* preset = strip(2).preset();
    preset->presetList();
    strip(2).eqPreset()->presetList();
    preset->loadPreset(QStringLiteral("Piano"));
    // currentPresetIndex counts inside the factory or the user names, selectedPresetIndex in the
    // whole list. "Piano" is 1 in both.
    EXPECT_EQ(preset->currentPresetIndex(), 1);
    EXPECT_TRUE(strip(2).isFactoryPreset());
    EXPECT_EQ(strip(2).selectedPresetIndex(), 1);
    preset->loadPreset(QStringLiteral("Mine"));
    EXPECT_EQ(preset->currentPresetIndex(), 0); // its place among the user names
    // Two factory names come first, so user name 0 is entry 2 + 0 = 2 of the whole list.
    EXPECT_EQ(strip(2).selectedPresetIndex(), 2);
    preset->loadPreset(QStringLiteral("Nobody"));
    // A name in neither list has no place, but it is still requested, as a user preset.
    EXPECT_EQ(preset->currentPresetIndex(), -1);
    EXPECT_EQ(strip(2).presetName(), QStringLiteral("Nobody")); // even before the mixer answers
    EXPECT_FALSE(strip(2).isFactoryPreset());
    preset->renamePreset(QStringLiteral("Mine"), QStringLiteral("Yours"));
    preset->deletePreset(QStringLiteral("Yours"));
    // Renaming and deleting send their lines without waiting for a new list: "Yours" is deleted
    // although no reply has reported it yet.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"PRESETLIST^ch", "PRESETLIST^eqch", "READPRESET^ch^f:Piano",
                                                 "READPRESET^ch^u:Mine", "READPRESET^ch^u:Nobody",
                                                 "RENAMEPRESET^ch^Mine^Yours", "DELETEPRESET^ch^Yours"}));

    // The strip's place follows the list; its arrows step through it, wrapping round.
    model->onPresetNameList(QStringLiteral("ch"), names({"f:Kick Drum", "f:Piano", "f:Nobody"}));
    // "Nobody" is now the third factory name. The strip finds its place again from the loaded
    // name, with no new load.
    EXPECT_EQ(strip(2).selectedPresetIndex(), 2);
    // Starts from place 2 of 0 to 2. Next wraps to 0 and then goes to 1; previous goes back to 0
    // and then wraps to 2. Each row depends on the one before, so their order matters.
    const struct
    {
        void (MixerChModel::*step)();
        const char* expected;
    } steps[] = {{&MixerChModel::setNextPreset, "Kick Drum"},
                 {&MixerChModel::setNextPreset, "Piano"},
                 {&MixerChModel::setPrevPreset, "Kick Drum"},
                 {&MixerChModel::setPrevPreset, "Nobody"}};
    takeCommands();
    for (const auto& s : steps) {
        (strip(2).*s.step)();
        EXPECT_EQ(strip(2).presetName(), QLatin1String(s.expected));
        // A single line per step shows that the arrows load the preset just once, and the "f:"
        // shows it is requested as a factory one.
        EXPECT_EQ(takeCommands(), QList<QByteArray>{"READPRESET^ch^f:" + QByteArray(s.expected)});
    }
}

TEST_F(PresetTest, TheScreensReachThePresetsAndTheStripsArrowsByName)
{
    // Screens look these names up at run time, so renaming one in the C++ code would still compile
    // and would show up just here.
    const struct
    {
        const QObject* object;
        QStringList methods;
        QStringList properties;
    } objects[] = {
        {strip(0).preset(),
         names({"presetList", "loadPreset", "loadPresetFromFile", "loadPresetFromFileLocation",
                "loadPresetFromJsonData", "savePreset", "savePresetToFileLocation", "renamePreset",
                "deletePreset", "isFactoryPreset", "loadLocalPresetNames", "getPresetIndexforPresetName",
                "onPresetData", "onLoadOfflineUserPresets"}),
         names({"presetNameList", "presetName", "currentPresetIndex", "selectedChannelIndex",
                "localPresetList", "factoryPresetList", "userPresetList", "filteredFactoryPresetList"})},
        {strip(0).eqPreset(),
         {},
         names({"selectedChannel", "selectedChannelStereoIndex", "selectedLineIn", "selectedPlayer",
                "selectedSubGroup", "selectedSubGroupChannels"})},
        {model->getFxChannelByIndex(0)->fxPreset(),
         names({"setFxIndex", "onParamChanged", "onLoadOfflineUserPresets"}), names({"fxIndex"})},
        {&strip(0), names({"setPresetIndex", "setPrevPreset", "setNextPreset", "isPaired", "getPairId"}),
         names({"preset", "eqPreset", "dynPreset", "presetName", "isFactoryPreset", "selectedPresetIndex"})},
    };
    for (const auto& o : objects) {
        // metaObject is virtual, so this is the table of the object's real class, and methodCount
        // and indexOfProperty cover inherited members too.
        const QMetaObject* meta = o.object->metaObject();
        SCOPED_TRACE(meta->className());
        for (const QString& method : o.methods) {
            bool found = false;
            for (int i = 0; i < meta->methodCount() && !found; ++i) {
                // Compares names without parameters, so an overload with other arguments also
                // counts as found.
                found = meta->method(i).name() == method.toLatin1();
            }
            EXPECT_TRUE(found) << method.toStdString();
        }
        for (const QString& property : o.properties) {
            EXPECT_GE(meta->indexOfProperty(property.toLatin1().constData()), 0) << property.toStdString();
        }
    }
}

// ---- Local preset files ---------------------------------------------------------------------------

TEST_F(PresetTest, ASavedPresetIsASortedFileOfTheMixerTypeAndAWritePresetLine)
{
    // The model string names the folder below presets in which local files are kept; localFile
    // expects the same one.
    model->setRivoModelString(QStringLiteral("rivob"));
    Preset* preset = strip(0).preset();
    // Values arrive as text and are kept as numbers: the file below holds 0.25 without quotes.
    preset->onParamChanged(0, QStringLiteral(".eq.b1.gain"), QStringLiteral("0.25"));
    preset->onParamChanged(0, QStringLiteral(".gate.hold"), QStringLiteral("loud")); // no number
    preset->onParamChanged(1, QStringLiteral(".eq.b2.gain"), QStringLiteral("0.5")); // another channel
    ASSERT_TRUE(preset->savePreset(QStringLiteral("Warm")));

    const QByteArray text = readAll(localFile("ch", QStringLiteral("Warm")));
    EXPECT_EQ(QJsonDocument::fromJson(text).object(), preset->presetJsonData());
    // Unset keys are written as null, so the file lists the whole kind, in sorted order and
    // indented.
    EXPECT_TRUE(text.startsWith("{\n    \".dyn.attack\": null,\n"));
    EXPECT_LT(text.indexOf("\".eq.b1.gain\": 0.25"), text.indexOf("\".gate.thresh\""));
    EXPECT_TRUE(preset->presetJsonData().value(QStringLiteral(".eq.b2.gain")).isNull());
    EXPECT_TRUE(preset->presetJsonData().value(QStringLiteral(".gate.hold")).isNull());
    const QList<QByteArray> sent = takeCommands();
    ASSERT_EQ(sent.size(), 1);
    // The line to the mixer carries the same object in compact form, because a line break inside
    // it would end the command early.
    EXPECT_EQ(sent.at(0), "WRITEPRESET^ch^u:Warm^" +
                              QJsonDocument(preset->presetJsonData()).toJson(QJsonDocument::Compact));

    // Local names the mixer did not report follow its own, ignoring case in their order.
    writeAll(localFile("ch", QStringLiteral("Beta")), R"({".eq.b1.gain": 0.5, ".eq.bypass": true})");
    // Written straight to disk, so the preset object learns of these names just by looking in the
    // folder.
    writeAll(localFile("ch", QStringLiteral("alpha")), "{}");
    model->onPresetNameList(QStringLiteral("ch"), names({"u:Warm"}));
    emit model->mixerConnect()->loadOfflineUserPresetList(); // as the link does offline
    // "Warm" was reported by the mixer and stays in front. Ignoring case puts "alpha" before
    // "Beta"; by character codes the capital B would come first.
    EXPECT_EQ(preset->userPresetList(), names({"Warm", "alpha", "Beta"}));
    // The same order when the local presets go to the mixer.
    takeCommands();
    model->writeOfflinePresetsToMixer(QStringLiteral("ch"));
    QList<QByteArray> written;
    for (const QByteArray& line : takeCommands()) {
        // A line such as "WRITEPRESET^ch^u:alpha^{...}" splits at "^" into parts from 0, so part 2
        // is the prefixed name.
        written.append(line.split('^').value(2));
    }
    // Here all three names come from local files and are sorted together, which moves "Warm" to
    // the end.
    EXPECT_EQ(written, (QList<QByteArray>{"u:alpha", "u:Beta", "u:Warm"}));

    // Read from its file, a preset is applied at once.
    preset->loadPresetFromFile(QStringLiteral("Beta"));
    const QList<QByteArray> applied = takeCommands();
    EXPECT_TRUE(applied.contains("SETD^i.0.eq.b1.gain^0.5"));
    // A JSON true goes out as 1.
    EXPECT_TRUE(applied.contains("SETD^i.0.eq.bypass^1"));
    // The place in the user list Warm, alpha, Beta checked above.
    EXPECT_EQ(preset->currentPresetIndex(), 2);
}

TEST_F(PresetTest, APresetNameIsAPlainNameAndNothingIsSavedWithoutAMixerType)
{
    model->setRivoModelString(QStringLiteral("rivob"));
    Preset* preset = strip(0).preset();
    QSignalSpy refused(preset, &Preset::presetRefused);
    // Slashes, backslashes and ".." would lead out of the kind's folder, "^" separates the fields
    // of a mixer line, and a carriage return or line feed would end it. An empty name is refused
    // too.
    for (const char* name : {"../../escape", "a/b", "a\\b", "..", "a^b", "a\rb", "a\nb", ""}) {
        SCOPED_TRACE(name);
        refused.clear();
        EXPECT_FALSE(preset->savePreset(QString::fromLatin1(name)));
        preset->renamePreset(QStringLiteral("Mine"), QString::fromLatin1(name));
        preset->deletePreset(QString::fromLatin1(name));
        // One refusal for each of the three calls. The rename is given a valid old name, so it is
        // the new one that is refused.
        ASSERT_EQ(refused.size(), 3);
        EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("The preset name")));
    }
    // Loading checks the name as well: no request goes out.
    preset->loadPreset(QStringLiteral("a^b"));
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_TRUE(documents.files().isEmpty());

    // Without a mixer type the file has no place; the mixer still hears of the preset.
    model->setRivoModelString(QString());
    // Success is reported although no file is written, so the return value does not tell whether a
    // local copy exists.
    EXPECT_TRUE(preset->savePreset(QStringLiteral("Warm")));
    EXPECT_TRUE(documents.files().isEmpty());
    EXPECT_EQ(takeCommands().size(), 1);
}

// ---- Applying presets ---------------------------------------------------------------------------

TEST_F(PresetTest, AChannelBlockPresetGoesToTheChannelsItsSelectionNames)
{
    // ".gain" is not a key of the "eqch" kind. It has to be dropped on arrival, neither stored nor
    // sent.
    const QByteArray reply = R"(READPRESET^eqch^u:Bright^{".eq.b1.gain":0.6,".eq.bypass":false,".gain":0.2})";
    // Builds the expected lines key by key and, within a key, channel by channel: for 3 and 4 both
    // gains come first, then both bypasses. The low-pass line comes from the template, since the
    // reply does not contain it.
    const auto lines = [](std::initializer_list<int> channels) {
        QList<QByteArray> result;
        for (const char* tail : {".eq.b1.gain^0.6", ".eq.bypass^0", ".eq.lpf.freq^1"}) {
            for (const int n : channels) {
                result.append("SETD^i." + QByteArray::number(n) + tail);
            }
        }
        return result;
    };
    // Channel 3 is selected in each row. Stereo index 0 adds the neighbour above, 1 the one below,
    // and the selected channel goes first. A sub-group, line-in or player replaces channel 3. A
    // sub-group without channels sends nothing at all instead of falling back to channel 3.
    const struct
    {
        const char* selection;
        std::function<void(PresetEqCh&)> select;
        QList<QByteArray> expected;
    } cases[] = {
        {"the channel", [](PresetEqCh&) {}, lines({3})},
        {"first of a pair", [](PresetEqCh& p) { p.setSelectedChannelStereoIndex(0); }, lines({3, 4})},
        {"second of a pair", [](PresetEqCh& p) { p.setSelectedChannelStereoIndex(1); }, lines({3, 2})},
        {"sub-group",
         [](PresetEqCh& p) {
             p.setSelectedSubGroup(1);
             p.setSelectedSubGroupChannels({7, 9});
         },
         lines({7, 9})},
        {"empty sub-group", [](PresetEqCh& p) { p.setSelectedSubGroup(1); }, {}},
        {"line-in number", [](PresetEqCh& p) { p.setSelectedLineIn(2); }, lines({2})},
        {"line-in 0 is none", [](PresetEqCh& p) { p.setSelectedLineIn(0); }, lines({3})},
        {"player", [](PresetEqCh& p) { p.setSelectedPlayer(5); }, lines({5})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        // A new object per row, so no selection carries over from the row before.
        PresetEqCh preset(model.get(), nullptr);
        preset.setSelectedChannelIndex(3);
        c.select(preset);
        preset.loadPreset(QStringLiteral("Bright"));
        // Reading the request also empties the lines, so the next check sees just what the reply
        // causes.
        EXPECT_EQ(takeCommands(), QList<QByteArray>{"READPRESET^eqch^u:Bright"});
        echo({reply});
        EXPECT_EQ(takeCommands(), c.expected);
        EXPECT_FALSE(preset.presetJsonData().contains(QStringLiteral(".gain")));
        // The first reply settled the request; the same reply again finds none waiting.
        echo({reply}); // applied once only
        EXPECT_TRUE(takeCommands().isEmpty());
    }
}

TEST_F(PresetTest, ValuesAreSentByTheirTypeAndOnlyTheRequestedPresetIsTaken)
{
    PresetDynCh dynamics(model.get(), nullptr);
    PresetGateCh gate(model.get(), nullptr);
    PresetEqCh equaliser(model.get(), nullptr);
    // All three ask for the same name on the same channel, so just the kind in the reply tells
    // them apart.
    for (Preset* preset : std::initializer_list<Preset*>{&dynamics, &gate, &equaliser}) {
        preset->setSelectedChannelIndex(1);
        preset->loadPreset(QStringLiteral("P"));
    }
    takeCommands();
    // "Other" is ignored, while "P" is taken with either prefix. The gate preset listens to "gate"
    // in the reply although its kind is "gatech". The array, the null and the unknown
    // ".gate.enabled" give no line.
    echo({R"(READPRESET^dynch^u:Other^{".dyn.ratio":0.5})", // not asked for
          R"(READPRESET^dynch^f:P^{".dyn.bypass":true,".dyn.ratio":0.4453551912568306,".dyn.attack":1e-05,)"
          R"(".dyn.release":1234567,".dyn.threshold":[1]})",
          R"(READPRESET^gate^u:P^{".gate.hold":0.3,".gate.enabled":true})",
          R"(READPRESET^eqch^u:P^{".eq.prname":"My Warm Eq",".eq.b1.q":null})"});
    // Numbers go out with six significant digits: 0.4453551912568306 becomes 0.445355 and 1234567
    // becomes 1.23457e+06. Keys are sent in sorted order, not in that of the reply.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.1.dyn.attack^1e-05", "SETD^i.1.dyn.bypass^1",
                                                 "SETD^i.1.dyn.ratio^0.445355",
                                                 "SETD^i.1.dyn.release^1.23457e+06", "SETD^i.1.gate.hold^0.3",
                                                 "SETD^i.1.eq.lpf.freq^1", "SETD^i.1.eq.prname^My Warm Eq"}));

    // A text that would break the line is not sent.
    equaliser.loadPresetFromJsonData(QStringLiteral("R"), R"({".eq.prname":"a^b"})", false);
    // The "^" inside the text would be read as a further field. The rest of the preset, here the
    // template's low-pass value, is still sent.
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.1.eq.lpf.freq^1"});

    // The channel's reports keep the values; a later preset sends what it lacks as last known.
    echo({"SETD^i.1.dyn.ratio^0.7", "SETD^i.2.dyn.release^0.1"});
    dynamics.loadPreset(QStringLiteral("Q"));
    takeCommands();
    echo({R"(READPRESET^dynch^u:Q^not json)"});
    // The unreadable reply brings no values, so each line is a last known one: attack, bypass and
    // release from "P", ratio from the report 0.7. The release report was for channel 2 and does
    // not count.
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"SETD^i.1.dyn.attack^1e-05", "SETD^i.1.dyn.bypass^1",
                                 "SETD^i.1.dyn.ratio^0.7", "SETD^i.1.dyn.release^1.23457e+06"}));
}

TEST_F(PresetTest, AnEffectsReturnsBlocksAndTheMainMixTakeTheirOwnPaths)
{
    // The return's list position is also an input number; its presets go to the return.
    GlobalFXModel& fxReturn = *model->getFxChannelByIndex(1);
    fxReturn.eqPreset()->loadPresetFromJsonData(QStringLiteral("F"), R"({".eq.b1.gain":0.3})", false);
    fxReturn.dynPreset()->loadPresetFromJsonData(QStringLiteral("F"), R"({".dyn.ratio":0.2})", false);
    fxReturn.preset()->loadPresetFromJsonData(QStringLiteral("F"), R"({".gate.hold":0.1})", false);
    // The second low-pass line belongs to the whole-channel preset, whose template sets it; it
    // sorts before ".gate.hold". A dynamics preset has no such key and sends its ratio alone.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^f.1.eq.b1.gain^0.3", "SETD^f.1.eq.lpf.freq^1",
                                                 "SETD^f.1.dyn.ratio^0.2", "SETD^f.1.eq.lpf.freq^1",
                                                 "SETD^f.1.gate.hold^0.1"}));

    PresetChM mainMix(model.get());
    mainMix.loadPresetFromJsonData(QStringLiteral("M"),
                                   R"({".eq.peak.l.3":0.5,".dyn.threshold":0.25,".mix":1})", false);
    mainMix.onPresetData(QStringLiteral("M"), R"({".dyn.threshold":0.5})", false); // not asked for again
    // The threshold stays 0.25: a direct load leaves no request open, so the 0.5 that follows is
    // ignored. The main mix has no index in its path, and ".mix" causes no line.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^m.dyn.threshold^0.25", "SETD^m.eq.peak.l.3^0.5"}));
}

// Everything below runs against the fake mixer: the lines are what the mixer sees.
class PresetLinkTest : public LinkedMixerTest
{
protected:
    // Whether a preset goes out as a factory or a user one follows what mixers listed: none has.
    void SetUp() override
    {
        // A failed ASSERT in the base set-up just returns from it. The macro ends this function as
        // well, before the model is dereferenced.
        ASSERT_NO_FATAL_FAILURE(LinkedMixerTest::SetUp());
        noMixerHasListedPresets(*model);
    }

    // The "SETD^" lines the mixer received for paths starting with prefix, in order.
    QList<QByteArray> setLines(const QByteArray& prefix) const
    {
        // The prefix has to end with a dot to mean one channel: "i.3" alone would also match paths
        // of i.30.
        QList<QByteArray> result;
        for (const QByteArray& text : fake.commands()) {
            if (text.startsWith("SETD^" + prefix)) {
                result.append(text);
            }
        }
        return result;
    }
};

TEST_F(PresetLinkTest, AWholeChannelPresetSwitchesItsStripsBypassOffAndSendsEveryKnownValue)
{
    const QByteArray json = R"({".eq.b1.gain":0.6,".gate.bypass":true,".mix":0.5})";
    MixerChModel& input = *model->getChModel(3);
    GlobalFXModel& firstReturn = *model->getFxChannelByIndex(0);
    input.setEqBypass(true, true); // as the mixer reported it: the preset has not seen it
    firstReturn.setEqBypass(true);
    // Waits for the value and the line both, so that the return's bypass is settled and can serve
    // as a witness at the end of the test.
    ASSERT_TRUE(waitFor([&] { return firstReturn.eqBypass() && fake.received("SETD^f.0.eq.bypass^1"); }));

    input.preset()->loadPreset(QStringLiteral("Vox"));
    ASSERT_TRUE(waitFor([&] { return fake.received("READPRESET^ch^u:Vox"); }));
    fake.send("READPRESET^ch^u:Vox^" + json + "\n");
    // ".gate.bypass" is the last key this preset sends, so its arrival means the lines before it
    // are there too.
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.3.gate.bypass^1"); }));
    const QList<QByteArray> toInput = setLines("i.3.");
    // The strip's bypass goes off before the values follow. Just the last four lines are compared,
    // as the strip may have sent others earlier.
    EXPECT_EQ(toInput.mid(toInput.size() - 4),
              (QList<QByteArray>{"SETD^i.3.eq.bypass^0", "SETD^i.3.eq.b1.gain^0.6", "SETD^i.3.eq.lpf.freq^1",
                                 "SETD^i.3.gate.bypass^1"}));
    EXPECT_FALSE(input.eqBypass());
    EXPECT_EQ(input.presetName(), QStringLiteral("Vox"));

    // A bypass the preset followed on is not sent back on after the switch-off.
    input.setEqBypass(true);
    // The new bypass has to reach the preset's stored values first; otherwise the test would not
    // show that a stored 1 is kept from being sent again.
    ASSERT_TRUE(
        waitFor([&] { return input.preset()->presetJsonData().value(QStringLiteral(".eq.bypass")) == 1; }));
    input.preset()->loadPreset(QStringLiteral("Vox"));
    fake.send("READPRESET^ch^u:Vox^" + json + "\n");
    ASSERT_TRUE(waitFor([&] { return setLines("i.3.").count("SETD^i.3.gate.bypass^1") == 2; }));
    // The single line is the one setEqBypass sent above; the second load adds none.
    EXPECT_EQ(setLines("i.3.").count("SETD^i.3.eq.bypass^1"), 1);
    EXPECT_FALSE(input.eqBypass());

    // The line input's preset goes to both sides and leaves the first effects return alone.
    LineInChannel& lineIn = *model->getLineInChannel();
    lineIn.setEqBypass(true, true);
    lineIn.preset()->loadPreset(QStringLiteral("Vox"));
    // The third request of this name: the input sent two before it.
    ASSERT_TRUE(waitFor([&] { return fake.commands().count("READPRESET^ch^u:Vox") == 3; }));
    fake.send("READPRESET^ch^u:Vox^" + json + "\n");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^l.1.gate.bypass^1"); }));
    // Three keys for two sides make six lines, and each key goes to side 0 and then to side 1
    // before the next one.
    EXPECT_EQ(
        setLines("l.").mid(setLines("l.").size() - 6),
        (QList<QByteArray>{"SETD^l.0.eq.b1.gain^0.6", "SETD^l.1.eq.b1.gain^0.6", "SETD^l.0.eq.lpf.freq^1",
                           "SETD^l.1.eq.lpf.freq^1", "SETD^l.0.gate.bypass^1", "SETD^l.1.gate.bypass^1"}));
    EXPECT_EQ(lineIn.presetName(), QStringLiteral("Vox"));
    EXPECT_FALSE(lineIn.eqBypass()); // its own bypass, on both sides
    EXPECT_TRUE(fake.received("SETD^l.1.eq.bypass^0"));
    EXPECT_TRUE(firstReturn.eqBypass());
    EXPECT_FALSE(fake.received("SETD^f.0.eq.bypass^0"));
}

// The effects returns show a preset from the start on, asked of no mixer: the connected mixer's
// answer to an input's request of the same name is the input's alone.
TEST_F(PresetLinkTest, AnInputsPresetOfTheReturnsStartNameGoesToTheInputAlone)
{
    const QString name = model->getFxChannelByIndex(0)->preset()->presetName();
    ASSERT_FALSE(name.isEmpty());
    MixerChModel& input = *model->getChModel(3);
    // Remembers how many lines have arrived, so the search below looks at newer ones alone.
    const int before = fake.commands().size();
    input.preset()->loadPreset(name);
    // The request is picked up as it was sent, whichever prefix it carries, and reused as the
    // start of the reply.
    QByteArray request;
    ASSERT_TRUE(waitFor([&] {
        for (const QByteArray& line : fake.commands().mid(before)) {
            if (line.startsWith("READPRESET^ch^") && line.endsWith(":" + name.toUtf8())) {
                request = line;
            }
        }
        return !request.isEmpty();
    }));
    fake.send(request + R"(^{".eq.b1.gain":0.6,".mix":0.5})" + "\n");
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.3.eq.b1.gain^0.6"); }));
    // Whatever the answer caused went out before this.
    model->appendCommand("SETD^i.7.mix^0.123");
    // Lines arrive in the order they were sent, so once this marker is here a line to a return
    // would have been seen.
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^i.7.mix^0.123"); }));
    EXPECT_EQ(setLines("f."), QList<QByteArray>());
    for (int slot = 0; slot < 4; ++slot) {
        const QJsonValue gain =
            model->getFxChannelByIndex(slot)->preset()->presetJsonData().value(QStringLiteral(".eq.b1.gain"));
        // The stored values are checked as well: a return could have taken the answer in without
        // sending anything. An unset value also counts as different.
        EXPECT_NE(gain, QJsonValue(0.6)) << "return " << slot;
    }
}

TEST_F(PresetLinkTest, AnEffectsPresetSetsItsEnginesSixParameters)
{
    model->onUpdateFxModel(FXChannel::FXReverb, 0);
    PresetFx* preset = model->fxModel1()->presetFx();
    ASSERT_EQ(preset->fxIndex(), 0);
    preset->loadPreset(QStringLiteral("Default Reverb"));
    // The request goes out as "u:" because no list has named the preset, and the answer below with
    // "f:" is still accepted.
    ASSERT_TRUE(waitFor([&] { return fake.received("READPRESET^fxrev^u:Default Reverb"); }));
    fake.send(
        R"(READPRESET^fxrev^f:Default Reverb^{".par1":0.5,".par2":0.4,".par3":0.5,".par4":1,".par5":0,".par6":0})"
        "\n");
    ASSERT_TRUE(waitFor([&] { return setLines("f.0.par").size() >= 6; }));
    // The effect index 0 becomes f.0 in the path. Comparing the first six lines allows for more of
    // them arriving later.
    EXPECT_EQ(setLines("f.0.par").mid(0, 6),
              (QList<QByteArray>{"SETD^f.0.par1^0.5", "SETD^f.0.par2^0.4", "SETD^f.0.par3^0.5",
                                 "SETD^f.0.par4^1", "SETD^f.0.par5^0", "SETD^f.0.par6^0"}));
    // The engine's reports come back into the working values.
    ASSERT_TRUE(
        waitFor([&] { return preset->presetJsonData().value(QStringLiteral(".par2")).toDouble() == 0.4; }));
}

// A mixer model that simulates a RivoC: the link answers preset requests itself.
class PresetOfflineTest : public ::testing::Test
{
protected:
    // Both folders are checked before the model exists, because it may read or write there. The
    // timings are handed to the constructor and so have to be filled in first.
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        ASSERT_TRUE(documents.isValid());
        MixerLinkTimings timings;
        timings.reconnectPauseMs = 50;
        timings.presetReadTimeoutMs = 400;
        timings.simulationSettleMs = 50;
        model = std::make_unique<MixerModel>(timings);
    }
    // Destroys the model while both temporary folders still exist.
    void TearDown() override { model.reset(); }

    PrivateDataFolder dataFolder;
    PrivateDocuments documents;
    std::unique_ptr<MixerModel> model;
};

TEST_F(PresetOfflineTest, BuiltInPresetsAndTheUsersOwnFilesAreAppliedToTheStrip)
{
    model->simulateRivoType(MixerConnect::SIMULATE_RIVOC);
    MixerChModel& ch = *model->getChModel(2);
    Preset* preset = ch.preset();
    ASSERT_TRUE(waitFor([&] {
        // The list arrives some time after the switch to the simulation, and until then "Piano" is
        // not known as a factory name.
        return model->inOfflineMode() && preset->factoryPresetList().contains(QStringLiteral("Piano"));
    }));

    // A built-in preset: its lines come back into the strip and the preset's values.
    preset->loadPreset(QStringLiteral("Piano"));
    ASSERT_TRUE(waitFor([&] { return ch.eqGain(0) == 0.3918; }));
    // The strip and the preset's stored values are updated separately, so each needs its own wait.
    ASSERT_TRUE(waitFor([&] {
        return preset->presetJsonData().value(QStringLiteral(".dyn.threshold")).toDouble() == 0.1302;
    }));

    // The user's own: saved to the mixer type's folder, listed, and read back from there.
    ch.setEqGain(0, 0.25);
    // savePreset writes the stored values, so saving before the change has arrived there would put
    // the old 0.3918 into the file.
    ASSERT_TRUE(waitFor(
        [&] { return preset->presetJsonData().value(QStringLiteral(".eq.b1.gain")).toDouble() == 0.25; }));
    ASSERT_TRUE(preset->savePreset(QStringLiteral("Mine")));
    // The folder is named after the simulated type, rivoc, without the test setting a model
    // string.
    EXPECT_TRUE(QFileInfo::exists(g_documentsLocation + QStringLiteral("/presets/rivoc/ch/Mine.json")));
    ASSERT_TRUE(waitFor([&] { return preset->userPresetList().contains(QStringLiteral("Mine")); }));
    // Moves the gain away from the saved value, so that the 0.25 awaited below can just come from
    // loading "Mine".
    ch.setEqGain(0, 0.75);
    ASSERT_TRUE(waitFor([&] { return ch.eqGain(0) == 0.75; }));
    preset->loadPreset(QStringLiteral("Mine"));
    EXPECT_TRUE(waitFor([&] { return ch.eqGain(0) == 0.25; }));
    EXPECT_EQ(ch.presetName(), QStringLiteral("Mine"));
}
