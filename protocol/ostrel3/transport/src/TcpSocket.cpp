#include "ostrel3/transport/TcpSocket.h"

#include "ostrel3/transport/TcpSocketSink.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/SocketError.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>

#include <sys/socket.h>

namespace Ostrel3 {

namespace {

std::string peerName(const NetworkInfo& remote)
{
    return IPv4ToString(remote.IPAddress()) + ":" + std::to_string(remote.PortNo());
}

} // namespace

TcpSocket::TcpSocket(boost::asio::io_context& ioService)
    : Socket(ioService)
    , m_socket(ioService)
    , m_receiveBuffer(ReceiveBufferSize, 0)
    , m_idleTimer(ioService)
{}

TcpSocket::~TcpSocket()
{
    boost::system::error_code ignored;
    m_socket.close(ignored);
}

void TcpSocket::Subscribe(TcpSocketSink* sink)
{
    InternalSubscribe(sink);
}

TcpSocketSink* TcpSocket::GetTcpSocketSink() const
{
    return static_cast<TcpSocketSink*>(GetSocketSink());
}

std::string TcpSocket::ToString() const
{
    return "TcpSocket:\n" + Socket::ToString();
}

std::uint32_t TcpSocket::GetRemoteIPAddress() const
{
    return m_open ? GetNetworkInfo().IPAddress() : 0;
}

void TcpSocket::SetSocketOptions()
{
    using boost::asio::ip::tcp;
    boost::system::error_code error;
    m_socket.set_option(tcp::socket::reuse_address(true), error);
    ThrowOnError(error, "set_option");
    m_socket.set_option(tcp::socket::keep_alive(true), error);
    ThrowOnError(error, "set_option");
    m_socket.set_option(tcp::no_delay(true), error);
    ThrowOnError(error, "set_option");
}

void TcpSocket::Start(const NetworkInfo& remote)
{
    using namespace boost::asio::ip;
    SetNetworkInfo(remote);
    boost::system::error_code error;
    if (!m_socket.is_open()) {
        m_socket.open(tcp::v4(), error);
        ThrowOnError(error, "open");
    }
    SetSocketOptions();
    const tcp::endpoint endpoint(address_v4(remote.IPAddress()), remote.PortNo());
    m_socket.async_connect(endpoint, [self = shared_from_this()](const boost::system::error_code& result) {
        self->OnConnect(result);
    });
}

void TcpSocket::OnConnect(const boost::system::error_code& error)
{
    if (m_closed) {
        return; // closed while connecting; the close has been reported
    }
    TcpSocketSink* sink = GetTcpSocketSink();
    if (error) {
        if (sink) {
            sink->SocketRejected(this, error);
        }
        return;
    }
    m_open = true;
    if (sink) {
        sink->SocketConnected(this);
    }
    Receive();
}

void TcpSocket::SetNetworkInfoOnAccept()
{
    boost::system::error_code error;
    const auto remote = m_socket.remote_endpoint(error);
    ThrowOnError(error, "remote_endpoint");
    const auto local = m_socket.local_endpoint(error);
    ThrowOnError(error, "local_endpoint");
    if (!remote.address().is_v4() || !local.address().is_v4()) {
        throw std::bad_cast();
    }
    SetNetworkInfo(NetworkInfo(remote.address().to_v4().to_uint(), remote.port()));
    SetLocalInfo(NetworkInfo(local.address().to_v4().to_uint(), local.port()));
}

void TcpSocket::OnAccept()
{
    m_accepted = true;
    SetNetworkInfoOnAccept();
    SetSocketOptions();
    m_open = true;
    Receive();
}

void TcpSocket::Receive()
{
    m_socket.async_read_some(
        boost::asio::buffer(m_receiveBuffer),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
            self->OnReceive(error, count);
        });
}

