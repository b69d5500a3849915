#pragma once

#include "ostrel3/transport/IOstrelLibrary.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Ostrel3Test {

// A transport without sockets: it records what is sent and which disconnects are asked
// for. Handles made with AddConnection count as TCP connections. Its I/O service runs only
// when a test runs it.
class FakeLibrary : public Ostrel3::IOstrelLibrary
{
public:
    Ostrel3::ConnectionHandle AddConnection()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An opaque token, as the transport's handles are to the library.
        auto handle =
            reinterpret_cast<Ostrel3::ConnectionHandle>(m_nextHandle++); // NOLINT(performance-no-int-to-ptr)
        m_reliable.insert(handle);
        return handle;
    }

    std::vector<std::string> Sent(Ostrel3::ConnectionHandle connection) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sent.find(connection);
        return found == m_sent.end() ? std::vector<std::string>() : found->second;
    }

    std::vector<Ostrel3::ConnectionHandle> DisconnectRequests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_disconnectRequests;
    }

    Ostrel3::Signal<Packet>& GetMessageReceivedSignal() override { return m_packets; }
    Ostrel3::Signal<ConnectionResult>& GetConnectionSignal() override { return m_connections; }
    bool Start(const Ostrel3::NetworkInfo&, unsigned) override { return true; }
    void Stop(const StopCallback&) override {}
    void Destroy() override { delete this; }
    boost::asio::io_context& GetIOService() override { return m_ioService; }
    void SendData(Ostrel3::ConnectionHandle connection, const Ostrel3::ByteVector& bytes) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent[connection].emplace_back(bytes.begin(), bytes.end());
    }
    void SendFrame(const Ostrel3::ByteVector&, std::uint32_t) override {}
    Ostrel3::ConnectionHandle Connect(const std::string&, std::uint16_t) override { return nullptr; }
    void Disconnect(Ostrel3::ConnectionHandle) override {}
    void RequestDisconnect(Ostrel3::ConnectionHandle connection) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_disconnectRequests.push_back(connection);
    }
    Ostrel3::NetworkInfo GetLocalNetInfo() const override { return {}; }
    std::vector<Ostrel3::NetworkInfo> GetRemoteNetInfo() const override { return {}; }
    std::string OstrelVersion() const override { return "03.00.00"; }
    bool IsReliableTransport(Ostrel3::ConnectionHandle connection) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reliable.count(connection) != 0;
    }
    std::uint16_t GetListeningPort(Ostrel3::TRANSPORT_TYPE) const override { return 0; }

private:
    mutable std::mutex m_mutex;
    boost::asio::io_context m_ioService;
    Ostrel3::Signal<Packet> m_packets;
    Ostrel3::Signal<ConnectionResult> m_connections;
    std::uintptr_t m_nextHandle = 0x1000;
    std::set<Ostrel3::ConnectionHandle> m_reliable;
    std::map<Ostrel3::ConnectionHandle, std::vector<std::string>> m_sent;
    std::vector<Ostrel3::ConnectionHandle> m_disconnectRequests;
};

} // namespace Ostrel3Test
