#include "LoopbackPeer.h"
#include "PortReservations.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Ostrel3Test {

namespace {

sockaddr_in endpoint(const std::string& address, std::uint16_t port)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

void check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string(what) + " failed: errno " + std::to_string(errno));
    }
}

using Clock = std::chrono::steady_clock;

// The ports below the system's own range ("32768 60999" by default) and above the fixed ports
// the tests and the devices use (all below 20000), or those above the system's range when it
// leaves too few below; every unprivileged port when it leaves too few on both sides.
std::pair<unsigned, unsigned> portsToPickFrom()
{
    constexpr unsigned Floor = 20000;
    constexpr unsigned Enough = 1000;
    unsigned start = 32768;
    unsigned end = 60999;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    unsigned readStart = 0;
    unsigned readEnd = 0;
    if (range >> readStart >> readEnd && readStart <= readEnd && readEnd <= 65535) {
        start = readStart;
        end = readEnd;
    }
    if (start > Floor + Enough) {
        return {Floor, start - 1};
    }
    if (end + Enough < 65535) {
        return {end + 1, 65535};
    }
    return {1025, 65535};
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

LoopbackPeer::LoopbackPeer(int descriptor, bool listener)
    : m_descriptor(descriptor)
    , m_listener(listener)
{}

LoopbackPeer::LoopbackPeer(LoopbackPeer&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_listener(other.m_listener)
    , m_received(std::move(other.m_received))
{}

LoopbackPeer& LoopbackPeer::operator=(LoopbackPeer&& other) noexcept
{
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_listener = other.m_listener;
        m_received = std::move(other.m_received);
    }
    return *this;
}

LoopbackPeer::~LoopbackPeer()
{
    Close();
}

void LoopbackPeer::Close()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

LoopbackPeer LoopbackPeer::Connect(std::uint16_t port)
{
    return Connect("127.0.0.1", port);
}

LoopbackPeer LoopbackPeer::Connect(const std::string& address, std::uint16_t port)
{
    return ConnectFrom(std::string(), address, port);
}

LoopbackPeer LoopbackPeer::ConnectFrom(const std::string& source, const std::string& address,
                                       std::uint16_t port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    check(descriptor >= 0, "socket");
    if (!source.empty()) {
        const sockaddr_in local = endpoint(source, 0);
        check(::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    }
    const sockaddr_in target = endpoint(address, port);
    check(::connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0, "connect");
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return LoopbackPeer(descriptor);
}

LoopbackPeer LoopbackPeer::Listen()
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    check(descriptor >= 0, "socket");
    const sockaddr_in local = endpoint("127.0.0.1", 0);
    check(::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    check(::listen(descriptor, 4) == 0, "listen");
    return LoopbackPeer(descriptor, true);
}

LoopbackPeer LoopbackPeer::Datagram(const std::string& address, std::uint16_t port)
{
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
    check(descriptor >= 0, "socket");
    const sockaddr_in local = endpoint(address, port);
    check(::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    return LoopbackPeer(descriptor);
}

std::uint16_t LoopbackPeer::UnusedPort()
{
    static PortReservations reservations = [] {
        const auto [first, last] = portsToPickFrom();
        return PortReservations(PortReservations::SharedFolder(), static_cast<std::uint16_t>(first),
                                static_cast<std::uint16_t>(last));
    }();
    return reservations.Take();
}

std::uint16_t LoopbackPeer::Port() const
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

bool LoopbackPeer::Accept(std::chrono::milliseconds wait)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(wait.count())) != 1) {
        return false;
    }
    const int connection = ::accept(m_descriptor, nullptr, nullptr);
    if (connection < 0) {
        return false;
    }
    ::close(m_descriptor);
    m_descriptor = connection;
    m_listener = false;
    return true;
}

bool LoopbackPeer::Send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(m_descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

bool LoopbackPeer::SendTo(const std::string& bytes, const std::string& address, std::uint16_t port)
{
    const sockaddr_in target = endpoint(address, port);
    return ::sendto(m_descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                    sizeof target) == static_cast<ssize_t>(bytes.size());
}

bool LoopbackPeer::ReadSome(std::chrono::milliseconds wait)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
    if (ready != 1) {
        return true;
    }
    char buffer[65536];
    const ssize_t count = ::recv(m_descriptor, buffer, sizeof buffer, 0);
    if (count <= 0) {
        return false;
    }
    m_received.append(buffer, static_cast<std::size_t>(count));
    return true;
}

std::string LoopbackPeer::ReadLines(std::size_t count, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    auto lineFeeds = [this] {
        std::size_t n = 0;
        for (const char c : m_received) {
            n += c == '\n' ? 1 : 0;
        }
        return n;
    };
    while (lineFeeds() < count && remainingMs(deadline) > 0) {
        if (!ReadSome(std::chrono::milliseconds(remainingMs(deadline)))) {
            break;
        }
    }
    return std::exchange(m_received, std::string());
}

std::string LoopbackPeer::ReadBytes(std::size_t count, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    while (m_received.size() < count && remainingMs(deadline) > 0) {
        if (!ReadSome(std::chrono::milliseconds(remainingMs(deadline)))) {
            break;
        }
    }
    return std::exchange(m_received, std::string());
}

std::string LoopbackPeer::ReadAvailable()
{
    while (true) {
        const std::size_t before = m_received.size();
        if (!ReadSome(std::chrono::milliseconds(0)) || m_received.size() == before) {
            break;
        }
    }
    return std::exchange(m_received, std::string());
}

std::string LoopbackPeer::ReceiveDatagram(std::string* sender, std::chrono::milliseconds wait)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(wait.count())) != 1) {
        return std::string();
    }
    char buffer[65536];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t count =
        ::recvfrom(m_descriptor, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (count < 0) {
        return std::string();
    }
    if (sender) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        *sender = text;
    }
    return std::string(buffer, static_cast<std::size_t>(count));
}

bool LoopbackPeer::WaitClosed(std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    while (remainingMs(deadline) > 0) {
        if (!ReadSome(std::chrono::milliseconds(remainingMs(deadline)))) {
            return true;
        }
    }
    return false;
}

} // namespace Ostrel3Test
