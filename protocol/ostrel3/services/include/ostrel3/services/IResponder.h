#pragma once

#include "ostrel3/wire/ResponseSignalData.h"

namespace Ostrel3 {

// Sends the answer to a received message back to its connection.
class IResponder
{
public:
    virtual ~IResponder() = default;

    virtual void Respond(ResponseSignalData& response) = 0;
};

} // namespace Ostrel3
