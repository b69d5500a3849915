#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"

#include <string>

namespace Ostrel3 {

// Frames the received bytes of a connection into lines and documents.
class IProtocol
{
public:
    virtual ~IProtocol() = default;

    // Frames the bytes of one received packet and sets how many it used.
    virtual void ReceiveMessage(IOstrelSignals::Packet& packet) = 0;
    // One framed line (or raw text while a text block is collected).
    virtual void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) = 0;
    // Raw binary data.
    virtual void BinaryReceived(ConnectionHandle connection, const ByteVector& bytes) = 0;
};

} // namespace Ostrel3
