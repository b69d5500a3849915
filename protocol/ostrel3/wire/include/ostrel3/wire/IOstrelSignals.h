#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/NetworkInfo.h"
#include "ostrel3/wire/Signal.h"
#include "ostrel3/wire/SocketError.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ostrel3 {

using ByteVector = std::vector<std::uint8_t>;

// The two signals of a transport library: received bytes and connection events. Both are
// raised on the library's I/O thread.
class IOstrelSignals
{
public:
    // The bytes pending on one socket, handed to every packet observer in turn.
    struct Packet
    {
        // The socket the bytes came from.
        ConnectionHandle connection = nullptr;
        // True for TCP, false for UDP.
        bool reliable = false;
        // TCP: everything not yet consumed; UDP: one whole datagram. Observers read it and
        // never change its size.
        ByteVector data;
        // How many bytes from the front an observer used; the transport removes them.
        std::int32_t consumed = 0;
        // TCP: how many bytes at the front of data were offered before and left unconsumed
        // (a line framing found no line end in them); 0 for datagrams.
        std::size_t offeredBefore = 0;
        // Set by an observer that, after this packet, holds part of something of the
        // connection (a JSON document, a text or binary block): the connection's input is
        // unfinished although every byte was consumed.
        bool unfinished = false;
    };

    // A connection opened, failed or closed.
    struct ConnectionResult
    {
        ConnectionHandle connection = nullptr;
        // The peer; for the UDP socket, its own start information.
        NetworkInfo remoteInfo;
        // This side's end for accepted connections (its port tells console connections from
        // protocol connections); all zero for outgoing connections and the UDP socket.
        NetworkInfo localInfo;
        // What failed or closed the connection; valid only while the event is raised.
        SocketError error;
        bool connected = false;
        // False as raised by the library; the connection contexts use it.
        bool isClient = false;
        // Wall-clock seconds since 1970 when the event was raised.
        std::int64_t timeStamp = 0;
        // 0 as raised by the library; the connection contexts use it.
        std::uint64_t lastMessageId = 0;
    };

    virtual ~IOstrelSignals() = default;

    virtual Signal<Packet>& GetMessageReceivedSignal() = 0;
    virtual Signal<ConnectionResult>& GetConnectionSignal() = 0;
};

} // namespace Ostrel3
