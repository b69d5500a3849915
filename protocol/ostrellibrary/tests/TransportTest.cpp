// The TCP socket, the TCP server and the UDP socket on loopback.

#include "LoopbackSupport.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/discovery/Goodbye.h"
#include "ostrellibrary/transport/TcpServer.h"
#include "ostrellibrary/transport/TcpServerEventSink.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/TcpSocketState.h"
#include "ostrellibrary/transport/UdpSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;
namespace asio = boost::asio;

// A message of the given payload length (header 25 bytes), its last payload byte marking it.
ByteVector message(unsigned char mark, std::size_t payloadLength = 3)
{
    const Goodbye goodbye(OstrelAddressImpl(1), OstrelAddressImpl(2), mark);
    ByteVector bytes = encoded(goodbye);
    bytes.resize(25 + payloadLength, mark);
    bytes[5] = static_cast<unsigned char>(bytes.size());
    bytes[23] = bytes[24] = 0; // the sequence number
    return bytes;
}

// Takes the accepted connections of a server and records what they deliver.
class RecordingSink : public SocketEventSink, public TcpServerEventSink
{
public:
    void socketAccepted(std::unique_ptr<TcpSocket> socket) override
    {
        socket->subscribe(this);
        socket->accept();
        const std::lock_guard<std::mutex> lock(_mutex);
        _sockets.push_back(std::move(socket));
    }
    void messageReceived(const ByteVector& received, Socket*) override
    {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _messages.push_back(received);
        }
        if (refuseMessages) {
            throw NetworkExceptionImpl("refused");
        }
    }
    void socketConnected(Socket*) override { ++connected; }
    void socketRejected(Socket*) override { ++rejected; }
    void socketClosed(Socket*) override { ++closed; }

    std::vector<ByteVector> messages() const
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _messages;
    }
    std::size_t acceptedCount() const
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _sockets.size();
    }
    // Destroys the accepted sockets; on the I/O thread.
    void releaseSockets()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _sockets.clear();
    }
    // The last accepted socket; use it on the I/O thread only.
    TcpSocket& accepted()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return *_sockets.back();
    }

    std::atomic<bool> refuseMessages{false};
    std::atomic<int> connected{0};
    std::atomic<int> rejected{0};
    std::atomic<int> closed{0};

private:
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<TcpSocket>> _sockets;
    std::vector<ByteVector> _messages;
};

class TcpTransport : public ::testing::Test
{
protected:
    TcpTransport()
        : settings(loopbackSettings(freePort()))
    {
        settings.maxMessageLength = 1000;
    }
    ~TcpTransport() override
    {
        io.call([this] {
            if (server) {
                server->stop(&sink);
                server.reset();
            }
            socket.reset();
            sink.releaseSockets();
        });
    }

    void listen()
    {
        io.call([this] {
            server = std::make_unique<TcpServer>(io.io(), settings);
            server->start(&sink, "127.0.0.1");
        });
    }
    // A client connected to the server, and the server's side of it.
    asio::ip::tcp::socket connectClient()
    {
        const std::size_t before = sink.acceptedCount();
        asio::ip::tcp::socket client(clientIo);
        client.connect({asio::ip::make_address("127.0.0.1"), settings.port});
        EXPECT_TRUE(waitUntil([&] { return sink.acceptedCount() == before + 1; }));
        return client;
    }
    std::string acceptedState()
    {
        return io.call([this] { return sink.accepted().getSocketState()->getName().str(); });
    }
    std::size_t acceptedPendingBytes()
    {
        return io.call([this] { return sink.accepted().getPendingByteCount(); });
    }
    static bool closedByPeer(asio::ip::tcp::socket& client)
    {
        unsigned char byte = 0;
        boost::system::error_code error;
        asio::read(client, asio::buffer(&byte, 1), error);
        return error == asio::error::eof || error == asio::error::connection_reset;
    }

