#include "ostrel3/transport/OstrelLibraryImpl.h"

#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/transport/StoppedWithNetworking.h"
#include "ostrel3/transport/TcpSocket.h"
#include "ostrel3/transport/ThreadName.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/SocketError.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Ostrel3 {

IOstrelLibrary* GetOstrelLibrary()
{
    return new OstrelLibraryImpl();
}

namespace {

void warning(const std::string& line)
{
    Log::Warning(line);
}

} // namespace

OstrelLibraryImpl::OstrelLibraryImpl()
    : m_work(boost::asio::make_work_guard(m_ioService))
    , m_consolePort(DefaultConsolePort())
    , m_clock([] { return std::chrono::steady_clock::now(); })
    , m_silentEvictions(
          "TCP peers let go that never completed a message", warning,
          Ombrel::RepeatedConditionReport::Options::untilQuiet(
              FloodQuietTime, [this] { return m_clock(); }, "still letting go", "connection", "connections")
              .endingWith(StoppedWithNetworking))
    , m_refusals(
          "TCP connections refused", warning,
          Ombrel::RepeatedConditionReport::Options::untilQuiet(
              FloodQuietTime, [this] { return m_clock(); }, "still refusing", "connection", "connections")
              .endingWith(StoppedWithNetworking))
    , m_floodTimer(m_ioService)
    , m_tcpServer(m_ioService)
    , m_consoleServer(m_ioService)
    , m_udpSocket(m_ioService)
{}

OstrelLibraryImpl::~OstrelLibraryImpl()
{
    Stop();
    if (m_thread && m_thread->joinable()) {
        m_ioService.stop();
        m_thread->join();
    }
}

void OstrelLibraryImpl::Destroy()
{
    delete this;
}

void OstrelLibraryImpl::SetConnectionLimits(const ConnectionLimits& limits)
{
    StateLock lock(m_stateMutex);
    m_connectionLimits = limits;
}

void OstrelLibraryImpl::SetClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    StateLock lock(m_stateMutex);
    m_clock = std::move(clock);
    m_udpSocket.SetClock(m_clock);
}

void OstrelLibraryImpl::SetFloodCheckInterval(std::chrono::milliseconds interval)
{
    StateLock lock(m_stateMutex);
    m_floodCheckInterval = interval;
}

void OstrelLibraryImpl::SetConsolePort(std::uint16_t port)
{
    StateLock lock(m_stateMutex);
    m_consolePort = port;
}

bool OstrelLibraryImpl::GetStarted() const
{
    StateLock lock(m_stateMutex);
    return m_started;
}

bool OstrelLibraryImpl::Start(const NetworkInfo& info, unsigned transports)
{
    if (m_ioService.get_executor().running_in_this_thread()) {
        return false;
    }
    StateLock lock(m_stateMutex);
    if (m_started) {
        return true;
    }
    if (!m_startFailed) {
        m_startInfo = info;
        m_transports = transports;
        if (!m_thread) {
            m_thread = std::make_unique<std::thread>([this] { IOServiceThread(); });
        }
        m_stateCondition.wait(lock, [this] { return m_started || m_startFailed; });
    }
    if (m_startFailed) {
        m_started = false;
        return false;
    }
    return true;
}

void OstrelLibraryImpl::IOServiceThread()
{
    NameCurrentThread(IOThreadName);
    {
        StateLock lock(m_stateMutex);
        try {
            OnStart();
            m_started = true;
        } catch (const std::exception& exception) {
            Log::Warning(std::string("transport start failed: ") + exception.what());
            m_startFailed = true;
        } catch (...) {
            Log::Warning("transport start failed");
            m_startFailed = true;
        }
        m_stateCondition.notify_all();
        if (m_startFailed) {
            return;
        }
    }
    // A failing handler is logged and the thread goes on: one bad peer or observer must not
    // leave every other connection without service, nor Stop without an I/O thread.
    for (;;) {
        try {
            m_ioService.run();
            break;
        } catch (const std::exception& exception) {
            Log::Warning(std::string("I/O handler failed: ") + exception.what());
        } catch (...) {
            Log::Warning("I/O handler failed");
        }
    }
    m_ioService.restart();
}

