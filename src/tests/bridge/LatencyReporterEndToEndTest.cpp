// The latency reporter on the real application object: networking hands it the command queue's
// statistics, a found test loudspeaker is watched on its connection and its round trips become
// texts; stopping networking empties them and takes the source away.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "Model/ServiceLocator.h"
#include "Model/loudspeakers/NetworkLatencyReporter.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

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
    EXPECT_NE(reporter.reporter(), nullptr) << "networking hands the statistics over";

    TestLoudspeaker::Options options;
    options.address = address;
    options.port = application.DatagramPort();
    TestLoudspeaker loudspeaker(options);
    ASSERT_TRUE(loudspeaker.Start());
    Nestra::SpeakersModeModel& speakers = application.speakers();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return speakers.foundSpeakers()->count() == 1; }));
    Nestra::SpeakerModel* speaker = speakers.foundSpeakers()->deviceAt(0);

    reporter.qmlStartReporting(speaker);
    ASSERT_NE(reporter.watched(), nullptr);
    EXPECT_EQ(reporter.watched(), Nestra::ServiceLocator::instance()->getHandle(speaker->device()));
    // The runtime's own requests (meters, keep-alives) are answered: round trips gather.
    const auto polled = [&] {
        if (Ostrel3::IOstrelCommandResponse* producer = Nestra::ServiceLocator::instance()->getConsumer()) {
            producer->SendGetDeviceState(reporter.watched());
        }
        return TestApplication::WaitFor([&] { return !reporter.avgRoundTripMS().isEmpty(); },
                                        std::chrono::milliseconds(200));
    };
    bool measured = false;
    for (int attempt = 0; attempt < 25 && !measured; ++attempt) {
        measured = polled();
    }
    ASSERT_TRUE(measured);
    const QRegularExpression figure(QStringLiteral("^\\d+ms$"));
    for (const QString& text : {reporter.avgRoundTripMS(), reporter.medRoundTripMS(),
                                reporter.minRoundTripMS(), reporter.maxRoundTripMS()}) {
        EXPECT_TRUE(figure.match(text).hasMatch()) << text.toStdString();
    }

    application.app().StopNetworking();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return application.app().IsStopped(); }));
    EXPECT_EQ(reporter.reporter(), nullptr);
    EXPECT_FALSE(reporter.isReporting());
    EXPECT_EQ(reporter.avgRoundTripMS(), "");
}
