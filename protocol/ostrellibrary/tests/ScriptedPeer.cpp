#include "ScriptedPeer.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/Hello.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>

namespace OstrelTest {

namespace asio = boost::asio;
using namespace ostrellibrary;

ScriptedPeer::ScriptedPeer(const std::string& ipAddress, unsigned short port, unsigned short nodeAddress)
    : _udp(_io)
    , _acceptor(_io)
    , _address(nodeAddress)
    , _serialNumber(ByteVector{0xDE, 0x71, 0x00, static_cast<unsigned char>(nodeAddress)})
    , _port(port)
{
    const auto ip = asio::ip::make_address_v4(ipAddress);
    const unsigned char mac[6] = {0x00, 0x1D, 0xC1, 0x00, 0x00, static_cast<unsigned char>(nodeAddress)};
    _networkInfo = NetworkInfo(false, mac, ip.to_uint(), 0xFF000000, 0);

    _udp.open(asio::ip::udp::v4());
    _udp.set_option(asio::socket_base::reuse_address(true));
    _udp.bind({ip, port});
    _acceptor.open(asio::ip::tcp::v4());
    _acceptor.set_option(asio::socket_base::reuse_address(true));
    _acceptor.bind({ip, port});
    _acceptor.listen();
    receiveDatagram();
    accept();
    _thread = std::thread([this] { _io.run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    _io.stop();
    _thread.join();
}

template <class F>
void ScriptedPeer::onPeerThread(F f)
{
    std::promise<void> done;
    asio::post(_io, [&] {
        f();
        done.set_value();
    });
    done.get_future().wait();
}

ByteVector ScriptedPeer::discoInfo(unsigned short hostNode, bool answer, unsigned short keepAlivePeriod) const
{
    DiscoInfo message(_address, OstrelAddressImpl(hostNode), _serialNumber, _networkInfo, keepAlivePeriod);
    message.setInformationFlag(answer);
    ByteVector bytes;
    message.encode(bytes);
    return bytes;
}

ByteVector ScriptedPeer::hello(unsigned short hostNode, unsigned short sessionNumber, bool answer) const
{
    Hello message(_address, OstrelAddressImpl(hostNode), sessionNumber, Hello::OwnFlagMask);
    message.setInformationFlag(answer);
    ByteVector bytes;
    message.encode(bytes);
    return bytes;
}

ByteVector ScriptedPeer::stamped(OstrelMessage& message, unsigned short sessionNumber)
{
    message.stampSession(sessionNumber);
    ByteVector bytes;
    message.encode(bytes);
    return bytes;
}

void ScriptedPeer::sendUdp(const ByteVector& bytes, const std::string& to)
{
    onPeerThread([&] { _udp.send_to(asio::buffer(bytes), {asio::ip::make_address(to), _port}); });
}

std::optional<ByteVector> ScriptedPeer::nextDatagram(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, timeout, [&] { return !_datagrams.empty(); })) {
        return std::nullopt;
    }
    ByteVector datagram = std::move(_datagrams.front());
    _datagrams.pop_front();
    return datagram;
}

void ScriptedPeer::receiveDatagram()
{
    _udp.async_receive_from(asio::buffer(_udpBuffer), _sender,
                            [this](boost::system::error_code error, std::size_t n) {
                                if (error) {
                                    return;
                                }
                                {
                                    const std::lock_guard<std::mutex> lock(_mutex);
                                    _datagrams.emplace_back(_udpBuffer.begin(), _udpBuffer.begin() + n);
                                }
                                _changed.notify_all();
                                receiveDatagram();
                            });
}

void ScriptedPeer::accept()
{
    _acceptor.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
        if (error) {
            return;
        }
        startConnection(std::move(socket));
        accept();
    });
}

void ScriptedPeer::startConnection(asio::ip::tcp::socket socket)
{
    int connection = 0;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        connection = ++_connections;
        _closed = false;
        _stream.clear();
        _tcpMessages.clear();
    }
    _connection = std::make_unique<asio::ip::tcp::socket>(std::move(socket));
    _changed.notify_all();
    read(connection);
}

void ScriptedPeer::read(int connection)
{
    _connection->async_read_some(
        asio::buffer(_tcpBuffer), [this, connection](boost::system::error_code error, std::size_t n) {
            {
                const std::lock_guard<std::mutex> lock(_mutex);
                if (connection != _connections) {
                    return;
                }
                if (error) {
                    _closed = true;
                } else {
                    _stream.insert(_stream.end(), _tcpBuffer.begin(), _tcpBuffer.begin() + n);
                    while (_stream.size() >= 6) {
                        const std::uint32_t length = MessageHeader::getMessageLength(_stream);
                        if (length < 6 || _stream.size() < length) {
                            break;
                        }
                        _tcpMessages.emplace_back(_stream.begin(), _stream.begin() + length);
                        _stream.erase(_stream.begin(), _stream.begin() + length);
                    }
                }
            }
            _changed.notify_all();
            if (!error) {
                read(connection);
            }
        });
}

bool ScriptedPeer::waitForConnection(int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _connections >= count; });
}

int ScriptedPeer::connectionCount() const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    return _connections;
}

void ScriptedPeer::connectTo(const std::string& hostAddress)
{
    onPeerThread([&] {
        asio::ip::tcp::socket socket(_io);
        socket.open(asio::ip::tcp::v4());
        socket.bind({_udp.local_endpoint().address(), 0});
        socket.connect({asio::ip::make_address(hostAddress), _port});
        startConnection(std::move(socket));
    });
}

void ScriptedPeer::sendTcp(const ByteVector& bytes)
{
    onPeerThread([&] {
        boost::system::error_code ignored;
        asio::write(*_connection, asio::buffer(bytes), ignored);
    });
}

std::optional<ByteVector> ScriptedPeer::nextTcpMessage(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, timeout, [&] { return !_tcpMessages.empty(); })) {
        return std::nullopt;
    }
    ByteVector message = std::move(_tcpMessages.front());
    _tcpMessages.pop_front();
    return message;
}

std::optional<ByteVector> ScriptedPeer::nextTcpMessage(unsigned short messageId,
                                                       std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        auto message = nextTcpMessage(remaining);
        if (message && messageIdOf(*message) == messageId) {
            return message;
        }
    }
    return std::nullopt;
}

void ScriptedPeer::dropTcpMessages()
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _tcpMessages.clear();
}

bool ScriptedPeer::waitForTcpClosed(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _closed; });
}

void ScriptedPeer::closeTcp()
{
    onPeerThread([&] {
        boost::system::error_code ignored;
        _connection->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        _connection->close(ignored);
        const std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
    });
}

} // namespace OstrelTest
