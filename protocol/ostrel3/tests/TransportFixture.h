#pragma once

#include "Patience.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/IPv4Address.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrel3Test {

// Polls the predicate until it holds or the wait ends (later in the sanitizer builds); returns
// its last answer.
template <typename Predicate>
bool WaitUntil(Predicate predicate, std::chrono::milliseconds wait = std::chrono::milliseconds(5000))
{
    const auto deadline = std::chrono::steady_clock::now() + OmbrelTest::patient(wait);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return predicate();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct StopAndDestroy
{
    void operator()(Ostrel3::IOstrelLibrary* library) const
    {
        library->Stop();
        library->Destroy();
    }
};
using LibraryPointer = std::unique_ptr<Ostrel3::IOstrelLibrary, StopAndDestroy>;

inline Ostrel3::NetworkInfo Loopback(std::uint16_t port = 0)
{
    return Ostrel3::NetworkInfo("127.0.0.1", port, "255.0.0.0", "", false, nullptr);
}

// Records the connection events of a library.
class ConnectionEvents : public Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::ConnectionResult>
{
public:
    struct Event
    {
        Ostrel3::ConnectionHandle connection;
        bool connected;
        bool error;
        std::uint16_t localPort;
        std::uint16_t remotePort;
    };

    void SignalRaised(Ostrel3::IOstrelSignals::ConnectionResult& result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back({result.connection, result.connected, result.error.IsError(),
                            result.localInfo.PortNo(), result.remoteInfo.PortNo()});
    }

    std::vector<Event> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    std::size_t Count(bool connected) const
    {
        std::size_t count = 0;
        for (const Event& event : Events()) {
            count += event.connected == connected ? 1 : 0;
        }
        return count;
    }

    // The connection of the n-th "connected" event, once it is there.
    Ostrel3::ConnectionHandle WaitConnected(std::size_t n = 0)
    {
        Ostrel3::ConnectionHandle handle = nullptr;
        WaitUntil([&] {
            std::size_t seen = 0;
            for (const Event& event : Events()) {
                if (event.connected && seen++ == n) {
                    handle = event.connection;
                    return true;
                }
            }
            return false;
        });
        return handle;
    }

    bool WaitClosed(Ostrel3::ConnectionHandle connection, std::size_t times = 1)
    {
        return WaitUntil([&] {
            std::size_t seen = 0;
            for (const Event& event : Events()) {
                seen += (!event.connected && event.connection == connection) ? 1 : 0;
            }
            return seen >= times;
        });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
};

} // namespace Ostrel3Test
