#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Ostrel3 {

class TcpServerEventSink;
class TcpSocket;

// Listens on one address and port and hands every accepted connection to its sink.
// Start runs on the I/O thread or before it runs; Stop on any other thread.
class TcpServer
{
public:
    // How long Stop waits for the pending accept to end.
    static constexpr int StopWaitMilliseconds = 5000;

    explicit TcpServer(boost::asio::io_context& ioService);
    virtual ~TcpServer();

    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Opens the listener unless the server runs already; failures are raised as system
    // errors naming the step ("open", "set_option", "bind", "listen").
    virtual void Start(TcpServerEventSink* sink, std::uint32_t address, std::uint16_t port);
    // Only for the sink given to Start: ends accepting and waits for the pending accept.
    virtual void Stop(TcpServerEventSink* sink);

    // The port listened on (the one the system chose for port 0), 0 before Start.
    std::uint16_t GetPort() const { return m_port; }

private:
    void setServerSocket();
    void accept(const std::shared_ptr<TcpSocket>& socket);
    void OnAccept(const std::shared_ptr<TcpSocket>& socket, const boost::system::error_code& error);
    void CloseAcceptor();

    boost::asio::io_context& m_ioService;
    boost::asio::ip::tcp::acceptor m_acceptor;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    TcpServerEventSink* m_sink = nullptr;
    std::shared_ptr<TcpSocket> m_pendingSocket;
    bool m_stopping = false;
    bool m_acceptPending = false;
    std::atomic<std::uint16_t> m_port{0};
};

} // namespace Ostrel3
