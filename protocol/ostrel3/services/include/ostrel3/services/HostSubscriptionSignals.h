#pragma once

#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/services/ISubscriptionServiceSignals.h"
#include "ostrel3/wire/MessageSignalMap.h"

namespace Ostrel3 {

// The subscription-service signals of a host that keeps its values itself (the protocol
// runtime has no subscription service of its own): one signal per message kind, and the
// command words "Subscribe", "Unsubscribe", "Publish", "Ack", "ParamSync", "Meters", "Sync"
// and "EnterFirmwareUpdateMode" bound to them for the node's message map ("List" publishers
// has no command word of its own).
class HostSubscriptionSignals : public ISubscriptionServiceSignals, public IGiveMessageMapToMessageReceiver
{
public:
    HostSubscriptionSignals();

    Signal<MessageSignalData>& SubscribeSignal() override { return m_subscribe; }
    Signal<MessageSignalData>& UnsubscribeSignal() override { return m_unsubscribe; }
    Signal<MessageSignalData>& ListPublishersSignal() override { return m_listPublishers; }
    Signal<MessageSignalData>& PublishSignal() override { return m_publish; }
    Signal<MessageSignalData>& AckSignal() override { return m_ack; }
    Signal<MessageSignalData>& ParameterSyncSignal() override { return m_parameterSync; }
    Signal<MessageSignalData>& GetMetersSignal() override { return m_getMeters; }
    Signal<MessageSignalData>& JSONSyncSignal() override { return m_jsonSync; }
    Signal<MessageSignalData>& FirmwareUpdateModeSignal() override { return m_firmwareUpdateMode; }

    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;

private:
    Signal<MessageSignalData> m_subscribe;
    Signal<MessageSignalData> m_unsubscribe;
    Signal<MessageSignalData> m_listPublishers;
    Signal<MessageSignalData> m_publish;
    Signal<MessageSignalData> m_ack;
    Signal<MessageSignalData> m_parameterSync;
    Signal<MessageSignalData> m_getMeters;
    Signal<MessageSignalData> m_jsonSync;
    Signal<MessageSignalData> m_firmwareUpdateMode;
    MessageSignalMap m_map;
};

} // namespace Ostrel3