    Settings settings;
    IoThread io;
    asio::io_context clientIo;
    RecordingSink sink;
    std::unique_ptr<TcpServer> server;
    std::unique_ptr<TcpSocket> socket;
};

TEST_F(TcpTransport, CutsMessagesOutOfTheStreamWhateverThePieces)
{
    listen();
    auto client = connectClient();

    // Two messages in one write arrive as two messages, in order.
    ByteVector both = message(1);
    const ByteVector second = message(2, 40);
    both.insert(both.end(), second.begin(), second.end());
    asio::write(client, asio::buffer(both));
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 2; }));
    EXPECT_EQ(sink.messages()[0], message(1));
    EXPECT_EQ(sink.messages()[1], second);

    // A message in three pieces: part of the length, then part of the payload, then the rest.
    const ByteVector third = message(3, 100);
    asio::write(client, asio::buffer(third.data(), 4));
    ASSERT_TRUE(waitUntil([&] { return acceptedPendingBytes() == 4; }));
    EXPECT_EQ(acceptedState(), "Started");
    asio::write(client, asio::buffer(third.data() + 4, 30));
    ASSERT_TRUE(waitUntil([&] { return acceptedState() == "DataPending"; }));
    asio::write(client, asio::buffer(third.data() + 34, third.size() - 34));
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 3; }));
    EXPECT_EQ(sink.messages()[2], third);
    // Each message delivered, the socket is Started again and frames the next one as usual.
    EXPECT_EQ(acceptedState(), "Started");
    asio::write(client, asio::buffer(message(4)));
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 4; }));
    EXPECT_EQ(sink.closed, 0);
}

TEST_F(TcpTransport, MessageLengthOutOfRangeOrUndecodableEndsTheConnection)
{
    listen();
    struct Case
    {
        const char* name;
        ByteVector bytes;
        bool refuse;
    };
    const Case cases[] = {
        {"4 GiB announced", hex("02 19 FF FF FF FF"), false},
        {"length 0", hex("02 19 00 00 00 00"), false},
        {"shorter than a header", hex("02 19 00 00 00 18"), false},
        {"longer than the maximum", hex("02 19 00 00 03 E9"), false},
        {"shorter than its header-length byte", hex("02 30 00 00 00 28"), false},
        {"message the sink cannot decode", message(5), true},
    };
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.refuseMessages = c.refuse;
        auto client = connectClient();
        asio::write(client, asio::buffer(c.bytes));
        EXPECT_TRUE(closedByPeer(client));
        ++connection;
        EXPECT_TRUE(waitUntil([&] { return sink.closed == connection; }));
        EXPECT_EQ(sink.messages().size(), c.refuse ? 1u : 0u);
        EXPECT_EQ(acceptedState(), "Stopped");
    }
}

TEST_F(TcpTransport, WritesWhatWasSentWhileDownInOrderOnceConnected)
{
    asio::ip::tcp::acceptor listener(clientIo, {asio::ip::make_address("127.0.0.1"), settings.port});
    io.call([this] {
        socket = std::make_unique<TcpSocket>(io.io(), settings);
        socket->subscribe(&sink);
        for (unsigned char mark = 1; mark <= 3; ++mark) {
            socket->onSend(message(mark));
        }
        socket->start("127.0.0.1");
    });
    asio::ip::tcp::socket peer = listener.accept();
    ByteVector received(3 * message(1).size());
    asio::read(peer, asio::buffer(received));
    ByteVector expected;
    for (unsigned char mark = 1; mark <= 3; ++mark) {
        const ByteVector sent = message(mark);
        expected.insert(expected.end(), sent.begin(), sent.end());
    }
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(waitUntil([&] { return sink.connected == 1; }));
    EXPECT_TRUE(waitUntil([&] { return io.call([this] { return socket->getWriteBuffers().size(); }) == 0; }));
}

