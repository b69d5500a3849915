#pragma once

#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/transport/Socket.h"
#include "ostrellibrary/transport/WriteBuffers.h"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <cstdint>
#include <memory>

namespace ostrellibrary {

class TcpSocketState;

// The stream transport: one per remote node, carrying that node's session on the protocol port.
//
// Messages are cut out of the byte stream by their own header: the header-length byte at offset 1
// and the 32-bit message length at offset 2. An announced length shorter than a header or longer
// than the settings' maximum ends the connection before anything of it is buffered.
//
// Sent messages wait in a write queue and are written one after the other, each whole; what is
// queued while the connection is down is written when it is next established. The socket can be
// started again after it stopped: it then opens a new descriptor and keeps its write queue.
//
// The socket is a state machine (Stopped, WaitForConnect, Started, DataPending) whose events its
// current TcpSocketState handles. Everything runs on the I/O service's thread. The sink may
// destroy the socket from inside any of its calls.
class TcpSocket : public Socket
{
public:
    // What processData did.
    enum class Framing
    {
        Delivered,   // every whole message delivered; what is left does not yet tell a length
        PartPending, // a message whose length is known waits for the rest of its bytes
        Interrupted  // the sink stopped or destroyed the socket
    };

    static constexpr std::size_t ReadBufferSize = 0xFFFF;

    explicit TcpSocket(boost::asio::io_context& io, const Settings& settings = Settings());
    // A connection a server has accepted, in the WaitForConnect state.
    TcpSocket(boost::asio::io_context& io, boost::asio::ip::tcp::socket accepted,
              const Settings& settings = Settings());
    ~TcpSocket() override;

    // Destroys socket once the handler that runs now has returned: a socket may be given up from
    // inside its own callbacks.
    static void retire(std::unique_ptr<TcpSocket> socket);

    // Connects to the address text (IPv4 or IPv6 text; the socket is IPv4), on the settings' port.
    void start(const STRING& remoteAddress) override;
    // Connects again to the stored address.
    void restart();
    void stop() override;
    // Starts an accepted connection.
    void accept();
    // Queues a copy of the bytes and writes what the connection allows.
    void onSend(const ByteVector& bytes) override;
    // Empties the received bytes not yet delivered and the write queue.
    void clearBuffers() override;

    // The peer's IPv4 address; 0 while not connected or for a peer that is not IPv4.
    std::uint32_t getIPAddress() const;
    boost::asio::ip::tcp::socket& getSocket() { return _socket; }
    TcpSocketState* getSocketState() const { return _state; }
    const WriteBuffers& getWriteBuffers() const { return _writeBuffers; }
    std::size_t getPendingByteCount() const { return _messageBuffer.size(); }

    // Used by the states.
    //
    // Opens the descriptor and starts connecting; NetworkException when that cannot start.
    bool initialize();
    // Starts one read of what the peer sends.
    void receive();
    // Shuts the connection down and closes the descriptor; bytes not yet delivered are dropped.
    void close();
    // Writes the next queued message unless a write is under way.
    void writeData();
    // Delivers every whole message of the received bytes to the sink. NetworkException for an
    // announced length out of range and for what the sink raises.
    Framing processData();
    // The sink hears that the connection closed.
    void socketClosed();
    void setSocketState(TcpSocketState* state, bool trace);

private:
    void onConnect(const boost::system::error_code& error, unsigned connection);
    void onReceive(const boost::system::error_code& error, std::size_t count, unsigned connection);
    void onWriteComplete(const WriteBuffers::Buffer& buffer, const boost::system::error_code& error,
                         std::size_t count, unsigned connection);
    bool isConnected() const;

    boost::asio::ip::tcp::socket _socket;
    TcpSocketState* _state;
    std::shared_ptr<std::array<unsigned char, ReadBufferSize>> _readBuffer;
    ByteVector _messageBuffer;
    WriteBuffers _writeBuffers;
    unsigned short _port;
    std::uint32_t _maxMessageLength;
    // Counts the descriptors opened: completions of an earlier one are told apart.
    unsigned _connection = 0;
};

} // namespace ostrellibrary
