#include "LineService.h"
#include "LogCapture.h"
#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "ostrel3/transport/OstrelLibraryImpl.h"
#include "ostrel3/transport/TcpSocket.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

// A library on 127.0.0.1 with its connection events recorded and, once Serve is called, a
// line service on it.
class Transport : public ::testing::Test
{
protected:
    Transport()
        : library(GetOstrelLibrary())
    {
        eventsAttachment = library->GetConnectionSignal().Attach(&events);
    }

    ~Transport() override
    {
        library->Stop();
        service.reset();
    }

    bool StartTcp() { return library->Start(Loopback(), TRANSPORT_TCP); }
    std::uint16_t TcpPort() const { return library->GetListeningPort(TRANSPORT_TCP); }

    LineService& Serve()
    {
        service = std::make_unique<LineService>(*library);
        return *service;
    }

    LogCapture log;
    ConnectionEvents events;
    LibraryPointer library;
    Signal<IOstrelSignals::ConnectionResult>::Connection eventsAttachment;
    std::unique_ptr<LineService> service;
};

TEST_F(Transport, AcceptedConnectionIsAnsweredWithExactBytes)
{
    Serve();
    ASSERT_TRUE(StartTcp());
    LoopbackPeer peer = LoopbackPeer::Connect(TcpPort());
    const ConnectionHandle connection = events.WaitConnected();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(events.Events()[0].localPort, TcpPort());
    EXPECT_TRUE(library->IsReliableTransport(connection));
    ASSERT_EQ(library->GetRemoteNetInfo().size(), 1u);
    EXPECT_EQ(library->GetRemoteNetInfo()[0].IPAddress(), IPv4FromString("127.0.0.1"));

    ASSERT_TRUE(peer.Send("Get^a\r\n\r\nGet^b\nSet^x^1\n"));
    EXPECT_EQ(peer.ReadLines(2), "@Get^a^1\n@Get^b^1\n");
    EXPECT_TRUE(WaitUntil([&] { return service->Lines() == std::vector<std::string>{"Set^x^1"}; }));

    library->SendData(connection, ToBytes("Set^y^2\n"));
    EXPECT_EQ(peer.ReadLines(1), "Set^y^2\n");
}

TEST_F(Transport, OutgoingConnectionLifecycle)
{
    Serve();
    ASSERT_TRUE(StartTcp());
    LoopbackPeer listener = LoopbackPeer::Listen();
    const ConnectionHandle connection = library->Connect("127.0.0.1", listener.Port());
    ASSERT_TRUE(listener.Accept());
    EXPECT_EQ(events.WaitConnected(), connection);
    EXPECT_EQ(events.Events()[0].localPort, 0); // outgoing: no local information
    EXPECT_EQ(events.Events()[0].remotePort, listener.Port());

    library->SendData(connection, ToBytes("Get^a^\n"));
    EXPECT_EQ(listener.ReadLines(1), "Get^a^\n");
    ASSERT_TRUE(listener.Send("@Get^a^7\n"));
    EXPECT_TRUE(WaitUntil([&] { return service->Replies() == std::vector<std::string>{"@Get^a^7"}; }));

    listener.Close();
    EXPECT_TRUE(events.WaitClosed(connection));
    EXPECT_TRUE(WaitUntil([&] { return !library->IsReliableTransport(connection); }));
    EXPECT_EQ(events.Count(false), 1u);
}

TEST_F(Transport, RefusedConnectReportsTwoClosesAndIsForgotten)
{
    ASSERT_TRUE(StartTcp());
    const ConnectionHandle connection = library->Connect("127.0.0.1", LoopbackPeer::UnusedPort());
    EXPECT_TRUE(events.WaitClosed(connection, 2));
    EXPECT_EQ(events.Count(true), 0u);
    EXPECT_TRUE(events.Events()[0].error);
    // The second report comes from the close, just before the socket leaves the set.
    EXPECT_TRUE(WaitUntil([&] { return !library->IsReliableTransport(connection); }));
    EXPECT_TRUE(library->GetRemoteNetInfo().empty());
    EXPECT_EQ(events.Count(false), 2u);
}

