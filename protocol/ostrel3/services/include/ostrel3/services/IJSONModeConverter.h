#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>

namespace Ostrel3 {

class IJSONMessageInfo;

// Tells senders whether a line to a connection answers a JSON-RPC request, and converts it.
class IJSONModeConverter
{
public:
    virtual ~IJSONModeConverter() = default;

    // True (and info set) while the connection answers a JSON-RPC object on this thread.
    virtual bool GetMode(ConnectionHandle connection, const IJSONMessageInfo*& info) const = 0;
    virtual std::string ConvertToJSON(const std::string& line, const IJSONMessageInfo* info) const = 0;
};

} // namespace Ostrel3
