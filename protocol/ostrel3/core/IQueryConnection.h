#pragma once

#include "ostrel3/core/ConnectionHandle.h"

namespace Ostrel3 {

// Tells the framing how a connection's bytes are to be read.
class IQueryConnection
{
public:
    virtual ~IQueryConnection() = default;

    // True while the connection is in line mode; false while a raw text block is collected.
    virtual bool GetTextMode(ConnectionHandle connection) const = 0;
};

} // namespace Ostrel3
