#include "FakeFirmwareSink.h"
#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "common/NetworkTargets.h"
#include "ostrel3/services/FirmwareUpdateCollection.h"
#include "ostrel3/services/FirmwareUpdateInfo.h"
#include "ostrel3/services/IFWUPDTEventSink.h"
#include "ostrel3/services/Ostrel3ConsoleExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using namespace Ostrel3;
using Ostrel3Test::FakeFirmwareSink;
using Ostrel3Test::WaitUntil;

namespace {

// The reports of a collection, in arrival order.
class RecordingSink : public IFWUPDTEventSink
{
public:
    struct Report
    {
        bool completed;
        std::uint32_t deviceID;
        double fraction;
        bool ok;
    };

    void Progress(std::uint32_t deviceID, double fraction) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back({false, deviceID, fraction, false});
    }

    void Completed(std::uint32_t deviceID, bool ok) override
    {
        if (deviceID != 0) {
            ++m_completedJobs;
        }
        if (onCompleted) {
            onCompleted(deviceID, ok);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back({true, deviceID, 0.0, ok});
    }

    std::vector<Report> Reports() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

    // The completions, in order, as (device id, ok).
    std::vector<std::pair<std::uint32_t, bool>> Completions() const
    {
        std::vector<std::pair<std::uint32_t, bool>> completions;
        for (const Report& report : Reports()) {
            if (report.completed) {
                completions.emplace_back(report.deviceID, report.ok);
            }
        }
        return completions;
    }

    bool RunEnded() const
    {
        const auto completions = Completions();
        return !completions.empty() && completions.back().first == 0;
    }

    std::size_t CompletedJobs() const { return m_completedJobs; }

    // Set before the collection runs; called on the reporting thread.
    std::function<void(std::uint32_t, bool)> onCompleted;

private:
    mutable std::mutex m_mutex;
    std::vector<Report> m_reports;
    std::atomic<std::size_t> m_completedJobs{0};
};

std::string Image(std::size_t length)
{
    std::string image(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    return image;
}

std::unique_ptr<std::istream> Stream(const std::string& bytes)
{
    return std::make_unique<std::istringstream>(bytes);
}

Disco DeviceDisco(const char* address, const char* className = "TarnF1")
{
    Disco disco;
    disco.SetIsReply(true);
    if (className) {
        disco.SetParameter("Classname", className);
    }
    if (address) {
        disco.SetParameter("IP", address);
    }
    return disco;
}

class FirmwareUploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort, std::to_string(fake.Port()));
        registry.AddConsole(1, nullptr); // the application's own console: no Disco
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::FirmwarePort); }

    void AddDevice(std::uint32_t deviceID, const char* address = "127.0.0.1",
                   const char* className = "TarnF1")
    {
        registry.AddConsole(deviceID, nullptr);
        registry.ConsoleCreated(deviceID, boost::uuids::uuid{}, DeviceDisco(address, className), nullptr);
    }

    bool WaitRunEnded()
    {
        return WaitUntil([this] { return events.RunEnded(); });
    }

    FakeFirmwareSink fake;
    Ostrel3ConsoleExtension registry;
    RecordingSink events;
};

struct ChunkCase
{
    std::size_t length;
    std::string header;
    std::vector<std::size_t> chunks;
};

TEST_F(FirmwareUploadTest, ImageTravelsAsLengthThenOneChunkPerOk)
{
    const ChunkCase cases[] = {
        {600, std::string("\x58\x02\x00\x00", 4), {256, 256, 88}},
        {256, std::string("\x00\x01\x00\x00", 4), {256}},
        {1, std::string("\x01\x00\x00\x00", 4), {1}},
        {513, std::string("\x01\x02\x00\x00", 4), {256, 256, 1}},
    };
    std::uint32_t deviceID = 2;
    for (const ChunkCase& item : cases) {
        SCOPED_TRACE(item.length);
        AddDevice(deviceID);
        RecordingSink run;
        {
            FirmwareUpdateCollection collection(&registry, &run);
            const std::string image = Image(item.length);
            ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(image)));
            collection.Start();
            ASSERT_TRUE(WaitUntil([&] { return run.RunEnded(); }));

            const auto sessions = fake.Sessions();
            ASSERT_FALSE(sessions.empty());
            const auto& session = sessions.back();
            EXPECT_EQ(session.header, item.header);
            EXPECT_EQ(session.chunks, item.chunks);
            EXPECT_EQ(session.image, image);
            EXPECT_FALSE(session.sentAhead);
            EXPECT_TRUE(WaitUntil([&] { return fake.Sessions().back().closed; }));
            EXPECT_EQ(collection.numDevices(), 0);
        }
        const auto reports = run.Reports();
        ASSERT_EQ(reports.size(), 3u);
        EXPECT_FALSE(reports[0].completed);
        EXPECT_EQ(reports[0].fraction, 1.0);
        EXPECT_TRUE(reports[1].completed && reports[1].deviceID == deviceID && reports[1].ok);
        EXPECT_TRUE(reports[2].completed && reports[2].deviceID == 0 && reports[2].ok);
        ++deviceID;
    }
}

