#include "SettingsKeeper.h"

#include "ostrel3/transport/ThreadName.h"

#include <utility>

namespace OmbrelTest {

SettingsKeeper::SettingsKeeper(std::chrono::milliseconds delay, Snapshot snapshot, Write write)
    : m_delay(delay)
    , m_snapshot(std::move(snapshot))
    , m_write(std::move(write))
    , m_thread([this] { Run(); })
{}

SettingsKeeper::~SettingsKeeper()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    Flush();
}

void SettingsKeeper::Changed()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_due) {
            return; // the write already due takes this change too
        }
        m_due = true;
    }
    m_wake.notify_all();
}

bool SettingsKeeper::Flush()
{
    return WriteIfDue();
}

int SettingsKeeper::Writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

std::string SettingsKeeper::LastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

void SettingsKeeper::Run()
{
    Ostrel3::NameCurrentThread("settings-keeper");
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_due || m_stopping; });
        // The changes of the delay after the first one go into the same write.
        m_wake.wait_for(lock, m_delay, [this] { return m_stopping; });
        if (m_stopping) {
            return; // the destructor writes what is due
        }
        lock.unlock();
        WriteIfDue();
        lock.lock();
    }
}

bool SettingsKeeper::WriteIfDue()
{
    std::lock_guard<std::mutex> writing(m_writing);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_due) {
            return true;
        }
        // A change made while the snapshot is taken is due again.
        m_due = false;
    }
    std::string error;
    const bool written = m_write(m_snapshot(), &error);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_writes;
    m_lastError = written ? std::string() : error;
    if (!written) {
        // The file still holds older values: the change stays due, for the next write to try.
        m_due = true;
    }
    return written;
}

} // namespace OmbrelTest
