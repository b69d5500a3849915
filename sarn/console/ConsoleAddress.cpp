#include "sarn/console/ConsoleAddress.h"

namespace Sarn {

std::unique_ptr<GlobalAddress> ConsoleAddress::clone() const
{
    return std::make_unique<ConsoleAddress>(*this);
}

bool ConsoleAddress::equals(const GlobalAddress& other) const
{
    if (other.getProtocol() != CONSOLE_PROTOCOL)
        return false;
    const auto* console = dynamic_cast<const ConsoleAddress*>(&other);
    return console && console->m_console == m_console;
}

} // namespace Sarn