TEST_F(Transport, SendsFromTwoThreadsNeverInterleave)
{
    ASSERT_TRUE(StartTcp());
    LoopbackPeer peer = LoopbackPeer::Connect(TcpPort());
    const ConnectionHandle connection = events.WaitConnected();
    const std::size_t size = 1 << 20;
    std::thread first([&] { library->SendData(connection, ByteVector(size, 'A')); });
    std::thread second([&] { library->SendData(connection, ByteVector(size, 'B')); });
    first.join();
    second.join();

    const std::string received = peer.ReadBytes(2 * size);
    ASSERT_EQ(received.size(), 2 * size);
    const std::string as(size, 'A');
    const std::string bs(size, 'B');
    EXPECT_TRUE(received == as + bs || received == bs + as);
}

// Sends written at once from the callers' threads and sends queued behind a large one (written
// by the I/O thread) mix: every line arrives whole, each thread's lines in their order.
TEST_F(Transport, DirectAndQueuedSendsKeepEachSendersOrder)
{
    ASSERT_TRUE(StartTcp());
    LoopbackPeer peer = LoopbackPeer::Connect(TcpPort());
    const ConnectionHandle connection = events.WaitConnected();
    constexpr int Threads = 4;
    constexpr int Lines = 300;
    const std::size_t blob = 1 << 20;
    std::vector<std::thread> senders;
    senders.reserve(Threads);
    for (int t = 0; t < Threads; ++t) {
        senders.emplace_back([&, t] {
            for (int n = 0; n < Lines; ++n) {
                if (t == 0 && n == Lines / 2) {
                    ByteVector filler(blob, 'x'); // more than the socket takes at once
                    filler.back() = '\n';
                    library->SendData(connection, filler);
                }
                const std::string line = std::to_string(t) + " " + std::to_string(n) + "\n";
                library->SendData(connection, ByteVector(line.begin(), line.end()));
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }

    std::size_t expected = blob;
    for (int t = 0; t < Threads; ++t) {
        for (int n = 0; n < Lines; ++n) {
            expected += std::to_string(t).size() + 1 + std::to_string(n).size() + 1;
        }
    }
    const std::string received = peer.ReadBytes(expected);
    ASSERT_EQ(received.size(), expected);
    std::vector<int> next(Threads, 0);
    std::istringstream lines(received);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == 'x') {
            continue;
        }
        const auto space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        const int t = std::stoi(line.substr(0, space));
        ASSERT_GE(t, 0);
        ASSERT_LT(t, Threads);
        EXPECT_EQ(std::stoi(line.substr(space + 1)), next[t]++) << "thread " << t;
    }
    EXPECT_EQ(next, std::vector<int>(Threads, Lines));
}

TEST_F(Transport, FailedWriteClosesTheConnection)
{
    ASSERT_TRUE(StartTcp());
    LoopbackPeer peer = LoopbackPeer::Connect(TcpPort());
    const ConnectionHandle connection = events.WaitConnected();
    ASSERT_NE(connection, nullptr);

    // The handle is the socket: shut its sending side, so that the next write fails while
    // the receiving side stays quiet.
    std::atomic<bool> shut{false};
    boost::asio::post(library->GetIOService(), [&] {
        boost::system::error_code ignored;
        static_cast<TcpSocket*>(static_cast<Socket*>(connection))
            ->GetBoostTcpSocket()
            .shutdown(boost::asio::socket_base::shutdown_send, ignored);
        shut = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return shut.load(); }));

    library->SendData(connection, ToBytes("Set^x^1\n"));
    EXPECT_TRUE(events.WaitClosed(connection));
    EXPECT_TRUE(events.Events().back().error);
    EXPECT_TRUE(WaitUntil([&] { return !library->IsReliableTransport(connection); }));
    library->SendData(connection, ToBytes("Set^x^2\n"));
    EXPECT_TRUE(peer.WaitClosed());
    EXPECT_EQ(events.Count(false), 1u);
}

