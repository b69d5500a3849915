#include "ostrellibrary/transport/UdpSocket.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/transport/UdpSocketStateStarted.h"
#include "ostrellibrary/transport/UdpSocketStateStopped.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>

namespace ostrellibrary {

namespace {

boost::asio::ip::udp::endpoint broadcastEndpoint(const Settings& settings)
{
    boost::system::error_code error;
    auto address = boost::asio::ip::make_address_v4(settings.broadcastAddress, error);
    if (error) {
        debugTrace("Broadcast address %s not understood, using 255.255.255.255\n",
                   settings.broadcastAddress.c_str());
        address = boost::asio::ip::address_v4::broadcast();
    }
    return {address, settings.port};
}

} // namespace

UdpSocket::UdpSocket(boost::asio::io_context& io, const Settings& settings)
    : Socket(io)
    , _socket(io)
    , _readBuffer(std::make_shared<std::array<unsigned char, ReadBufferSize>>())
    , _state(UdpSocketState::instance())
    , _broadcast(broadcastEndpoint(settings))
    , _retryTimer(io)
    , _bindAddress(settings.udpBindAddress)
    , _port(settings.port)
    , _maxQueued(settings.maxQueuedDatagrams)
    , _retryDelayMs(settings.retryDelayMs)
{}

UdpSocket::~UdpSocket()
{
    boost::system::error_code ignored;
    _socket.close(ignored);
}

void UdpSocket::start(const STRING& interfaceAddress)
{
    _address = interfaceAddress;
    _state->onStart(this);
}

void UdpSocket::stop()
{
    _state->onStop(this);
}

void UdpSocket::onSend(const ByteVector& bytes)
{
    enqueue(_broadcast, bytes);
    _state->onWrite(this);
}

void UdpSocket::onSendTo(const ByteVector& bytes, std::uint32_t address)
{
    const std::uint32_t mask = _networkInfo.getSubnetMask();
    if ((address & mask) == (_networkInfo.getIpAddress() & mask)) {
        enqueue({boost::asio::ip::address_v4(address), _port}, bytes);
        _state->onWriteTo(this, address);
    } else {
        enqueue(_broadcast, bytes);
        _state->onWrite(this);
    }
}

void UdpSocket::communicationError()
{
    stop();
    attemptRestart();
}

void UdpSocket::attemptRestart()
{
    if (_state == UdpSocketStateStopped::instance()) {
        debugTrace("Restarting UDP socket\n");
        _state->onStart(this);
    }
}

std::uint32_t UdpSocket::getSenderIPAddress() const
{
    return _sender.address().is_v4() ? _sender.address().to_v4().to_uint() : 0;
}

bool UdpSocket::initialize()
{
    try {
        _localEndpoint = {boost::asio::ip::make_address(_bindAddress), _port};
        _socket.open(boost::asio::ip::udp::v4());
        _socket.set_option(boost::asio::socket_base::reuse_address(true));
        _socket.bind(_localEndpoint);
        _socket.set_option(boost::asio::socket_base::broadcast(true));
        receive();
    } catch (const std::exception& error) {
        throw NetworkExceptionImpl(error.what());
    }
    return true;
}

void UdpSocket::close()
{
    ++_generation;
    _retryTimer.cancel();
    boost::system::error_code ignored;
    _socket.shutdown(boost::asio::ip::udp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void UdpSocket::receive()
{
    _socket.async_receive_from(
        boost::asio::buffer(*_readBuffer), _sender,
        _lifeline.guard([this, buffer = _readBuffer, generation = _generation](
                            const boost::system::error_code& error, std::size_t count) {
            onReceive(error, count, generation);
        }));
}

void UdpSocket::onReceive(const boost::system::error_code& error, std::size_t count, unsigned generation)
{
    if (error == boost::asio::error::operation_aborted) {
        debugTrace("onReceive(): other error\n");
        return;
    }
    if (generation != _generation || !isStarted()) {
        return;
    }
    if (error == boost::asio::error::eof) {
        debugTrace("onReceive(): Connection closed by peer\n");
        _state->onEndOfFile(this);
        retryReceive(generation);
        return;
    }
    if (error) {
        debugTrace("onReceive(): %s\n", error.message().c_str());
        retryReceive(generation);
        return;
    }
    if (count == 0 || (_sender.address() == _localEndpoint.address())) {
        // An empty datagram, or one from the bound address itself.
        receive();
        return;
    }
    _messageBuffer.insert(_messageBuffer.end(), _readBuffer->begin(), _readBuffer->begin() + count);
    const Lifeline::Token alive = _lifeline.token();
    _state->onRead(this);
    if (Lifeline::isAlive(alive) && generation == _generation && isStarted()) {
        receive();
    }
}

void UdpSocket::retryReceive(unsigned generation)
{
    _retryTimer.expires_after(std::chrono::milliseconds(_retryDelayMs));
    _retryTimer.async_wait(_lifeline.guard([this, generation](const boost::system::error_code& error) {
        if (!error && generation == _generation && isStarted()) {
            receive();
        }
    }));
}

bool UdpSocket::readMessage()
{
    if (_messageBuffer.size() > 5 &&
        _messageBuffer.size() == MessageHeader::getMessageLength(_messageBuffer)) {
        return true;
    }
    _messageBuffer.clear();
    return false;
}

void UdpSocket::processData()
{
    const Lifeline::Token alive = _lifeline.token();
    try {
        if (_sink != nullptr) {
            _sink->messageReceived(_messageBuffer, this);
        }
    } catch (const std::exception&) {
        // A message the sink cannot handle is dropped; the next datagram is handled as usual.
    }
    if (Lifeline::isAlive(alive)) {
        _messageBuffer.clear();
    }
}

void UdpSocket::writeData()
{
    send(_broadcast);
}

void UdpSocket::writeData(std::uint32_t address)
{
    send({boost::asio::ip::address_v4(address), _port});
}

void UdpSocket::send(const boost::asio::ip::udp::endpoint& destination)
{
    for (auto datagram = _sendQueue.begin(); datagram != _sendQueue.end();) {
        if (datagram->destination != destination) {
            ++datagram;
            continue;
        }
        boost::system::error_code error;
        _socket.send_to(boost::asio::buffer(datagram->bytes), destination, 0, error);
        if (error) {
            throw NetworkExceptionImpl(error.message());
        }
        datagram = _sendQueue.erase(datagram);
    }
}

void UdpSocket::enqueue(const boost::asio::ip::udp::endpoint& destination, const ByteVector& bytes)
{
    _sendQueue.push_back({destination, bytes});
    if (_sendQueue.size() > _maxQueued) {
        _sendQueue.pop_front();
        debugTrace("UDP send queue full, oldest message dropped\n");
    }
}

void UdpSocket::setSocketState(UdpSocketState* state, bool trace)
{
    if (trace) {
        debugTrace("changed UDP socket state from %s to %s\n", _state->getName().c_str(),
                   state->getName().c_str());
    }
    _state = state;
}

bool UdpSocket::isStarted() const
{
    return _state == UdpSocketStateStarted::instance();
}

} // namespace ostrellibrary
