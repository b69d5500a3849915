#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"

namespace Ostrel3 {

// Receives the bytes of a completed binary block.
class IRawBinarySink
{
public:
    virtual ~IRawBinarySink() = default;

    virtual void RawBinaryReceived(ConnectionHandle connection, const ByteVector& bytes) = 0;
};

} // namespace Ostrel3
