#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace OmbrelTest {

// Keeps a file up to date with values that change often (a fader moved in a tight loop sends a
// value every few milliseconds) without writing it at every change: a change is written once the
// delay after it has passed, together with every change made meanwhile, so the file is written
// at most once per delay; Flush writes what is still due at once (at a clean stop), so the last
// value is never lost. Writes run on a thread of the keeper's own; the text comes from the
// snapshot function at the time of writing, so a write always holds the latest values. A write
// that fails leaves the change due: it is tried again once the delay has passed, and by Flush.
//
// Changed and Flush may be called from any thread.
class SettingsKeeper
{
public:
    // The text to write, taken at the time of writing; and the write itself, false with the
    // reason in *error.
    using Snapshot = std::function<std::string()>;
    using Write = std::function<bool(const std::string& text, std::string* error)>;

    SettingsKeeper(std::chrono::milliseconds delay, Snapshot snapshot, Write write);
    // Writes what is due, then ends the thread.
    ~SettingsKeeper();

    SettingsKeeper(const SettingsKeeper&) = delete;
    SettingsKeeper& operator=(const SettingsKeeper&) = delete;

    // Something changed: a write follows within the delay.
    void Changed();
    // Writes now when something changed since the last write that worked; false when this
    // write failed (the change stays due).
    bool Flush();

    // The writes made so far, and the reason the last one failed (empty after one that worked).
    int Writes() const;
    std::string LastError() const;

private:
    void Run();
    bool WriteIfDue();

    const std::chrono::milliseconds m_delay;
    const Snapshot m_snapshot;
    const Write m_write;

    // Turns between the thread's writes and Flush.
    std::mutex m_writing;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_due = false;
    bool m_stopping = false;
    int m_writes = 0;
    std::string m_lastError;
    std::thread m_thread;
};

} // namespace OmbrelTest
