#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/transport/Lifeline.h"
#include "ostrellibrary/transport/SocketEventSink.h"

#include <boost/asio/io_context.hpp>

namespace ostrellibrary {

// The base of the TCP and the UDP socket: both run on the library's I/O service, hand every
// whole received message to their one sink and take byte vectors to send. Everything runs on the
// thread that runs the I/O service.
class Socket
{
public:
    explicit Socket(boost::asio::io_context& io)
        : _io(io)
    {}
    virtual ~Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    virtual void start(const STRING& address) = 0;
    virtual void stop() = 0;
    virtual void onSend(const ByteVector& bytes) = 0;
    virtual void communicationError() { stop(); }
    // Drops what waits to be sent or delivered.
    virtual void clearBuffers() = 0;

    // The one sink, replacing any earlier one; unsubscribe clears it whatever the argument.
    void subscribe(SocketEventSink* sink) { _sink = sink; }
    void unsubscribe(SocketEventSink*) { _sink = nullptr; }
    SocketEventSink* getSink() const { return _sink; }

    boost::asio::io_context& getIoContext() const { return _io; }
    // The address text given to start.
    const STRING& getAddressText() const { return _address; }

protected:
    boost::asio::io_context& _io;
    SocketEventSink* _sink = nullptr;
    STRING _address;
    Lifeline _lifeline;
};

} // namespace ostrellibrary
