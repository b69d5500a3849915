#pragma once

#include <cstdint>
#include <string>

namespace Ostrel3 {

// IPv4 addresses as 32-bit host numbers: the first dotted number is the most significant byte.

// The dotted text as a host number. Runs of dots count as one cut and dots at either end are
// ignored; each of exactly four pieces is read as a decimal number of which only the low
// eight bits count. Anything else (null, empty, three or five pieces) gives 0.
std::uint32_t IPv4FromString(const char* text);
std::uint32_t IPv4FromString(const std::string& text);

// The four bytes from most to least significant in decimal, joined by ".".
std::string IPv4ToString(std::uint32_t address);

// The broadcast address of the address's subnet: the address with every host bit set.
// A mask of 0 gives 255.255.255.255.
std::uint32_t SubnetBroadcast(std::uint32_t address, std::uint32_t mask);

} // namespace Ostrel3
