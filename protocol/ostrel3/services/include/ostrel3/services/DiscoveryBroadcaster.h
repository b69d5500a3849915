#pragma once

#include "ostrel3/transport/BroadcastSchedule.h"
#include "ostrel3/transport/DiscoveryTargets.h"
#include "ostrel3/wire/IOstrelSignals.h"

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Ostrel3 {

// The discovery broadcast thread: it asks every node on the network to identify itself
// with a Disco query for all items, in bursts on the BroadcastSchedule. A burst sends the
// query to the subnet broadcast and, one second later, to all hosts; in unicast
// access-point mode it first sends to the access point's address, one second earlier.
// Pausing stops the bursts (a burst under way ends at its next wait); resuming, and
// switching the access-point mode, start a burst at once.
class DiscoveryBroadcaster
{
public:
    // Sends one datagram to a SendFrame destination; called on the broadcast thread.
    using Send = std::function<void(const ByteVector& bytes, std::uint32_t destination)>;
    // The name of the broadcast thread.
    static constexpr const char* ThreadName = "ostrel3 disco";

    // second: the length of the schedule's second (shorter in tests).
    DiscoveryBroadcaster(Send send, const DiscoveryTargets& targets,
                         std::chrono::milliseconds second = std::chrono::milliseconds(1000));
    // Stops the thread.
    ~DiscoveryBroadcaster();

    DiscoveryBroadcaster(const DiscoveryBroadcaster&) = delete;
    DiscoveryBroadcaster& operator=(const DiscoveryBroadcaster&) = delete;

    void Start();
    // Interrupts the thread in whatever wait it is and joins it. Not on the thread itself.
    void Stop();
    void Pause(bool pause);
    void SetUnicastAccessPoint(bool unicast);

    // The datagram: "Disco" with every Disco item valued by its own name, and a line feed.
    static std::string DiscoQueryLine();

private:
    void Run();
    // Waits one second; false when paused afterwards (the burst ends).
    bool WaitBetweenSends();
    void SendBurst(bool unicast);
    void SendTo(std::uint32_t destination);

    Send m_send;
    DiscoveryTargets m_targets;
    boost::chrono::milliseconds m_second;
    ByteVector m_query;

    boost::mutex m_mutex;
    boost::condition_variable m_condition;
    BroadcastSchedule m_schedule;
    bool m_sendNow = true;
    bool m_unicast = false;
    bool m_paused = false;
    std::unique_ptr<boost::thread> m_thread;
};

} // namespace Ostrel3
