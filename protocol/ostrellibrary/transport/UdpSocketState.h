#pragma once

#include "ostrellibrary/codec/STRING.h"

#include <cstdint>

namespace ostrellibrary {

class UdpSocket;

// A state of the UDP socket: a process-wide singleton without data. An event a state does not
// handle does nothing.
class UdpSocketState
{
public:
    // The state every socket starts in: Stopped.
    static UdpSocketState* instance();

    virtual void onStart(UdpSocket*) {}
    virtual void onStop(UdpSocket*) {}
    virtual void onRead(UdpSocket*) {}
    // Sends what is queued for the all-hosts broadcast.
    virtual void onWrite(UdpSocket*) {}
    // Sends what is queued for one IPv4 address.
    virtual void onWriteTo(UdpSocket*, std::uint32_t) {}
    // The receive reported the end of the stream.
    virtual void onEndOfFile(UdpSocket*) {}
    virtual const STRING& getName() const = 0;

    UdpSocketState(const UdpSocketState&) = delete;
    UdpSocketState& operator=(const UdpSocketState&) = delete;

protected:
    UdpSocketState() = default;
    virtual ~UdpSocketState() = default;

    static void changeState(UdpSocket* socket, UdpSocketState* state, bool trace);
};

} // namespace ostrellibrary
