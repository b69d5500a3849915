#include "sarn/console/ConsoleLock.h"

#include "sarn/console/Console.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/runtime/OstInterface.h"

#include <memory>

namespace Sarn {

ConsoleLock::ConsoleLock(unsigned short svId, bool allSvs, Console& console,
                         const ConsoleAddress& ownerAddress, const OstString& name)
    : SVLock(svId, allSvs, ownerAddress)
    , m_console(console)
    , m_name(name)
{}

bool ConsoleLock::take(Console& console, OstInterface& device, const LocalSVAddress& sv, bool allSvs,
                       const OstString& name)
{
    const LocalSVAddress asked(sv.getObjectAddress(), allSvs ? OstInterface::ALL_SVS : sv.svId);
    if (!device.canSVBeLocked(asked, console.getAddress())) {
        return false;
    }
    auto lock = std::make_unique<ConsoleLock>(sv.svId, allSvs, console, console.getAddress(), name);
    // Registered first: a refused registration leaves nothing behind in the console.
    device.addPOCallback(sv.getObjectAddress(), lock.get(), console.getAddress());
    console.addLock(std::move(lock));
    return true;
}

ObjectCallbackOwner* ConsoleLock::getOwner()
{
    return &m_console;
}

OstString ConsoleLock::toString() const
{
    return "Console lock " + m_name;
}

} // namespace Sarn
