#pragma once

namespace Ostrel3 {

class IOstrelCommandResponse;
class IOstrelMessageSignals;

// The object through which a host sends (the producer facade) and receives (the consumer
// facade); the runtime hands it both and lets it attach its observers.
class IProducerConsumer
{
public:
    virtual ~IProducerConsumer() = default;

    virtual void SetProducer(IOstrelCommandResponse* producer) = 0;
    virtual void SetConsumer(IOstrelMessageSignals* consumer) = 0;
    virtual IOstrelCommandResponse* GetProducer() const = 0;
    virtual IOstrelMessageSignals* GetConsumer() const = 0;
    virtual void AttachSignals() = 0;
    virtual void DetachSignals() = 0;
};

} // namespace Ostrel3
