#pragma once

#include "ostrellibrary/consumer/IConsumerFactory.h"

namespace ostrellibrary {

// Makes ConsumerImpl objects. A user may register a factory of its own in _userFactory;
// current() answers it, or the default factory when there is none.
class DefaultConsumerFactory : public IConsumerFactory
{
public:
    Consumer* create(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                     const DispatchUtil& dispatch) override;
    void destroy(Consumer* consumer) override;

    static IConsumerFactory& current();

    static DefaultConsumerFactory _defaultFactory;
    static IConsumerFactory* _userFactory;
};

} // namespace ostrellibrary
