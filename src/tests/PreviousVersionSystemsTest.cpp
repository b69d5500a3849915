// Saved systems that the previous version of the application made and saved (a RivoA, a RivoC
// and a RivoB with their effects presets, an instrument and aux sends of its own on every input,
// a Line In, a pair and a view group; fixtures/previous-version): this version lists them, shows
// each as it was stored when it is loaded in turn, and stores it back byte for byte.
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Nestra;

namespace {

const QString Fixture = QStringLiteral(OMBREL_SOURCE_ROOT "/src/tests/fixtures/previous-version/MySystems");

// The expected values come from the fixture and not from the working copy, so they stay the same
// after a run has saved over that copy. Text that does not parse gives an empty object, whose
// values are undefined.
QJsonObject stored(const QString& system, const QString& file)
{
    return QJsonDocument::fromJson(
               OmbrelTest::readFile(Fixture + QLatin1Char('/') + system + QLatin1Char('/') + file))
        .object();
}

// What the strips, the Line In, the pairs and groups, the aux masters and the effects show of
// the system in use, against what its files hold: each difference named.
QStringList differences(const MixerModel& mixer, const QString& system)
{
    QStringList found;
    // Both sides are compared as QVariant, which matches numbers by value, so an int shown as 3
    // equals a JSON 3.0.
    const auto compare = [&](const QString& what, const QVariant& shown, const QJsonValue& kept) {
        if (shown != kept.toVariant()) {
            found << QStringLiteral("%1 shows %2, stored %3")
                         .arg(what, shown.toString(), kept.toVariant().toString());
        }
    };
    for (int channel = 0; channel < mixer.numInputs(); ++channel) {
        // The files count inputs from 0 and the messages from 1: ch0 is reported as input 1.
        const QJsonObject file = stored(system, QStringLiteral("ch%1").arg(channel));
        const MixerChModel* strip = mixer.getChModel(channel);
        const QString name = QStringLiteral("input %1").arg(channel + 1);
        compare(name + QStringLiteral("'s instrument"), strip->instrument(),
                file.value(QStringLiteral("instrument")));
        compare(name + QStringLiteral("'s level"), strip->gain(), file.value(QStringLiteral("gain")));
        compare(name + QStringLiteral("'s name"), strip->userName(), file.value(QStringLiteral("userName")));
        compare(name + QStringLiteral("'s preset"), strip->presetName(),
                file.value(QStringLiteral("presetName")));
        compare(name + QStringLiteral("'s reverb send"), strip->fxReverb(),
                file.value(QStringLiteral("fxReverb")));
        compare(name + QStringLiteral("'s delay send"), strip->fxDelay(),
                file.value(QStringLiteral("fxDelay")));
        const QJsonArray sends = file.value(QStringLiteral("auxSendsValues")).toArray();
        // The loop below runs over the stored sends only, so a file with too few would pass
        // unnoticed without this check on the count.
        if (sends.size() != mixer.numAux()) {
            found << QStringLiteral("%1 has %2 aux sends stored").arg(name).arg(sends.size());
        }
        // Each array element is an object whose key carries its own index: element 2 is read by
        // the key auxSendGain2 and reported as aux send 3.
        for (int aux = 0; aux < sends.size(); ++aux) {
            compare(QStringLiteral("%1's aux send %2").arg(name).arg(aux + 1), strip->auxSendGain(aux),
                    sends.at(aux).toObject().value(QStringLiteral("auxSendGain%1").arg(aux)));
        }
    }
    const QJsonObject lineIn = stored(system, QStringLiteral("lineInData"));
    compare(QStringLiteral("the Line In's level"), mixer.getLineInChannel()->gain(),
            lineIn.value(QStringLiteral("gain")));
    compare(QStringLiteral("the Line In's pan"), mixer.getLineInChannel()->pan(),
            lineIn.value(QStringLiteral("pan")));
    compare(QStringLiteral("the Line In's name"), mixer.getLineInChannel()->userName(),
            lineIn.value(QStringLiteral("userName")));

    const QJsonObject groupAndPair = stored(system, QStringLiteral("groupAndPair"));
    const QJsonArray pairs = groupAndPair.value(QStringLiteral("pairs")).toArray();
    if (mixer.pairs().size() != pairs.size()) {
        found << QStringLiteral("%1 pairs shown, %2 stored").arg(mixer.pairs().size()).arg(pairs.size());
    }
    // Both sizes bound the loop, as a wrong count has only been noted above and at(i) must stay in
    // range on either side.
    for (int i = 0; i < pairs.size() && i < mixer.pairs().size(); ++i) {
        // Kept as a QVariantList because that is what a JSON array turns into in compare; the
        // order of the indices counts too.
        QVariantList shown;
        for (int index : mixer.pairs().at(i)->channelIndices()) {
            shown << index;
        }
        compare(QStringLiteral("pair %1's inputs").arg(i + 1), shown,
                pairs.at(i).toObject().value(QStringLiteral("indices")));
    }
    const QJsonArray groups = groupAndPair.value(QStringLiteral("groups")).toArray();
    for (int i = 0; i < groups.size(); ++i) {
        QVariantList shown;
        for (int index : mixer.groupModel(i)->channelIndices()) {
            shown << index;
        }
        compare(QStringLiteral("group %1's inputs").arg(i + 1), shown,
                groups.at(i).toObject().value(QStringLiteral("indices")));
    }

    const QJsonObject auxAndMaster = stored(system, QStringLiteral("auxAndMaster"));
    compare(QStringLiteral("the master's level"), mixer.masterChModel()->gain(),
            auxAndMaster.value(QStringLiteral("masterChannelGain")));
    for (const AuxMasterModel* aux : mixer.auxMasterModels()) {
        // Null entries and masters past the system's aux count are passed over. The key follows
        // auxIndex(), not the position in the list.
        if (aux && aux->auxIndex() < mixer.numAux()) {
            compare(QStringLiteral("aux master %1's level").arg(aux->auxIndex() + 1), aux->gain(),
                    auxAndMaster.value(QStringLiteral("auxMasterGain%1").arg(aux->auxIndex())));
        }
    }

    const QJsonObject presets = stored(system, QStringLiteral("fxPreset"));
    for (int engine = 1; engine <= 2; ++engine) {
        const QString prefix = QStringLiteral("fxPreset%1").arg(engine);
        // An engine with no stored preset is not compared. Engine 1 pairs the keys fxPreset1 and
        // fxPreset1Name with slot 0.
        if (presets.contains(prefix)) {
            const EffectsState::Slot& slot = mixer.effectsState().slot(engine - 1);
            compare(QStringLiteral("engine %1's preset").arg(engine), slot.presetName,
                    presets.value(prefix + QStringLiteral("Name")));
            compare(QStringLiteral("engine %1's values").arg(engine), QJsonValue(slot.params).toVariant(),
                    presets.value(prefix));
        }
    }
    return found;
}

class PreviousVersionSystemsTest : public ::testing::Test
{
protected:
    // The member folder exists before this body runs, so systems() already names a place in the
    // temporary folder. The keys of filesIn serve as relative paths, which gives the copy the
    // layout of the fixture.
    PreviousVersionSystemsTest()
    {
        QFile::remove(LastMixerFile::path());
        const QMap<QString, QByteArray> files = OmbrelTest::filesIn(Fixture);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            OmbrelTest::writeFile(systems() + QLatin1Char('/') + it.key(), it.value());
        }
    }

