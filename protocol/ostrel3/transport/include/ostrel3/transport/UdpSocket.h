#pragma once

#include "common/RepeatedConditionReport.h"
#include "ostrel3/transport/Socket.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Ostrel3 {

class SocketSink;

// The transport's one datagram socket, bound to the start address and port. Each datagram
// from the own subnet is offered to the sink whole and once, while its sender is known
// (CurrentSender). Datagrams go out at the own port to one address, the subnet broadcast or
// the global broadcast (the network target ALL_HOSTS_ADDRESS when set). Sends run at once on the I/O thread
// and are handed to it from other threads; a send that fails is dropped and logged once for a run of
// failures to its destination, which the next send there that succeeds ends (all hosts may be out of
// reach while the subnet broadcast works).
class UdpSocket : public Socket
{
public:
    static constexpr std::size_t ReceiveBufferSize = 65535;
    static constexpr std::uint32_t GlobalBroadcast = 0xFFFFFFFFu;
    static constexpr std::uint32_t SubnetBroadcastDestination = 0;

    explicit UdpSocket(boost::asio::io_context& ioService);
    ~UdpSocket() override;

    void Subscribe(SocketSink* sink) { InternalSubscribe(sink); }

    // Takes the own address, port and mask and binds; failures are raised as system errors
    // naming the step ("open", "bind", "set_option"). Called before or on the I/O thread.
    void Start(const NetworkInfo& info) override;
    void Stop(const SocketError* error = nullptr) override { Close(error); }
    // One datagram to 255.255.255.255 at the own port.
    void SendData(const ByteVector& bytes) override;
    // One datagram to the destination at the own port: 0 the subnet broadcast, all bits set
    // the global broadcast, else that IPv4 host number.
    virtual void SendDataTo(const ByteVector& bytes, std::uint32_t destination);
    bool IsReliableTransport() const override { return false; }
    std::string ToString() const override;

    bool FrameAvailable();
    // On the I/O thread while a datagram is offered: its IPv4 sender. False otherwise.
    bool CurrentSender(std::uint32_t& address) const;
    // The bound port (the one the system chose for port 0), 0 before Start.
    std::uint16_t GetPort() const { return m_port; }
    std::uint32_t GetSubnetBroadcast() const { return m_subnetBroadcast; }
    // The clock of the failure reports (steady_clock unless set). Set before Start.
    void SetClock(Ombrel::RepeatedConditionReport::Clock clock) { m_clock = std::move(clock); }

    // Destinations whose failures are reported each on its own; the failures of any further
    // ones share one report.
    static constexpr std::size_t MaxReportedDestinations = 16;
    // A run of failures to a destination is over after this long without one (or with the next
    // send there that succeeds).
    static constexpr std::chrono::hours FailureQuietTime{1};

protected:
    void Close(const SocketError* error) override;

private:
    void PrepareSocket();
    void Receive();
    void OnReceive(const boost::system::error_code& error, std::size_t count);
    void ProcessData();
    void SendNow(const ByteVector& bytes, std::uint32_t destination);
    void CloseSocket();
    Ombrel::RepeatedConditionReport& FailureReport(std::uint32_t address);

    boost::asio::ip::udp::socket m_socket;
    boost::asio::ip::udp::endpoint m_sender;
    bool m_senderValid = false;
    std::vector<std::uint8_t> m_receiveBuffer;
    ByteVector m_pending;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_closed{false};
    std::atomic<std::uint16_t> m_port{0};
    std::atomic<std::uint32_t> m_address{0};
    std::atomic<std::uint32_t> m_mask{0};
    std::atomic<std::uint32_t> m_subnetBroadcast{GlobalBroadcast};
    // Where datagrams to all hosts go: 255.255.255.255 unless ALL_HOSTS_ADDRESS says otherwise.
    std::atomic<std::uint32_t> m_allHosts{GlobalBroadcast};
    // Failed sends by destination (OtherDestinations: those beyond MaxReportedDestinations),
    // logged when they begin and when a send there succeeds again; I/O thread only.
    static constexpr std::uint32_t OtherDestinations = 0;
    Ombrel::RepeatedConditionReport::Clock m_clock;
    std::map<std::uint32_t, std::unique_ptr<Ombrel::RepeatedConditionReport>> m_sendFailures;
};

} // namespace Ostrel3
