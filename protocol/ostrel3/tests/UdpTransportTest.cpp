#include "LineService.h"
#include "LogCapture.h"
#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "common/NetworkTargets.h"
#include "ostrel3/transport/BroadcastSchedule.h"
#include "ostrel3/transport/OstrelLibraryImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

// Records every datagram packet and consumes it.
class DatagramRecorder : public ISignalObserver<IOstrelSignals::Packet>
{
public:
    void SignalRaised(IOstrelSignals::Packet& packet) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_packets.emplace_back(std::string(packet.data.begin(), packet.data.end()), packet.reliable);
        m_connection = packet.connection;
    }

    std::vector<std::pair<std::string, bool>> Packets() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_packets;
    }

    ConnectionHandle Connection() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_connection;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, bool>> m_packets;
    ConnectionHandle m_connection = nullptr;
};

// A library whose UDP socket is on 127.0.0.1:P (mask 255.255.255.0) and a peer on
// 127.0.0.2:P: datagrams always go to the own port, so the peer shares it on its own address.
// Datagrams to all hosts go to 127.0.0.3. The library's clock is moved by the test.
class Datagrams : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AllHostsAddress, "127.0.0.3");
        for (int attempt = 0; attempt < 5 && !library; ++attempt) {
            peer = std::make_unique<LoopbackPeer>(LoopbackPeer::Datagram("127.0.0.2", 0));
            auto* implementation = new OstrelLibraryImpl();
            implementation->SetClock([this] {
                return std::chrono::steady_clock::time_point(std::chrono::seconds(seconds.load()));
            });
            LibraryPointer candidate(implementation);
            recorderAttachment = candidate->GetMessageReceivedSignal().Attach(&recorder);
            const NetworkInfo info("127.0.0.1", peer->Port(), "255.255.255.0", "", false, nullptr);
            if (candidate->Start(info, TRANSPORT_UDP)) {
                library = std::move(candidate);
            }
        }
        ASSERT_TRUE(library);
    }

    void TearDown() override
    {
        if (library) {
            library->Stop();
        }
        service.reset();
        Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::AllHostsAddress);
    }

    bool SendToLibrary(const std::string& bytes, LoopbackPeer& from)
    {
        return from.SendTo(bytes, "127.0.0.1", peer->Port());
    }

    LogCapture log;
    std::atomic<long long> seconds{0};
    DatagramRecorder recorder;
    std::unique_ptr<LoopbackPeer> peer;
    LibraryPointer library;
    Signal<IOstrelSignals::Packet>::Connection recorderAttachment;
    std::unique_ptr<LineService> service;
};

TEST_F(Datagrams, ReplyMadeWhileHandlingGoesToTheSender)
{
    service = std::make_unique<LineService>(*library);
    ASSERT_TRUE(SendToLibrary("Get^a\n", *peer));
    std::string sender;
    EXPECT_EQ(peer->ReceiveDatagram(&sender), "@Get^a^1\n");
    EXPECT_EQ(sender, "127.0.0.1");
    ASSERT_EQ(recorder.Packets().size(), 1u);
    EXPECT_FALSE(recorder.Packets()[0].second);
    EXPECT_FALSE(library->IsReliableTransport(recorder.Connection()));
}

TEST_F(Datagrams, EachDatagramIsOfferedWholeAndOnce)
{
    ASSERT_TRUE(SendToLibrary("Get^a\nGet^b", *peer));
    ASSERT_TRUE(SendToLibrary("Get^c\n", *peer));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Packets().size() == 2; }));
    EXPECT_EQ(recorder.Packets()[0].first, "Get^a\nGet^b");
    EXPECT_EQ(recorder.Packets()[1].first, "Get^c\n");
}

