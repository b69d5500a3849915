#include "ostrel3/transport/UdpSocket.h"

#include "ostrel3/transport/DiscoveryTargets.h"
#include "ostrel3/transport/SocketSink.h"
#include "ostrel3/transport/StoppedWithNetworking.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/SocketError.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <iterator>

namespace Ostrel3 {

namespace {

// The refused-connection indication that some systems deliver on a datagram socket after
// a port-unreachable answer; reception goes on.
bool isRefusal(const boost::system::error_code& error)
{
    return error == boost::asio::error::connection_refused || error.value() == 10061;
}

} // namespace

UdpSocket::UdpSocket(boost::asio::io_context& ioService)
    : Socket(ioService)
    , m_socket(ioService)
    , m_receiveBuffer(ReceiveBufferSize, 0)
{}

UdpSocket::~UdpSocket()
{
    boost::system::error_code ignored;
    m_socket.close(ignored);
}

std::string UdpSocket::ToString() const
{
    return "UdpSocket: " + Socket::ToString();
}

void UdpSocket::Start(const NetworkInfo& info)
{
    SetNetworkInfo(info);
    m_address = info.IPAddress();
    m_mask = info.SubnetMask();
    m_port = info.PortNo();
    m_subnetBroadcast = SubnetBroadcast(info.IPAddress(), info.SubnetMask());
    m_allHosts = DiscoveryTargets::FromNetworkTargets().allHosts;
    PrepareSocket();
    m_open = true;
    Receive();
}

void UdpSocket::PrepareSocket()
{
    using namespace boost::asio::ip;
    boost::system::error_code error;
    m_socket.open(udp::v4(), error);
    ThrowOnError(error, "open");
    m_socket.bind(udp::endpoint(address_v4(m_address.load()), m_port.load()), error);
    ThrowOnError(error, "bind");
    m_port = m_socket.local_endpoint(error).port();
    ThrowOnError(error, "local_endpoint");
    m_socket.set_option(udp::socket::broadcast(true), error);
    ThrowOnError(error, "set_option");
    m_socket.set_option(udp::socket::reuse_address(true), error);
    ThrowOnError(error, "set_option");
}

void UdpSocket::Receive()
{
    m_senderValid = false;
    m_socket.async_receive_from(
        boost::asio::buffer(m_receiveBuffer), m_sender,
        [this](const boost::system::error_code& error, std::size_t count) { OnReceive(error, count); });
}

void UdpSocket::OnReceive(const boost::system::error_code& error, std::size_t count)
{
    if (m_closed) {
        return;
    }
    if (error) {
        if (isRefusal(error)) {
            Receive();
            return;
        }
        const SocketError record(&error);
        Close(&record);
        return;
    }
    if (count > 0 && m_sender.address().is_v4()) {
        const std::uint32_t sender = m_sender.address().to_v4().to_uint();
        // Only datagrams from the own subnet are taken.
        if (((sender ^ m_address) & m_mask) == 0) {
            std::lock_guard<std::mutex> lock(m_receiveMutex);
            m_pending.assign(m_receiveBuffer.begin(),
                             m_receiveBuffer.begin() + static_cast<std::ptrdiff_t>(count));
        }
        if (FrameAvailable()) {
            try {
                ProcessData();
            } catch (const std::exception& exception) {
                // One datagram's failure does not end reception.
                Log::Warning(std::string("datagram handling failed: ") + exception.what());
            }
        }
    }
    Receive();
}

bool UdpSocket::FrameAvailable()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return !m_pending.empty();
}

void UdpSocket::ProcessData()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    struct SenderScope
    {
        UdpSocket& socket;
        ~SenderScope()
        {
            socket.m_pending.clear();
            socket.m_senderValid = false;
        }
    } scope{*this};
    m_senderValid = true;
    if (SocketSink* sink = GetSocketSink()) {
        sink->MessageReceived(this, m_pending);
    }
}

