#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>

namespace Ostrel3 {

// Receives the text of a completed raw text block.
class IRawTextSink
{
public:
    virtual ~IRawTextSink() = default;

    virtual void RawTextReceived(ConnectionHandle connection, const std::string& text) = 0;
};

} // namespace Ostrel3
