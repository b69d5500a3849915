#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <cstdint>
#include <limits>

namespace Ostrel3 {

// Tells the framing how a connection's bytes are to be read.
class IQueryConnection
{
public:
    virtual ~IQueryConnection() = default;

    // True while the connection is in line mode; false while a raw text block is collected.
    virtual bool GetTextMode(ConnectionHandle connection) const = 0;
    // True while a binary block is collected: the bytes bypass the framing.
    virtual bool GetBinaryMode(ConnectionHandle) const { return false; }
    // While a raw text block is collected: how many bytes it still takes. The framing hands
    // no more than that, so that what follows the block is framed as lines again.
    virtual std::uint64_t GetRawTextRemaining(ConnectionHandle) const
    {
        return std::numeric_limits<std::uint64_t>::max();
    }
};

} // namespace Ostrel3
