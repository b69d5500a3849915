#pragma once

#include "FakeMixer.h"
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <memory>

// What the mixer link's tests share: quick timings, and a mixer model whose engine talks to a
// fake mixer on loopback.

inline Nestra::MixerLinkTimings fastTimings()
{
    Nestra::MixerLinkTimings timings;
    timings.keepAliveMs = 150;
    timings.watchdogMs = 60000;
    timings.openingMs = 60000;
    timings.reconnectPauseMs = 50;
    timings.sessionStartPauseMs = 250;
    timings.allCommandsWindowMs = 300;
    timings.presetReadTimeoutMs = 400;
    timings.simulationSettleMs = 50;
    timings.ioNexaPacingMsPerByte = 1;
    timings.maxPendingBytes = 4096;
    return timings;
}

inline const QList<QByteArray> ConnectCommands = {"SETD^settings.ioNexa^1", "PRESETLIST^ch",
                                                  "PRESETLIST^fxcho",       "PRESETLIST^fxdel",
                                                  "PRESETLIST^fxrev",       "PRESETLIST^fxroom"};

// A mixer model whose engine talks to a fake mixer on loopback.
class MixerLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override
    {
        model.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    void start(const Nestra::MixerLinkTimings& timings = fastTimings())
    {
        model = std::make_unique<Nestra::MixerModel>(timings);
    }
    // Connects and waits until the six connect commands have reached the fake.
    void startSession(const QString& token = QStringLiteral("rivob"))
    {
        if (!model) {
            start();
        }
        model->connectToDevice(QStringLiteral("127.0.0.1"), token);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.received("PRESETLIST^fxroom"); }));
    }
    Nestra::MixerChModel& strip(int index) { return *model->getChModel(index); }

    FakeMixer fake;
    std::unique_ptr<Nestra::MixerModel> model;
};
