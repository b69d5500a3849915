#pragma once

#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/IAttributeChangeSink.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/services/ISubscriptionService.h"
#include "ostrel3/services/ISubscriptionServiceSignals.h"
#include "ostrel3/services/PublishService.h"
#include "ostrel3/services/SubscriptionModel.h"
#include "ostrel3/services/SubscriptionRequests.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

namespace Ostrel3 {

// The server side of value subscriptions on a parameter tree: peers send "Subscribe",
// "Unsubscribe", "List" (publishers), "Ack" and "ParamSync"; every change, addition and
// removal below a subscribed object is published to its subscribers. It is the tree's first
// change sink and forwards to the next. It also sends the same requests to peers.
class SubscriptionService : public IAttributeChangeSink,
                            public ISignalObserver<IOstrelSignals::ConnectionResult>,
                            public ISignalObserver<MessageSignalData>,
                            public ISubscriptionServiceSignals,
                            public ISubscriptionService,
                            public IReportInterface,
                            public IGiveMessageMapToMessageReceiver,
                            public FolderLookup
{
public:
    SubscriptionService(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider,
                        ISignalObserver<MessageSignalData>* forwardObserver, IAttributeChangeSink* nextSink);
    // Switches acknowledged publishing off for every connection (the state is class-wide).
    ~SubscriptionService() override;

    // Receives the recursive value dump that "ParamSync" asks for.
    void SetParameterSyncHandler(ISignalObserver<MessageSignalData>* handler)
    {
        m_parameterSyncHandler = handler;
    }
    SubscriptionModel& GetModel() { return m_model; }

    bool ValueChanging(Attribute& attribute, const std::string& name, const std::string& newValue) override;
    void ValueChanged(Attribute& attribute, const std::string& oldValue, const std::string& newValue,
                      bool flag) override;
    void AttributeAdded(Attribute& attribute) override;
    void DeletingAttribute(Attribute& attribute) override;
    void Removed(Attribute& attribute) override;

    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(MessageSignalData& data) override;

    Signal<MessageSignalData>& SubscribeSignal() override { return m_subscribeSignal; }
    Signal<MessageSignalData>& UnsubscribeSignal() override { return m_unsubscribeSignal; }
    Signal<MessageSignalData>& ListPublishersSignal() override { return m_listPublishersSignal; }
    Signal<MessageSignalData>& PublishSignal() override { return m_publishSignal; }
    Signal<MessageSignalData>& AckSignal() override { return m_ackSignal; }
    Signal<MessageSignalData>& ParameterSyncSignal() override { return m_parameterSyncSignal; }
    // Not offered by this service: each throws.
    Signal<MessageSignalData>& GetMetersSignal() override;
    Signal<MessageSignalData>& JSONSyncSignal() override;
    Signal<MessageSignalData>& FirmwareUpdateModeSignal() override;

    void SendSubscribe(ConnectionHandle connection, const char* path, const char* format) override;
    void SendUnsubscribe(ConnectionHandle connection, const char* path) override;
    void SendListPublishers(ConnectionHandle connection) override;
    void SendGetMeters(ConnectionHandle connection) override;
    void SetIsSlowMeters(bool) override {}
    void SetFaderUpdateInterval(int) override {}
    void SetMeterUpdateInterval(int) override {}
    void SetDiscoUpdateInterval(int) override {}
    void SetKeepAliveTimeout(int) override {}
    void SendJSONSync(ConnectionHandle connection, const char* json) override;
    void SendFirmwareUpdateMode(ConnectionHandle connection) override;

    // "ISubscriptionServiceSignals" (exact case); null for other names.
    void* Implements(const char* interfaceName) const override;

private:
    void Publish(const Attribute& attribute, const char* change);
    void SendReply(MessageSignalData& data, const Message& reply);
    void SendError(MessageSignalData& data, Message& error);
    void ProcessSubscribe(MessageSignalData& data);
    void ProcessUnsubscribe(MessageSignalData& data);
    void ProcessListPublishers(MessageSignalData& data);
    void ProcessAck(MessageSignalData& data);
    void ProcessParameterSync(MessageSignalData& data);

    SubscriptionModel m_model;
    IAttributeChangeSink* m_nextSink;
    PublishService m_publishService;
    ISignalObserver<MessageSignalData>* m_parameterSyncHandler = nullptr;
    ISignalObserver<MessageSignalData>* m_forwardObserver;
    SubscriptionRequests m_requests;
    Signal<MessageSignalData> m_subscribeSignal;
    Signal<MessageSignalData> m_unsubscribeSignal;
    Signal<MessageSignalData> m_listPublishersSignal;
    Signal<MessageSignalData> m_publishSignal;
    Signal<MessageSignalData> m_ackSignal;
    Signal<MessageSignalData> m_parameterSyncSignal;
    MessageSignalMap m_map;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
