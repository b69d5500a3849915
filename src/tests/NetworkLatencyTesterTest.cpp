#include "NetworkLatencyTester.h"
#include "DriverFixture.h"
#include "IApplicationLink.h"
#include "INetworkLatencyResultSink.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Patience.h"
#include "QtTestHelpers.h"
#include "ostrel3/runtime/OstrelCommandResponse.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "sarn/runtime/Device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace Ostrel3Test;

namespace {

using Nestra::NetworkLatencyResult;
using Nestra::NetworkLatencyTester;
using Nestra::SpeakerModel;

class RecordingSink : public Nestra::INetworkLatencyResultSink
{
public:
    void ReportDeviceLatency(std::vector<NetworkLatencyResult>& results) override
    {
        reports.push_back(results);
    }

    std::vector<std::vector<NetworkLatencyResult>> reports;
};

// The driver's connection operations as far as the tester uses them: it only pauses and
// resumes the discovery broadcast.
class RecordingConnections : public Ostrel3::IGUIDConnection
{
public:
    const Ostrel3::ConnectionContext& GetConnectionByUuid(const boost::uuids::uuid&) const override
    {
        return Ostrel3::ConnectionContext::Empty;
    }
    const Ostrel3::ConnectionContext& GetConnectionByHandle(Ostrel3::ConnectionHandle) const override
    {
        return Ostrel3::ConnectionContext::Empty;
    }
    Ostrel3::ConnectionHandle MakeConnection(const boost::uuids::uuid&, const Ostrel3::Message&) override
    {
        return nullptr;
    }
    boost::uuids::uuid GetLocalGUID() const override { return {}; }
    void AddMeter(const boost::uuids::uuid&, const char*) override {}
    void RemoveMeter(const boost::uuids::uuid&, const char*) override {}
    void PauseBroadcasting(bool pause) override { pauses.push_back(pause); }

    std::vector<bool> pauses;
};

class FakeLink : public Nestra::IApplicationLink
{
public:
    explicit FakeLink(const Sarn::Device* device, Ostrel3::ConnectionHandle connection)
        : m_device(device)
        , m_connection(connection)
    {}
    bool exists() const override { return true; }
    Ostrel3::IOstrelCommandResponse* commandResponse() const override { return nullptr; }
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const override
    {
        return device && device == m_device ? m_connection : nullptr;
    }
    Ostrel3::COstrel3DLL* driver() const override { return nullptr; }
    void stopNetworking() override {}
    void startNetworking(int) override {}

private:
    const Sarn::Device* m_device;
    Ostrel3::ConnectionHandle m_connection;
};

// A running node with one loudspeaker connected to it, and a tester over the node's runtime.
class NetworkLatencyTesterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(node.started);
        loudspeaker = std::make_unique<LoopbackPeer>(LoopbackPeer::Connect(node.ControlPort()));
        // The node asks who is there; the answer releases the node's command queue.
        ASSERT_NE(loudspeaker->ReadLines(1).find("Disco^"), std::string::npos);
        ASSERT_TRUE(loudspeaker->Send("@Disco^Guid^0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\n"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return !runtime()->GetOstrelRemoteInfo().empty(); }));
        connection = runtime()->GetOstrelRemoteInfo().front().connection;
        tester =
            std::make_unique<NetworkLatencyTester>(runtime()->GetProducer(), &connections, runtime(), &sink);
    }

    Ostrel3::RunOstrel3* runtime() const { return node.driver->GetDriver(); }

    // The meter requests the loudspeaker receives: it waits (up to a patient bound) until
    // `expected` have come, then a quiet spell more, so that one too many is counted too. A
    // loaded machine only makes the first wait longer.
    int meterRequests(int expected)
    {
        using namespace std::chrono;
        std::string lines;
        const auto countIn = [&lines] {
            int count = 0;
            for (std::size_t at = lines.find("Meters"); at != std::string::npos;
                 at = lines.find("Meters", at + 1)) {
                if (at == 0 || lines[at - 1] == '\n') {
                    ++count;
                }
            }
            return count;
        };
        const auto readFor = [&](milliseconds wait, int until) {
            const auto deadline = steady_clock::now() + wait;
            while (steady_clock::now() < deadline && countIn() < until) {
                lines += loudspeaker->ReadLines(1, milliseconds(50));
            }
        };
        readFor(OmbrelTest::patient(milliseconds(5000)), expected);
        readFor(milliseconds(300), expected + 1);
        return countIn();
    }

    RunningDriver node;
    std::unique_ptr<LoopbackPeer> loudspeaker;
    Ostrel3::ConnectionHandle connection = nullptr;
    RecordingConnections connections;
    RecordingSink sink;
    // Loudspeaker models belong to the loudspeaker system model.
    Nestra::SpeakersModeModel speakers;
    SpeakerModel speaker;
    std::unique_ptr<NetworkLatencyTester> tester;
};

