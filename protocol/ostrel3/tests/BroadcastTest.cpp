#include "DriverFixture.h"

#include "common/NetworkTargets.h"
#include "ostrel3/services/DiscoveryBroadcaster.h"
#include "ostrel3/transport/BroadcastSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace Ostrel3Test;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

const std::string discoQuery =
    "Disco^OstrelVersion^FirmwareVersion^IP^Port^Name^MAC^Classname^Node^SubnetMask^"
    "Gateway^Dhcp^DeviceState^Guid\n";

constexpr std::uint32_t subnet = 0x0A000001u;
constexpr std::uint32_t allHosts = 0x0A000002u;
constexpr std::uint32_t accessPoint = 0x0A000003u;

// Records what a broadcaster sends, and when.
class SentDatagrams
{
public:
    struct Datagram
    {
        Clock::time_point at;
        std::uint32_t destination;
        std::string bytes;
    };

    Ostrel3::DiscoveryBroadcaster::Send Sender()
    {
        return [this](const Ostrel3::ByteVector& bytes, std::uint32_t destination) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sent.push_back({Clock::now(), destination, std::string(bytes.begin(), bytes.end())});
        };
    }

    std::vector<Datagram> To(std::uint32_t destination) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Datagram> sent;
        for (const Datagram& datagram : m_sent) {
            if (datagram.destination == destination) {
                sent.push_back(datagram);
            }
        }
        return sent;
    }

    std::vector<std::uint32_t> Destinations() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::uint32_t> destinations;
        for (const Datagram& datagram : m_sent) {
            destinations.push_back(datagram.destination);
        }
        return destinations;
    }

    bool WaitFor(std::uint32_t destination, std::size_t count, milliseconds wait = milliseconds(5000)) const
    {
        return WaitUntil([&] { return To(destination).size() >= count; }, wait);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Datagram> m_sent;
};

// A network target pointed elsewhere for the life of the object.
struct ScopedTarget
{
    ScopedTarget(const char* key, const char* value)
        : key(key)
    {
        Ombrel::NetworkTargets::setOverride(key, value);
    }
    ~ScopedTarget() { Ombrel::NetworkTargets::clearOverride(key); }
    const char* key;
};

Ostrel3::DiscoveryTargets TestTargets()
{
    Ostrel3::DiscoveryTargets targets;
    targets.subnetBroadcast = subnet;
    targets.allHosts = allHosts;
    targets.accessPoint = accessPoint;
    return targets;
}

} // namespace

TEST(BroadcastTest, ScheduleWaitsTwoSecondsSevenTimesThenNineteen)
{
    Ostrel3::BroadcastSchedule schedule;
    std::vector<int> waits;
    for (int i = 0; i < 10; ++i) {
        waits.push_back(schedule.WaitSeconds());
        schedule.CountWait();
    }
    EXPECT_EQ(waits, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 19, 19, 19}));
}

// A burst goes first, then seven more 2 "seconds" after the previous one ended, then one
// 19 "seconds" after; each sends the query to the subnet, and one "second" later to all hosts.
// A loaded machine only makes the waits longer: they are bounded from below, and the long
// wait against the short ones.
TEST(BroadcastTest, BurstsFollowTheSchedule)
{
    const milliseconds second(50);
    SentDatagrams sent;
    Ostrel3::DiscoveryBroadcaster broadcaster(sent.Sender(), TestTargets(), second);
    broadcaster.Start();
    ASSERT_TRUE(sent.WaitFor(subnet, 9, milliseconds(30000)));
    ASSERT_TRUE(sent.WaitFor(allHosts, 9, milliseconds(30000)));
    broadcaster.Stop();

    const auto subnetSends = sent.To(subnet);
    const auto allHostSends = sent.To(allHosts);
    EXPECT_EQ(sent.Destinations().front(), subnet);
    Clock::duration longestShortGap = Clock::duration::zero();
    for (std::size_t burst = 0; burst < 9; ++burst) {
        SCOPED_TRACE(burst);
        EXPECT_EQ(subnetSends[burst].bytes, discoQuery);
        EXPECT_EQ(allHostSends[burst].bytes, discoQuery);
        EXPECT_GE(allHostSends[burst].at - subnetSends[burst].at, second - milliseconds(2));
        if (burst == 0) {
            continue;
        }
        EXPECT_LT(allHostSends[burst - 1].at, subnetSends[burst].at);
        const auto gap = subnetSends[burst].at - subnetSends[burst - 1].at;
        if (burst < 8) {
            EXPECT_GE(gap, second * 3 - milliseconds(2));
            longestShortGap = std::max(longestShortGap, gap);
        } else {
            EXPECT_GE(gap, second * 20 - milliseconds(2));
            EXPECT_GT(gap, longestShortGap);
        }
    }
    EXPECT_TRUE(sent.To(accessPoint).empty());
}

