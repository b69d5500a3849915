#include "DriverFixture.h"
#include "LogCapture.h"
#include "Patience.h"

#include "ostrel3/transport/OstrelLibraryImpl.h"
#include "ostrel3/wire/IPv4Address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace Ostrel3Test;
using Clock = std::chrono::steady_clock;

namespace {

const std::string peerQuery = "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid^Classname^Node\n";

// A well-behaved peer that asks the node something every 20 ms while hostile peers do their
// worst, and keeps how long each answer took. Its promise is told by the typical answer (a
// loaded machine delays some of them, whatever the node does) and by every answer coming.
class Watcher
{
public:
    Watcher(const std::string& source, const std::string& address, std::uint16_t port)
        : m_peer(LoopbackPeer::ConnectFrom(source, address, port))
    {
        EXPECT_EQ(m_peer.ReadLines(1), peerQuery);
        m_thread = std::thread([this] {
            for (int n = 0; !m_stop; ++n) {
                const auto asked = Clock::now();
                const std::string line = "Foo^" + std::to_string(n) + "\n";
                if (!m_peer.Send(line) ||
                    m_peer.ReadLines(1, std::chrono::milliseconds(5000)) != "@Unrecognized^" + line) {
                    m_failed = true;
                    return;
                }
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_answers.push_back(Clock::now() - asked);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    explicit Watcher(std::uint16_t port)
        : Watcher(std::string(), "127.0.0.1", port)
    {}
    ~Watcher() { Stop(); }

    // Stops asking; true when every answer came, in order, and the median one within the time
    // (which the sanitizer builds, several times slower at everything, stretch as they stretch
    // every wait).
    bool AnsweredWithin(std::chrono::milliseconds promised)
    {
        const std::chrono::milliseconds most = OmbrelTest::patient(promised);
        Stop();
        std::vector<Clock::duration> answers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            answers = m_answers;
        }
        EXPECT_FALSE(m_failed) << "an answer did not come, or not in order";
        EXPECT_FALSE(answers.empty());
        if (m_failed || answers.empty()) {
            return false;
        }
        std::nth_element(answers.begin(), answers.begin() + answers.size() / 2, answers.end());
        const Clock::duration median = answers[answers.size() / 2];
        EXPECT_LT(median, most) << answers.size() << " answers";
        return median < most;
    }

private:
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    LoopbackPeer m_peer;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::mutex m_mutex;
    std::vector<Clock::duration> m_answers;
};

// Processor time the node's I/O threads have spent, in seconds: what the node pays for what its
// peers send, without the test's own peers and watcher, whose share grows with how long a busy
// machine takes over the steps.
double ioThreadSeconds()
{
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name != Ostrel3::OstrelLibraryImpl::IOThreadName) {
            continue;
        }
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            seconds += static_cast<double>(nanoseconds) / 1e9;
        }
    }
    return seconds;
}

// Waits until the node's I/O threads have taken in what they were sent: until they spend less
// than a tenth of a processor over 50 ms. A fixed pause let a sanitizer build on a busy machine
// still be reading long lines when the measured steps began.
void waitUntilIoThreadsRest()
{
    const bool rested = WaitUntil(
        [] {
            const double before = ioThreadSeconds();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return ioThreadSeconds() - before < 0.005;
        },
        std::chrono::milliseconds(10000));
    EXPECT_TRUE(rested) << "the node's I/O threads never rested";
}

// The process's resident memory in bytes.
std::size_t residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// Under the sanitizers the allocator keeps freed memory aside, so resident memory says little.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool PlainAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool PlainAllocator = false;
#else
constexpr bool PlainAllocator = true;
#endif
#else
constexpr bool PlainAllocator = true;
#endif

} // namespace

// Peers that send half a line, half a JSON document or half a block and stop are closed once
// their input has waited the time-out; so is one that keeps adding bytes to its unfinished line,
// counted from its first one. Peers with nothing unfinished stay, and are answered throughout.
TEST(HostilePeers, StalledConnectionsCloseAfterTheIdleTimeOut)
{
    DriverOptions options;
    options.limits.unfinishedInputTimeout = std::chrono::milliseconds(300);
    options.limits.maxConnectionsPerAddress = 200;
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    Watcher watcher(node.ControlPort());
    LoopbackPeer quiet = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(quiet.ReadLines(1), peerQuery);

    const char* const halves[] = {"Get^half a li", "{\"jsonrpc\": \"2.0\", \"meth",
                                  "TextBlock^Begin^100\nhalf a bl", "BinaryBlock^Begin^100\nhalf a bl"};
    std::vector<LoopbackPeer> stalled;
    const auto firstSent = Clock::now();
    for (int i = 0; i < 100; ++i) {
        stalled.push_back(LoopbackPeer::Connect(node.ControlPort()));
        ASSERT_TRUE(stalled.back().Send(halves[i % 4]));
    }
    // The first one drips a byte every 50 ms onto its line: that does not keep it.
    int drips = 0;
    while (!stalled.front().WaitClosed(std::chrono::milliseconds(50)) && drips < 200) {
        stalled.front().Send("x");
        ++drips;
    }
    EXPECT_LT(drips, 200) << "a peer that drips bytes is held";
    EXPECT_GE(Clock::now() - firstSent, std::chrono::milliseconds(300));
    for (std::size_t i = 1; i < stalled.size(); ++i) {
        EXPECT_TRUE(stalled[i].WaitClosed(std::chrono::milliseconds(10000))) << halves[i % 4];
    }
    EXPECT_TRUE(WaitUntil([&] { return node.driver->GetDriver()->GetOstrelRemoteInfo().size() == 2; }));

    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
    ASSERT_TRUE(quiet.Send("Foo^still here\n"));
    EXPECT_EQ(quiet.ReadLines(1), "@Unrecognized^Foo^still here\n");
}

