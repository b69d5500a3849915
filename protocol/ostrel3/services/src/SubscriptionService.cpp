#include "ostrel3/services/SubscriptionService.h"

#include "ostrel3/services/Attribute.h"
#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/ListMessages.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/SubscriptionMessages.h"

#include <cstring>
#include <memory>
#include <string>

namespace Ostrel3 {

namespace {

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

std::string parameterOf(const Message& message, const char* name)
{
    const char* value = message.GetParameter(name);
    return value ? value : "";
}

} // namespace

SubscriptionService::SubscriptionService(FolderModel* model, IOstrelLibrary* library,
                                         IConnectionContextProvider* provider,
                                         ISignalObserver<MessageSignalData>* forwardObserver,
                                         IAttributeChangeSink* nextSink)
    : FolderLookup(model, library, provider)
    , m_nextSink(nextSink)
    , m_publishService(provider, *this, model)
    , m_forwardObserver(forwardObserver)
    , m_requests(*this, this)
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("Subscribe", &m_subscribeSignal, &Subscribe::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("Unsubscribe", &m_unsubscribeSignal, &Unsubscribe::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("Publish", &m_publishSignal, &Ostrel3::Publish::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Ack", &m_ackSignal, &Ack::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("ParamSync", &m_parameterSyncSignal, &ParameterSync::Create));
    if (library) {
        m_attachments.Attach(library->GetConnectionSignal(),
                             static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    }
    for (Signal<MessageSignalData>* signal :
         {&m_subscribeSignal, &m_unsubscribeSignal, &m_listPublishersSignal, &m_publishSignal, &m_ackSignal,
          &m_parameterSyncSignal}) {
        m_attachments.Attach(*signal, static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
    AckService<Ostrel3::Publish>::SetRunning(true);
    AckService<Batch>::SetRunning(true);
}

SubscriptionService::~SubscriptionService()
{
    AckService<Ostrel3::Publish>::SetRunning(false);
    AckService<Batch>::SetRunning(false);
    m_attachments.DetachAll();
}

Signal<MessageSignalData>& SubscriptionService::GetMetersSignal()
{
    throw 0;
}

Signal<MessageSignalData>& SubscriptionService::JSONSyncSignal()
{
    throw 0;
}

Signal<MessageSignalData>& SubscriptionService::FirmwareUpdateModeSignal()
{
    throw 0;
}

void* SubscriptionService::Implements(const char* interfaceName) const
{
    if (interfaceName && std::strcmp(interfaceName, "ISubscriptionServiceSignals") == 0) {
        return static_cast<ISubscriptionServiceSignals*>(const_cast<SubscriptionService*>(this));
    }
    return nullptr;
}

void SubscriptionService::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
    receiver.SetReplyHandler("Batch", this);
}

void SubscriptionService::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (result.connected) {
        return;
    }
    m_model.RemoveSubscription(result.connection);
    GetBatchService().ClearConnection(result.connection, true);
    m_publishService.ClearConnection(result.connection, true);
}

void SubscriptionService::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        if (is(*message, "Batch")) {
            GetBatchService().AckReceived(data);
        } else if (is(*message, "Publish")) {
            m_publishService.AckReceived(data);
        } else if (m_forwardObserver) {
            data.PushSender(this);
            m_forwardObserver->SignalRaised(data);
            data.PopSender();
        }
        return;
    }
    if (is(*message, "Subscribe")) {
        ProcessSubscribe(data);
    } else if (is(*message, "Unsubscribe")) {
        ProcessUnsubscribe(data);
    } else if (is(*message, "List")) {
        ProcessListPublishers(data);
    } else if (is(*message, "Ack")) {
        ProcessAck(data);
    } else if (is(*message, "ParamSync")) {
        ProcessParameterSync(data);
    }
}

void SubscriptionService::SendReply(MessageSignalData& data, const Message& reply)
{
    BuildAndSendMessage(data.Source(), reply, false, MachineParser(), nullptr);
}

void SubscriptionService::SendError(MessageSignalData& data, Message& error)
{
    error.SetParameter("OriginalMessage", data.Text().c_str());
    BuildAndSendMessage(data.Source(), error, false, ErrorParser(), nullptr);
}

void SubscriptionService::ProcessSubscribe(MessageSignalData& data)
{
    Subscribe reply;
    ErrorReply error;
    const Attribute* object = LookupPublisher(reply, error, data);
    if (!object) {
        SendError(data, error);
        return;
    }
    const Message& request = *data.Command();
    const char* format = request.GetParameter("Format");
    reply.SetParameter("Format", format);
    reply.SetParameter("InitialValues", request.GetParameter("InitialValues"));
    m_model.AddSubscription(data.Source(), object, format);
    SendReply(data, reply);
    if (AsciiText::EqualsIgnoreCase(request.GetParameter("InitialValues"), "Sync")) {
        auto sync = std::make_unique<ParameterSync>();
        sync->SetParameter("Path", request.GetParameter("Path"));
        data.ReplaceCommand(std::move(sync));
        ProcessParameterSync(data);
    }
}

void SubscriptionService::ProcessUnsubscribe(MessageSignalData& data)
{
    Unsubscribe reply;
    ErrorReply error;
    const Attribute* object = LookupPublisher(reply, error, data);
    if (!object) {
        SendError(data, error);
        return;
    }
    m_model.RemoveSubscription(data.Source(), object);
    SendReply(data, reply);
}

void SubscriptionService::ProcessListPublishers(MessageSignalData& data)
{
    const ConnectionHandle connection = data.Source();
    Batch batch = GetBatchService().BatchHeader(connection);
    for (const Subscription& subscription : m_model.GetPublishers(connection)) {
        ListPublishers item;
        item.SetParameter("ListParam", data.Command()->GetParameter("ListParam"));
        item.SetParameter("Path", subscription.attribute->GetPath().c_str());
        GetBatchService().BatchSend(connection, item, batch);
    }
    GetBatchService().BatchTrailer(connection, batch);
}

void SubscriptionService::ProcessAck(MessageSignalData& data)
{
    const ConnectionHandle connection = data.Source();
    const char* requested = data.Command()->GetParameter("Ack");
    if (requested) {
        const bool on = AsciiText::EqualsIgnoreCase(requested, "On");
        if (!on && !AsciiText::EqualsIgnoreCase(requested, "Off")) {
            ErrorReply error;
            error.SetParameter("ErrorMessage", "Invalid ack parameter");
            SendError(data, error);
            return;
        }
        GetProvider()->SetIsAckRequired(connection, on);
        if (!on) {
            GetBatchService().ClearConnection(connection, false);
            m_publishService.ClearConnection(connection, false);
        }
    }
    Ack reply;
    reply.SetParameter("Ack", GetProvider()->GetIsAckRequired(connection) ? "On" : "Off");
    SendReply(data, reply);
}

void SubscriptionService::ProcessParameterSync(MessageSignalData& data)
{
    ParameterSync reply;
    ErrorReply error;
    if (!LookupPublisher(reply, error, data)) {
        SendError(data, error);
        return;
    }
    reply.SetParameter("State", "Begin");
    SendReply(data, reply);
    if (m_parameterSyncHandler) {
        auto dump = std::make_unique<RecursiveMultiGet>();
        dump->SetParameter("Path", parameterOf(*data.Command(), "Path").c_str());
        data.ReplaceCommand(std::move(dump));
        m_parameterSyncHandler->SignalRaised(data);
    }
    reply.SetParameter("State", "End");
    SendReply(data, reply);
}

bool SubscriptionService::ValueChanging(Attribute& attribute, const std::string& name,
                                        const std::string& newValue)
{
    return m_nextSink ? m_nextSink->ValueChanging(attribute, name, newValue) : true;
}

void SubscriptionService::Publish(const Attribute& attribute, const char* change)
{
    const std::string path = attribute.GetPath();
    for (const Subscription& subscription : m_model.GetSubscribers(&attribute)) {
        Ostrel3::Publish publish;
        publish.SetParameter("Path", path.c_str());
        publish.SetParameter("Format", subscription.format.c_str());
        publish.SetParameter("Change", change);
        publish.SetParameter("Value", attribute.GetValue(subscription.format.c_str()).c_str());
        m_publishService.PublishSend(subscription.connection,
                                     MessageItem<Ostrel3::Publish>(publish, subscription.format), attribute);
    }
}

void SubscriptionService::ValueChanged(Attribute& attribute, const std::string& oldValue,
                                       const std::string& newValue, bool flag)
{
    if (!attribute.IsSensor()) {
        Publish(attribute, "Modify");
    }
    if (flag && attribute.IsValueStoredInternally() && m_nextSink && oldValue != newValue) {
        m_nextSink->ValueChanged(attribute, oldValue, newValue, true);
    }
}

void SubscriptionService::AttributeAdded(Attribute& attribute)
{
    if (!attribute.IsSensor()) {
        Publish(attribute, "Add");
    }
    if (m_nextSink) {
        m_nextSink->AttributeAdded(attribute);
    }
}

void SubscriptionService::DeletingAttribute(Attribute& attribute)
{
    if (!attribute.IsSensor()) {
        Publish(attribute, "Remove");
    }
    if (m_nextSink) {
        m_nextSink->DeletingAttribute(attribute);
    }
}

void SubscriptionService::Removed(Attribute& attribute)
{
    m_model.RemoveSubscription(&attribute);
    if (m_nextSink) {
        m_nextSink->Removed(attribute);
    }
}

void SubscriptionService::SendSubscribe(ConnectionHandle connection, const char* path, const char* format)
{
    m_requests.SendSubscribe(connection, path, format);
}

void SubscriptionService::SendUnsubscribe(ConnectionHandle connection, const char* path)
{
    m_requests.SendUnsubscribe(connection, path);
}

void SubscriptionService::SendListPublishers(ConnectionHandle connection)
{
    m_requests.SendListPublishers(connection);
}

void SubscriptionService::SendGetMeters(ConnectionHandle connection)
{
    m_requests.SendGetMeters(connection);
}

void SubscriptionService::SendJSONSync(ConnectionHandle connection, const char* json)
{
    m_requests.SendJSONSync(connection, json);
}

void SubscriptionService::SendFirmwareUpdateMode(ConnectionHandle connection)
{
    m_requests.SendFirmwareUpdateMode(connection);
}

} // namespace Ostrel3
