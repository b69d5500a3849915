#include "ostrellibrary/transport/TcpSocket.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/transport/TcpSocketStateDataPending.h"
#include "ostrellibrary/transport/TcpSocketStateStopped.h"
#include "ostrellibrary/transport/TcpSocketStateWaitForConnect.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace ostrellibrary {

namespace {

// Bytes needed before a message's header-length byte and message length can be read.
constexpr std::size_t LengthFieldsEnd = 6;

} // namespace

TcpSocket::TcpSocket(boost::asio::io_context& io, const Settings& settings)
    : Socket(io)
    , _socket(io)
    , _state(TcpSocketState::instance())
    , _readBuffer(std::make_shared<std::array<unsigned char, ReadBufferSize>>())
    , _port(settings.port)
    , _maxMessageLength(settings.maxMessageLength)
{}

TcpSocket::TcpSocket(boost::asio::io_context& io, boost::asio::ip::tcp::socket accepted,
                     const Settings& settings)
    : TcpSocket(io, settings)
{
    _socket = std::move(accepted);
    _state = TcpSocketStateWaitForConnect::instance();
}

TcpSocket::~TcpSocket()
{
    boost::system::error_code ignored;
    _socket.close(ignored);
}

void TcpSocket::retire(std::unique_ptr<TcpSocket> socket)
{
    if (!socket) {
        return;
    }
    boost::asio::io_context& io = socket->getIoContext();
    boost::asio::post(io, [doomed = std::shared_ptr<TcpSocket>(std::move(socket))] {});
}

void TcpSocket::start(const STRING& remoteAddress)
{
    _address = remoteAddress;
    _state->onStart(this);
}

void TcpSocket::restart()
{
    _state->onStart(this);
}

void TcpSocket::stop()
{
    _state->onStop(this);
}

void TcpSocket::accept()
{
    _state->onConnect(this);
}

void TcpSocket::onSend(const ByteVector& bytes)
{
    _writeBuffers.append(bytes);
    _state->onWrite(this);
}

void TcpSocket::clearBuffers()
{
    _messageBuffer.clear();
    _writeBuffers.clear();
}

std::uint32_t TcpSocket::getIPAddress() const
{
    boost::system::error_code error;
    const auto endpoint = _socket.remote_endpoint(error);
    if (error || !endpoint.address().is_v4()) {
        return 0;
    }
    return endpoint.address().to_v4().to_uint();
}

bool TcpSocket::initialize()
{
    try {
        if (!_socket.is_open()) {
            _socket.open(boost::asio::ip::tcp::v4());
        } else {
            debugTrace("socket is already open!\n");
        }
        _socket.set_option(boost::asio::socket_base::reuse_address(true));
        _socket.set_option(boost::asio::socket_base::keep_alive(true));
        _socket.set_option(boost::asio::ip::tcp::no_delay(true));
        const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(_address.str()), _port);
        _socket.async_connect(endpoint, _lifeline.guard([this, connection = _connection](
                                                            const boost::system::error_code& error) {
            onConnect(error, connection);
        }));
    } catch (const std::exception& error) {
        throw NetworkExceptionImpl(error.what());
    }
    return true;
}

void TcpSocket::onConnect(const boost::system::error_code& error, unsigned connection)
{
    if (connection != _connection) {
        // The attempt was abandoned: it was stopped, and perhaps a new one is under way.
        if (_state == TcpSocketStateStopped::instance() && _sink != nullptr) {
            _sink->socketRejected(this);
        }
        return;
    }
    if (error) {
        _state->onStop(this);
        if (_sink != nullptr) {
            _sink->socketRejected(this);
        }
        return;
    }
    _state->onConnect(this);
    if (_sink != nullptr) {
        _sink->socketConnected(this);
    }
}

void TcpSocket::receive()
{
    _socket.async_read_some(boost::asio::buffer(*_readBuffer),
                            _lifeline.guard([this, buffer = _readBuffer, connection = _connection](
                                                const boost::system::error_code& error, std::size_t count) {
                                onReceive(error, count, connection);
                            }));
}