// Each reply sends the next request, so exactly one is in flight; starting the same
// loudspeaker again changes nothing; a request (not a reply) from the loudspeaker is no
// answer; the command word is compared without regard to case.
TEST_F(NetworkLatencyTesterTest, EachMeterReplyTriggersTheNextRequest)
{
    tester->StartReporting(connection, &speaker);
    tester->StartReporting(connection, &speaker);
    EXPECT_EQ(meterRequests(1), 1);
    EXPECT_EQ(tester->GetSpeakers(), std::vector<SpeakerModel*>{&speaker});
    EXPECT_EQ(connections.pauses, std::vector<bool>{true});

    ASSERT_TRUE(loudspeaker->Send("Meters\n"));
    EXPECT_EQ(meterRequests(0), 0);
    ASSERT_TRUE(loudspeaker->Send("@Meters^p0^-12\n"));
    EXPECT_EQ(meterRequests(1), 1);
    ASSERT_TRUE(loudspeaker->Send("@METERS^p0^-11\n"));
    EXPECT_EQ(meterRequests(1), 1);

    tester->StopReporting();
    EXPECT_FALSE(tester->isMeasuring());
    EXPECT_TRUE(tester->GetSpeakers().empty());
    EXPECT_EQ(connections.pauses, (std::vector<bool>{true, false}));
    // Detached: a late reply sends nothing more.
    ASSERT_TRUE(loudspeaker->Send("@Meters^p0^-10\n"));
    EXPECT_EQ(meterRequests(0), 0);
}

// Every report lists each loudspeaker under test with its figures; a loudspeaker whose
// connection closed leaves the list while the reports go on.
TEST_F(NetworkLatencyTesterTest, ReportsListTheLoudspeakersUntilTheirConnectionCloses)
{
    tester->StartReporting(connection, &speaker);
    ASSERT_EQ(meterRequests(1), 1);
    ASSERT_TRUE(loudspeaker->Send("@Meters^p0^-12\n"));
    ASSERT_EQ(meterRequests(1), 1);

    ASSERT_TRUE(OmbrelTest::waitFor([&] { return !sink.reports.empty(); }));
    ASSERT_EQ(sink.reports.back().size(), 1u);
    const NetworkLatencyResult& result = sink.reports.back().front();
    EXPECT_EQ(result.speaker, &speaker);
    EXPECT_LE(result.medianMs, result.maxMs);

    loudspeaker->Close();
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return tester->GetSpeakers().empty(); }));
    const std::size_t before = sink.reports.size();
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return sink.reports.size() > before; }));
    EXPECT_TRUE(sink.reports.back().empty());
    EXPECT_TRUE(tester->isMeasuring());
}

// A loudspeaker is measured on the connection of its framework device; without a device or
// a connection it is skipped.
TEST_F(NetworkLatencyTesterTest, ALoudspeakerIsFoundThroughItsDevice)
{
    Sarn::Device unknown(8);
    Sarn::Device known(7);
    tester->setApplicationLink(std::make_unique<FakeLink>(&known, connection));
    SpeakerModel withoutDevice;
    SpeakerModel withoutConnection;
    withoutConnection.setDevice(&unknown, false);
    speaker.setDevice(&known, false);

    tester->StartReporting(nullptr);
    tester->StartReporting(&withoutDevice);
    tester->StartReporting(&withoutConnection);
    EXPECT_FALSE(tester->isMeasuring());
    tester->StartReporting(&speaker);
    EXPECT_EQ(tester->GetSpeakers(), std::vector<SpeakerModel*>{&speaker});
    EXPECT_EQ(meterRequests(1), 1);
    tester->StopReporting();
}

} // namespace
