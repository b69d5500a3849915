#include "FakeFirmwareSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace Ostrel3Test {

namespace {

constexpr int PollMs = 10;
constexpr std::size_t ChunkSize = 256;

bool readable(int descriptor, int waitMs)
{
    pollfd entry{descriptor, POLLIN, 0};
    return ::poll(&entry, 1, waitMs) == 1;
}

} // namespace

FakeFirmwareSink::FakeFirmwareSink()
    : m_script([](std::size_t, std::size_t) { return std::vector<std::string>{"OK"}; })
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = 0;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(m_listener, 16) != 0) {
        throw std::runtime_error("fake firmware sink cannot listen: errno " + std::to_string(errno));
    }
    socklen_t length = sizeof local;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &length);
    m_port = ntohs(local.sin_port);
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

FakeFirmwareSink::~FakeFirmwareSink()
{
    m_stop = true;
    m_permit.notify_all();
    m_acceptor.join();
    std::vector<std::thread> servers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        servers.swap(m_servers);
    }
    for (std::thread& server : servers) {
        server.join();
    }
    for (int descriptor : m_descriptors) {
        ::close(descriptor);
    }
    ::close(m_listener);
}

void FakeFirmwareSink::SetScript(Script script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = std::move(script);
}

void FakeFirmwareSink::SetOnAccept(std::function<void()> onAccept)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onAccept = std::move(onAccept);
}

void FakeFirmwareSink::Hold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = true;
}

void FakeFirmwareSink::Release(std::size_t count)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_releases += count;
    }
    m_permit.notify_all();
}

std::size_t FakeFirmwareSink::Accepted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.size();
}

std::vector<FakeFirmwareSink::Session> FakeFirmwareSink::Sessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions;
}

void FakeFirmwareSink::AcceptLoop()
{
    while (!m_stop) {
        if (!readable(m_listener, PollMs)) {
            continue;
        }
        const int descriptor = ::accept(m_listener, nullptr, nullptr);
        if (descriptor < 0) {
            continue;
        }
        std::function<void()> onAccept;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            onAccept = m_onAccept;
        }
        if (onAccept) {
            onAccept();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::size_t index = m_sessions.size();
        m_sessions.emplace_back();
        m_descriptors.push_back(descriptor);
        m_servers.emplace_back([this, index, descriptor] { Serve(index, descriptor); });
    }
}

bool FakeFirmwareSink::ReadExactly(int descriptor, std::size_t count, std::string& bytes)
{
    bytes.clear();
    char buffer[ChunkSize];
    while (bytes.size() < count && !m_stop) {
        if (!readable(descriptor, PollMs)) {
            continue;
        }
        const ssize_t got = ::recv(descriptor, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
        if (got <= 0) {
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes.size() == count;
}

bool FakeFirmwareSink::WaitForAnswerPermit()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_permit.wait(lock, [this] { return m_stop || !m_held || m_releases > 0; });
    if (m_stop) {
        return false;
    }
    if (m_held) {
        --m_releases;
    }
    return true;
}

void FakeFirmwareSink::MarkClosed(std::size_t index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions[index].closed = true;
}

void FakeFirmwareSink::Serve(std::size_t index, int descriptor)
{
    std::string header;
    if (!ReadExactly(descriptor, 4, header)) {
        MarkClosed(index);
        return;
    }
    std::size_t remaining = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        remaining |= static_cast<std::size_t>(static_cast<unsigned char>(header[i])) << (8 * i);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sessions[index].header = header;
    }
    for (std::size_t chunk = 0; remaining > 0; ++chunk) {
        std::string bytes;
        if (!ReadExactly(descriptor, std::min(remaining, ChunkSize), bytes)) {
            MarkClosed(index);
            return;
        }
        remaining -= bytes.size();
        Script script;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sessions[index].chunks.push_back(bytes.size());
            m_sessions[index].image += bytes;
            script = m_script;
        }
        if (!WaitForAnswerPermit()) {
            return;
        }
        const bool ahead = readable(descriptor, 0);
        const std::vector<std::string> pieces = script(index, chunk);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sessions[index].sentAhead = m_sessions[index].sentAhead || ahead;
        }
        if (pieces.empty()) {
            break; // never answered
        }
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (piece > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::send(descriptor, pieces[piece].data(), pieces[piece].size(), MSG_NOSIGNAL);
        }
    }
    // Wait for the uploader to close.
    char byte = 0;
    while (!m_stop) {
        if (readable(descriptor, PollMs) && ::recv(descriptor, &byte, 1, 0) <= 0) {
            MarkClosed(index);
            return;
        }
    }
}

} // namespace Ostrel3Test
