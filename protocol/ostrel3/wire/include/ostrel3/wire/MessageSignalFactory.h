#pragma once

#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/Message.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

#include <memory>
#include <string>

namespace Ostrel3 {

// What a command word is bound to: the signal raised for it, the factory of its message
// class and the observer of its replies. A value; nothing in it is owned.
class MessageSignalFactory
{
public:
    using MessageFactoryFunction = std::unique_ptr<Message> (*)();

    MessageSignalFactory() = default;
    // The command word is lower-cased.
    MessageSignalFactory(const std::string& command, Signal<MessageSignalData>* messageSignal,
                         MessageFactoryFunction messageFactory,
                         ISignalObserver<MessageSignalData>* replyHandler = nullptr);

    const std::string& Command() const { return m_command; }
    Signal<MessageSignalData>* MessageSignal() const { return m_messageSignal; }
    MessageFactoryFunction MessageFactory() const { return m_messageFactory; }
    void SetReplyHandler(ISignalObserver<MessageSignalData>* handler) { m_replyHandler = handler; }
    ISignalObserver<MessageSignalData>* GetReplyHandler() const { return m_replyHandler; }

private:
    std::string m_command;
    Signal<MessageSignalData>* m_messageSignal = nullptr;
    MessageFactoryFunction m_messageFactory = nullptr;
    ISignalObserver<MessageSignalData>* m_replyHandler = nullptr;
};

} // namespace Ostrel3