TEST_F(TcpTransport, FailedConnectIsReportedOnceAndLeavesTheSocketStopped)
{
    io.call([this] {
        socket = std::make_unique<TcpSocket>(io.io(), settings);
        socket->subscribe(&sink);
        socket->start("127.0.0.1");
    });
    ASSERT_TRUE(waitUntil([&] { return sink.rejected == 1; }));
    EXPECT_EQ(io.call([this] { return socket->getSocketState()->getName().str(); }), "Stopped");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(sink.rejected, 1);
    EXPECT_EQ(sink.connected, 0);
}

TEST_F(TcpTransport, StoppingTheServerCancelsTheAcceptAndHandsNothingOn)
{
    TraceCapture trace;
    listen();
    io.call([this] { server->stop(&sink); });
    EXPECT_TRUE(waitUntil(
        [&] { return trace.text().find("onAccept(): Operation canceled\n") != std::string::npos; }));
    EXPECT_EQ(sink.acceptedCount(), 0u);
}

TEST_F(TcpTransport, FailedAcceptIsTriedAgain)
{
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour checker opens a pipe to test whether memory is readable before it
    // trusts an object's dynamic type; with every descriptor taken it cannot, and reports valid
    // heap objects of any thread as having an invalid vptr. The plain and thread-checked builds run it.
    GTEST_SKIP() << "the sanitizer runtime needs free descriptors for its own checks";
#endif
    TraceCapture trace;
    listen();
    // The client has its descriptor; then the process runs out of descriptors, so the server's
    // accept fails.
    asio::ip::tcp::socket client(clientIo);
    client.open(asio::ip::tcp::v4());
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    const rlimit saved = limits;
    limits.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limits), 0);
    std::vector<int> filler;
    for (int fd = dup(client.native_handle()); fd >= 0; fd = dup(client.native_handle())) {
        filler.push_back(fd);
    }
    client.connect({asio::ip::make_address("127.0.0.1"), settings.port});
    const bool failed = waitUntil(
        [&] { return trace.text().find("onAccept(): Too many open files\n") != std::string::npos; });
    for (int fd : filler) {
        ::close(fd);
    }
    setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(failed) << trace.text();

    // A moment later the server accepts again.
    EXPECT_TRUE(waitUntil([&] { return sink.acceptedCount() == 1; }));
}

class UdpTransport : public ::testing::Test
{
protected:
    UdpTransport()
        : settings(loopbackSettings(freePort()))
    {
        settings.udpBindAddress = "127.0.0.1";
        io.call([this] {
            udp = std::make_unique<UdpSocket>(io.io(), settings);
            udp->setNetworkInfo(NetworkInfo(false, 0x7F000001, 0xFFFFFF00, 0));
            udp->subscribe(&sink);
        });
    }
    ~UdpTransport() override
    {
        io.call([this] { udp.reset(); });
    }

    void start()
    {
        io.call([this] { udp->start("127.0.0.1"); });
    }
    // A plain UDP socket of a peer on address, on the same port.
    asio::ip::udp::socket peerSocket(const char* address)
    {
        asio::ip::udp::socket peer(peerIo);
        peer.open(asio::ip::udp::v4());
        peer.set_option(asio::socket_base::reuse_address(true));
        peer.bind({asio::ip::make_address(address), settings.port});
        return peer;
    }
    void sendFrom(asio::ip::udp::socket& peer, const ByteVector& bytes)
    {
        peer.send_to(asio::buffer(bytes), {asio::ip::make_address("127.0.0.1"), settings.port});
    }
    // What arrives at peer within a short while.
    static std::vector<ByteVector> drain(asio::ip::udp::socket& peer)
    {
        std::vector<ByteVector> received;
        peer.non_blocking(true);
        waitUntil(
            [&] {
                std::array<unsigned char, 2048> buffer{};
                boost::system::error_code error;
                const std::size_t n = peer.receive(asio::buffer(buffer), 0, error);
                if (!error) {
                    received.emplace_back(buffer.begin(), buffer.begin() + n);
                }
                return false;
            },
            150ms);
        return received;
    }
    std::size_t queued()
    {
        return io.call([this] { return udp->getSendQueue().size(); });
    }

