#pragma once

#include "sarn/console/ConsoleAddress.h"
#include "sarn/core/SVLock.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

class Console;
class OstInterface;
struct LocalSVAddress;

// A lock a console holds on one state variable ("lock <sv>") or on every state variable of an
// object ("lock <object>\SV\*"), named by the path text of the command. The console keeps it in
// its lock list and destroys it on "unlock", "exit" and its own end; an object that goes first
// hands it to the console (getOwner) to be destroyed.
class ConsoleLock : public SVLock<ConsoleAddress>
{
public:
    ConsoleLock(unsigned short svId, bool allSvs, Console& console, const ConsoleAddress& ownerAddress,
                const OstString& name);

    // Locks the state variable, or with allSvs every state variable of its object (the address's
    // SV id is then not used), for the console under the name, when the console's user may
    // (OstInterface::canSVBeLocked). True when the lock was taken.
    static bool take(Console& console, OstInterface& device, const LocalSVAddress& sv, bool allSvs,
                     const OstString& name);

    ObjectCallbackOwner* getOwner() override;
    // "Console lock " and the name.
    OstString toString() const override;

    const OstString& getName() const { return m_name; }

private:
    Console& m_console;
    OstString m_name;
};

} // namespace Sarn