struct AnswerCase
{
    const char* name;
    FakeFirmwareSink::Script script;
    bool ok;
    std::size_t chunksSent;
};

TEST_F(FirmwareUploadTest, OnlyOkAnswersCarryTheUploadOn)
{
    const AnswerCase cases[] = {
        {"refused first chunk", [](std::size_t, std::size_t) { return std::vector<std::string>{"NO"}; },
         false, 1},
        {"refused second chunk",
         [](std::size_t, std::size_t chunk) { return std::vector<std::string>{chunk == 1 ? "KO" : "OK"}; },
         false, 2},
        {"lower-case answer", [](std::size_t, std::size_t) { return std::vector<std::string>{"ok"}; }, false,
         1},
        {"answer split in two packets",
         [](std::size_t, std::size_t) {
             return std::vector<std::string>{"O", "K"};
         },
         true, 3},
    };
    std::uint32_t deviceID = 2;
    for (const AnswerCase& item : cases) {
        SCOPED_TRACE(item.name);
        fake.SetScript(item.script);
        AddDevice(deviceID);
        RecordingSink run;
        FirmwareUpdateCollection collection(&registry, &run);
        ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(Image(600))));
        collection.Start();
        ASSERT_TRUE(WaitUntil([&] { return run.RunEnded(); }));
        const auto completions = run.Completions();
        ASSERT_EQ(completions.size(), 2u);
        EXPECT_EQ(completions[0], std::make_pair(deviceID, item.ok));
        EXPECT_EQ(fake.Sessions().back().chunks.size(), item.chunksSent);
        EXPECT_TRUE(WaitUntil([&] { return fake.Sessions().back().closed; }));
        ++deviceID;
    }
}

TEST_F(FirmwareUploadTest, RefusedConnectionFailsWithoutProgress)
{
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort,
                                        std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    AddDevice(2);
    FirmwareUpdateCollection collection(&registry, &events, 5);
    ASSERT_TRUE(collection.AddFirmwareUpdate(2, Stream(Image(600))));
    collection.Start();
    ASSERT_TRUE(WaitRunEnded());
    EXPECT_EQ(events.Completions().front(), std::make_pair(2u, false));
    for (const auto& report : events.Reports()) {
        EXPECT_TRUE(report.completed || report.fraction == 0.0);
    }
}

