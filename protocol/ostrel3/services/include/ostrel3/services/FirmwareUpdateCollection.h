#pragma once

#include "ostrel3/services/IFWUPDTEventSink.h"
#include "ostrel3/transport/TimerEventSink.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Ostrel3 {

class IOstrelLibrary;
class Ostrel3ConsoleExtension;
class QaraEFirmwareUpdate;
class Timer;

// One firmware update run over several loudspeakers: one upload job per device, at most
// five uploading at once, on a transport library instance of the collection's own. Every
// job's progress (every progress interval, 2000 ms by default) and end go to the event
// sink; when the last job has ended the sink receives Completed with device id 0 and true.
// A running job whose progress repeats the same share fifteen reports in a row is ended as
// failed.
//
// AddFirmwareUpdate, Start, Stop and numDevices are called from the owner's thread; the
// jobs report on the library's I/O thread (and on the caller's thread when a job ends
// inside one of those calls).
class FirmwareUpdateCollection : public IFWUPDTEventSink
{
public:
    static constexpr int MaxRunning = 5;
    static constexpr int DefaultProgressIntervalMS = 2000;
    static constexpr int StallReportLimit = 15;
    // Stop's patience with jobs whose connection does not report its close.
    static constexpr int StopWaitMilliseconds = 10000;

    // Neither the registry nor the sink is owned; both must outlive the collection.
    FirmwareUpdateCollection(const Ostrel3ConsoleExtension* registry, IFWUPDTEventSink* sink,
                             int progressIntervalMS = DefaultProgressIntervalMS);
    ~FirmwareUpdateCollection() override;

    FirmwareUpdateCollection(const FirmwareUpdateCollection&) = delete;
    FirmwareUpdateCollection& operator=(const FirmwareUpdateCollection&) = delete;

    // Adds a job uploading the image to the device at the "IP" of its Disco. Refused (false)
    // when the device already has a job, has no console or no "IP", when the collection was
    // stopped, or when the image is empty or unreadable (the sink then receives Completed
    // with the device id and false). A job added after Start waits for a free place.
    bool AddFirmwareUpdate(std::uint32_t deviceID, std::unique_ptr<std::istream> image);
    // Starts up to five jobs, the lowest device ids first, and the progress reports. Once.
    void Start();
    // Starts waiting jobs while fewer than five run.
    void ReleaseAvailableDevices();
    // Stops the progress reports and ends every job: waiting ones at once as failed, running
    // ones by closing their connection. Returns when no job is left (or after
    // StopWaitMilliseconds).
    void Stop();
    // The jobs that have not ended.
    int numDevices() const;

    // The jobs' reports.
    void Progress(std::uint32_t deviceID, double fraction) override;
    void Completed(std::uint32_t deviceID, bool ok) override;

private:
    struct Entry
    {
        std::unique_ptr<QaraEFirmwareUpdate> job;
        bool running = false;
        bool failing = false;
        double lastFraction = -1.0;
        int repeats = 0;
    };

    // Fans the progress timer's ticks out to the jobs.
    class ProgressTicker : public TimerEventSink
    {
    public:
        explicit ProgressTicker(FirmwareUpdateCollection& owner)
            : m_owner(owner)
        {}
        bool OnTimeout(Timer& timer) override;

    private:
        FirmwareUpdateCollection& m_owner;
    };

    using Lock = std::unique_lock<std::recursive_mutex>;

    void OnProgressTick(Timer& timer);
    // Calls call for every job in ascending device id; under the lock.
    template <typename Call>
    void ForEachJob(Call call);
    void RunStartLoop();
    int RunningCount() const;
    // Takes an ended job out of the map; under the lock.
    void Retire(std::map<std::uint32_t, Entry>::iterator entry);
    void ReleaseEndedJobs();

    const Ostrel3ConsoleExtension* m_registry;
    IFWUPDTEventSink* m_sink;
    int m_progressInterval;

    mutable std::recursive_mutex m_mutex;
    std::condition_variable_any m_jobEnded;
    std::map<std::uint32_t, Entry> m_jobs;
    std::deque<std::uint32_t> m_startQueue;
    // Jobs that have ended, kept until no call of theirs can be under way.
    std::vector<std::unique_ptr<QaraEFirmwareUpdate>> m_ended;
    bool m_started = false;
    bool m_stopped = false;
    bool m_inStartLoop = false;

    IOstrelLibrary* m_library;
    bool m_libraryRunning = false;
    ProgressTicker m_ticker;
    std::unique_ptr<Timer> m_timer;
};

} // namespace Ostrel3
