#include "PortReservations.h"
#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

using Ostrel3Test::LoopbackPeer;
using Ostrel3Test::PortReservations;

namespace {

// More than one program used to take before it walked into the ports of another.
constexpr int PortsEach = 40;

// The range from which the system hands out ports of its own choosing.
std::pair<unsigned, unsigned> systemRange()
{
    unsigned start = 32768;
    unsigned end = 60999;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    range >> start >> end;
    return {start, end};
}

// Starts a program that takes PortsEach ports, reports them through the returned descriptor and
// keeps them until the other end of release is closed.
pid_t startDrawingProgram(const int release[2], int* report)
{
    int ports[2];
    if (::pipe(ports) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ports[0]);
        ::close(release[1]);
        std::array<std::uint16_t, PortsEach> taken{};
        for (std::uint16_t& port : taken) {
            port = LoopbackPeer::UnusedPort();
        }
        const bool written =
            ::write(ports[1], taken.data(), sizeof taken) == static_cast<ssize_t>(sizeof taken);
        char byte = 0;
        while (::read(release[0], &byte, 1) > 0) {
        }
        ::_exit(written ? 0 : 1);
    }
    ::close(ports[1]);
    *report = ports[0];
    return child;
}

std::vector<std::uint16_t> readPorts(int report)
{
    std::array<std::uint16_t, PortsEach> taken{};
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(taken.data());
    while (got < sizeof taken) {
        const ssize_t count = ::read(report, bytes + got, sizeof taken - got);
        if (count <= 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    ::close(report);
    return got == sizeof taken ? std::vector<std::uint16_t>(taken.begin(), taken.end())
                               : std::vector<std::uint16_t>();
}

} // namespace

// Two programs whose draws begin at one port, as two whose process numbers once chose the same
// block did: each holds what it took, and the other never takes it, well past the first block.
TEST(PortReservations, TwoProgramsWhoseDrawsBeginAtOnePortTakePortsOfTheirOwn)
{
    const unsigned systemFirst = systemRange().first;
    // Below the system's range, where LoopbackPeer draws, sharing its locks.
    ASSERT_GT(systemFirst, 20000u + 2 * PortsEach);
    const auto first = static_cast<std::uint16_t>(20000);
    const auto last = static_cast<std::uint16_t>(systemFirst - 1);
    PortReservations one(PortReservations::SharedFolder(), first, last);
    PortReservations other(PortReservations::SharedFolder(), first, last);
    std::set<std::uint16_t> ofOne;
    std::set<std::uint16_t> ofOther;
    for (int i = 0; i < PortsEach; ++i) {
        ofOne.insert(one.Take());
        ofOther.insert(other.Take());
    }
    ASSERT_EQ(ofOne.size(), static_cast<std::size_t>(PortsEach));
    ASSERT_EQ(ofOther.size(), static_cast<std::size_t>(PortsEach));
    for (const std::uint16_t port : ofOne) {
        EXPECT_EQ(ofOther.count(port), 0u) << port;
    }
    for (const std::set<std::uint16_t>* taken : {&ofOne, &ofOther}) {
        EXPECT_GE(*taken->begin(), first);
        EXPECT_LE(*taken->rbegin(), last);
    }
}

// Two programs started together, each taking more ports than a block used to hold, at the same
// time: none is taken twice, and none lies in the system's own range.
TEST(PortReservations, ProgramsStartedTogetherNeverShareAPort)
{
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    int reports[2] = {-1, -1};
    const pid_t children[2] = {startDrawingProgram(release, &reports[0]),
                               startDrawingProgram(release, &reports[1])};
    ASSERT_GT(children[0], 0);
    ASSERT_GT(children[1], 0);
    ::close(release[0]);
    const std::vector<std::uint16_t> taken[2] = {readPorts(reports[0]), readPorts(reports[1])};
    ::close(release[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    ASSERT_EQ(taken[0].size(), static_cast<std::size_t>(PortsEach));
    ASSERT_EQ(taken[1].size(), static_cast<std::size_t>(PortsEach));
    std::set<std::uint16_t> all(taken[0].begin(), taken[0].end());
    all.insert(taken[1].begin(), taken[1].end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(2 * PortsEach));
    const auto [systemFirst, systemLast] = systemRange();
    for (const std::uint16_t port : all) {
        EXPECT_TRUE(port < systemFirst || port > systemLast) << port;
    }
}
