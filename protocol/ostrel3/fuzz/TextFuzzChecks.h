#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ostrel3Fuzz {

// Frames the input as the bytes of one TCP connection, once whole, once split where the first
// byte says and once a byte at a time, with small limits and text blocks announced by
// "TextBlock^Begin^N" lines, and checks that the three give the same lines, block texts and
// disconnects: framing must not depend on how the bytes arrive.
// Returns what was violated, empty when nothing was.
std::string checkFraming(const std::uint8_t* data, std::size_t size);

// Drives the protocol runtime on a transport without sockets: each input byte opens or closes
// one of four connections, delivers the following bytes on one, registers meters of a few
// identities, runs the runtime's tick (meter polling reads the connection of each identity) or
// dumps its contexts. At the end every connection closes, and no context or user may remain.
// Returns what was violated, empty when nothing was.
std::string checkRuntimeLines(const std::uint8_t* data, std::size_t size);

} // namespace Ostrel3Fuzz
