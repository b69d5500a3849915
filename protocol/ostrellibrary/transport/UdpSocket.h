#pragma once

#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/transport/Socket.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace ostrellibrary {

class UdpSocketState;

// The datagram transport: one per library instance, bound to the protocol port (on every
// interface unless the settings name an address). It carries discovery and the messages that reach
// a node without its session.
//
// A datagram holds exactly one message; one whose size differs from its message length is
// dropped. Sends are synchronous and go either to the all-hosts broadcast address or to one IPv4
// address; each queued message goes to its own destination only. A message whose send fails stays
// queued (at most the settings' number of them) and the socket closes and reopens. A failed
// receive is tried again after the settings' retry delay.
//
// The socket is a state machine (Stopped, Started) whose events its current UdpSocketState
// handles. Everything runs on the I/O service's thread.
class UdpSocket : public Socket
{
public:
    struct Datagram
    {
        boost::asio::ip::udp::endpoint destination;
        ByteVector bytes;
    };

    static constexpr std::size_t ReadBufferSize = 0xFFFF;

    explicit UdpSocket(boost::asio::io_context& io, const Settings& settings = Settings());
    ~UdpSocket() override;

    // Opens and binds the socket; the interface address text is kept, the bind address is the
    // settings'.
    void start(const STRING& interfaceAddress) override;
    void stop() override;
    // Sends a copy of the bytes to the all-hosts broadcast address.
    void onSend(const ByteVector& bytes) override;
    // Sends a copy of the bytes to the IPv4 address when it lies in the host's subnet (by the network
    // information given), and to the all-hosts broadcast address otherwise.
    void onSendTo(const ByteVector& bytes, std::uint32_t address);
    // Closes and reopens the socket.
    void communicationError() override;
    void clearBuffers() override { _sendQueue.clear(); }
    // Reopens the socket when it is stopped.
    void attemptRestart();

    // The host's network information, which decides what lies in its subnet.
    void setNetworkInfo(const NetworkInfo& networkInfo) { _networkInfo = networkInfo; }
    const NetworkInfo& getNetworkInfo() const { return _networkInfo; }
    // The IPv4 address the datagram being handled came from.
    std::uint32_t getSenderIPAddress() const;
    UdpSocketState* getSocketState() const { return _state; }
    boost::asio::ip::udp::socket& getSocket() { return _socket; }
    const std::deque<Datagram>& getSendQueue() const { return _sendQueue; }
    const boost::asio::ip::udp::endpoint& getBroadcastEndpoint() const { return _broadcast; }

    // Used by the states.
    //
    // Opens, binds and starts receiving; NetworkException when that fails.
    bool initialize();
    void close();
    // Sends what is queued for the all-hosts broadcast, or for one address; NetworkException when a
    // send fails.
    void writeData();
    void writeData(std::uint32_t address);
    // True when the datagram received holds exactly one message; otherwise it is dropped.
    bool readMessage();
    // Hands the message to the sink; what the sink raises goes no further.
    void processData();
    void setSocketState(UdpSocketState* state, bool trace);

private:
    void receive();
    void onReceive(const boost::system::error_code& error, std::size_t count, unsigned generation);
    void retryReceive(unsigned generation);
    void enqueue(const boost::asio::ip::udp::endpoint& destination, const ByteVector& bytes);
    void send(const boost::asio::ip::udp::endpoint& destination);
    bool isStarted() const;

    boost::asio::ip::udp::socket _socket;
    boost::asio::ip::udp::endpoint _localEndpoint;
    boost::asio::ip::udp::endpoint _sender;
    std::shared_ptr<std::array<unsigned char, ReadBufferSize>> _readBuffer;
    ByteVector _messageBuffer;
    UdpSocketState* _state;
    boost::asio::ip::udp::endpoint _broadcast;
    NetworkInfo _networkInfo;
    std::deque<Datagram> _sendQueue;
    boost::asio::steady_timer _retryTimer;
    std::string _bindAddress;
    unsigned short _port;
    std::size_t _maxQueued;
    std::uint32_t _retryDelayMs;
    // Counts the descriptors opened: completions of an earlier one are told apart.
    unsigned _generation = 0;
};

} // namespace ostrellibrary
