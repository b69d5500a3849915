#pragma once

#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/NetworkInfo.h"

#include <boost/asio/io_context.hpp>

#include <atomic>
#include <mutex>
#include <string>

namespace Ostrel3 {

class SocketError;
class SocketSink;

// One socket of the transport (TCP connection or the UDP socket). It hands raw bytes to its
// sink and reports its end to the sink at most once. Completions run on the I/O thread that
// runs the socket's I/O service; sends and closes may be called from any thread.
class Socket
{
public:
    explicit Socket(boost::asio::io_context& ioService);
    virtual ~Socket();

    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    virtual void Start(const NetworkInfo& info) = 0;
    virtual void Stop(const SocketError* error = nullptr) = 0;
    virtual void SendData(const ByteVector& bytes) = 0;
    virtual bool IsReliableTransport() const = 0;
    // "Remote " and the remote information, then "Local " and the local information.
    virtual std::string ToString() const;

    void InternalSubscribe(SocketSink* sink) { m_sink = sink; }
    SocketSink* GetSocketSink() const { return m_sink; }
    void Unsubscribe(SocketSink*) { m_sink = nullptr; }

    NetworkInfo GetNetworkInfo() const;
    NetworkInfo GetLocalInfo() const;

    // During an offer to the sink: how many bytes at the front of the offered bytes were
    // offered before and left unconsumed (nothing was taken since). 0 for datagrams.
    std::size_t OfferedBefore() const { return m_offeredBefore; }
    // During an offer: the sink tells whether, after it, it holds part of the connection's
    // input (a document or block not yet complete).
    void SetSinkHoldsUnfinishedInput(bool unfinished) { m_sinkHoldsUnfinished = unfinished; }

protected:
    virtual void Close(const SocketError* error) = 0;

    // Both tell the sink, once in the socket's life, that the socket ended or broke.
    void CommunicationError(const SocketError& error);
    void SocketClosed(const SocketError* error);

    void SetNetworkInfo(const NetworkInfo& info);
    void SetLocalInfo(const NetworkInfo& info);

    // True on the thread that runs the socket's I/O service.
    bool OnIOThread() const;

    boost::asio::io_context& m_ioService;
    // Guards the bytes received and not yet consumed; held while the sink consumes them.
    std::mutex m_receiveMutex;
    // See OfferedBefore and SetSinkHoldsUnfinishedInput; guarded by the receive lock.
    std::size_t m_offeredBefore = 0;
    bool m_sinkHoldsUnfinished = false;

private:
    std::atomic<SocketSink*> m_sink{nullptr};
    std::atomic<bool> m_closedNotified{false};
    mutable std::mutex m_infoMutex;
    NetworkInfo m_remoteInfo;
    NetworkInfo m_localInfo;
};

} // namespace Ostrel3
