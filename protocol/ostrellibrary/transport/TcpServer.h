#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/transport/Lifeline.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace ostrellibrary {

class TcpServerEventSink;

// Listens on the protocol port of one local address and hands every accepted connection, as a
// TcpSocket in the WaitForConnect state, to its one sink. One accept is outstanding at a time; a
// failed accept is tried again after the settings' retry delay. Runs on the I/O service's thread.
class TcpServer
{
public:
    static constexpr int Backlog = 128;

    explicit TcpServer(boost::asio::io_context& io, const Settings& settings = Settings());
    virtual ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens on the local address text (IPv4; an IPv6 text fails to bind). NetworkException when
    // the acceptor cannot be opened, bound or made to listen (for example when it already is).
    virtual void start(TcpServerEventSink* sink, const STRING& localAddress);
    // Forgets the sink and closes the acceptor; the accept outstanding completes as cancelled.
    virtual void stop(TcpServerEventSink* sink);
    bool isOpen() const { return _acceptor.is_open(); }

    // Starts the next accept.
    void setServerSocket();

private:
    void onAccept(const boost::system::error_code& error, boost::asio::ip::tcp::socket accepted);

    boost::asio::io_context& _io;
    boost::asio::ip::tcp::acceptor _acceptor;
    TcpServerEventSink* _sink = nullptr;
    boost::asio::steady_timer _retryTimer;
    Settings _settings;
    Lifeline _lifeline;
};

} // namespace ostrellibrary
