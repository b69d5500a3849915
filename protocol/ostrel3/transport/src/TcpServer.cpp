#include "ostrel3/transport/TcpServer.h"

#include "ostrel3/transport/TcpServerEventSink.h"
#include "ostrel3/transport/TcpSocket.h"
#include "ostrel3/wire/SocketError.h"

#include <boost/asio/post.hpp>

#include <chrono>

namespace Ostrel3 {

TcpServer::TcpServer(boost::asio::io_context& ioService)
    : m_ioService(ioService)
    , m_acceptor(ioService)
{}

TcpServer::~TcpServer()
{
    m_pendingSocket.reset();
    boost::system::error_code ignored;
    m_acceptor.close(ignored);
}

void TcpServer::Start(TcpServerEventSink* sink, std::uint32_t address, std::uint16_t port)
{
    using namespace boost::asio::ip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_sink) {
            return;
        }
        m_sink = sink;
    }
    boost::system::error_code error;
    m_acceptor.open(tcp::v4(), error);
    ThrowOnError(error, "open");
    m_acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    ThrowOnError(error, "set_option");
    m_acceptor.set_option(tcp::acceptor::keep_alive(true), error);
    ThrowOnError(error, "set_option");
    m_acceptor.set_option(tcp::no_delay(true), error);
    ThrowOnError(error, "set_option");
    m_acceptor.bind(tcp::endpoint(address_v4(address), port), error);
    ThrowOnError(error, "bind");
    m_acceptor.listen(128, error);
    ThrowOnError(error, "listen");
    m_port = m_acceptor.local_endpoint(error).port();
    setServerSocket();
}

void TcpServer::setServerSocket()
{
    try {
        m_pendingSocket = std::make_shared<TcpSocket>(m_ioService);
        accept(m_pendingSocket);
    } catch (const std::exception&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingSocket.reset();
        m_acceptPending = false;
    }
}

void TcpServer::accept(const std::shared_ptr<TcpSocket>& socket)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acceptPending = true;
    }
    m_acceptor.async_accept(
        socket->GetBoostTcpSocket(),
        [this, socket](const boost::system::error_code& error) { OnAccept(socket, error); });
}

void TcpServer::OnAccept(const std::shared_ptr<TcpSocket>& socket, const boost::system::error_code& error)
{
    TcpServerEventSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acceptPending = false;
        m_pendingSocket.reset();
        if (!error && !m_stopping) {
            sink = m_sink;
        }
    }
    if (!sink) {
        // Stopped, failed, or nobody to take the socket: accepting has ended.
        m_condition.notify_all();
        return;
    }
    sink->SocketAccepted(socket);
    setServerSocket();
}

void TcpServer::CloseAcceptor()
{
    boost::system::error_code ignored;
    m_acceptor.close(ignored);
}

void TcpServer::Stop(TcpServerEventSink* sink)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_sink || sink != m_sink) {
        return;
    }
    m_stopping = true;
    if (m_ioService.get_executor().running_in_this_thread()) {
        CloseAcceptor();
    } else {
        // The acceptor belongs to the I/O thread: its close (which cancels the pending
        // accept) runs there. The wait is bounded, so that Stop returns even when the
        // I/O thread does not get to it.
        boost::asio::post(m_ioService, [this] { CloseAcceptor(); });
        m_condition.wait_for(lock, std::chrono::milliseconds(StopWaitMilliseconds),
                             [this] { return !m_acceptPending; });
    }
    m_sink = nullptr;
}

} // namespace Ostrel3
