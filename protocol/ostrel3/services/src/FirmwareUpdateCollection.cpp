#include "ostrel3/services/FirmwareUpdateCollection.h"

#include "ostrel3/services/Ostrel3ConsoleExtension.h"
#include "ostrel3/services/QaraEFirmwareUpdate.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/Timer.h"
#include "ostrel3/wire/Log.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <optional>

namespace Ostrel3 {

FirmwareUpdateCollection::FirmwareUpdateCollection(const Ostrel3ConsoleExtension* registry,
                                                   IFWUPDTEventSink* sink, int progressIntervalMS)
    : m_registry(registry)
    , m_sink(sink)
    , m_progressInterval(progressIntervalMS)
    , m_library(GetOstrelLibrary())
    , m_ticker(*this)
{
    // The instance only makes outgoing connections: it listens on nothing.
    m_libraryRunning = m_library->Start(NetworkInfo(), 0);
    if (!m_libraryRunning) {
        Log::Warning("firmware update transport did not start");
    }
    m_timer = std::make_unique<Timer>(m_library->GetIOService());
    m_timer->Subscribe(&m_ticker);
}

FirmwareUpdateCollection::~FirmwareUpdateCollection()
{
    {
        // No job starts any more, also not in place of one whose close is reported below.
        Lock lock(m_mutex);
        m_stopped = true;
        m_startQueue.clear();
    }
    m_timer->Stop();
    // Ends the I/O thread; the closes of running jobs are reported (as failures) meanwhile.
    m_library->Stop();
    {
        Lock lock(m_mutex);
        m_ended.clear();
        m_jobs.clear();
        m_startQueue.clear();
    }
    m_timer.reset();
    m_library->Destroy();
}

bool FirmwareUpdateCollection::AddFirmwareUpdate(std::uint32_t deviceID, std::unique_ptr<std::istream> image)
{
    Lock lock(m_mutex);
    if (m_stopped || m_jobs.count(deviceID) != 0 || !m_registry) {
        return false;
    }
    const std::optional<Disco> disco = m_registry->GetDiscoByDeviceID(deviceID);
    const char* address = disco ? disco->GetParameter("IP") : nullptr;
    if (!address) {
        return false;
    }
    auto job = std::make_unique<QaraEFirmwareUpdate>(m_libraryRunning ? m_library : nullptr, address,
                                                     deviceID, std::move(image), this);
    if (!job->HasImage()) {
        // Refused: it has reported its failure and never connects; it was never attached.
        return false;
    }
    m_jobs[deviceID].job = std::move(job);
    if (m_started) {
        m_startQueue.push_back(deviceID);
        RunStartLoop();
    }
    return true;
}

void FirmwareUpdateCollection::Start()
{
    Lock lock(m_mutex);
    if (m_started || m_stopped) {
        return;
    }
    m_started = true;
    for (const auto& entry : m_jobs) {
        m_startQueue.push_back(entry.first);
    }
    RunStartLoop();
    m_timer->Start(m_progressInterval);
}

void FirmwareUpdateCollection::ReleaseAvailableDevices()
{
    Lock lock(m_mutex);
    RunStartLoop();
}

void FirmwareUpdateCollection::RunStartLoop()
{
    // A job that ends while it starts comes back here through Completed; the outer loop
    // goes on instead.
    if (m_inStartLoop) {
        return;
    }
    m_inStartLoop = true;
    while (!m_startQueue.empty() && RunningCount() < MaxRunning) {
        const std::uint32_t deviceID = m_startQueue.front();
        m_startQueue.pop_front();
        const auto found = m_jobs.find(deviceID);
        if (found == m_jobs.end() || found->second.running) {
            continue; // ended meanwhile
        }
        found->second.running = true;
        QaraEFirmwareUpdate* const job = found->second.job.get();
        job->Start();
    }
    m_inStartLoop = false;
}

int FirmwareUpdateCollection::RunningCount() const
{
    int running = 0;
    for (const auto& entry : m_jobs) {
        running += entry.second.running ? 1 : 0;
    }
    return running;
}

template <typename Call>
void FirmwareUpdateCollection::ForEachJob(Call call)
{
    std::vector<std::uint32_t> deviceIDs;
    for (const auto& entry : m_jobs) {
        deviceIDs.push_back(entry.first);
    }
    // A call may end its job (and others with it): each is looked up afresh.
    for (const std::uint32_t deviceID : deviceIDs) {
        const auto found = m_jobs.find(deviceID);
        if (found != m_jobs.end()) {
            QaraEFirmwareUpdate* const job = found->second.job.get();
            call(*job);
        }
    }
}

void FirmwareUpdateCollection::Stop()
{
    Lock lock(m_mutex);
    m_stopped = true;
    m_timer->Stop();
    m_startQueue.clear();
    ForEachJob([](QaraEFirmwareUpdate& job) { job.Stop(); });
    // The closes are reported on the I/O thread, which cannot report while it waits here.
    if (!m_library->GetIOService().get_executor().running_in_this_thread()) {
        m_jobEnded.wait_for(lock, std::chrono::milliseconds(StopWaitMilliseconds),
                            [this] { return m_jobs.empty(); });
    }
    while (!m_jobs.empty()) {
        const std::uint32_t deviceID = m_jobs.begin()->first;
        QaraEFirmwareUpdate* const job = m_jobs.begin()->second.job.get();
        job->Fail();
        // A job that had ended already waits for this lock to report it; it goes now.
        const auto found = m_jobs.find(deviceID);
        if (found != m_jobs.end()) {
            Retire(found);
        }
    }
}

int FirmwareUpdateCollection::numDevices() const
{
    Lock lock(m_mutex);
    return static_cast<int>(m_jobs.size());
}

bool FirmwareUpdateCollection::ProgressTicker::OnTimeout(Timer& timer)
{
    m_owner.OnProgressTick(timer);
    return true;
}

void FirmwareUpdateCollection::OnProgressTick(Timer& timer)
{
    Lock lock(m_mutex);
    ForEachJob([&timer](QaraEFirmwareUpdate& job) { job.OnTimeout(timer); });
}

void FirmwareUpdateCollection::Progress(std::uint32_t deviceID, double fraction)
{
    if (m_sink) {
        m_sink->Progress(deviceID, fraction);
    }
    Lock lock(m_mutex);
    const auto found = m_jobs.find(deviceID);
    // Only a running upload can stall: a waiting job reports 0.0 until its turn comes.
    if (found == m_jobs.end() || !found->second.running || found->second.failing) {
        return;
    }
    Entry& entry = found->second;
    if (fraction != entry.lastFraction) {
        entry.lastFraction = fraction;
        entry.repeats = 0;
        return;
    }
    if (++entry.repeats >= StallReportLimit) {
        entry.failing = true;
        QaraEFirmwareUpdate* const job = entry.job.get();
        job->Fail();
    }
}

void FirmwareUpdateCollection::Completed(std::uint32_t deviceID, bool ok)
{
    if (m_sink) {
        m_sink->Completed(deviceID, ok);
    }
    Lock lock(m_mutex);
    const auto found = m_jobs.find(deviceID);
    if (found != m_jobs.end()) {
        Retire(found);
    }
}

void FirmwareUpdateCollection::Retire(std::map<std::uint32_t, Entry>::iterator entry)
{
    // The job may be reporting its end from inside its own call: it is destroyed later, on
    // the I/O thread, once that call has returned.
    m_ended.push_back(std::move(entry->second.job));
    m_jobs.erase(entry);
    if (m_libraryRunning) {
        boost::asio::post(m_library->GetIOService(), [this] { ReleaseEndedJobs(); });
    }
    m_jobEnded.notify_all();
    if (!m_jobs.empty()) {
        if (m_started && !m_stopped) {
            RunStartLoop();
        }
        return;
    }
    if (m_sink) {
        m_sink->Completed(0, true);
    }
}

void FirmwareUpdateCollection::ReleaseEndedJobs()
{
    // Under the lock: a job detaches from the library's signals while no other job attaches.
    Lock lock(m_mutex);
    m_ended.clear();
}

} // namespace Ostrel3