TEST_F(FirmwareUploadTest, SevenDevicesRunAtMostFiveAtATimeInDeviceOrder)
{
    // Each device's image length names it in the header the fake receives.
    const auto lengthOf = [](std::uint32_t deviceID) { return 10 * static_cast<std::size_t>(deviceID); };
    std::atomic<std::size_t> mostRunning{0};
    fake.SetOnAccept([&] {
        const std::size_t running = fake.Accepted() + 1 - events.CompletedJobs();
        mostRunning = std::max(mostRunning.load(), running);
    });
    fake.Hold();
    for (std::uint32_t deviceID = 2; deviceID <= 8; ++deviceID) {
        AddDevice(deviceID);
    }
    FirmwareUpdateCollection collection(&registry, &events);
    for (std::uint32_t deviceID = 8; deviceID >= 2; --deviceID) {
        ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(Image(lengthOf(deviceID)))));
    }
    collection.Start();
    ASSERT_TRUE(WaitUntil([&] {
        const auto sessions = fake.Sessions();
        return sessions.size() == 5 &&
               std::all_of(sessions.begin(), sessions.end(), [](const auto& s) { return !s.chunks.empty(); });
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(fake.Accepted(), 5u);
    EXPECT_TRUE(events.Completions().empty());
    EXPECT_EQ(collection.numDevices(), 7);

    std::vector<std::size_t> firstFive;
    for (const auto& session : fake.Sessions()) {
        firstFive.push_back(session.image.size());
    }
    std::sort(firstFive.begin(), firstFive.end());
    EXPECT_EQ(firstFive, (std::vector<std::size_t>{20, 30, 40, 50, 60}));

    for (std::size_t done = 1; done <= 7; ++done) {
        fake.Release();
        ASSERT_TRUE(WaitUntil([&] { return events.CompletedJobs() == done; }));
        EXPECT_EQ(collection.numDevices(), static_cast<int>(7 - done));
    }
    ASSERT_TRUE(WaitRunEnded());
    EXPECT_LE(mostRunning.load(), 5u);
    EXPECT_EQ(fake.Accepted(), 7u);
    const auto completions = events.Completions();
    ASSERT_EQ(completions.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(completions[i].second) << completions[i].first;
    }
    EXPECT_EQ(completions.back(), std::make_pair(0u, true));
}

TEST_F(FirmwareUploadTest, StalledUploadsFailOnlyAfterTheyStarted)
{
    // The fake never answers: every running upload stalls. Six devices, so one waits.
    fake.SetScript([](std::size_t, std::size_t) { return std::vector<std::string>{}; });
    for (std::uint32_t deviceID = 2; deviceID <= 7; ++deviceID) {
        AddDevice(deviceID);
    }
    FirmwareUpdateCollection collection(&registry, &events, 2);
    for (std::uint32_t deviceID = 2; deviceID <= 7; ++deviceID) {
        ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(Image(300))));
    }
    collection.Start();
    ASSERT_TRUE(WaitUntil([&] { return events.RunEnded(); }, std::chrono::milliseconds(10000)));

    const auto completions = events.Completions();
    ASSERT_EQ(completions.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(completions[i].second);
    }
    EXPECT_EQ(completions.back(), std::make_pair(0u, true));
    // The waiting device (7) did not fail while it waited: it connected once a place was
    // free, and failed only after its own upload had stalled for fifteen reports.
    EXPECT_NE(completions.front().first, 7u);
    EXPECT_TRUE(WaitUntil([&] { return fake.Accepted() == 6; }));
    bool placeFree = false;
    int runningReports = 0;
    for (const auto& report : events.Reports()) {
        if (report.completed && report.deviceID == 7) {
            break;
        }
        placeFree = placeFree || report.completed;
        runningReports += (placeFree && !report.completed && report.deviceID == 7) ? 1 : 0;
    }
    EXPECT_GT(runningReports, FirmwareUpdateCollection::StallReportLimit);
}

