#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <cstdint>

namespace Ostrel3 {
class COstrel3DLL;
class IOstrelCommandResponse;
} // namespace Ostrel3

namespace Sarn {
class Device;
}

namespace Nestra {

// What the frame services ask of the application object: its command interface, the
// connection of a device and the start and stop of networking. They use the
// process's application object through it (GuiApplicationLink); tests put a fake in its place.
class IApplicationLink
{
public:
    virtual ~IApplicationLink() = default;

    // False when there is no application object to talk to.
    virtual bool exists() const = 0;
    // The protocol library's command interface, or null while networking is stopped.
    virtual Ostrel3::IOstrelCommandResponse* commandResponse() const = 0;
    // The connection that carries the framework device, or null when none does (an offline
    // device whose id equals a connected one's gets null).
    virtual Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const = 0;
    // The protocol driver while networking runs, or null.
    virtual Ostrel3::COstrel3DLL* driver() const = 0;
    virtual void stopNetworking() = 0;
    virtual void startNetworking(int delayMs) = 0;
};

} // namespace Nestra