TEST_F(Transport, FailingHandlersLeaveTheIOThreadServing)
{
    LineService& lines = Serve();
    struct Thrower : ISignalObserver<IOstrelSignals::Packet>
    {
        void SignalRaised(IOstrelSignals::Packet& packet) override
        {
            const std::string text(packet.data.begin(), packet.data.end());
            if (text.find("boom") != std::string::npos) {
                throw std::runtime_error("observer failed");
            }
        }
    } thrower;
    const auto attachment = library->GetMessageReceivedSignal().Attach(&thrower);
    ASSERT_TRUE(StartTcp());

    boost::asio::post(library->GetIOService(), [] { throw std::runtime_error("posted job failed"); });
    boost::asio::post(library->GetIOService(), [] { throw 42; });

    LoopbackPeer failing = LoopbackPeer::Connect(TcpPort());
    const ConnectionHandle failingConnection = events.WaitConnected(0);
    ASSERT_TRUE(failing.Send("Set^boom\n"));
    EXPECT_TRUE(events.WaitClosed(failingConnection)); // a throwing packet observer ends its connection
    EXPECT_TRUE(failing.WaitClosed());

    LoopbackPeer healthy = LoopbackPeer::Connect(TcpPort());
    ASSERT_TRUE(healthy.Send("Get^still^\n"));
    EXPECT_EQ(healthy.ReadLines(1), "@Get^still^1\n");
    EXPECT_EQ(log.CountContaining("I/O handler failed"), 2u);
    EXPECT_EQ(lines.Lines(), std::vector<std::string>{"Set^boom"}); // observers before it still ran
    library->Stop();
    library->GetMessageReceivedSignal().Detach(attachment);
}

TEST_F(Transport, StopReturnsWithLiveConnections)
{
    ASSERT_TRUE(StartTcp());
    LoopbackPeer accepted = LoopbackPeer::Connect(TcpPort());
    LoopbackPeer listener = LoopbackPeer::Listen(); // never accepts: the connection waits in its backlog
    library->Connect("127.0.0.1", listener.Port());
    ASSERT_TRUE(WaitUntil([&] { return events.Count(true) == 2; }));

    std::vector<ConnectionHandle> farewells;
    library->Stop([&](ConnectionHandle connection) {
        farewells.push_back(connection);
        library->SendData(connection, ToBytes("Goodbye^Shutdown\n"));
    });
    EXPECT_EQ(farewells.size(), 2u);
    EXPECT_EQ(accepted.ReadLines(1), "Goodbye^Shutdown\n");
    EXPECT_TRUE(accepted.WaitClosed());
    EXPECT_EQ(events.Count(false), 2u);
    EXPECT_FALSE(static_cast<OstrelLibraryImpl*>(library.get())->GetStarted());
    library->Stop(); // a second stop returns at once
}

TEST_F(Transport, StopAskedOnTheIOThreadIsRefused)
{
    struct Stopper : ISignalObserver<IOstrelSignals::Packet>
    {
        IOstrelLibrary* library = nullptr;
        void SignalRaised(IOstrelSignals::Packet& packet) override
        {
            library->Stop();
            packet.consumed = static_cast<std::int32_t>(packet.data.size());
        }
    } stopper;
    stopper.library = library.get();
    const auto attachment = library->GetMessageReceivedSignal().Attach(&stopper);
    ASSERT_TRUE(StartTcp());
    LoopbackPeer peer = LoopbackPeer::Connect(TcpPort());
    ASSERT_TRUE(peer.Send("x\n"));
    EXPECT_TRUE(WaitUntil([&] { return log.CountContaining("stop asked on its own I/O thread") == 1; }));
    EXPECT_TRUE(static_cast<OstrelLibraryImpl*>(library.get())->GetStarted());
    library->Stop();
    library->GetMessageReceivedSignal().Detach(attachment);
}

