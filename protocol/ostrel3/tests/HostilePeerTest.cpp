#include "DriverFixture.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace Ostrel3Test;
using Clock = std::chrono::steady_clock;

namespace {

const std::string peerQuery = "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid^Classname^Node\n";

// A well-behaved peer that asks the node something every 20 ms while hostile peers do their
// worst, and keeps the slowest answer.
class Watcher
{
public:
    explicit Watcher(std::uint16_t port)
        : m_peer(LoopbackPeer::Connect(port))
    {
        EXPECT_EQ(m_peer.ReadLines(1), peerQuery);
        m_thread = std::thread([this] {
            for (int n = 0; !m_stop; ++n) {
                const auto asked = Clock::now();
                const std::string line = "Foo^" + std::to_string(n) + "\n";
                if (!m_peer.Send(line) ||
                    m_peer.ReadLines(1, std::chrono::milliseconds(2000)) != "@Unrecognized^" + line) {
                    m_failed = true;
                    return;
                }
                m_slowest = std::max(m_slowest.load(), Clock::now() - asked);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Watcher() { Stop(); }

    // Stops asking; true when every answer came, each within the time.
    bool AnsweredWithin(std::chrono::milliseconds most)
    {
        Stop();
        EXPECT_FALSE(m_failed) << "an answer did not come";
        EXPECT_LT(m_slowest.load(), most);
        return !m_failed && m_slowest.load() < most;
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
    std::atomic<Clock::duration> m_slowest{Clock::duration::zero()};
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

// Peers that send half a line, half a JSON document or half a block and stop are closed once
// their input has waited the idle time-out; peers with nothing unfinished stay, and are
// answered at once throughout.
TEST(HostilePeers, StalledConnectionsCloseAfterTheIdleTimeOut)
{
    DriverOptions options;
    options.limits.unfinishedInputTimeout = std::chrono::milliseconds(300);
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    Watcher watcher(node.ControlPort());
    LoopbackPeer quiet = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(quiet.ReadLines(1), peerQuery);

    const char* const halves[] = {"Get^half a li", "{\"jsonrpc\": \"2.0\", \"meth",
                                  "TextBlock^Begin^100\nhalf a bl", "BinaryBlock^Begin^100\nhalf a bl"};
    std::vector<LoopbackPeer> stalled;
    for (int i = 0; i < 100; ++i) {
        stalled.push_back(LoopbackPeer::Connect(node.ControlPort()));
        ASSERT_TRUE(stalled.back().Send(halves[i % 4]));
    }
    const auto sent = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(stalled.front().Send("ne that never ends")); // more bytes: its wait starts anew
    const auto extended = Clock::now();
    for (std::size_t i = 1; i < stalled.size(); ++i) {
        EXPECT_TRUE(stalled[i].WaitClosed(std::chrono::milliseconds(3000))) << halves[i % 4];
    }
    EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(300));
    EXPECT_TRUE(stalled.front().WaitClosed(std::chrono::milliseconds(3000)));
    EXPECT_GE(Clock::now() - extended, std::chrono::milliseconds(300));
    EXPECT_TRUE(WaitUntil([&] { return node.driver->GetDriver()->GetOstrelRemoteInfo().size() == 2; }));

    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
    ASSERT_TRUE(quiet.Send("Foo^still here\n"));
    EXPECT_EQ(quiet.ReadLines(1), "@Unrecognized^Foo^still here\n");
}

// A peer that keeps asking and never reads is dropped, with a log line that says why, once
// what waits for it passes the limit; the node's other peers are answered at once throughout.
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
// its I/O thread stays nearly idle, and other peers are answered at once.
TEST(HostilePeers, DrippingLongLinesCostOnlyTheirNewBytes)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    Watcher watcher(node.ControlPort());
    std::vector<LoopbackPeer> drippers;
    for (int i = 0; i < 4; ++i) {
        drippers.push_back(LoopbackPeer::Connect(node.ControlPort()));
        EXPECT_EQ(drippers.back().ReadLines(1), peerQuery);
        ASSERT_TRUE(drippers.back().Send("Foo^" + std::string(900 * 1024, 'y')));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const double cpuBefore = processSeconds();
    const auto start = Clock::now();
    for (int step = 0; step < 1000; ++step) {
        for (LoopbackPeer& dripper : drippers) {
            ASSERT_TRUE(dripper.Send("z"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double cpu = processSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(cpu, 0.5 * wall) << cpu << " s of processor time in " << wall << " s";
    EXPECT_TRUE(watcher.AnsweredWithin(std::chrono::milliseconds(100)));
    for (LoopbackPeer& dripper : drippers) {
        ASSERT_TRUE(dripper.Send("\n"));
        EXPECT_EQ(dripper.ReadLines(1).substr(0, 18), "@Unrecognized^Foo^");
    }
}