void TcpSocket::OnReceive(const boost::system::error_code& error, std::size_t count)
{
    if (m_closed || m_disconnectRequested) {
        return;
    }
    if (error) {
        // The peer's orderly close included.
        const SocketError record(&error);
        Close(&record);
        return;
    }
    if (count == 0) {
        Receive();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_pending.insert(m_pending.end(), m_receiveBuffer.begin(),
                         m_receiveBuffer.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // The bytes are handed on before the next read is started: that read is tried at once and
    // mostly finds nothing, and the one waiting for this reply need not wait for it too.
    const bool completed = ReadData();
    if (UnfinishedInput() == 0) {
        m_unfinished = false;
    } else {
        m_takenSinceStart += m_takenThisRound;
        // What waits now began with this data, or a block has moved on: the wait starts anew.
        if (!m_unfinished || completed || m_takenSinceStart >= m_limits.blockProgressBytes) {
            m_unfinished = true;
            m_unfinishedSince = std::chrono::steady_clock::now();
            m_takenSinceStart = 0;
        }
    }
    if (m_disconnectRequested) {
        Stop();
        return;
    }
    if (m_closed) {
        return;
    }
    Receive();
    WatchUnfinishedInput();
}

void TcpSocket::WatchUnfinishedInput()
{
    if (m_idleTimerArmed || m_closed || m_limits.unfinishedInputTimeout.count() <= 0) {
        return;
    }
    if (UnfinishedInput() == 0) {
        return;
    }
    m_idleTimerArmed = true;
    m_idleTimer.expires_at(m_unfinishedSince + m_limits.unfinishedInputTimeout);
    m_idleTimer.async_wait(
        [self = shared_from_this()](const boost::system::error_code& error) { self->OnIdleTimer(error); });
}

std::size_t TcpSocket::UnfinishedInput()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_pending.size() + (m_sinkHoldsUnfinished ? 1 : 0);
}

void TcpSocket::OnIdleTimer(const boost::system::error_code& error)
{
    m_idleTimerArmed = false;
    if (error || m_closed) {
        return;
    }
    if (!m_unfinished || UnfinishedInput() == 0) {
        return;
    }
    if (std::chrono::steady_clock::now() - m_unfinishedSince < m_limits.unfinishedInputTimeout) {
        WatchUnfinishedInput(); // a message was completed meanwhile: the watch starts anew
        return;
    }
    Log::Warning("TCP peer " + peerName(GetNetworkInfo()) + " left its input unfinished for " +
                 std::to_string(m_limits.unfinishedInputTimeout.count()) + " ms; disconnecting");
    Stop();
}

bool TcpSocket::ReadData()
{
    bool completed = false;
    m_takenThisRound = 0;
    std::size_t unconsumed = 0;
    try {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        while (!m_pending.empty() && !m_closed) {
            SocketSink* sink = GetSocketSink();
            if (!sink) {
                break;
            }
            const int consumed = sink->MessageReceived(this, m_pending);
            if (consumed < 1) {
                m_offeredBefore = m_pending.size();
                break;
            }
            if (m_disconnectRequested) {
                break;
            }
            const std::size_t taken = std::min(static_cast<std::size_t>(consumed), m_pending.size());
            ProcessData(taken);
            m_takenThisRound += taken;
            completed = completed || !m_sinkHoldsUnfinished;
        }
        unconsumed = m_pending.size();
    } catch (const std::exception& exception) {
        const SocketError record(nullptr, &exception);
        Close(&record);
        return completed;
    }
    if (unconsumed > MaxPendingBytes) {
        Log::Warning("TCP peer sent " + std::to_string(unconsumed) +
                     " bytes that nothing consumed; disconnecting");
        Stop();
    }
    return completed;
}

void TcpSocket::ProcessData(std::size_t count)
{
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
    m_offeredBefore = 0;
}

void TcpSocket::SendData(const ByteVector& bytes)
{
    std::size_t waiting = 0;
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        if (m_closed || m_sendRefused) {
            return;
        }
        if (m_writing) {
            // Behind bytes already queued: they go out first, from the I/O thread.
            waiting = QueueLocked(bytes.data(), bytes.size());
            if (waiting == 0) {
                return;
            }
        } else {
            const std::size_t written = WriteNowLocked(bytes.data(), bytes.size());
            if (written == bytes.size()) {
                return;
            }
            // Nothing waits before these bytes, so the queue always takes them.
            QueueLocked(bytes.data() + written, bytes.size() - written);
            m_writing = true;
        }
    }
    if (waiting > 0) {
        Log::Warning("TCP peer " + peerName(GetNetworkInfo()) + " does not read: " + std::to_string(waiting) +
                     " bytes wait to be sent and " + std::to_string(bytes.size()) +
                     " more would pass the limit of " + std::to_string(m_limits.maxQueuedSendBytes) +
                     "; disconnecting");
        // Closed from the I/O thread's own turn: the sender may hold locks that the close's
        // observers take, or be one of them.
        boost::asio::post(m_ioService, [self = shared_from_this()] { self->Stop(); });
        return;
    }
    if (OnIOThread()) {
        StartWrite();
    } else {
        boost::asio::post(m_ioService, [self = shared_from_this()] { self->StartWrite(); });
    }
}

