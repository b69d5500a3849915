#pragma once

#include "common/RepeatedConditionReport.h"
#include "ostrel3/transport/ConnectionLimits.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/TcpServer.h"
#include "ostrel3/transport/TcpServerEventSink.h"
#include "ostrel3/transport/TcpSocketSink.h"
#include "ostrel3/transport/UdpSocket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrel3 {

class TcpSocket;

// The transport library: see IOstrelLibrary. Every socket completion, packet, connection
// event, posted job and timer of the instance runs on its one I/O thread. An exception that
// escapes a handler there is logged and the thread goes on serving.
class OstrelLibraryImpl : public IOstrelLibrary, public TcpServerEventSink, public TcpSocketSink
{
public:
    // Stop's patience with connections that do not go away.
    static constexpr int StopWaitMilliseconds = 10000;
    // The name of the I/O thread.
    static constexpr const char* IOThreadName = "ostrel3 io";
    // Connections that never completed a message, let go for newcomers, and connections
    // refused for want of a place are counted, not named each; a run of either is over after
    // this long without one: a timer writes its count then, and a stop does at once.
    static constexpr std::chrono::minutes FloodQuietTime{10};

    OstrelLibraryImpl();
    ~OstrelLibraryImpl() override;

    OstrelLibraryImpl(const OstrelLibraryImpl&) = delete;
    OstrelLibraryImpl& operator=(const OstrelLibraryImpl&) = delete;

    Signal<Packet>& GetMessageReceivedSignal() override { return m_packetSignal; }
    Signal<ConnectionResult>& GetConnectionSignal() override { return m_connectionSignal; }
    bool Start(const NetworkInfo& info, unsigned transports) override;
    void Stop(const StopCallback& callback = StopCallback()) override;
    void Destroy() override;
    boost::asio::io_context& GetIOService() override { return m_ioService; }
    void SendData(ConnectionHandle connection, const ByteVector& bytes) override;
    void SendFrame(const ByteVector& bytes, std::uint32_t destination) override;
    ConnectionHandle Connect(const std::string& address, std::uint16_t port) override;
    void Disconnect(ConnectionHandle connection) override;
    void RequestDisconnect(ConnectionHandle connection) override;
    NetworkInfo GetLocalNetInfo() const override;
    std::vector<NetworkInfo> GetRemoteNetInfo() const override;
    std::string OstrelVersion() const override { return "03.00.00"; }
    bool IsReliableTransport(ConnectionHandle connection) const override;
    std::uint16_t GetListeningPort(TRANSPORT_TYPE transport) const override;

    bool SocketExists(ConnectionHandle connection) const;
    bool GetStarted() const;
    // The console server's port; by default the CONSOLE_PORT network target (3806).
    // 0 lets the system choose. Set before Start.
    void SetConsolePort(std::uint16_t port);
    // What every later connection may hold for a peer that stalls or does not read.
    void SetConnectionLimits(const ConnectionLimits& limits);
    // The clock by which the connections' silence is told and the log's repeated conditions
    // are timed (steady_clock unless set). Set before Start.
    void SetClock(std::function<std::chrono::steady_clock::time_point()> clock);
    // The longest the flood timer waits before it looks again whether a run has gone quiet
    // (FloodQuietTime unless set). By the steady clock it looks when the quiet time is up; an
    // injected clock's time passes when the test says, so the timer looks this often. Set
    // before Start.
    void SetFloodCheckInterval(std::chrono::milliseconds interval);

    // The handle of a socket: the address of its Socket part.
    static ConnectionHandle HandleOf(Socket* socket) { return static_cast<ConnectionHandle>(socket); }

    // TcpServerEventSink and TcpSocketSink, on the I/O thread.
    void SocketAccepted(std::shared_ptr<TcpSocket> socket) override;
    int MessageReceived(Socket* socket, ByteVector& bytes) override;
    void SocketClosed(Socket* socket, const SocketError* error) override;
    void SocketConnected(TcpSocket* socket) override;
    void SocketRejected(TcpSocket* socket, const boost::system::error_code& error) override;

private:
    using StateLock = std::unique_lock<std::recursive_mutex>;

    void IOServiceThread();
    void OnStart();
    void OnStop();
    void DeleteClosedSockets();
    bool IsTCPTransport() const { return (m_transports & (TRANSPORT_TCP | TRANSPORT_TELNET)) != 0; }
    bool IsTelnetTransport() const { return (m_transports & TRANSPORT_TELNET) != 0; }
    bool IsUDPTransport() const { return (m_transports & TRANSPORT_UDP) != 0; }
    std::shared_ptr<TcpSocket> FindSocket(ConnectionHandle connection) const;
    ConnectionResult PopulateConnectionResult(Socket& socket, bool connected, const SocketError* error) const;
    // A connection let go to make room for a newcomer.
    struct Eviction
    {
        std::shared_ptr<TcpSocket> socket;
        // The log line that names it.
        std::string line;
        bool completedAMessage = false;
    };
    // Under the state lock: whether an accepted connection from address fits the limits, or
    // whose place it takes (set in eviction); the refusal's reason otherwise.
    std::string MakeRoomLocked(std::uint32_t address, Eviction& eviction);
    // Names a connection let go that had completed a message; counts the others.
    void LogEviction(const Eviction& eviction);
    // I/O thread: after a counted eviction or refusal, the flood timer looks when the run may
    // be over, and closes each run that is, until none goes on.
    void WatchFloodEnd();
    void FloodTimerExpired(const boost::system::error_code& error);
    void RaiseConnectionResult(ConnectionResult& result);

    // Declared first, so that it is destroyed last: every socket and timer goes before it.
    boost::asio::io_context m_ioService;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;

    // Serialises Stop calls.
    std::mutex m_stopMutex;
    mutable std::recursive_mutex m_stateMutex;
    std::condition_variable_any m_stateCondition;
    bool m_started = false;
    bool m_startFailed = false;
    unsigned m_transports = TRANSPORT_ALL;
    NetworkInfo m_startInfo;
    std::uint16_t m_consolePort;
    ConnectionLimits m_connectionLimits;
    std::function<std::chrono::steady_clock::time_point()> m_clock;
    // The accepted connections that hold a place, with what their silence is told by;
    // guarded by the state lock. A connection leaves when it is let go or closes.
    struct Holder
    {
        std::uint32_t address = 0;
        // When it was accepted, or completed its last message.
        std::chrono::steady_clock::time_point quietSince;
        bool completedAMessage = false;
    };
    std::map<ConnectionHandle, Holder> m_holders;
    // Connections let go that never completed a message, and connections refused; I/O
    // thread only.
    Ombrel::RepeatedConditionReport m_silentEvictions;
    Ombrel::RepeatedConditionReport m_refusals;
    boost::asio::steady_timer m_floodTimer;
    bool m_floodTimerArmed = false;
    std::chrono::milliseconds m_floodCheckInterval{FloodQuietTime};
    std::unique_ptr<std::thread> m_thread;

    Signal<Packet> m_packetSignal;
    Signal<ConnectionResult> m_connectionSignal;

    TcpServer m_tcpServer;
    TcpServer m_consoleServer;
    UdpSocket m_udpSocket;

    std::map<ConnectionHandle, std::shared_ptr<TcpSocket>> m_connections;
    std::vector<ConnectionHandle> m_deletionList;
};

} // namespace Ostrel3
