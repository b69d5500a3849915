#pragma once

#include <cstdint>

namespace Ostrel3 {

// The text protocol's TCP and UDP port (3804) and the console port (3806), each overridable
// through the network targets CONTROL_PORT and CONSOLE_PORT.
std::uint16_t DefaultControlPort();
std::uint16_t DefaultConsolePort();

} // namespace Ostrel3