    Settings settings;
    IoThread io;
    asio::io_context peerIo;
    RecordingSink sink;
    std::unique_ptr<UdpSocket> udp;
};

TEST_F(UdpTransport, HandsOnOnlyDatagramsThatHoldExactlyOneMessage)
{
    start();
    auto peer = peerSocket("127.0.0.2");
    ByteVector longer = message(9, 15);
    longer.push_back(0);
    sendFrom(peer, hex("02 19 00 00 00"));
    sendFrom(peer, longer);
    sendFrom(peer, ByteVector());
    sendFrom(peer, message(7));
    ASSERT_TRUE(waitUntil([&] { return !sink.messages().empty(); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(sink.messages(), std::vector<ByteVector>{message(7)});
}

TEST_F(UdpTransport, SinkThatRaisesDoesNotDisturbTheNextDatagram)
{
    start();
    auto peer = peerSocket("127.0.0.2");
    sink.refuseMessages = true;
    sendFrom(peer, message(1));
    sendFrom(peer, message(2));
    EXPECT_TRUE(waitUntil([&] { return sink.messages().size() == 2; }));
}

TEST_F(UdpTransport, EachQueuedMessageGoesToItsOwnDestination)
{
    auto first = peerSocket("127.0.0.2");
    auto second = peerSocket("127.0.0.3");
    // Sent while stopped: both wait.
    io.call([this] {
        udp->onSendTo(message(1), 0x7F000002);
        udp->onSendTo(message(2), 0x7F000003);
    });
    EXPECT_EQ(queued(), 2u);
    start();

    io.call([this] { udp->onSendTo(message(3), 0x7F000002); });
    EXPECT_EQ(drain(first), (std::vector<ByteVector>{message(1), message(3)}));
    EXPECT_TRUE(drain(second).empty());
    EXPECT_EQ(queued(), 1u);

    io.call([this] { udp->onSendTo(message(4), 0x7F000003); });
    EXPECT_EQ(drain(second), (std::vector<ByteVector>{message(2), message(4)}));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(UdpTransport, AddressesOutsideTheHostsSubnetGetTheBroadcast)
{
    settings.broadcastAddress = "127.0.0.3";
    io.call([this] {
        udp = std::make_unique<UdpSocket>(io.io(), settings);
        udp->setNetworkInfo(NetworkInfo(false, 0x7F000001, 0xFFFFFF00, 0));
    });
    auto inside = peerSocket("127.0.0.2");
    auto broadcast = peerSocket("127.0.0.3");
    start();
    io.call([this] {
        udp->onSendTo(message(1), 0x7F000002); // 127.0.0.2, in the subnet
        udp->onSendTo(message(2), 0x7F010009); // 127.1.0.9, outside it
    });
    EXPECT_EQ(drain(inside), std::vector<ByteVector>{message(1)});
    EXPECT_EQ(drain(broadcast), std::vector<ByteVector>{message(2)});
}

TEST_F(UdpTransport, FailedReceiveIsTriedAgain)
{
    TraceCapture trace;
    start();
    // With extended errors on, a datagram to a port nobody listens on makes the pending receive
    // fail with the refusal.
    io.call([this] {
        const int on = 1;
        setsockopt(udp->getSocket().native_handle(), IPPROTO_IP, IP_RECVERR, &on, sizeof on);
        udp->onSendTo(message(1), 0x7F000009);
    });
    ASSERT_TRUE(waitUntil([&] {
        return trace.text().find("onReceive(): Connection refused\n") != std::string::npos;
    })) << trace.text();

    auto peer = peerSocket("127.0.0.2");
    sendFrom(peer, message(2));
    EXPECT_TRUE(waitUntil([&] { return sink.messages() == std::vector<ByteVector>{message(2)}; }));
}

} // namespace
