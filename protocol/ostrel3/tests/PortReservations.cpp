#include "PortReservations.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Ostrel3Test {

namespace {

// Whether a socket of the type can be bound to the port on every address: true only when no
// socket of that type holds it on any address, in any state.
bool bindsOnEveryAddress(int type, std::uint16_t port)
{
    const int descriptor = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(port);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
    ::close(descriptor);
    return bound;
}

bool freeOnEveryAddress(std::uint16_t port)
{
    return bindsOnEveryAddress(SOCK_STREAM, port) && bindsOnEveryAddress(SOCK_DGRAM, port);
}

} // namespace

PortReservations::PortReservations(std::string folder, std::uint16_t first, std::uint16_t last)
    : m_folder(std::move(folder))
    , m_first(first)
    , m_last(last)
    , m_next(first)
{}

PortReservations::~PortReservations()
{
    for (const int lock : m_locks) {
        ::close(lock);
    }
}

std::string PortReservations::SharedFolder()
{
    // Where the user keeps temporary files: a user whose programs draw ports elsewhere than the
    // machine's other users gives them a folder of their own.
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder = temporary && temporary[0] == '/' ? temporary : "/tmp";
    return (folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder) +
           "/ombrel-test-ports";
}

bool PortReservations::Lock(std::uint16_t port)
{
    const std::string path = m_folder + "/" + std::to_string(port);
    // Not handed to the programs the test starts: the lock is the test's alone. Never waits: what
    // stands at the path may be a pipe.
    const int lock = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (lock < 0) {
        // Another user's lock file this user may not read, a folder this user may not write:
        // the port is left to those who can lock it.
        m_unopened = path + ": " + std::strerror(errno);
        return false;
    }
    // Each opening is a lock of its own, so a port this object already holds is refused too.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return false;
    }
    m_locks.push_back(lock);
    return true;
}

std::uint16_t PortReservations::Take()
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    // Every user of the machine's programs may draw from the folder.
    if (::mkdir(m_folder.c_str(), 01777) == 0) {
        ::chmod(m_folder.c_str(), 01777);
    } else if (errno != EEXIST) {
        throw std::runtime_error("cannot make the port lock folder " + m_folder + ": errno " +
                                 std::to_string(errno));
    }
    const std::uint32_t count = std::uint32_t{m_last} - m_first + 1;
    for (std::uint32_t step = 0; step < count; ++step) {
        const auto port = static_cast<std::uint16_t>(m_first + (m_next - m_first + step) % count);
        if (Lock(port)) {
            if (freeOnEveryAddress(port)) {
                m_next = port + 1u > m_last ? m_first : port + 1u;
                return port;
            }
            // Held by a program that draws no ports here: left to it.
            ::close(m_locks.back());
            m_locks.pop_back();
        }
    }
    throw std::runtime_error(
        "no unused port between " + std::to_string(m_first) + " and " + std::to_string(m_last) +
        (m_unopened.empty() ? std::string() : "; a port lock could not be opened (" + m_unopened + ")"));
}

} // namespace Ostrel3Test
