#pragma once

#include "ostrel3/services/BuildSendMessage.h"
#include "ostrel3/services/EventModel.h"
#include "ostrel3/services/IEventSubscriptionService.h"
#include "ostrel3/services/IEventSubscriptionServiceSignals.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

namespace Ostrel3 {

// Named events: peers subscribe with "SubscribeEvent" and receive each raised event as an
// "Event" command, which they acknowledge with an "Event" reply. While one is
// unacknowledged on a connection, further raises only update the data repeated on the
// acknowledgement.
class EventSubscriptionService : public ISignalObserver<IOstrelSignals::ConnectionResult>,
                                 public ISignalObserver<MessageSignalData>,
                                 public IGiveMessageMapToMessageReceiver,
                                 public IEventSubscriptionServiceSignals,
                                 public IEventSubscriptionService,
                                 public BuildSendMessage
{
public:
    static constexpr const char* EventNameNotFound = "Event name not found";

    explicit EventSubscriptionService(IOstrelLibrary* library);
    ~EventSubscriptionService() override;

    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(MessageSignalData& data) override;
    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;

    Signal<MessageSignalData>& EventSignal() override { return m_eventSignal; }
    Signal<MessageSignalData>& SubscribeEventSignal() override { return m_subscribeEventSignal; }
    Signal<MessageSignalData>& UnsubscribeEventSignal() override { return m_unsubscribeEventSignal; }

    void ReplyEvent(ConnectionHandle connection, const char* name) override;
    void AddEvent(const char* name) override { m_model.AddEvent(name); }
    void RaiseEvent(const char* name, const char* data) override;
    void SendSubscribeEvent(ConnectionHandle connection, const char* name) override;
    void SendUnsubscribeEvent(ConnectionHandle connection, const char* name) override;

private:
    EventModel m_model;
    Signal<MessageSignalData> m_eventSignal;
    Signal<MessageSignalData> m_subscribeEventSignal;
    Signal<MessageSignalData> m_unsubscribeEventSignal;
    MessageSignalMap m_map;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
