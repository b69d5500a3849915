#include "ostrel3/services/EventSubscriptionService.h"

#include "ostrel3/services/EventMessages.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"

namespace Ostrel3 {

namespace {

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

} // namespace

EventSubscriptionService::EventSubscriptionService(IOstrelLibrary* library)
    : BuildSendMessage(library)
{
    if (library) {
        m_attachments.Attach(library->GetConnectionSignal(),
                             static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    }
    m_map.SetMessageSignalFactory(MessageSignalFactory("Event", &m_eventSignal, &EventCommand::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("SubscribeEvent", &m_subscribeEventSignal, &SubscribeEvent::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("UnsubscribeEvent", &m_unsubscribeEventSignal, &UnsubscribeEvent::Create));
    for (Signal<MessageSignalData>* signal :
         {&m_eventSignal, &m_subscribeEventSignal, &m_unsubscribeEventSignal}) {
        m_attachments.Attach(*signal, static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
}

EventSubscriptionService::~EventSubscriptionService() = default;

void EventSubscriptionService::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

void EventSubscriptionService::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (!result.connected) {
        m_model.RemoveSubscription(result.connection, nullptr);
    }
}

void EventSubscriptionService::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    const ConnectionHandle connection = data.Source();
    const char* name = message->GetParameter("EventName");
    if (message->GetIsReply()) {
        if (!is(*message, "Event") || !name) {
            return;
        }
        const auto pending = m_model.GetPendingEvent(connection, name);
        if (pending.first.empty()) {
            return;
        }
        EventCommand repeat;
        repeat.SetParameter("EventName", pending.first.c_str());
        if (!pending.second.empty()) {
            repeat.SetParameter("EventData", pending.second.c_str());
        }
        BuildAndSendMessage(connection, repeat, true);
        return;
    }
    if (is(*message, "SubscribeEvent")) {
        if (!m_model.AddSubscription(connection, name)) {
            ErrorReply error;
            error.SetParameter("ErrorMessage", EventNameNotFound);
            error.SetParameter("OriginalMessage", data.Text().c_str());
            BuildAndSendMessage(connection, error, false, ErrorParser());
            return;
        }
        SubscribeEvent reply;
        reply.SetParameter("EventName", name);
        BuildAndSendMessage(connection, reply, false);
    } else if (is(*message, "UnsubscribeEvent")) {
        m_model.RemoveSubscription(connection, name);
        UnsubscribeEvent reply;
        reply.SetParameter("EventName", name);
        BuildAndSendMessage(connection, reply, false);
    }
}

void EventSubscriptionService::ReplyEvent(ConnectionHandle connection, const char* name)
{
    EventCommand reply;
    reply.SetParameter("EventName", name);
    BuildAndSendMessage(connection, reply, false);
}

void EventSubscriptionService::RaiseEvent(const char* name, const char* data)
{
    EventCommand event;
    event.SetParameter("EventName", name);
    event.SetParameter("EventData", data ? data : "");
    m_model.SendEventOrSetPendingData(event, *this);
}

void EventSubscriptionService::SendSubscribeEvent(ConnectionHandle connection, const char* name)
{
    SubscribeEvent message;
    message.SetParameter("EventName", name);
    BuildAndSendMessage(connection, message, true);
}

void EventSubscriptionService::SendUnsubscribeEvent(ConnectionHandle connection, const char* name)
{
    UnsubscribeEvent message;
    message.SetParameter("EventName", name);
    BuildAndSendMessage(connection, message, true);
}

} // namespace Ostrel3
