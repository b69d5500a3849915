#include "ostrel3/transport/ProtocolPorts.h"

#include "common/NetworkTargets.h"

namespace Ostrel3 {

std::uint16_t DefaultControlPort()
{
    return Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::ControlPort, 3804);
}

std::uint16_t DefaultConsolePort()
{
    return Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::ConsolePort, 3806);
}

std::uint16_t DefaultFirmwarePort()
{
    return Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::FirmwarePort, 1216);
}

} // namespace Ostrel3
