#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/NetworkInfo.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ostrel3 {

// The transports a library starts (a bit set).
enum TRANSPORT_TYPE : unsigned
{
    TRANSPORT_UDP = 1,    // the UDP socket on the start address and port
    TRANSPORT_TCP = 2,    // the TCP server on the start address and port
    TRANSPORT_TELNET = 4, // the console server on the start address, console port; also the TCP server
    TRANSPORT_ALL = 7,
};

// The text protocol's network engine: one I/O thread serving a TCP server, a console
// server, one UDP socket and every open TCP connection. Connections are named by handles;
// received bytes and connection events are raised on the I/O thread through the two
// signals of IOstrelSignals. Created by GetOstrelLibrary, released by Destroy after Stop.
class IOstrelLibrary : public IOstrelSignals
{
public:
    using StopCallback = std::function<void(ConnectionHandle)>;

    // Starts the I/O thread and the transports; true when they run (also when already
    // started), false when the start failed (such an instance never starts).
    // Never called on the I/O thread.
    virtual bool Start(const NetworkInfo& info, unsigned transports) = 0;
    // When started: calls the callback (if any) for every connection and waits 100 ms,
    // disconnects all, stops the servers and the UDP socket, waits (10 s at most) for the
    // connections to go and ends the I/O thread. Always returns. Never called on the I/O thread.
    virtual void Stop(const StopCallback& callback = StopCallback()) = 0;
    // Deletes the library; after Stop.
    virtual void Destroy() = 0;
    // The I/O service, for building Timer objects.
    virtual boost::asio::io_context& GetIOService() = 0;
    // Bytes to a connection; to the UDP handle: to the sender of the datagram being handled
    // on the I/O thread, else to everyone. Other handles: nothing.
    virtual void SendData(ConnectionHandle connection, const ByteVector& bytes) = 0;
    // One datagram to a destination at the library's port: 0 the subnet broadcast, all bits
    // set the global broadcast, else that IPv4 host number.
    virtual void SendFrame(const ByteVector& bytes, std::uint32_t destination) = 0;
    // Starts an outgoing connection and returns its handle at once; the outcome comes as a
    // ConnectionResult. Socket set-up errors are raised.
    virtual ConnectionHandle Connect(const std::string& address, std::uint16_t port) = 0;
    virtual void Disconnect(ConnectionHandle connection) = 0;
    // Marks a connection to close after the data being handled.
    virtual void RequestDisconnect(ConnectionHandle connection) = 0;
    virtual NetworkInfo GetLocalNetInfo() const = 0;
    // The remote information of every connection, in handle order.
    virtual std::vector<NetworkInfo> GetRemoteNetInfo() const = 0;
    virtual std::string OstrelVersion() const = 0;
    // True for a known connection whose socket is reliable (TCP).
    virtual bool IsReliableTransport(ConnectionHandle connection) const = 0;
    // The port a started transport (one TRANSPORT_TYPE bit) listens on, 0 when it does not
    // run; tells the port the system chose when the start port was 0.
    virtual std::uint16_t GetListeningPort(TRANSPORT_TYPE transport) const = 0;
};

// A new, stopped library.
IOstrelLibrary* GetOstrelLibrary();

inline ByteVector ToBytes(const std::string& text)
{
    return ByteVector(text.begin(), text.end());
}

} // namespace Ostrel3
