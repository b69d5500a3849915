#pragma once

#include "ostrel3/runtime/IProducerConsumer.h"

namespace Ostrel3 {

class IGUIDConnection;

// A producer and consumer that also takes its driver's connection operations.
class ISETGUIDConnection : public IProducerConsumer
{
public:
    virtual void SetGUIDConnection(IGUIDConnection* connection) = 0;
};

} // namespace Ostrel3