    QString systems() const { return folder.path() + QStringLiteral("/MySystems"); }

    PrivateDataFolder folder;
};

} // namespace

TEST_F(PreviousVersionSystemsTest, LoadInTurnShowEachAsStoredAndStoreItBackByteForByte)
{
    // Taken before the run as the yardstick for the end. The fixed count keeps an absent fixture
    // from passing as two equal empty maps.
    const QMap<QString, QByteArray> made = OmbrelTest::filesIn(systems());
    ASSERT_EQ(made.size(), 56);
    {
        // The inner scope destroys the run before the files are read again, so anything written at
        // its end is compared too.
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_EQ(run.list.rowCount(), 4);
        // Hall comes twice: its second load follows a save by this version and the use of two
        // other systems, and must still match the fixture.
        for (const char* name : {"Hall", "Band", "Club", "Hall"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(run.load(QString::fromLatin1(name)));
            ASSERT_TRUE(run.engineMade());
            // Whatever the Load sent has come back.
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
            // qWait keeps handling events, so a late change to the models arrives before the
            // comparison.
            QTest::qWait(500);
            EXPECT_EQ(differences(run.mixer, QString::fromLatin1(name)), QStringList());
            // The application goes to the background: the system in use is saved.
            run.list.onApplicationStateChanged(Qt::ApplicationInactive);
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
        }
    }
    const QMap<QString, QByteArray> after = OmbrelTest::filesIn(systems());
    // The keys show files lost or added; the loop below goes only through the files of the start
    // and would miss added ones.
    EXPECT_EQ(after.keys(), made.keys());
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        // The bytes of mySystems.json may change, but the key check above still needs the file to
        // exist.
        if (it.key() != QLatin1String("mySystems.json")) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}