TEST_F(FirmwareUploadTest, StopEndsWaitingAndRunningJobsAndReturns)
{
    fake.Hold();
    for (std::uint32_t deviceID = 2; deviceID <= 7; ++deviceID) {
        AddDevice(deviceID);
    }
    {
        SCOPED_TRACE("stopped before it started");
        RecordingSink run;
        FirmwareUpdateCollection collection(&registry, &run);
        ASSERT_TRUE(collection.AddFirmwareUpdate(2, Stream(Image(300))));
        ASSERT_TRUE(collection.AddFirmwareUpdate(3, Stream(Image(300))));
        collection.Stop();
        EXPECT_EQ(collection.numDevices(), 0);
        EXPECT_EQ(run.Completions(),
                  (std::vector<std::pair<std::uint32_t, bool>>{{2, false}, {3, false}, {0, true}}));
        collection.Start();
        // Connecting is asynchronous: give a wrongly started job time to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(fake.Accepted(), 0u);
    }
    {
        SCOPED_TRACE("stopped while five run and one waits");
        RecordingSink run;
        FirmwareUpdateCollection collection(&registry, &run);
        for (std::uint32_t deviceID = 2; deviceID <= 7; ++deviceID) {
            ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(Image(300))));
        }
        collection.Start();
        ASSERT_TRUE(WaitUntil([&] { return fake.Accepted() == 5; }));
        collection.Stop();
        EXPECT_EQ(collection.numDevices(), 0);
        const auto completions = run.Completions();
        ASSERT_EQ(completions.size(), 7u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_FALSE(completions[i].second);
        }
        EXPECT_EQ(completions.back(), std::make_pair(0u, true));
        EXPECT_EQ(fake.Accepted(), 5u);
    }
    {
        SCOPED_TRACE("destroyed while five run and one waits");
        const std::size_t acceptedBefore = fake.Accepted();
        RecordingSink run;
        {
            FirmwareUpdateCollection collection(&registry, &run);
            for (std::uint32_t deviceID = 2; deviceID <= 7; ++deviceID) {
                ASSERT_TRUE(collection.AddFirmwareUpdate(deviceID, Stream(Image(300))));
            }
            collection.Start();
            ASSERT_TRUE(WaitUntil([&] { return fake.Accepted() == acceptedBefore + 5; }));
        }
        for (const auto& completion : run.Completions()) {
            EXPECT_FALSE(completion.second && completion.first != 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(fake.Accepted(), acceptedBefore + 5);
    }
}

TEST_F(FirmwareUploadTest, AddRefusesWhatCannotBeUploaded)
{
    AddDevice(2);
    AddDevice(3, nullptr); // no "IP"
    struct Case
    {
        const char* name;
        std::uint32_t deviceID;
        std::unique_ptr<std::istream> image;
        bool reportsFailure;
    };
    auto failed = std::make_unique<std::istringstream>(Image(10));
    failed->setstate(std::ios::badbit);
    Case cases[] = {
        {"empty image", 2, Stream(""), true},
        {"unreadable image", 2, std::move(failed), true},
        {"no image", 2, nullptr, true},
        {"device without address", 3, Stream(Image(10)), false},
        {"device without console", 9, Stream(Image(10)), false},
    };
    for (Case& item : cases) {
        SCOPED_TRACE(item.name);
        RecordingSink run;
        FirmwareUpdateCollection collection(&registry, &run, 2);
        EXPECT_FALSE(collection.AddFirmwareUpdate(item.deviceID, std::move(item.image)));
        EXPECT_EQ(collection.numDevices(), 0);
        collection.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto expected = item.reportsFailure
                                  ? std::vector<std::pair<std::uint32_t, bool>>{{item.deviceID, false}}
                                  : std::vector<std::pair<std::uint32_t, bool>>{};
        EXPECT_EQ(run.Completions(), expected);
    }
    EXPECT_EQ(fake.Accepted(), 0u);

    SCOPED_TRACE("second job for one device");
    fake.Hold();
    FirmwareUpdateCollection collection(&registry, &events);
    EXPECT_TRUE(collection.AddFirmwareUpdate(2, Stream(Image(10))));
    EXPECT_FALSE(collection.AddFirmwareUpdate(2, Stream(Image(20))));
    collection.Start();
    ASSERT_TRUE(WaitUntil([&] { return !fake.Sessions().empty() && !fake.Sessions()[0].chunks.empty(); }));
    EXPECT_EQ(fake.Sessions()[0].image.size(), 10u);
    fake.Release();
    EXPECT_TRUE(WaitRunEnded());
}

TEST_F(FirmwareUploadTest, DiscoveredDevicesAreThoseWithAClassName)
{
    AddDevice(4, "192.0.2.4", "TarnS1");
    AddDevice(2, nullptr, "TarnF2");
    AddDevice(3, "192.0.2.3", nullptr);
    Disco full = DeviceDisco("192.0.2.5", "TarnF4");
    full.SetParameter("Name", "Stage left");
    full.SetParameter("FirmwareVersion", "1.2.3");
    registry.AddConsole(5, nullptr);
    registry.ConsoleCreated(5, boost::uuids::uuid{}, full, nullptr);

    const auto devices = FirmwareUpdateInfo(&registry).GetDiscovered();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].deviceID, 2u);
    EXPECT_EQ(devices[0].className, "TarnF2");
    EXPECT_EQ(devices[0].ipAddress, "");
    EXPECT_EQ(devices[1].deviceID, 4u);
    EXPECT_EQ(devices[1].ipAddress, "192.0.2.4");
    EXPECT_EQ(devices[2].deviceID, 5u);
    EXPECT_EQ(devices[2].instanceName, "Stage left");
    EXPECT_EQ(devices[2].firmwareVersion, "1.2.3");
}

} // namespace
