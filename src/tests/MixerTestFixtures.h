#pragma once

#include "FakeMixer.h"
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetFx.h"
#include "PrivateDataFolder.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The preset names a mixer lists are the process's: every preset object of a kind shares the
// list the last mixer in the process reported, whichever model it belongs to, so one test's
// mixer (a simulated one lists the built-in presets) decides for a later test whether a name is
// a factory preset ("f:") or the user's ("u:"). A test that relies on no mixer having listed
// any says so with this, for every kind the model's presets and effects engines take.
inline void noMixerHasListedPresets(Nestra::MixerModel& model)
{
    QSet<QString> kinds;
    for (const Nestra::Preset* preset : model.findChildren<Nestra::Preset*>()) {
        kinds.insert(preset->presetKind());
    }
    QString kind;
    QString defaultPreset;
    for (int type = 0; Nestra::PresetFx::effectTypePreset(type, &kind, &defaultPreset); ++type) {
        kinds.insert(kind);
    }
    for (const QString& listed : kinds) {
        emit model.factoryPresetNameList(listed, {});
        emit model.userPresetNameList(listed, {});
    }
}

// A mixer model with no mixer connected, in a private data folder; the fixture reads the
// command lines the strips hand to the link.
class OfflineMixerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        model = std::make_unique<Nestra::MixerModel>();
        commands =
            std::make_unique<QSignalSpy>(model->mixerConnect(), &Nestra::MixerConnect::requestAppendCommand);
    }
    void TearDown() override
    {
        commands.reset();
        model.reset();
    }

    // Hands lines to the link's parser as if the mixer had sent them (the link does so with
    // every line it sends) and applies what they report.
    void echo(const QList<QByteArray>& lines)
    {
        for (const QByteArray& line : lines) {
            model->mixerConnect()->parseCommand(line);
        }
        // The link hands what it parsed to the models as posted calls; deliver them all now
        // (one pass of the event loop may leave posted events for its next pass).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The lines appended since the last call.
    QList<QByteArray> takeCommands()
    {
        QList<QByteArray> lines;
        for (const QList<QVariant>& args : *commands) {
            lines.append(args.at(0).toByteArray());
        }
        commands->clear();
        return lines;
    }

    PrivateDataFolder dataFolder;
    std::unique_ptr<Nestra::MixerModel> model;
    std::unique_ptr<QSignalSpy> commands;
};

// The mixer has read every line handed to the link so far: it answered a keep-alive request
// written behind them (delivered comes for a mark of the test's own, queued behind them).
inline bool readByTheMixer(Nestra::MixerModel& model)
{
    // Clear of the session's own marks.
    static quint64 mark = quint64(1) << 40;
    const quint64 awaited = ++mark;
    Nestra::MixerConnect& link = *model.mixerConnect();
    QSignalSpy delivered(&link, &Nestra::MixerConnect::delivered);
    link.awaitDelivery(awaited, link.toldSession());
    return OmbrelTest::waitFor([&] {
        for (const QList<QVariant>& each : delivered) {
            if (each.at(0).toULongLong() == awaited) {
                return true;
            }
        }
        return false;
    });
}

// Link intervals short enough for tests on loopback: the pauses before a new attempt and before a
// session starts, and the quiet that ends a mixer's opening; the others as the product has them.
inline Nestra::MixerLinkTimings fastLinkTimings()
{
    Nestra::MixerLinkTimings timings;
    timings.reconnectPauseMs = 50;
    timings.sessionStartPauseMs = 50;
    timings.allCommandsWindowMs = 300;
    return timings;
}

// A mixer model in a private data folder whose link is connected to a fake mixer on
// loopback that says it is a RivoB (four aux buses) and answers the keep-alive, as a live mixer
// does.
class LinkedMixerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
        fake.answerKeepAlive = true;
        model = std::make_unique<Nestra::MixerModel>(fastLinkTimings());
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return model->rivoModel() == Nestra::MixerModel::RIVOB; }));
    }
    void TearDown() override
    {
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    // A meter frame ("VU2^" and the bytes in base64) from the mixer.
    void sendMeterFrame(const QByteArray& bytes) { fake.send("VU2^" + bytes.toBase64() + "\n"); }

    PrivateDataFolder dataFolder;
    FakeMixer fake{"SETS^model^rivob\n"};
    std::unique_ptr<Nestra::MixerModel> model;
};
