#pragma once

#include <chrono>
#include <cstddef>

namespace Ostrel3 {

// What a TCP connection may hold of the server for a peer that stalls or does not read.
struct ConnectionLimits
{
    // Input left unfinished (a line, JSON document or block begun and not completed) for this
    // long closes the connection, however many bytes the peer adds meanwhile; zero or less:
    // never. A block counts as moving on, and its wait starts anew, with every
    // blockProgressBytes of it received.
    std::chrono::milliseconds unfinishedInputTimeout{60000};
    std::size_t blockProgressBytes = std::size_t(64) << 10;
    // Connections accepted at once, from one address and in all. A new connection that finds
    // either full takes the place of another (of its own address when that is the full one):
    // one that never completed a message before one that did, then one of the address that
    // holds the most places, then the one that has gone longest without completing a message
    // (since it was accepted, or since its last message). A connection that completed a
    // message within talkingPeerGrace keeps its place: when every candidate talks the new
    // connection is closed at once instead, with a log line.
    std::size_t maxConnectionsPerAddress = 32;
    std::size_t maxConnections = 256;
    std::chrono::milliseconds talkingPeerGrace{60000};
    // A peer for which more than this many bytes wait to be sent is dropped. A single send
    // is queued whatever its size when nothing else waits.
    std::size_t maxQueuedSendBytes = std::size_t(32) << 20;
};

} // namespace Ostrel3
