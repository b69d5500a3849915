#pragma once

#include <cstdint>
#include <string>

namespace Ostrel3 {

// Numbers as the protocol writes and reads them, in the C locale whatever the process's.

// The text read as a real number by stream extraction; 0 when no number can be read.
double StringToDouble(const char* text);

// The number in a text stream's default form: integers in decimal without leading zeros,
// real numbers with at most six significant figures and no trailing zeros.
std::string NumberToString(std::uint16_t value);
std::string NumberToString(std::uint32_t value);
std::string NumberToString(std::uint64_t value);
std::string NumberToString(double value);

} // namespace Ostrel3
