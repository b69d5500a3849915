#pragma once

#include "Bridge/MarshalItems.h"

namespace Ostrel3 {

// Where the protocol side hands its events for the GUI thread. Called on the I/O thread (and
// on the GUI thread for connections the driver closes while it shuts down).
class IMarshalSink
{
public:
    virtual ~IMarshalSink() = default;
    virtual void Queue(MarshalItem item) = 0;
};

} // namespace Ostrel3
