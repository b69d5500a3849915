#pragma once

#include "ostrellibrary/codec/STRING.h"

#include <cstdint>

namespace ostrellibrary {

// IPv4 addresses as the library passes them: 32-bit numbers in host order, the first dotted part
// in the most significant byte (10.0.0.5 is 0x0A000005).

// The dotted decimal text of an address ("10.0.0.5").
STRING ipv4ToText(std::uint32_t address);

// Reads a dotted address text: the first four parts separated by "." count, each read as an
// unsigned decimal number of which the low 8 bits are taken (a part that does not start with a
// digit reads as 0); parts after the fourth are ignored. False, with address untouched, for a text
// of fewer than four parts.
bool parseDottedIpv4(const STRING& text, std::uint32_t& address);

} // namespace ostrellibrary
