#pragma once

#include "ostrel3/core/ConnectionHandle.h"

namespace Ostrel3 {

// The producer side of the protocol library: everything the host sends to its peers goes
// through this one interface. Text arguments are zero-terminated byte strings.
class IOstrelCommandResponse
{
public:
    virtual ~IOstrelCommandResponse() = default;

    // Sends one "Set" of path to value on the connection; format may be null (no "Format").
    virtual void SendSetValue(ConnectionHandle connection, const char* path, const char* value,
                              const char* format) = 0;
};

} // namespace Ostrel3
