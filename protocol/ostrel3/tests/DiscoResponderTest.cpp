#include "ServicesFixture.h"
#include "TransportFixture.h"

#include "DriverFixture.h"
#include "LoopbackPeer.h"

#include "ostrel3/services/DiscoResponder.h"
#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/wire/UuidText.h"

#include <boost/asio/executor_work_guard.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;
using Clock = std::chrono::steady_clock;

namespace {

// A transport that notes when each send was made, with its I/O service running.
class TimedLibrary : public FakeLibrary
{
public:
    TimedLibrary()
        : m_work(boost::asio::make_work_guard(GetIOService()))
        , m_thread([this] { GetIOService().run(); })
    {}
    ~TimedLibrary() override
    {
        m_work.reset();
        GetIOService().stop();
        m_thread.join();
    }

    void SendData(ConnectionHandle connection, const ByteVector& bytes) override
    {
        {
            std::lock_guard<std::mutex> lock(m_timesMutex);
            m_times[connection].push_back(Clock::now());
        }
        FakeLibrary::SendData(connection, bytes);
    }

    std::vector<Clock::time_point> Times(ConnectionHandle connection) const
    {
        std::lock_guard<std::mutex> lock(m_timesMutex);
        const auto found = m_times.find(connection);
        return found == m_times.end() ? std::vector<Clock::time_point>() : found->second;
    }

private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    std::thread m_thread;
    mutable std::mutex m_timesMutex;
    std::map<ConnectionHandle, std::vector<Clock::time_point>> m_times;
};

class DiscoResponding : public ::testing::Test
{
protected:
    DiscoResponding()
        : tcp(library.AddConnection())
        , responder(library, signal, NetworkInfo("192.168.5.20", 3804, "255.255.255.0", "", false, nullptr),
                    identity)
    {}

    void Query(ConnectionHandle connection, bool reliable, const std::string& line, bool reply = false)
    {
        auto query = std::make_unique<Disco>();
        std::vector<std::string> tokens;
        MachineParser().ParseLine(line, tokens);
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            query->SetParameter(tokens[i].c_str(), tokens[i].c_str());
        }
        query->SetIsReply(reply);
        MessageSignalData data(connection, reliable, line, std::move(query), nullptr);
        signal.Raise(data);
    }

    std::string Guid() const { return UuidToText(identity.DiscoInfoGUID()); }

    TestIdentity identity;
    TimedLibrary library;
    Signal<MessageSignalData> signal;
    ConnectionHandle tcp;
    ConnectionHandle udp = reinterpret_cast<ConnectionHandle>(0x42);
    DiscoResponder responder;
};

TEST_F(DiscoResponding, AnswersTheItemsAskedForInTheirOrder)
{
    Query(tcp, true, "Disco^IP^Guid");
    Query(tcp, true, "Disco^guid^ip");
    Query(tcp, true, "DISCO^FIRMWAREVERSION^Bogus");
    Query(tcp, true, "Disco^Bogus");
    Query(tcp, true, "Disco^IP", true);
    EXPECT_THAT(library.Sent(tcp), ElementsAre("@Disco^ip^192.168.5.20^guid^" + Guid() + "\n",
                                               "@Disco^guid^" + Guid() + "^ip^192.168.5.20\n",
                                               "@Disco^firmwareversion^1.0\n", "@Disco\n"));
}

TEST_F(DiscoResponding, AnswersEveryItem)
{
    Query(tcp, true,
          "Disco^OstrelVersion^FirmwareVersion^IP^Port^Name^MAC^Classname^Node^SubnetMask^Gateway^Dhcp^"
          "DeviceState^Guid");
    EXPECT_THAT(
        library.Sent(tcp),
        ElementsAre(
            "@Disco^ostrelversion^03.00.00^firmwareversion^1.0^ip^192.168.5.20^port^3804^name^Test host^"
            "mac^{00:00:00:00:00:00}^classname^TestHost^node^1^subnetmask^255.255.255.0^"
            "gateway^0.0.0.0^dhcp^Static^devicestate^^guid^5f0c6a3e-2b7d-4c1e-9a40-3d2e1f0a9b8c\n"));
}

