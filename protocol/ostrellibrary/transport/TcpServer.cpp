#include "ostrellibrary/transport/TcpServer.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/transport/TcpServerEventSink.h"
#include "ostrellibrary/transport/TcpSocket.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>

namespace ostrellibrary {

TcpServer::TcpServer(boost::asio::io_context& io, const Settings& settings)
    : _io(io)
    , _acceptor(io)
    , _retryTimer(io)
    , _settings(settings)
{}

TcpServer::~TcpServer()
{
    boost::system::error_code ignored;
    _acceptor.close(ignored);
}

void TcpServer::start(TcpServerEventSink* sink, const STRING& localAddress)
{
    _sink = sink;
    try {
        _acceptor.open(boost::asio::ip::tcp::v4());
        try {
            _acceptor.set_option(boost::asio::socket_base::reuse_address(true));
            _acceptor.set_option(boost::asio::socket_base::keep_alive(true));
            _acceptor.set_option(boost::asio::ip::tcp::no_delay(true));
            _acceptor.bind({boost::asio::ip::make_address(localAddress.str()), _settings.port});
            _acceptor.listen(Backlog);
        } catch (const std::exception&) {
            boost::system::error_code ignored;
            _acceptor.close(ignored);
            throw;
        }
        setServerSocket();
    } catch (const std::exception& error) {
        throw NetworkExceptionImpl(error.what());
    }
}

void TcpServer::stop(TcpServerEventSink*)
{
    _sink = nullptr;
    _retryTimer.cancel();
    if (_acceptor.is_open()) {
        _acceptor.close();
    }
}

void TcpServer::setServerSocket()
{
    try {
        _acceptor.async_accept(_lifeline.guard(
            [this](const boost::system::error_code& error, boost::asio::ip::tcp::socket accepted) {
                onAccept(error, std::move(accepted));
            }));
    } catch (const std::exception&) {
        // No accept outstanding; the server accepts again when it is started again.
    }
}

void TcpServer::onAccept(const boost::system::error_code& error, boost::asio::ip::tcp::socket accepted)
{
    if (error) {
        debugTrace("onAccept(): %s\n", error.message().c_str());
        if (error != boost::asio::error::operation_aborted && _acceptor.is_open()) {
            _retryTimer.expires_after(std::chrono::milliseconds(_settings.retryDelayMs));
            _retryTimer.async_wait(_lifeline.guard([this](const boost::system::error_code& waited) {
                if (!waited && _acceptor.is_open()) {
                    setServerSocket();
                }
            }));
        }
        return;
    }
    if (_sink == nullptr || !_acceptor.is_open()) {
        return;
    }
    const Lifeline::Token alive = _lifeline.token();
    _sink->socketAccepted(std::make_unique<TcpSocket>(_io, std::move(accepted), _settings));
    if (Lifeline::isAlive(alive) && _acceptor.is_open()) {
        setServerSocket();
    }
}

} // namespace ostrellibrary