// A peer that keeps asking and never reads is dropped, with a log line that says why, once
// what waits for it passes the limit; the node's other peers are answered throughout.
TEST(HostilePeers, PeerThatNeverReadsIsDroppedAtTheQueueLimit)
{
    LogCapture log;
    DriverOptions options;
    options.limits.maxQueuedSendBytes = 256 * 1024;
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    Watcher watcher(node.ControlPort());

    LoopbackPeer hog = LoopbackPeer::Connect(node.ControlPort());
    const std::string requests = [] {
        std::string line = "Foo^" + std::string(1000, 'x') + "\n";
        std::string lines;
        for (int i = 0; i < 256; ++i) {
            lines += line;
        }
        return lines;
    }();
    std::size_t sent = 0;
    while (sent < (std::size_t(256) << 20) && hog.Send(requests)) { // bounded: stops when dropped
        sent += requests.size();
    }
    EXPECT_LT(sent, std::size_t(256) << 20) << "never dropped";
    EXPECT_TRUE(hog.WaitClosed());
    EXPECT_EQ(log.CountContaining("does not read"), 1u);
    EXPECT_TRUE(WaitUntil([&] { return node.driver->GetDriver()->GetOstrelRemoteInfo().size() == 1; }));
    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
}

// Peers that add a byte at a time to long unfinished lines cost the node only their new bytes:
// a byte added to a line of 900 KiB costs about what a byte added to a short one does, and other
// peers are answered throughout.
TEST(HostilePeers, DrippingLongLinesCostOnlyTheirNewBytes)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    Watcher watcher(node.ControlPort());
    const auto dripCost = [&](std::size_t lineLength) {
        std::vector<LoopbackPeer> drippers;
        for (int i = 0; i < 4; ++i) {
            drippers.push_back(LoopbackPeer::Connect(node.ControlPort()));
            EXPECT_EQ(drippers.back().ReadLines(1), peerQuery);
            EXPECT_TRUE(drippers.back().Send("Foo^" + std::string(lineLength, 'y')));
        }
        waitUntilIoThreadsRest();
        const double before = ioThreadSeconds();
        for (int step = 0; step < 1000; ++step) {
            for (LoopbackPeer& dripper : drippers) {
                EXPECT_TRUE(dripper.Send("z"));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double cost = ioThreadSeconds() - before;
        for (LoopbackPeer& dripper : drippers) {
            EXPECT_TRUE(dripper.Send("\n"));
            EXPECT_EQ(dripper.ReadLines(1).substr(0, 18), "@Unrecognized^Foo^");
        }
        return cost;
    };
    const double shortLines = dripCost(10);
    const double longLines = dripCost(900 * 1024);
    EXPECT_LT(longLines, 2 * shortLines + 0.05)
        << longLines << " s of the I/O threads' processor time against " << shortLines
        << " s for short lines";
    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
}

// A thousand peers from fifty addresses that connect and drip bytes: the node holds no more
// connections than its limits allow, per address and in all (each costs its receive buffer and
// its unfinished line, so memory stays within that many of them), says so in the log in one
// line, not one per connection let go, and keeps answering the peer that was there first.
TEST(HostilePeers, AThousandDrippingPeersAreHeldToTheConnectionLimits)
{
    LogCapture log;
    DriverOptions options;
    options.address = "127.0.154.1";
    options.limits.maxConnectionsPerAddress = 8;
    options.limits.maxConnections = 64;
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    Watcher watcher("127.0.154.2", options.address, node.ControlPort());
    const std::size_t residentBefore = residentBytes();

    std::vector<LoopbackPeer> drippers;
    for (int i = 0; i < 1000; ++i) {
        const std::string source = "127.0.154." + std::to_string(10 + i % 50);
        drippers.push_back(LoopbackPeer::ConnectFrom(source, options.address, node.ControlPort()));
        drippers.back().Send("Foo^" + std::string(100, 'd'));
    }
    for (int round = 0; round < 20; ++round) {
        for (LoopbackPeer& dripper : drippers) {
            dripper.Send("d");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Every dripper beyond the node's places is let go; on a busy machine the node may still be
    // taking in the last newcomers, so the closed ones are counted until they are all there.
    std::vector<bool> closed(drippers.size(), false);
    std::size_t refused = 0;
    WaitUntil([&] {
        for (std::size_t i = 0; i < drippers.size(); ++i) {
            if (!closed[i] && drippers[i].WaitClosed(std::chrono::milliseconds(2))) {
                closed[i] = true;
                ++refused;
            }
        }
        return refused >= 1000 - options.limits.maxConnections;
    });
    const auto held = node.driver->GetDriver()->GetOstrelRemoteInfo();
    EXPECT_LE(held.size(), options.limits.maxConnections);
    std::map<std::uint32_t, std::size_t> perAddress;
    for (const auto& context : held) {
        ++perAddress[context.remoteInfo.IPAddress()];
    }
    for (const auto& [address, count] : perAddress) {
        EXPECT_LE(count, options.limits.maxConnectionsPerAddress) << Ostrel3::IPv4ToString(address);
    }
    EXPECT_GE(refused, 1000 - options.limits.maxConnections);
    // Each newcomer took the place of a dripper that had completed nothing; the log names the
    // first and counts the others.
    EXPECT_EQ(log.CountContaining("let go of TCP peer"), 1u);
    if (PlainAllocator) {
        // 64 connections of a 64 KiB receive buffer and a short line each, with room to spare;
        // a thousand would take 64 MiB.
        const std::size_t resident = residentBytes();
        EXPECT_LT(resident - std::min(resident, residentBefore), std::size_t(24) << 20);
    }
    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
}