// Datagram queries are answered by broadcasts: the first after the random delay, each
// further one a spacing later; meanwhile a TCP query is answered at once.
TEST_F(DiscoResponding, SpacesDatagramRepliesAndAnswersTCPAtOnce)
{
    // Long enough that the question over TCP comes while datagram replies still wait, however
    // late this thread runs on a loaded machine.
    const auto spacing = std::chrono::milliseconds(500);
    responder.SetReplyTimings(1, static_cast<int>(spacing.count()));
    const auto start = Clock::now();
    for (int i = 0; i < 3; ++i) {
        Query(udp, false, "Disco^IP^Guid");
    }
    ASSERT_TRUE(WaitUntil([&] { return library.Sent(udp).size() == 1; }));
    Query(tcp, true, "Disco^Name");
    EXPECT_EQ(library.Sent(tcp).size(), 1u);
    EXPECT_LT(library.Sent(udp).size(), 3u);

    ASSERT_TRUE(WaitUntil([&] { return library.Sent(udp).size() == 3; }));
    const std::vector<Clock::time_point> times = library.Times(udp);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[1] - times[0], spacing - std::chrono::milliseconds(2));
    EXPECT_GE(times[2] - times[1], spacing - std::chrono::milliseconds(2));
    EXPECT_LT(times[0] - start, spacing); // the first reply does not wait the spacing
    for (const std::string& reply : library.Sent(udp)) {
        EXPECT_EQ(reply, "@Disco^ip^192.168.5.20^guid^" + Guid() + "\n");
    }

    // Once drained, a new query starts over with its own delay.
    std::this_thread::sleep_for(spacing * 2);
    Query(udp, false, "Disco^Guid");
    EXPECT_TRUE(WaitUntil([&] { return library.Sent(udp).size() == 4; }));
}

TEST_F(DiscoResponding, FirstDatagramReplyWaitsLessThanTheDelayRange)
{
    responder.SetReplyTimings(60, 10);
    const auto start = Clock::now();
    Query(udp, false, "Disco^IP");
    ASSERT_TRUE(WaitUntil([&] { return library.Sent(udp).size() == 1; }));
    EXPECT_LT(library.Times(udp)[0] - start,
              std::chrono::milliseconds(60 + 500)); // slack for a loaded machine
}

TEST_F(DiscoResponding, DestroyingDropsQueuedReplies)
{
    Signal<MessageSignalData> own;
    {
        DiscoResponder second(library, own, NetworkInfo(), identity);
        second.SetReplyTimings(1, 1000);
        for (int i = 0; i < 2; ++i) {
            MessageSignalData data(udp, false, "Disco^IP", std::make_unique<Disco>(), nullptr);
            data.GetCommand()->SetParameter("IP", "IP");
            own.Raise(data);
        }
        ASSERT_TRUE(WaitUntil([&] { return library.Sent(udp).size() == 1; }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(library.Sent(udp).size(), 1u);
}

// A UDP socket on the address datagrams to all hosts go to, sharing the protocol port with
// the library (as every node on a segment listens on it).
class BroadcastListener
{
public:
    BroadcastListener(const std::string& address, std::uint16_t port)
        : m_descriptor(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        const int on = 1;
        ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(port);
        m_bound = ::inet_pton(AF_INET, address.c_str(), &local.sin_addr) == 1;
        m_bound =
            m_bound && ::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }
    ~BroadcastListener() { ::close(m_descriptor); }

    bool Bound() const { return m_bound; }

    // One datagram, or an empty text when none arrives in time.
    std::string Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(5000))
    {
        pollfd entry{m_descriptor, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(wait.count())) != 1) {
            return std::string();
        }
        char buffer[2048];
        const ssize_t count = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
    }

private:
    int m_descriptor;
    bool m_bound = false;
};

// The whole road on loopback: a datagram query reaches the library's UDP socket, the owner
// dispatches it, and the responder's replies leave as broadcasts at the protocol port.
TEST(DiscoOverLoopback, DatagramQueriesAreAnsweredByBroadcasts)
{
    LoopbackTargets targets; // all hosts: 127.0.0.9 unless the environment names a target
    TestIdentity identity;
    LibraryPointer library;
    std::uint16_t port = 0;
    for (int attempt = 0; attempt < 5 && !library; ++attempt) {
        port = LoopbackPeer::Datagram("127.0.0.2", 0).Port();
        LibraryPointer candidate(GetOstrelLibrary());
        if (candidate->Start(Loopback(port), TRANSPORT_UDP)) {
            library = std::move(candidate);
        }
    }
    ASSERT_TRUE(library);
    BroadcastListener listener(Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::AllHostsAddress, ""),
                               port);
    ASSERT_TRUE(listener.Bound());
    auto owner = std::make_unique<OstrelLibraryOwner>(nullptr, nullptr);
    owner->Start(Loopback(port), library.get(), "");
    {
        DiscoResponder responder(*library, owner->DiscoSignal(), Loopback(port), identity);
        responder.SetReplyTimings(20, 10);

        LoopbackPeer querier = LoopbackPeer::Datagram("127.0.0.2", 0);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(querier.SendTo("Disco^IP^Guid\n", "127.0.0.1", port));
        }
        const std::string expected =
            "@Disco^ip^127.0.0.1^guid^" + UuidToText(identity.DiscoInfoGUID()) + "\n";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(listener.Receive(), expected);
        }
        EXPECT_EQ(listener.Receive(std::chrono::milliseconds(100)), "");
        library->Stop(); // no tick after this point: the responder may go
    }
    owner->Stop();
}

} // namespace
