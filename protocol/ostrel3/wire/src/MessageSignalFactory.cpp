#include "ostrel3/wire/MessageSignalFactory.h"

#include "ostrel3/wire/AsciiText.h"

namespace Ostrel3 {

MessageSignalFactory::MessageSignalFactory(const std::string& command,
                                           Signal<MessageSignalData>* messageSignal,
                                           MessageFactoryFunction messageFactory,
                                           ISignalObserver<MessageSignalData>* replyHandler)
    : m_command(AsciiText::ToLower(command))
    , m_messageSignal(messageSignal)
    , m_messageFactory(messageFactory)
    , m_replyHandler(replyHandler)
{}

} // namespace Ostrel3
