/*
 * Pairs the new and delete of ConsumerImpl; current() reads _userFactory at each call, so a change
 * to it takes effect from the next call.
 */
#include "ostrellibrary/consumer/DefaultConsumerFactory.h"

#include "ostrellibrary/consumer/ConsumerImpl.h"

namespace ostrellibrary {

DefaultConsumerFactory DefaultConsumerFactory::_defaultFactory;
IConsumerFactory* DefaultConsumerFactory::_userFactory = nullptr;

Consumer* DefaultConsumerFactory::create(MessageHandler& handler, Nodes& nodes,
                                         const OstrelAddress& hostAddress, const DispatchUtil& dispatch)
{
    return new ConsumerImpl(handler, nodes, hostAddress, dispatch);
}

void DefaultConsumerFactory::destroy(Consumer* consumer)
{
    // The cast is unchecked, so a non-null consumer must be a ConsumerImpl, as create makes it.
    delete static_cast<ConsumerImpl*>(consumer);
}

IConsumerFactory& DefaultConsumerFactory::current()
{
    return _userFactory != nullptr ? *_userFactory : _defaultFactory;
}

} // namespace ostrellibrary
