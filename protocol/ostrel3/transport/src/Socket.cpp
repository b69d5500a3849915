#include "ostrel3/transport/Socket.h"

#include "ostrel3/transport/SocketSink.h"
#include "ostrel3/wire/SocketError.h"

namespace Ostrel3 {

Socket::Socket(boost::asio::io_context& ioService)
    : m_ioService(ioService)
{}

Socket::~Socket() = default;

std::string Socket::ToString() const
{
    return "Remote " + GetNetworkInfo().ToString() + "Local " + GetLocalInfo().ToString();
}

NetworkInfo Socket::GetNetworkInfo() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_remoteInfo;
}

NetworkInfo Socket::GetLocalInfo() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_localInfo;
}

void Socket::SetNetworkInfo(const NetworkInfo& info)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_remoteInfo = info;
}

void Socket::SetLocalInfo(const NetworkInfo& info)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_localInfo = info;
}

void Socket::CommunicationError(const SocketError& error)
{
    SocketClosed(&error);
}

void Socket::SocketClosed(const SocketError* error)
{
    if (m_closedNotified.exchange(true)) {
        return;
    }
    if (SocketSink* sink = m_sink.load()) {
        try {
            sink->SocketClosed(this, error);
        } catch (...) {
            // The sink's failure does not change that the socket has ended.
        }
    }
}

bool Socket::OnIOThread() const
{
    return m_ioService.get_executor().running_in_this_thread();
}

} // namespace Ostrel3
