#pragma once

#include <cstdint>

namespace Ostrel3 {

// The text protocol's TCP and UDP port (3804), the console port (3806) and the loudspeakers'
// firmware upload port (1216), each overridable through the network targets CONTROL_PORT,
// CONSOLE_PORT and FIRMWARE_PORT.
std::uint16_t DefaultControlPort();
std::uint16_t DefaultConsolePort();
std::uint16_t DefaultFirmwarePort();

} // namespace Ostrel3
