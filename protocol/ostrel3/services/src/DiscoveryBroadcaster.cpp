#include "ostrel3/services/DiscoveryBroadcaster.h"

#include "ostrel3/services/Disco.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/ThreadName.h"
#include "ostrel3/wire/Assert.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"

namespace Ostrel3 {

DiscoveryBroadcaster::DiscoveryBroadcaster(Send send, const DiscoveryTargets& targets,
                                           std::chrono::milliseconds second)
    : m_send(std::move(send))
    , m_targets(targets)
    , m_second(second.count())
    , m_query(ToBytes(DiscoQueryLine()))
{}

DiscoveryBroadcaster::~DiscoveryBroadcaster()
{
    Stop();
}

std::string DiscoveryBroadcaster::DiscoQueryLine()
{
    Disco query;
    for (const char* const* name = DiscoDeclaration::parameterNames; *name; ++name) {
        query.SetParameter(*name, *name);
    }
    return BuildLine(query, true, MachineParser()) + "\n";
}

void DiscoveryBroadcaster::Start()
{
    if (!m_thread) {
        m_thread = std::make_unique<boost::thread>([this] { Run(); });
    }
}

void DiscoveryBroadcaster::Stop()
{
    if (!m_thread) {
        return;
    }
    OSTREL3_ASSERT(m_thread->get_id() != boost::this_thread::get_id());
    m_thread->interrupt();
    m_thread->join();
    m_thread.reset();
}

void DiscoveryBroadcaster::Pause(bool pause)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    const bool resumed = m_paused && !pause;
    m_paused = pause;
    if (resumed) {
        m_sendNow = true;
        m_condition.notify_all();
    }
}

void DiscoveryBroadcaster::SetUnicastAccessPoint(bool unicast)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_unicast = unicast;
    m_paused = false;
    m_sendNow = true;
    m_condition.notify_all();
}

void DiscoveryBroadcaster::Run()
{
    NameCurrentThread(ThreadName);
    // Every wait is an interruption point; Stop ends the thread through one of them.
    try {
        for (;;) {
            bool unicast;
            {
                boost::unique_lock<boost::mutex> lock(m_mutex);
                while (m_paused) {
                    m_condition.wait(lock);
                }
                if (m_sendNow) {
                    m_sendNow = false;
                } else {
                    m_condition.wait_for(lock, m_second * m_schedule.WaitSeconds());
                    m_schedule.CountWait();
                    if (m_paused) {
                        continue;
                    }
                    m_sendNow = false;
                }
                unicast = m_unicast;
            }
            SendBurst(unicast);
        }
    } catch (const boost::thread_interrupted&) {
    }
}

bool DiscoveryBroadcaster::WaitBetweenSends()
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    m_condition.wait_for(lock, m_second);
    return !m_paused;
}

void DiscoveryBroadcaster::SendTo(std::uint32_t destination)
{
    // A failed send loses one datagram, never the thread.
    try {
        m_send(m_query, destination);
    } catch (const std::exception& exception) {
        Log::Warning(std::string("discovery query not sent: ") + exception.what());
    }
}

void DiscoveryBroadcaster::SendBurst(bool unicast)
{
    if (unicast) {
        SendTo(m_targets.accessPoint);
        if (!WaitBetweenSends()) {
            return;
        }
    }
    SendTo(m_targets.subnetBroadcast);
    if (!WaitBetweenSends()) {
        return;
    }
    SendTo(m_targets.allHosts);
}

} // namespace Ostrel3
