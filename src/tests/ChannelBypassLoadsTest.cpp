// Saved systems whose channel presets differ in their equaliser's bypass: one where the user
// bypassed the equaliser of its instruments' inputs (the preset holds the bypass), one with the
// same instruments as their factory presets left them (the preset holds no bypass). Loaded in
// turn with no mixer and changed in nothing, every file of both stays byte for byte: the line
// that switches a bypass left on by the system before back off is the strip's, and its echo
// gives the next system's preset no bypass it did not hold.
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/presets/Preset.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace Nestra;

namespace {

const QString Bypassed = QStringLiteral("Bypassed");
const QString Plain = QStringLiteral("Plain");
// The inputs that carry an instrument in both systems.
constexpr int Instruments = 3;
// An input with no instrument in either system, whose level marks how far the link's echoes got.
constexpr int MarkerInput = 7;

class ChannelBypassLoadsTest : public ::testing::Test
{
protected:
    QString data() const { return folder.path(); }

    // Waits until everything handed to the link so far has come back to the strips.
    void settle(SavedSystemsRun& run)
    {
        const QByteArray value = QByteArray::number(0.001 * ++markers);
        const QByteArray word = "SETD^i." + QByteArray::number(MarkerInput) + ".mix^";
        run.mixer.appendCommand(word + value);
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return run.mixer.getChModel(MarkerInput)->gain() == value.toDouble(); }));
    }

    // The two systems, made and saved by the application: the same instruments on the same
    // inputs, the equalisers of one bypassed by the user.
    void make()
    {
        SavedSystemsRun run(data(), 50);
        for (const QString& name : {Plain, Bypassed}) {
            SCOPED_TRACE(name.toStdString());
            run.list.createNewSystem(name);
            run.list.editingLobbySystem()->setSystemTypeIndex(2);
            run.list.addSystemToExistingList(true);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); }));
            ASSERT_TRUE(run.engineMade());
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            for (int channel = 0; channel < Instruments; ++channel) {
                run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male, InstrumentBase::Vocal);
            }
            ASSERT_NO_FATAL_FAILURE(settle(run));
            if (name == Bypassed) {
                for (int channel = 0; channel < Instruments; ++channel) {
                    run.mixer.getChModel(channel)->setEqBypass(true);
                }
                ASSERT_NO_FATAL_FAILURE(settle(run));
            }
            run.mixer.saveSystemData();
        }
    }

    // The equaliser's bypass that channel's file of the system holds in its preset.
    QJsonValue storedBypass(const QString& system, int channel) const
    {
        const QString path = data() + QStringLiteral("/MySystems/") + system + QStringLiteral("/ch") +
                             QString::number(channel);
        return QJsonDocument::fromJson(OmbrelTest::readFile(path))
            .object()
            .value(QStringLiteral("preset"))
            .toObject()
            .value(QStringLiteral(".eq.bypass"));
    }

    PrivateDataFolder folder;
    int markers = 0;
};

} // namespace

TEST_F(ChannelBypassLoadsTest, LoadsInTurnKeepEveryFileOfSystemsWithAndWithoutABypass)
{
    ASSERT_NO_FATAL_FAILURE(make());
    for (int channel = 0; channel < Instruments; ++channel) {
        ASSERT_EQ(storedBypass(Bypassed, channel).toDouble(), 1.0) << channel;
        ASSERT_TRUE(storedBypass(Plain, channel).isNull()) << channel;
    }
    const QMap<QString, QByteArray> before = SavedSystemsRun::storedFiles(data());
    {
        SavedSystemsRun run(data(), 50);
        for (const QString& name : {Bypassed, Plain, Bypassed, Plain}) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(run.load(name));
            ASSERT_NO_FATAL_FAILURE(settle(run));
            // The strips show what each system's presets hold.
            for (int channel = 0; channel < Instruments; ++channel) {
                EXPECT_EQ(run.mixer.getChModel(channel)->eqBypass(), name == Bypassed) << channel;
            }
            run.mixer.saveSystemData();
        }
    }
    const QMap<QString, QByteArray> after = SavedSystemsRun::storedFiles(data());
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    }
}
