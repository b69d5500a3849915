#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ostrellibrary {

// Where one instance of the library talks and how fast its timers run. The defaults are the
// protocol's: TCP and UDP port 3804 on both sides (network target BINARY_PORT), broadcasts to
// 255.255.255.255 (BINARY_BROADCAST_ADDRESS), the UDP socket bound to every interface, a peer
// dropped after 25 s of silence, searches 2, 4, 6 and 8 s after the start and then every 60 s.
// Tests point the addresses at loopback and shorten the timers.
struct Settings
{
    // The defaults, with the network targets' overrides applied.
    Settings();

    // TCP and UDP port, the library's own and its peers'.
    unsigned short port;
    // Where broadcasts to all hosts go: searches, and UDP sends to addresses outside the host's
    // subnet.
    std::string broadcastAddress;
    // The address the UDP socket binds to.
    std::string udpBindAddress = "0.0.0.0";
    // The longest TCP message accepted; a longer announced length closes the connection.
    std::uint32_t maxMessageLength = 1u << 20;
    // How many UDP messages wait at most while their sends fail; the oldest give way.
    std::size_t maxQueuedDatagrams = 64;

    // Pause before a failed UDP receive or TCP accept is tried again.
    std::uint32_t retryDelayMs = 500;
    // Silence after which a node's peer is given up.
    std::uint32_t peerTimeoutMs = 25000;
    // Pause between the two broadcasts of one search.
    std::uint32_t searchPauseMs = 100;
    // Period of the four searches after the start.
    std::uint32_t startupSearchPeriodMs = 2000;
    // Period of the searches after that, with auto-discovery.
    std::uint32_t rediscoveryPeriodMs = 60000;
    // Period of the application consumer's announcements.
    std::uint32_t announcePeriodMs = 2000;
};

} // namespace ostrellibrary
