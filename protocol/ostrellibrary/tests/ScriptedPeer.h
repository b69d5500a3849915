#pragma once

#include "LoopbackSupport.h"

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/messages/OstrelMessage.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <deque>
#include <optional>

namespace OstrelTest {

// A fake device on one loopback address: a UDP socket and a TCP listener on the protocol port,
// run on a thread of its own. It sends what a test scripts and records what it receives, cutting
// TCP messages out of the stream by their length field.
class ScriptedPeer
{
public:
    ScriptedPeer(const std::string& ipAddress, unsigned short port, unsigned short nodeAddress);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    const ostrellibrary::OstrelAddressImpl& address() const { return _address; }
    const ostrellibrary::NetworkInfo& networkInfo() const { return _networkInfo; }
    const ostrellibrary::BLOCK& serialNumber() const { return _serialNumber; }

    // The peer's DiscoInfo to the host's node: an answer (information flag) or an announcement.
    ostrellibrary::ByteVector discoInfo(unsigned short hostNode, bool answer,
                                        unsigned short keepAlivePeriod) const;
    // A Hello from the peer with its session number; answer sets the information flag.
    ostrellibrary::ByteVector hello(unsigned short hostNode, unsigned short sessionNumber, bool answer) const;
    // A message's bytes with the reliable and session-number flags and the session number added,
    // as a started session sends it.
    static ostrellibrary::ByteVector stamped(ostrellibrary::OstrelMessage& message,
                                             unsigned short sessionNumber);

    void sendUdp(const ostrellibrary::ByteVector& bytes, const std::string& to = "127.0.0.1");
    std::optional<ostrellibrary::ByteVector> nextDatagram(std::chrono::milliseconds timeout = 5s);

    // The host's connections to the peer.
    bool waitForConnection(int count = 1, std::chrono::milliseconds timeout = 5s);
    int connectionCount() const;
    // The peer connects to the host itself, from its own address.
    void connectTo(const std::string& hostAddress);
    void sendTcp(const ostrellibrary::ByteVector& bytes);
    // The next message on the current connection.
    std::optional<ostrellibrary::ByteVector> nextTcpMessage(std::chrono::milliseconds timeout = 5s);
    // The next message with the id, skipping others.
    std::optional<ostrellibrary::ByteVector> nextTcpMessage(unsigned short messageId,
                                                            std::chrono::milliseconds timeout = 5s);
    void dropTcpMessages();
    // The host closed the current connection.
    bool waitForTcpClosed(std::chrono::milliseconds timeout = 5s);
    void closeTcp();

private:
    void accept();
    void startConnection(boost::asio::ip::tcp::socket socket);
    void read(int connection);
    void receiveDatagram();
    template <class F>
    void onPeerThread(F f);

    boost::asio::io_context _io;
    boost::asio::ip::udp::socket _udp;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::unique_ptr<boost::asio::ip::tcp::socket> _connection;
    std::array<unsigned char, 65536> _tcpBuffer{};
    std::array<unsigned char, 65536> _udpBuffer{};
    boost::asio::ip::udp::endpoint _sender;
    std::thread _thread;

    ostrellibrary::OstrelAddressImpl _address;
    ostrellibrary::NetworkInfo _networkInfo;
    ostrellibrary::BLOCK _serialNumber;
    unsigned short _port;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<ostrellibrary::ByteVector> _datagrams;
    std::deque<ostrellibrary::ByteVector> _tcpMessages;
    ostrellibrary::ByteVector _stream;
    int _connections = 0;
    bool _closed = false;
};

} // namespace OstrelTest