std::size_t TcpSocket::WriteNowLocked(const std::uint8_t* data, std::size_t size)
{
    if (!m_open || size == 0) {
        return 0;
    }
    // The descriptor is closed only under the send lock (CloseSocket), so it is this
    // connection's while the lock is held.
    const ssize_t written = ::send(m_socket.native_handle(), data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    // Would-block, a partial write and errors alike leave the rest to the I/O thread, whose
    // write reports a broken connection the usual way.
    return written > 0 ? static_cast<std::size_t>(written) : 0;
}

std::size_t TcpSocket::QueueLocked(const std::uint8_t* data, std::size_t size)
{
    if (m_queuedBytes > 0 && m_queuedBytes + size > m_limits.maxQueuedSendBytes) {
        m_sendRefused = true;
        return m_queuedBytes;
    }
    m_sendList.emplace_back(data, data + size);
    m_queuedBytes += size;
    return 0;
}

void TcpSocket::StartWrite()
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_closed || m_sendList.empty()) {
        m_sendList.clear();
        m_queuedBytes = 0;
        m_writing = false;
        return;
    }
    boost::asio::async_write(m_socket, boost::asio::buffer(m_sendList.front()),
                             [self = shared_from_this()](const boost::system::error_code& error,
                                                         std::size_t) { self->WriteComplete(error); });
}

void TcpSocket::WriteComplete(const boost::system::error_code& error)
{
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        if (!error && !m_closed) {
            m_queuedBytes -= m_sendList.front().size();
            m_sendList.pop_front();
            if (m_sendList.empty()) {
                m_writing = false;
                return;
            }
            boost::asio::async_write(
                m_socket, boost::asio::buffer(m_sendList.front()),
                [self = shared_from_this()](const boost::system::error_code& result, std::size_t) {
                    self->WriteComplete(result);
                });
            return;
        }
        // Part of the front buffer may be on the wire: sending anything more would corrupt
        // the stream, so the connection ends here.
        m_sendList.clear();
        m_queuedBytes = 0;
        m_writing = false;
    }
    if (error) {
        const SocketError record(&error);
        Close(&record);
    }
}

void TcpSocket::Close(const SocketError* error)
{
    if (m_closed.exchange(true)) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_sendList.clear();
        m_queuedBytes = 0;
    }
    if (OnIOThread()) {
        CloseSocket();
        SocketClosed(error);
        return;
    }
    // The socket object belongs to the I/O thread: it is closed there. The report runs there
    // too, unless it carries an error record, whose references only live during this call.
    if (error) {
        boost::asio::post(m_ioService, [self = shared_from_this()] { self->CloseSocket(); });
        SocketClosed(error);
        return;
    }
    boost::asio::post(m_ioService, [self = shared_from_this()] {
        self->CloseSocket();
        self->SocketClosed(nullptr);
    });
}

void TcpSocket::CloseSocket()
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_open = false;
    m_idleTimer.cancel();
    boost::system::error_code ignored;
    if (m_socket.is_open()) {
        m_socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
    }
}

} // namespace Ostrel3
