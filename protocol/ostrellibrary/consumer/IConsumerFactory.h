#pragma once

namespace ostrellibrary {

class Consumer;
class MessageHandler;
class Nodes;
class OstrelAddress;
struct DispatchUtil;

// Makes and destroys consumers.
class IConsumerFactory
{
public:
    virtual ~IConsumerFactory() = default;
    virtual Consumer* create(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                             const DispatchUtil& dispatch) = 0;
    // Nothing for a null consumer.
    virtual void destroy(Consumer* consumer) = 0;
};

} // namespace ostrellibrary