TEST_F(Datagrams, EmptyAndForeignDatagramsAreDropped)
{
    LoopbackPeer foreign = LoopbackPeer::Datagram("127.0.1.2", 0);
    ASSERT_TRUE(SendToLibrary("Get^foreign\n", foreign));
    ASSERT_TRUE(SendToLibrary("", *peer));
    ASSERT_TRUE(SendToLibrary("Get^local\n", *peer));
    ASSERT_TRUE(WaitUntil([&] { return !recorder.Packets().empty(); }));
    ASSERT_TRUE(SendToLibrary("Get^last\n", *peer));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Packets().size() == 2; }));
    EXPECT_EQ(recorder.Packets()[0].first, "Get^local\n");
    EXPECT_EQ(recorder.Packets()[1].first, "Get^last\n");
}

TEST_F(Datagrams, FrameToAnAddressFromAnotherThread)
{
    library->SendFrame(ToBytes("Disco^IP\n"), IPv4FromString("127.0.0.2"));
    std::string sender;
    EXPECT_EQ(peer->ReceiveDatagram(&sender), "Disco^IP\n");
    EXPECT_EQ(sender, "127.0.0.1");
}

TEST_F(Datagrams, FailedSendsAreDroppedAndLoggedWhenTheyBeginAndEnd)
{
    const ByteVector tooLong(70000, 'x');
    const std::uint32_t target = IPv4FromString("127.0.0.2");
    library->SendFrame(tooLong, target);
    library->SendFrame(tooLong, target);
    library->SendFrame(ToBytes("ok\n"), target);
    EXPECT_EQ(peer->ReceiveDatagram(), "ok\n"); // the failed datagrams are not retried first
    EXPECT_EQ(log.CountContaining("UDP send to 127.0.0.2 failed"), 1u);
    // The send that succeeds ends the failures with their count (logged after it is sent).
    EXPECT_TRUE(WaitUntil(
        [&] { return log.CountContaining("UDP send to 127.0.0.2: sent again after 2 failures in ") == 1u; }));

    library->SendFrame(tooLong, target);
    library->SendFrame(ToBytes("again\n"), target);
    EXPECT_EQ(peer->ReceiveDatagram(), "again\n");
    EXPECT_EQ(log.CountContaining("UDP send to 127.0.0.2 failed"), 2u);
    EXPECT_TRUE(WaitUntil(
        [&] { return log.CountContaining("UDP send to 127.0.0.2: sent again after 1 failure in ") == 1u; }));
    EXPECT_EQ(log.CountContaining("sent again"), 2u);
}

// A discovery burst whose datagram to all hosts fails (no default route) while the one to the
// subnet works, all day long: the failures are one run of their destination, which the sends
// elsewhere neither end nor begin anew, with a few reminders and its count when the library goes.
TEST_F(Datagrams, ADayOfFailuresToOneDestinationWritesAFewLines)
{
    const ByteVector tooLong(70000, 'x');
    const std::uint32_t subnetPeer = IPv4FromString("127.0.0.2");
    const int day = 24 * 60 * 60;
    int bursts = 0;
    for (int at = 0; at < day; at += BroadcastSchedule::SlowWaitSeconds, ++bursts) {
        seconds = at;
        library->SendFrame(tooLong, UdpSocket::GlobalBroadcast);
        library->SendFrame(ToBytes("Disco\n"), subnetPeer);
        // Sends leave in call order: the burst is done once the subnet's datagram is there.
        ASSERT_EQ(peer->ReceiveDatagram(), "Disco\n") << at;
    }
    seconds = day;
    library.reset();

    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.rfind("UDP send to 127.0.0.3 failed", 0) == 0; }),
              1);
    EXPECT_EQ(log.CountContaining("UDP send to 127.0.0.3: stopped with networking after " +
                                  std::to_string(bursts) + " failures in " + std::to_string(day) + " s"),
              1u);
    EXPECT_EQ(log.CountContaining("127.0.0.2"), 0u);
    EXPECT_EQ(log.CountContaining("UDP send"), lines.size()) << "only the failures are logged";
    EXPECT_LE(lines.size(), 24u);
    EXPECT_GE(lines.size(), 3u); // the first failure, a reminder, the count at the end
}

} // namespace
