/*
 * Answers each query with false or null and leaves both networking calls empty, so a caller has to
 * test exists() or the returned pointer before using it.
 */
#include "NoApplicationLink.h"

namespace Nestra {

bool NoApplicationLink::exists() const
{
    return false;
}

Ostrel3::IOstrelCommandResponse* NoApplicationLink::commandResponse() const
{
    return nullptr;
}

Ostrel3::ConnectionHandle NoApplicationLink::connectionOf(const Sarn::Device* /*device*/) const
{
    return nullptr;
}

Ostrel3::COstrel3DLL* NoApplicationLink::driver() const
{
    return nullptr;
}

void NoApplicationLink::stopNetworking() {}

void NoApplicationLink::startNetworking(int /*delayMs*/) {}

} // namespace Nestra
