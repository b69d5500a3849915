// The latency reporter on the real application object: networking hands it the command queue's
// statistics, a found test loudspeaker is watched on its connection and its round trips become
// texts, while an offline loudspeaker sharing its device id is not watched; stopping networking
// empties the texts and takes the source away.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "App/ServiceLocator.h"
#include "Model/loudspeakers/NetworkLatencyReporter.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "ostrel3/wire/IReplyArrived.h"
#include "sarn/runtime/Device.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

namespace {

// The figure of a text: a plain non-negative whole number of milliseconds, or -1 for anything
// else (empty, negative, too large for a signed 64-bit number, not a number).
qint64 Milliseconds(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)ms$"));
    const QRegularExpressionMatch match = form.match(text);
    bool ok = false;
    const qint64 value = match.hasMatch() ? match.captured(1).toLongLong(&ok) : -1;
    return ok ? value : -1;
}

} // namespace

TEST(LatencyReporterEndToEnd, AFoundLoudspeakersRoundTripsBecomeTexts)
{
    // Declared first so that they go last: the overrides are cleared whatever fails, and the
    // reporter outlives the application object that stops it.
    struct ClearTargets
    {
        ~ClearTargets() { Ombrel::NetworkTargets::clearOverrides(); }
    } clearTargets;
    Nestra::NetworkLatencyReporter reporter;
    reporter.setUpdateIntervalMs(50);

    const std::string address = "127.0.42.20";
    TestApplication::AimDiscoveryAt(address, address);
    TestApplication application;
    application.app().SetLatencyReporter(&reporter);
    ASSERT_TRUE(application.StartNetworking());
    Ostrel3::IReplyArrived* statistics = reporter.reporter();
    ASSERT_NE(statistics, nullptr) << "networking hands the statistics over";

    TestLoudspeaker::Options options;
    options.address = address;
    options.port = application.DatagramPort();
    TestLoudspeaker loudspeaker(options);
    ASSERT_TRUE(loudspeaker.Start());
    Nestra::SpeakersModeModel& speakers = application.speakers();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return speakers.foundSpeakers()->count() == 1; }));
    Nestra::SpeakerModel* speaker = speakers.foundSpeakers()->deviceAt(0);

    // An offline loudspeaker whose drawn device id happens to equal the found one's is not on
    // that connection.
    {
        Sarn::Device offline(speaker->device()->getDeviceId());
        Nestra::SpeakerModel stranger(&speakers);
        stranger.setDevice(&offline, false);
        reporter.qmlStartReporting(&stranger);
        EXPECT_EQ(reporter.watched(), nullptr);
        EXPECT_FALSE(reporter.isReporting());
        stranger.setDevice(nullptr, false);
    }

    reporter.qmlStartReporting(speaker);
    const Ostrel3::ConnectionHandle watched = reporter.watched();
    ASSERT_NE(watched, nullptr);
    EXPECT_EQ(watched, Nestra::ServiceLocator::instance()->getHandle(speaker->device()));
    const auto roundTrips = [&] {
        unsigned long long count = 0;
        return statistics->GetRoundTripCount(watched, count) ? count : 0;
    };

    // Gathering has just been switched on, so there is no round trip yet: the queue knows the
    // connection and gives no shortest round trip, which reads -1. (Skipped when a reply slips in.)
    const unsigned long long before = roundTrips();
    reporter.UpdateStatsHandler();
    if (before == 0 && roundTrips() == 0) {
        const QStringList texts{reporter.avgRoundTripMS(), reporter.medRoundTripMS(),
                                reporter.minRoundTripMS(), reporter.maxRoundTripMS()};
        EXPECT_EQ(texts.join(QLatin1Char(' ')).toStdString(), "0ms 0ms -1ms 0ms");
    }

    // Requests are answered: round trips gather, and the next ticks show them.
    const auto measured = [&] {
        if (Ostrel3::IOstrelCommandResponse* producer = Nestra::ServiceLocator::instance()->getConsumer()) {
            producer->SendGetDeviceState(watched);
        }
        return TestApplication::WaitFor([&] { return roundTrips() > 0; }, std::chrono::milliseconds(200));
    };
    bool answered = false;
    for (int attempt = 0; attempt < 25 && !answered; ++attempt) {
        answered = measured();
    }
    ASSERT_TRUE(answered) << "no round trip on the watched connection";
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Milliseconds(reporter.minRoundTripMS()) >= 0; }))
        << reporter.minRoundTripMS().toStdString();
    for (const QString& text : {reporter.avgRoundTripMS(), reporter.medRoundTripMS(),
                                reporter.minRoundTripMS(), reporter.maxRoundTripMS()}) {
        EXPECT_GE(Milliseconds(text), 0) << text.toStdString();
    }
    EXPECT_LE(Milliseconds(reporter.minRoundTripMS()), Milliseconds(reporter.maxRoundTripMS()));

    application.StopNetworking();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return application.app().IsStopped(); }));
    EXPECT_EQ(reporter.reporter(), nullptr);
    EXPECT_FALSE(reporter.isReporting());
    EXPECT_EQ(reporter.avgRoundTripMS(), "");
}