TEST_F(Transport, StartIsOnceAndAFailedStartStaysFailed)
{
    ASSERT_TRUE(StartTcp());
    EXPECT_TRUE(StartTcp());

    LibraryPointer rival(GetOstrelLibrary());
    EXPECT_FALSE(rival->Start(Loopback(TcpPort()), TRANSPORT_TCP));
    EXPECT_FALSE(rival->Start(Loopback(LoopbackPeer::UnusedPort()), TRANSPORT_TCP));
    EXPECT_EQ(log.CountContaining("bind"), 1u);
}

TEST_F(Transport, TransportBitsChooseTheListeners)
{
    auto* impl = static_cast<OstrelLibraryImpl*>(library.get());
    impl->SetConsolePort(0);
    ASSERT_TRUE(library->Start(Loopback(), TRANSPORT_TELNET));
    const std::uint16_t consolePort = library->GetListeningPort(TRANSPORT_TELNET);
    ASSERT_NE(TcpPort(), 0);
    ASSERT_NE(consolePort, 0);
    EXPECT_EQ(library->GetListeningPort(TRANSPORT_UDP), 0);

    LoopbackPeer console = LoopbackPeer::Connect(consolePort);
    LoopbackPeer protocol = LoopbackPeer::Connect(TcpPort());
    ASSERT_TRUE(WaitUntil([&] { return events.Count(true) == 2; }));
    std::set<std::uint16_t> localPorts; // observers tell console from protocol connections by it
    for (const ConnectionEvents::Event& event : events.Events()) {
        localPorts.insert(event.localPort);
    }
    EXPECT_EQ(localPorts, (std::set<std::uint16_t>{consolePort, TcpPort()}));

    LibraryPointer datagramsOnly(GetOstrelLibrary());
    ASSERT_TRUE(datagramsOnly->Start(Loopback(), TRANSPORT_UDP));
    EXPECT_EQ(datagramsOnly->GetListeningPort(TRANSPORT_TCP), 0);
    EXPECT_NE(datagramsOnly->GetListeningPort(TRANSPORT_UDP), 0);
}

TEST_F(Transport, IdentityOfAnIdleLibrary)
{
    EXPECT_EQ(library->OstrelVersion(), "03.00.00");
    EXPECT_TRUE(library->GetRemoteNetInfo().empty());
    library->Stop(); // never started
    EXPECT_FALSE(library->IsReliableTransport(nullptr));
}

TEST_F(Transport, MisbehavingPeerDoesNotHurtAnother)
{
    FramingLimits limits;
    limits.maxLineBytes = 64 * 1024;
    limits.maxJSONDocumentBytes = 64 * 1024;
    LineService& lines = Serve();
    lines.SetFramingLimits(limits);
    ASSERT_TRUE(StartTcp());

    LoopbackPeer flooder = LoopbackPeer::Connect(TcpPort());
    LoopbackPeer polite = LoopbackPeer::Connect(TcpPort());
    std::atomic<std::size_t> flooded{0};
    std::thread flood([&] {
        if (!flooder.Send("{\"unclosed\":[")) {
            return;
        }
        const std::string garbage(16 * 1024, 'x');
        while (flooded < (std::size_t(8) << 20) && flooder.Send(garbage)) {
            flooded += garbage.size();
        }
    });

    for (int i = 0; i < 20; ++i) {
        const std::string path = "p" + std::to_string(i);
        ASSERT_TRUE(polite.Send(std::string(i % 2 ? "\0" : "", i % 2) + "Get^" + path + "\n"));
        EXPECT_EQ(polite.ReadLines(1), "@Get^" + path + "^1\n");
    }
    flood.join();

    EXPECT_TRUE(flooder.WaitClosed());
    EXPECT_LT(flooded.load(), std::size_t(8) << 20); // the flood was cut off
    EXPECT_LE(lines.PeakBufferedBytes(), limits.maxJSONDocumentBytes);
    EXPECT_EQ(log.CountContaining("JSON document longer than 65536 bytes; disconnecting"), 1u);
}

} // namespace