void TcpSocket::onReceive(const boost::system::error_code& error, std::size_t count, unsigned connection)
{
    if (error || connection != _connection) {
        // The connection ended: the peer closed it, it failed, or it was closed here.
        const boost::system::error_code reason = error ? error : boost::asio::error::operation_aborted;
        debugTrace("TcpSocket::onReceive(): %s\n", reason.message().c_str());
        if (connection == _connection || _state == TcpSocketStateStopped::instance()) {
            _state->onClose(this);
        } else {
            // The socket is connecting again already; only the end of the old connection is told.
            socketClosed();
        }
        return;
    }
    if (count == 0) {
        return;
    }
    _messageBuffer.insert(_messageBuffer.end(), _readBuffer->begin(), _readBuffer->begin() + count);
    receive();
    _state->onRead(this);
}

TcpSocket::Framing TcpSocket::processData()
{
    const Lifeline::Token alive = _lifeline.token();
    std::size_t position = 0;
    while (_messageBuffer.size() - position >= LengthFieldsEnd) {
        const auto* start = _messageBuffer.data() + position;
        const unsigned char headerLength = start[1];
        const std::uint32_t length = (std::uint32_t{start[2]} << 24) | (std::uint32_t{start[3]} << 16) |
                                     (std::uint32_t{start[4]} << 8) | std::uint32_t{start[5]};
        if (length < MessageHeader::getDefaultHeaderLength() || length < headerLength ||
            length > _maxMessageLength) {
            throw NetworkExceptionImpl(ErrorText::MessageLengthOutOfRange);
        }
        if (_messageBuffer.size() - position < length) {
            break;
        }
        ByteVector message;
        if (position == 0 && _messageBuffer.size() == length) {
            message.swap(_messageBuffer);
        } else {
            message.assign(_messageBuffer.begin() + static_cast<std::ptrdiff_t>(position),
                           _messageBuffer.begin() + static_cast<std::ptrdiff_t>(position + length));
            position += length;
        }
        if (_sink == nullptr) {
            debugTrace("TcpSocket: message dropped, no sink\n");
            continue;
        }
        _sink->messageReceived(message, this);
        if (!Lifeline::isAlive(alive) || !isConnected() || position > _messageBuffer.size()) {
            return Framing::Interrupted;
        }
    }
    _messageBuffer.erase(_messageBuffer.begin(),
                         _messageBuffer.begin() + static_cast<std::ptrdiff_t>(position));
    return _messageBuffer.size() < LengthFieldsEnd ? Framing::Delivered : Framing::PartPending;
}

void TcpSocket::close()
{
    if (!_socket.is_open()) {
        debugTrace("socket already closed\n");
        return;
    }
    ++_connection;
    _messageBuffer.clear();
    _writeBuffers.abandonWrites();
    boost::system::error_code ignored;
    _socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void TcpSocket::writeData()
{
    _writeBuffers.removeComplete();
    if (!isConnected()) {
        return;
    }
    const WriteBuffers::Buffer buffer = _writeBuffers.nextToWrite();
    if (!buffer) {
        return;
    }
    buffer->writeStarted(_connection);
    boost::asio::async_write(_socket, boost::asio::buffer(buffer->getBytes()),
                             _lifeline.guard([this, buffer, connection = _connection](
                                                 const boost::system::error_code& error, std::size_t count) {
                                 onWriteComplete(buffer, error, count, connection);
                             }));
}

void TcpSocket::onWriteComplete(const WriteBuffers::Buffer& buffer, const boost::system::error_code& error,
                                std::size_t count, unsigned connection)
{
    buffer->writeComplete(error, count, connection);
    if (!error && connection == _connection && isConnected()) {
        writeData();
    }
}

void TcpSocket::socketClosed()
{
    if (_sink != nullptr) {
        _sink->socketClosed(this);
    } else {
        debugTrace("socketClosed(): _sink invalid!\n");
    }
}

void TcpSocket::setSocketState(TcpSocketState* state, bool trace)
{
    if (trace) {
        debugTrace("TCP socket change state from %s to %s\n", _state->getName().c_str(),
                   state->getName().c_str());
    }
    _state = state;
}

bool TcpSocket::isConnected() const
{
    return _state == TcpSocketStateStarted::instance() || _state == TcpSocketStateDataPending::instance();
}

} // namespace ostrellibrary
