#include "PortReservations.h"
#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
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

// What a program of another user gets from Take() in folder: the port, or 0 and the error. Run
// in a child process as nobody when this one is root (whom no file's mode keeps out), else as
// this user.
struct Drawn
{
    std::uint16_t port = 0;
    std::string error;
};

Drawn drawAsAnotherUser(const std::string& folder, std::uint16_t first, std::uint16_t last)
{
    int report[2];
    if (::pipe(report) != 0) {
        return {0, "no pipe"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
            ::_exit(2);
        }
        std::string result;
        try {
            PortReservations reservations(folder, first, last);
            result = std::to_string(reservations.Take());
        } catch (const std::exception& error) {
            result = std::string("!") + error.what();
        }
        const bool written = ::write(report[1], result.data(), result.size()) == ssize_t(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(report[1]);
    std::string result;
    char buffer[512];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, std::size_t(count));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.empty()) {
        return {0, "the drawing program failed"};
    }
    if (result[0] == '!') {
        return {0, result.substr(1)};
    }
    return {static_cast<std::uint16_t>(std::stoul(result)), {}};
}

// A lock folder of its own, removed with what it holds.
class LockFolder
{
public:
    LockFolder()
    {
        char name[] = "/tmp/ombrel-port-locks-XXXXXX";
        m_path = ::mkdtemp(name) ? name : "";
    }
    ~LockFolder()
    {
        ::chmod(m_path.c_str(), 0700);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    // A lock file for the port, of this user, with the mode given.
    void make(std::uint16_t port, mode_t mode)
    {
        const std::string file = m_path + "/" + std::to_string(port);
        const int made = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (made >= 0) {
            ::fchmod(made, mode);
            ::close(made);
        }
    }

private:
    std::string m_path;
};

} // namespace

// A lock file that another user cannot open is that user's lost port, not the end of every test
// program that user runs: another's lock file at the first port that it may not read, and a
// folder it may not write lock files into, leave it the ports whose lock files it can open. Where
// it can open none, it says which file it could not open and why.
TEST(PortReservations, APortWhoseLockCannotBeOpenedIsSkipped)
{
    // Below the system's range, far from where the other tests draw.
    const auto first = static_cast<std::uint16_t>(systemRange().first - 200);
    const auto last = static_cast<std::uint16_t>(first + 20);
    const struct
    {
        const char* name;
        bool writableFolder;
        bool firstReadable;
        int readableAfterFirst; // lock files after the first port that the other user can read
    } cases[] = {
        {"another user's lock file at the first port", true, false, 0},
        {"a folder the other user may not write, lock files it may read", false, true, 20},
        {"a folder the other user may not write, the first lock file unreadable", false, false, 20},
        {"nothing the other user may open", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LockFolder folder;
        ASSERT_FALSE(folder.path().empty());
        folder.make(first, c.firstReadable ? 0444 : 0000);
        for (int n = 1; n <= c.readableAfterFirst; ++n) {
            folder.make(static_cast<std::uint16_t>(first + n), 0444);
        }
        ASSERT_EQ(::chmod(folder.path().c_str(), c.writableFolder ? 01777 : 0555), 0);

        const Drawn drawn = drawAsAnotherUser(folder.path(), first, last);
        if (!c.writableFolder && c.readableAfterFirst == 0) {
            EXPECT_EQ(drawn.port, 0);
            EXPECT_NE(
                drawn.error.find(folder.path() + "/" + std::to_string(last) + ": " + std::strerror(EACCES)),
                std::string::npos)
                << drawn.error;
            continue;
        }
        EXPECT_TRUE(drawn.error.empty()) << drawn.error;
        EXPECT_GE(drawn.port, c.firstReadable ? first : first + 1);
        EXPECT_LE(drawn.port, last);
    }
}

// The folder follows TMPDIR where it names a folder by its full path.
TEST(PortReservations, TheSharedFolderIsInTheUsersTemporaryFolder)
{
    const char* const before = std::getenv("TMPDIR");
    const std::string kept = before ? before : "";
    const struct
    {
        const char* tmpdir; // null: unset
        const char* folder;
    } cases[] = {
        {nullptr, "/tmp/ombrel-test-ports"},
        {"/home/someone/tmp", "/home/someone/tmp/ombrel-test-ports"},
        {"/home/someone/tmp/", "/home/someone/tmp/ombrel-test-ports"},
        {"", "/tmp/ombrel-test-ports"},
        {"relative/tmp", "/tmp/ombrel-test-ports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir ? c.tmpdir : "unset");
        if (c.tmpdir) {
            ::setenv("TMPDIR", c.tmpdir, 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        EXPECT_EQ(PortReservations::SharedFolder(), c.folder);
    }
    if (before) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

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