// Pausing ends a burst at its next wait and holds the bursts back; resuming starts one at
// once. Access-point mode resumes a paused broadcaster and sends to the access point first.
// The "second" is long enough that the pause lands in the burst's wait on a loaded machine.
TEST(BroadcastTest, PauseHoldsBurstsAndAccessPointModeSendsThereFirst)
{
    const milliseconds second(250);
    SentDatagrams sent;
    Ostrel3::DiscoveryBroadcaster broadcaster(sent.Sender(), TestTargets(), second);
    broadcaster.Pause(true);
    broadcaster.Start();
    std::this_thread::sleep_for(second * 3);
    EXPECT_TRUE(sent.Destinations().empty());

    broadcaster.Pause(false);
    ASSERT_TRUE(sent.WaitFor(subnet, 1));
    broadcaster.Pause(true); // during the burst's wait: no all-hosts send follows
    std::this_thread::sleep_for(second * 3);
    EXPECT_EQ(sent.Destinations(), std::vector<std::uint32_t>{subnet});

    broadcaster.SetUnicastAccessPoint(true);
    ASSERT_TRUE(sent.WaitFor(allHosts, 1));
    broadcaster.Stop();
    EXPECT_EQ(sent.Destinations(), (std::vector<std::uint32_t>{subnet, accessPoint, subnet, allHosts}));
    const auto toAccessPoint = sent.To(accessPoint);
    const auto toSubnet = sent.To(subnet);
    ASSERT_EQ(toAccessPoint.size(), 1u);
    ASSERT_EQ(toSubnet.size(), 2u);
    EXPECT_GE(toSubnet[1].at - toAccessPoint[0].at, second - milliseconds(2));
}

// The running driver's datagrams leave its UDP socket for the network targets, here loopback
// addresses of the test's own namespace.
TEST(BroadcastTest, DriverBroadcastsTheDiscoLineToTheTargets)
{
    const ScopedTarget subnetTarget(Ombrel::NetworkTarget::BroadcastAddress, "127.0.0.2");
    const ScopedTarget allHostsTarget(Ombrel::NetworkTarget::AllHostsAddress, "127.0.0.3");
    const ScopedTarget accessPointTarget(Ombrel::NetworkTarget::AccessPointAddress, "127.0.0.4");
    // The driver takes a port the system gives it and sends to that port; the peers listen on
    // it at their own addresses (the bursts repeat, so one sent before they listen is no loss).
    RunningDriver node;
    ASSERT_TRUE(node.started);
    const std::uint16_t port = node.DatagramPort();
    ASSERT_NE(port, 0);
    LoopbackPeer subnetPeer = LoopbackPeer::Datagram("127.0.0.2", port);
    LoopbackPeer allHostsPeer = LoopbackPeer::Datagram("127.0.0.3", port);
    LoopbackPeer accessPointPeer = LoopbackPeer::Datagram("127.0.0.4", port);
    EXPECT_EQ(subnetPeer.ReceiveDatagram(), discoQuery);
    EXPECT_EQ(allHostsPeer.ReceiveDatagram(), discoQuery);
    node.driver->SetIsUnicastAPModeSpeaker(true);
    EXPECT_EQ(accessPointPeer.ReceiveDatagram(), discoQuery);

    // Every datagram of the transport to all hosts (the discovery responder's replies) goes
    // to the same target.
    node.driver->PauseBroadcasting(true);
    node.driver->GetLibrary()->SendFrame(Ostrel3::ToBytes("@Disco^ip^127.0.0.1\n"), 0xFFFFFFFFu);
    std::string received;
    do {
        received = allHostsPeer.ReceiveDatagram();
    } while (received == discoQuery);
    EXPECT_EQ(received, "@Disco^ip^127.0.0.1\n");
}
