#pragma once

#include "ostrel3/transport/ConnectionLimits.h"
#include "ostrel3/transport/Socket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Ostrel3 {

class TcpSocketSink;

// One TCP connection, outgoing (Start) or accepted (OnAccept). Received bytes are offered to
// the sink until it consumes nothing; the rest waits for more data, and the next offer tells
// the sink how many of its bytes it has seen already (OfferedBefore). Unfinished input (bytes
// left unconsumed, or a document or block the sink holds in part) that is not completed within
// the limits' time-out closes the connection: adding bytes to it does not extend the wait, so
// a peer that drips bytes cannot hold the connection. Sends are queued and written one after
// another, never interleaved; a peer for which more than the limits allow
// waits is dropped. The socket is owned through shared pointers, so that its pending
// completions keep it alive until they have run.
class TcpSocket : public Socket, public std::enable_shared_from_this<TcpSocket>
{
public:
    static constexpr std::size_t ReceiveBufferSize = 65535;
    // Unconsumed bytes beyond this close the connection (no sink frames that much).
    static constexpr std::size_t MaxPendingBytes = std::size_t(64) << 20;

    // A send with nothing queued before it is written at once from the calling thread
    // (non-blocking, under the send lock); only what the socket does not take then is queued
    // and written by the I/O thread. Lock order: the receive lock (held while the sink
    // consumes received bytes), then the send lock, the innermost lock of the library.

    explicit TcpSocket(boost::asio::io_context& ioService);
    ~TcpSocket() override;

    void Subscribe(TcpSocketSink* sink);
    // Before Start or OnAccept.
    void SetLimits(const ConnectionLimits& limits) { m_limits = limits; }
    TcpSocketSink* GetTcpSocketSink() const;

    // Outgoing: opens the socket and starts connecting to remote; set-up failures are raised
    // as system errors naming the step ("open", "set_option"). The outcome goes to the sink.
    void Start(const NetworkInfo& remote) override;
    // Accepted (on the I/O thread): takes the endpoints, sets the options, starts receiving.
    void OnAccept();
    void Stop(const SocketError* error = nullptr) override { Close(error); }
    // Queues a copy of the bytes; returns at once. Beyond the queue limit the connection is
    // closed instead, with a log line.
    void SendData(const ByteVector& bytes) override;
    bool IsReliableTransport() const override { return true; }
    std::string ToString() const override;

    // Closes the socket after the received data being handled.
    void RequestDisconnect() { m_disconnectRequested = true; }
    // The peer's address, 0 when the socket is not open.
    std::uint32_t GetRemoteIPAddress() const;
    // True for a connection a server accepted (not one this side made).
    bool IsAccepted() const { return m_accepted; }
    boost::asio::ip::tcp::socket& GetBoostTcpSocket() { return m_socket; }

protected:
    // Runs once: closes the socket (on the I/O thread) and tells the sink.
    void Close(const SocketError* error) override;

private:
    void SetSocketOptions();
    void SetNetworkInfoOnAccept();
    void OnConnect(const boost::system::error_code& error);
    void Receive();
    void OnReceive(const boost::system::error_code& error, std::size_t count);
    // Offers the pending bytes to the sink; true when a message was completed.
    bool ReadData();
    void ProcessData(std::size_t count);
    // Not zero while received bytes wait unconsumed or the sink holds part of the input.
    std::size_t UnfinishedInput();
    void WatchUnfinishedInput();
    void OnIdleTimer(const boost::system::error_code& error);
    void StartWrite();
    void WriteComplete(const boost::system::error_code& error);
    void CloseSocket();
    // Under the send lock: a non-blocking write of the bytes; the count written.
    std::size_t WriteNowLocked(const std::uint8_t* data, std::size_t size);
    // Under the send lock: the one place where bytes join the send queue, and so the one that
    // holds them to the limit. 0 when they joined; else the bytes already waiting for a peer
    // that does not read (the connection is then refused further sends).
    std::size_t QueueLocked(const std::uint8_t* data, std::size_t size);

    boost::asio::ip::tcp::socket m_socket;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_disconnectRequested{false};
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_accepted{false};
    std::vector<std::uint8_t> m_receiveBuffer;
    ByteVector m_pending;
    ConnectionLimits m_limits;
    // The idle watch of unconsumed bytes; I/O thread only.
    boost::asio::steady_timer m_idleTimer;
    bool m_idleTimerArmed = false;
    // Since when the input is unfinished, and how many of its bytes the sink took since then
    // (a block's); I/O thread only. m_unfinished is false while nothing waits.
    bool m_unfinished = false;
    std::chrono::steady_clock::time_point m_unfinishedSince;
    std::size_t m_takenSinceStart = 0;
    std::size_t m_takenThisRound = 0;

    // Guards the queue, its byte count and the two flags.
    std::mutex m_sendMutex;
    std::deque<ByteVector> m_sendList;
    std::size_t m_queuedBytes = 0;
    bool m_writing = false;
    // A send passed the queue limit: the connection is closing, nothing more is queued.
    bool m_sendRefused = false;
};

} // namespace Ostrel3