void OstrelLibraryImpl::OnStart()
{
    if (IsTCPTransport()) {
        m_tcpServer.Start(this, m_startInfo.IPAddress(), m_startInfo.PortNo());
    }
    if (IsTelnetTransport()) {
        m_consoleServer.Start(this, m_startInfo.IPAddress(), m_consolePort);
    }
    if (IsUDPTransport()) {
        m_udpSocket.Subscribe(this);
        m_udpSocket.Start(m_startInfo);
    }
}

void OstrelLibraryImpl::OnStop()
{
    // A flood still going on ends with networking; a later start begins anew.
    m_floodTimer.cancel();
    m_floodTimerArmed = false;
    m_silentEvictions.ended(StoppedWithNetworking);
    m_refusals.ended(StoppedWithNetworking);
    m_ioService.stop();
    StateLock lock(m_stateMutex);
    m_started = false;
}

void OstrelLibraryImpl::Stop(const StopCallback& callback)
{
    if (m_ioService.get_executor().running_in_this_thread()) {
        Log::Warning("transport stop asked on its own I/O thread; ignored");
        return;
    }
    std::lock_guard<std::mutex> stopLock(m_stopMutex);
    std::vector<ConnectionHandle> handles;
    {
        StateLock lock(m_stateMutex);
        if (!m_started) {
            return;
        }
        for (const auto& entry : m_connections) {
            handles.push_back(entry.first);
        }
    }
    if (callback) {
        for (ConnectionHandle handle : handles) {
            try {
                callback(handle);
            } catch (...) {
                // A failing farewell does not hold up the stop.
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (ConnectionHandle handle : handles) {
        Disconnect(handle);
    }
    try {
        if (IsTCPTransport()) {
            m_tcpServer.Stop(this);
        }
        if (IsTelnetTransport()) {
            m_consoleServer.Stop(this);
        }
        if (IsUDPTransport()) {
            m_udpSocket.Stop();
        }
    } catch (...) {
    }
    {
        StateLock lock(m_stateMutex);
        m_stateCondition.wait_for(lock, std::chrono::milliseconds(StopWaitMilliseconds),
                                  [this] { return m_connections.empty(); });
    }
    if (m_thread) {
        boost::asio::post(m_ioService, [this] { OnStop(); });
        m_thread->join();
        m_thread.reset();
    }
    StateLock lock(m_stateMutex);
    m_started = false;
}

std::shared_ptr<TcpSocket> OstrelLibraryImpl::FindSocket(ConnectionHandle connection) const
{
    StateLock lock(m_stateMutex);
    const auto found = m_connections.find(connection);
    return found == m_connections.end() ? nullptr : found->second;
}

bool OstrelLibraryImpl::SocketExists(ConnectionHandle connection) const
{
    return FindSocket(connection) != nullptr;
}

void OstrelLibraryImpl::SendData(ConnectionHandle connection, const ByteVector& bytes)
{
    if (connection == HandleOf(&m_udpSocket)) {
        // A reply made while a datagram is handled goes to its sender; otherwise to everyone.
        std::uint32_t sender = 0;
        SendFrame(bytes, m_udpSocket.CurrentSender(sender) ? sender : UdpSocket::GlobalBroadcast);
        return;
    }
    StateLock lock(m_stateMutex);
    const auto found = m_connections.find(connection);
    if (found != m_connections.end()) {
        found->second->SendData(bytes);
    }
}

void OstrelLibraryImpl::SendFrame(const ByteVector& bytes, std::uint32_t destination)
{
    m_udpSocket.SendDataTo(bytes, destination);
}

ConnectionHandle OstrelLibraryImpl::Connect(const std::string& address, std::uint16_t port)
{
    auto socket = std::make_shared<TcpSocket>(m_ioService);
    {
        StateLock lock(m_stateMutex);
        m_connections[HandleOf(socket.get())] = socket;
        socket->SetLimits(m_connectionLimits);
    }
    socket->Subscribe(this);
    socket->Start(NetworkInfo(address, port, "", "", false, nullptr));
    return HandleOf(socket.get());
}

void OstrelLibraryImpl::Disconnect(ConnectionHandle connection)
{
    if (const auto socket = FindSocket(connection)) {
        socket->Stop();
    }
}

void OstrelLibraryImpl::RequestDisconnect(ConnectionHandle connection)
{
    if (const auto socket = FindSocket(connection)) {
        socket->RequestDisconnect();
    }
}

NetworkInfo OstrelLibraryImpl::GetLocalNetInfo() const
{
    StateLock lock(m_stateMutex);
    return m_startInfo;
}

std::vector<NetworkInfo> OstrelLibraryImpl::GetRemoteNetInfo() const
{
    StateLock lock(m_stateMutex);
    std::vector<NetworkInfo> infos;
    for (const auto& entry : m_connections) {
        infos.push_back(entry.second->GetNetworkInfo());
    }
    return infos;
}

bool OstrelLibraryImpl::IsReliableTransport(ConnectionHandle connection) const
{
    const auto socket = FindSocket(connection);
    return socket && socket->IsReliableTransport();
}

std::uint16_t OstrelLibraryImpl::GetListeningPort(TRANSPORT_TYPE transport) const
{
    StateLock lock(m_stateMutex);
    if (!m_started) {
        return 0;
    }
    switch (transport) {
    case TRANSPORT_TCP:
        return IsTCPTransport() ? m_tcpServer.GetPort() : 0;
    case TRANSPORT_TELNET:
        return IsTelnetTransport() ? m_consoleServer.GetPort() : 0;
    case TRANSPORT_UDP:
        return IsUDPTransport() ? m_udpSocket.GetPort() : 0;
    default:
        return 0;
    }
}

IOstrelSignals::ConnectionResult OstrelLibraryImpl::PopulateConnectionResult(Socket& socket, bool connected,
                                                                             const SocketError* error) const
{
    ConnectionResult result;
    result.connection = HandleOf(&socket);
    result.remoteInfo = socket.GetNetworkInfo();
    result.localInfo = socket.GetLocalInfo();
    result.error = error ? *error : SocketError();
    result.connected = connected;
    result.timeStamp = static_cast<std::int64_t>(std::time(nullptr));
    return result;
}

void OstrelLibraryImpl::RaiseConnectionResult(ConnectionResult& result)
{
    try {
        m_connectionSignal.Raise(result);
    } catch (const std::exception& exception) {
        Log::Warning(std::string("connection observer failed: ") + exception.what());
    } catch (...) {
        Log::Warning("connection observer failed");
    }
}

std::string OstrelLibraryImpl::MakeRoomLocked(std::uint32_t address, Eviction& eviction)
{
    std::map<std::uint32_t, std::size_t> places;
    for (const auto& entry : m_holders) {
        ++places[entry.second.address];
    }
    const std::size_t fromAddress = places[address];
    const bool addressFull = fromAddress >= m_connectionLimits.maxConnectionsPerAddress;
    if (!addressFull && m_holders.size() < m_connectionLimits.maxConnections) {
        return std::string();
    }
    const std::string full =
        addressFull ? std::to_string(fromAddress) + " connections from that address, the most allowed"
                    : std::to_string(m_holders.size()) + " connections, the most allowed";
    // Holders that completed a message within the grace keep their places (and, when the
    // newcomer's address is the full one, those of other addresses do). Of the others, one
    // that never completed a message goes before any that did, so that a flood of silent
    // connections cannot push out a client that listens quietly; then one of the address that
    // holds the most places; then the one that has gone longest without completing a message.
    const auto now = m_clock();
    const auto before = [&places](const Holder& a, const Holder& b) {
        if (a.completedAMessage != b.completedAMessage) {
            return !a.completedAMessage;
        }
        if (places[a.address] != places[b.address]) {
            return places[a.address] > places[b.address];
        }
        return a.quietSince < b.quietSince;
    };
    auto chosen = m_holders.end();
    for (auto entry = m_holders.begin(); entry != m_holders.end(); ++entry) {
        const Holder& holder = entry->second;
        const bool talking =
            holder.completedAMessage && now - holder.quietSince < m_connectionLimits.talkingPeerGrace;
        if ((addressFull && holder.address != address) || talking) {
            continue;
        }
        if (chosen == m_holders.end() || before(holder, chosen->second)) {
            chosen = entry;
        }
    }
    if (chosen == m_holders.end()) {
        return full + ", each of which completed a message within the last " +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::seconds>(m_connectionLimits.talkingPeerGrace)
                       .count()) +
               " s";
    }
    const Holder holder = chosen->second;
    const auto found = m_connections.find(chosen->first);
    m_holders.erase(chosen);
    if (found == m_connections.end()) {
        return std::string(); // gone meanwhile: its place is free
    }
    eviction.socket = found->second;
    eviction.completedAMessage = holder.completedAMessage;
    char silence[64];
    std::snprintf(silence, sizeof silence, "%.1f s",
                  std::chrono::duration<double>(now - holder.quietSince).count());
    eviction.line = "let go of TCP peer " + IPv4ToString(holder.address) + ":" +
                    std::to_string(eviction.socket->GetNetworkInfo().PortNo()) + " (" +
                    (holder.completedAMessage
                         ? std::string("no message completed for ") + silence
                         : std::string("no message completed in the ") + silence + " since it connected") +
                    ") to make room for a connection from " + IPv4ToString(address) + ": " + full;
    return std::string();
}

void OstrelLibraryImpl::LogEviction(const Eviction& eviction)
{
    if (eviction.completedAMessage) {
        Log::Warning(eviction.line);
        return;
    }
    m_silentEvictions.occurred(eviction.line +
                               "; further TCP peers let go that never completed a message are counted");
    WatchFloodEnd();
}

void OstrelLibraryImpl::WatchFloodEnd()
{
    if (m_floodTimerArmed) {
        return;
    }
    std::chrono::steady_clock::duration wait;
    {
        StateLock lock(m_stateMutex);
        wait = m_floodCheckInterval;
    }
    for (const Ombrel::RepeatedConditionReport* report : {&m_silentEvictions, &m_refusals}) {
        if (report->active()) {
            wait = std::min(wait, report->quietIn());
        }
    }
    m_floodTimerArmed = true;
    m_floodTimer.expires_after(wait);
    m_floodTimer.async_wait([this](const boost::system::error_code& error) { FloodTimerExpired(error); });
}

void OstrelLibraryImpl::FloodTimerExpired(const boost::system::error_code& error)
{
    if (error) {
        return; // cancelled: networking stopped
    }
    m_floodTimerArmed = false;
    m_silentEvictions.endIfQuiet();
    m_refusals.endIfQuiet();
    if (m_silentEvictions.active() || m_refusals.active()) {
        WatchFloodEnd();
    }
}

void OstrelLibraryImpl::SocketAccepted(std::shared_ptr<TcpSocket> socket)
{
    boost::system::error_code endpointError;
    const auto remote = socket->GetBoostTcpSocket().remote_endpoint(endpointError);
    const std::uint32_t address =
        !endpointError && remote.address().is_v4() ? remote.address().to_v4().to_uint() : 0;
    std::string refusal;
    Eviction eviction;
    // A flood that has stopped is over, should this connection come before the timer looks.
    m_silentEvictions.endIfQuiet();
    m_refusals.endIfQuiet();
    {
        StateLock lock(m_stateMutex);
        refusal = MakeRoomLocked(address, eviction);
        if (refusal.empty()) {
            m_connections[HandleOf(socket.get())] = socket;
            m_holders[HandleOf(socket.get())] = Holder{address, m_clock(), false};
            socket->SetLimits(m_connectionLimits);
        }
    }
    if (eviction.socket) {
        // Outside the lock: the close tells the connection's observers.
        LogEviction(eviction);
        eviction.socket->Stop();
    }
    if (!refusal.empty()) {
        // A peer that keeps trying cannot flood the log either.
        m_refusals.occurred("refused a TCP connection from " + IPv4ToString(address) + ": " + refusal +
                            "; further refusals are counted");
        WatchFloodEnd();
        boost::system::error_code ignored;
        socket->GetBoostTcpSocket().close(ignored);
        return;
    }
    socket->Subscribe(this);
    try {
        socket->OnAccept();
    } catch (const std::exception& exception) {
        // The peer is gone before it could be served (or is not IPv4); forget it quietly.
        Log::Warning(std::string("accepted connection dropped: ") + exception.what());
        StateLock lock(m_stateMutex);
        m_connections.erase(HandleOf(socket.get()));
        m_holders.erase(HandleOf(socket.get()));
        return;
    }
    ConnectionResult result = PopulateConnectionResult(*socket, true, nullptr);
    RaiseConnectionResult(result);
}

int OstrelLibraryImpl::MessageReceived(Socket* socket, ByteVector& bytes)
{
    Packet packet;
    packet.connection = HandleOf(socket);
    packet.reliable = socket->IsReliableTransport();
    packet.offeredBefore = socket->OfferedBefore();
    // The observers read the socket's own bytes: no copy per offer, so that a long unfinished
    // line costs only its new bytes. They go back however the observers end.
    struct GiveBack
    {
        ByteVector& socketBytes;
        ByteVector& packetBytes;
        ~GiveBack() { socketBytes.swap(packetBytes); }
    } giveBack{bytes, packet.data};
    packet.data.swap(bytes);
    // A message completes when it arrives, not when its answer has gone.
    const auto arrived = m_clock();
    m_packetSignal.Raise(packet);
    socket->SetSinkHoldsUnfinishedInput(packet.unfinished);
    if (packet.consumed > 0 && !packet.unfinished) {
        // A message completed: the connection talks, and its silence starts anew.
        StateLock lock(m_stateMutex);
        const auto holder = m_holders.find(packet.connection);
        if (holder != m_holders.end()) {
            holder->second.quietSince = arrived;
            holder->second.completedAMessage = true;
        }
    }
    return packet.consumed;
}

void OstrelLibraryImpl::SocketClosed(Socket* socket, const SocketError* error)
{
    ConnectionResult result = PopulateConnectionResult(*socket, false, error);
    RaiseConnectionResult(result);
    {
        StateLock lock(m_stateMutex);
        m_deletionList.push_back(HandleOf(socket));
        m_holders.erase(HandleOf(socket));
    }
    boost::asio::post(m_ioService, [this] { DeleteClosedSockets(); });
}

void OstrelLibraryImpl::DeleteClosedSockets()
{
    std::vector<std::shared_ptr<TcpSocket>> closed;
    {
        StateLock lock(m_stateMutex);
        for (ConnectionHandle handle : m_deletionList) {
            const auto found = m_connections.find(handle);
            if (found != m_connections.end()) {
                closed.push_back(std::move(found->second));
                m_connections.erase(found);
            }
        }
        m_deletionList.clear();
    }
    m_stateCondition.notify_all();
    // The sockets go here, outside the lock (or with their last pending completion).
}

void OstrelLibraryImpl::SocketConnected(TcpSocket* socket)
{
    ConnectionResult result = PopulateConnectionResult(*socket, true, nullptr);
    RaiseConnectionResult(result);
}

void OstrelLibraryImpl::SocketRejected(TcpSocket* socket, const boost::system::error_code& error)
{
    const SocketError record(&error);
    ConnectionResult result = PopulateConnectionResult(*socket, false, &record);
    RaiseConnectionResult(result);
    // The close reports the end once more and queues the socket; it is removed at once
    // instead, and taken off the deletion list, so that the queued deletion never touches a
    // later connection that gets the same handle.
    socket->Stop(&record);
    std::shared_ptr<TcpSocket> rejected;
    {
        StateLock lock(m_stateMutex);
        const auto found = m_connections.find(HandleOf(socket));
        if (found != m_connections.end()) {
            rejected = std::move(found->second);
            m_connections.erase(found);
        }
        m_deletionList.erase(std::remove(m_deletionList.begin(), m_deletionList.end(), HandleOf(socket)),
                             m_deletionList.end());
    }
    m_stateCondition.notify_all();
}

} // namespace Ostrel3
