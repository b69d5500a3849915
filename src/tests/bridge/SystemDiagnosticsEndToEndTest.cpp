// The latency diagnosis through the real application object: the run measures a test loudspeaker
// on loopback with the application's own latency tester and ends with its record and the
// system's.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "Model/loudspeakers/LatencyDiagnostics.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "SpeakerDiagnostics.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

namespace {

TEST(SystemDiagnosticsEndToEnd, ARunMeasuresTheFoundLoudspeakerThroughTheApplication)
{
    const std::string address = "127.0.124.2";
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::BroadcastAddress, address);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AllHostsAddress, address);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AccessPointAddress, address);
    {
        TestApplication application;
        ASSERT_TRUE(application.StartNetworking());
        TestLoudspeaker::Options options;
        options.address = address;
        options.port = application.DatagramPort();
        TestLoudspeaker loudspeaker(options);
        ASSERT_TRUE(loudspeaker.Start());
        Nestra::SpeakersModeModel& speakers = application.speakers();
        ASSERT_TRUE(TestApplication::WaitFor([&] { return speakers.foundSpeakers()->count() == 1; }));
        Nestra::SpeakerModel* speaker = speakers.foundSpeakers()->deviceAt(0);

        // Two of the tester's 500 ms reports fall in each period.
        speakers.diagnostics().setPeriodMs(1100);
        // Without an application object to measure through, the run would stay open.
        speakers.runDiags();
        ASSERT_TRUE(speakers.inDiag());
        ASSERT_TRUE(
            TestApplication::WaitFor([&] { return !speakers.inDiag(); }, std::chrono::milliseconds(8000)));

        const QList<Nestra::SpeakerDiagnostics*> records = speakers.diagnostics().messages();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records.at(0)->number(), 1);
        EXPECT_EQ(records.at(0)->speaker(), speaker->name());
        // Loopback is fast, but a loaded machine may still rate it lower: the word follows the
        // maximum measured.
        EXPECT_GE(records.at(0)->lmax(), records.at(0)->median());
        EXPECT_EQ(records.at(0)->quality(),
                  Nestra::SpeakerDiagnostics::calcQuality(static_cast<int>(records.at(0)->lmax())));
        Nestra::SpeakerDiagnostics* system = speakers.systemDiagnostics();
        EXPECT_EQ(system->speaker(), QStringLiteral("system"));
        EXPECT_EQ(system->quality(),
                  Nestra::SpeakerDiagnostics::calcQuality(static_cast<int>(system->lmax())));
    }
    Ombrel::NetworkTargets::clearOverrides();
}

} // namespace
