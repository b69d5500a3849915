#include "sarn/console/ConsoleLock.h"

#include "sarn/console/Console.h"

namespace Sarn {

ConsoleLock::ConsoleLock(unsigned short svId, bool allSvs, Console& console,
                         const ConsoleAddress& ownerAddress, const OstString& name)
    : SVLock(svId, allSvs, ownerAddress)
    , m_console(console)
    , m_name(name)
{}

ObjectCallbackOwner* ConsoleLock::getOwner()
{
    return &m_console;
}

OstString ConsoleLock::toString() const
{
    return "Console lock " + m_name;
}

} // namespace Sarn