bool UdpSocket::CurrentSender(std::uint32_t& address) const
{
    // The sender belongs to the I/O thread; other threads never see one.
    if (!OnIOThread() || !m_senderValid || !m_sender.address().is_v4()) {
        return false;
    }
    address = m_sender.address().to_v4().to_uint();
    return true;
}

void UdpSocket::SendData(const ByteVector& bytes)
{
    SendDataTo(bytes, GlobalBroadcast);
}

void UdpSocket::SendDataTo(const ByteVector& bytes, std::uint32_t destination)
{
    if (m_closed) {
        return;
    }
    if (OnIOThread()) {
        SendNow(bytes, destination);
    } else {
        // The socket object belongs to the I/O thread; datagrams leave in call order.
        boost::asio::post(m_ioService, [this, bytes, destination] { SendNow(bytes, destination); });
    }
}

void UdpSocket::SendNow(const ByteVector& bytes, std::uint32_t destination)
{
    if (!m_open || m_closed) {
        return;
    }
    using namespace boost::asio::ip;
    std::uint32_t address = destination;
    if (destination == SubnetBroadcastDestination) {
        address = m_subnetBroadcast;
    } else if (destination == GlobalBroadcast) {
        address = m_allHosts;
    }
    const udp::endpoint endpoint(address_v4(address), m_port);
    boost::system::error_code error;
    m_socket.send_to(boost::asio::buffer(bytes), endpoint, 0, error);
    if (!error) {
        const auto report = m_sendFailures.find(address);
        if (report != m_sendFailures.end()) {
            report->second->ended("sent again");
            m_sendFailures.erase(report);
        }
        return;
    }
    // The datagram is dropped: retrying it would hold up every later one.
    FailureReport(address).occurred("UDP send to " + IPv4ToString(address) + " failed (" + error.message() +
                                    "); datagram dropped, further failures there are counted until a "
                                    "send there succeeds");
}

Ombrel::RepeatedConditionReport& UdpSocket::FailureReport(std::uint32_t address)
{
    auto found = m_sendFailures.find(address);
    if (found != m_sendFailures.end()) {
        return *found->second;
    }
    if (m_sendFailures.size() >= MaxReportedDestinations) {
        // Destinations come from peers too (replies to their datagrams): forget the runs that
        // are over before sharing one report.
        for (auto entry = m_sendFailures.begin(); entry != m_sendFailures.end();) {
            entry = entry->first != OtherDestinations && entry->second->endIfQuiet()
                        ? m_sendFailures.erase(entry)
                        : std::next(entry);
        }
        if (m_sendFailures.size() >= MaxReportedDestinations) {
            address = OtherDestinations;
            found = m_sendFailures.find(address);
            if (found != m_sendFailures.end()) {
                return *found->second;
            }
        }
    }
    const std::string subject = address == OtherDestinations ? std::string("UDP send to other destinations")
                                                             : "UDP send to " + IPv4ToString(address);
    auto report = std::make_unique<Ombrel::RepeatedConditionReport>(
        subject, [](const std::string& line) { Log::Warning(line); },
        // A destination out of reach for days writes a few dozen lines.
        Ombrel::RepeatedConditionReport::Options::untilQuiet(FailureQuietTime, m_clock)
            .endingWith(StoppedWithNetworking));
    return *m_sendFailures.emplace(address, std::move(report)).first->second;
}

void UdpSocket::Close(const SocketError* error)
{
    if (m_closed.exchange(true)) {
        return;
    }
    if (OnIOThread()) {
        CloseSocket();
        SocketClosed(error);
        return;
    }
    if (error) {
        boost::asio::post(m_ioService, [this] { CloseSocket(); });
        SocketClosed(error);
        return;
    }
    boost::asio::post(m_ioService, [this] {
        CloseSocket();
        SocketClosed(nullptr);
    });
}

void UdpSocket::CloseSocket()
{
    m_open = false;
    boost::system::error_code ignored;
    m_socket.close(ignored);
}

} // namespace Ostrel3
