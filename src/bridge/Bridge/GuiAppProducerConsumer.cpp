#include "Bridge/GuiAppProducerConsumer.h"

#include "ConsolePaths.h"
#include "ostrel3/runtime/IGUIDConnection.h"
#include "ostrel3/services/IOstrelMessageSignals.h"
#include "ostrel3/wire/MessageParameter.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include <cstring>
#include <functional>
#include <unordered_map>

namespace Ostrel3 {

namespace {

// The state variable that carries the Wi-Fi provisioning: its values are not mirrored.

std::string Parameter(const Message& message, const char* name)
{
    return ItemText(message.GetParameter(name));
}

template <typename Item>
Item ReplyItem(const Message& message, ConnectionHandle source)
{
    Item item;
    item.isReply = message.GetIsReply();
    item.source = source;
    return item;
}

template <typename Item>
std::optional<MarshalItem> PathItem(const Message& message, ConnectionHandle source, bool)
{
    auto item = ReplyItem<Item>(message, source);
    item.path = Parameter(message, "Path");
    return item;
}

std::optional<MarshalItem> ValueItem(const Message& message, ConnectionHandle source, bool reliable)
{
    const std::string path = Parameter(message, "Path");
    if (boost::algorithm::iequals(path, Nestra::ConsolePaths::WifiProvisioningPath)) {
        return std::nullopt;
    }
    return ModifyValueItem{Nestra::ConsolePaths::traveskFromOstrel(path), Parameter(message, "Value"), source,
                           reliable};
}

using ItemBuilder = std::function<std::optional<MarshalItem>(const Message&, ConnectionHandle, bool)>;

// The command words the application takes, lower-cased, with the item each becomes.
const std::unordered_map<std::string, ItemBuilder>& Builders()
{
    static const std::unordered_map<std::string, ItemBuilder> builders = {
        {"get",
         [](const Message& message, ConnectionHandle source, bool reliable) -> std::optional<MarshalItem> {
             // A loudspeaker asking for a value changes nothing here; its answer does.
             if (!message.GetIsReply()) {
                 return std::nullopt;
             }
             return ValueItem(message, source, reliable);
         }},
        {"set", ValueItem},
        {"publish",
         [](const Message& message, ConnectionHandle source, bool reliable) -> std::optional<MarshalItem> {
             // A loudspeaker reports a change of a subscribed value (or of one in a subscribed
             // block) under the value's own path; additions and removals carry no new value.
             if (message.GetIsReply() || !boost::algorithm::iequals(Parameter(message, "Change"), "Modify") ||
                 !message.GetParameter("Path")) {
                 return std::nullopt;
             }
             return ValueItem(message, source, reliable);
         }},
        {"setip",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<SetIPItem>(message, source);
             item.mac = Parameter(message, "MAC");
             const char* dhcp = message.GetParameter("Dhcp");
             item.dhcp = dhcp && boost::algorithm::iequals(dhcp, "Dhcp");
             item.ip = Parameter(message, "IP");
             item.subnetMask = Parameter(message, "SubnetMask");
             item.gateway = Parameter(message, "Gateway");
             return item;
         }},
        {"reboot",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<RebootItem>(message, source);
             item.mac = Parameter(message, "MAC");
             return item;
         }},
        {"goodbye",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<GoodbyeItem>(message, source);
             item.reason = Parameter(message, "GoodbyeReason");
             return item;
         }},
        {"disco",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<DiscoItem>(message, source);
             for (std::size_t i = 0; i < DiscoItem::names.size(); ++i) {
                 item.texts[i] = Parameter(message, DiscoItem::names[i]);
             }
             return item;
         }},
        {"subscribe", PathItem<SubscribeItem>},
        {"unsubscribe", PathItem<UnsubscribeItem>},
        {"meters",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<GetMetersItem>(message, source);
             message.VisitParameters(
                 [&item](const char*, const char* value) { item.values.emplace_back(value); });
             return item;
         }},
        {"sync",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             auto item = ReplyItem<JSONSyncItem>(message, source);
             item.json = Parameter(message, "JSON");
             return item;
         }},
        {"enterfirmwareupdatemode",
         [](const Message& message, ConnectionHandle source, bool) -> std::optional<MarshalItem> {
             return ReplyItem<FirmwareUpdateModeItem>(message, source);
         }},
    };
    return builders;
}

} // namespace

GuiAppProducerConsumer::PendingConnection::PendingConnection(const boost::uuids::uuid& uuid,
                                                             const Disco& disco, ConnectionHandle connection)
    : m_uuid(uuid)
    , m_disco(disco)
    , m_connection(connection)
{}

GuiAppProducerConsumer::GuiAppProducerConsumer(IMarshalSink& sink)
    : m_sink(sink)
{}

GuiAppProducerConsumer::~GuiAppProducerConsumer() = default;

void GuiAppProducerConsumer::AttachSignals()
{
    AppProducerConsumer::AttachSignals();
    IOstrelMessageSignals* consumer = GetConsumer();
    if (!consumer) {
        return;
    }
    auto* observer = static_cast<ISignalObserver<MessageSignalData>*>(this);
    for (Signal<MessageSignalData>* signal :
         {&consumer->GetValueSignal(), &consumer->SetValueSignal(), &consumer->SetIPSignal(),
          &consumer->RebootSignal(), &consumer->GoodbyeSignal(), &consumer->SubscribeSignal(),
          &consumer->UnsubscribeSignal(), &consumer->PublishSignal(), &consumer->GetMetersSignal(),
          &consumer->JSONSyncSignal(), &consumer->FirmwareUpdateModeSignal()}) {
        Attachments().Attach(*signal, observer);
    }
}

bool GuiAppProducerConsumer::IsConnectionDesired(const char* className, const boost::uuids::uuid&,
                                                 const Message&)
{
    return className &&
           std::strncmp(className, LoudspeakerClassPrefix, std::strlen(LoudspeakerClassPrefix)) == 0;
}

bool GuiAppProducerConsumer::IsDiscoReplyWithInfo(const Message& message) const
{
    return AppProducerConsumer::IsDiscoReplyWithInfo(message) && message.GetParameter("Classname") != nullptr;
}

void GuiAppProducerConsumer::ConnectionStartedHook(const boost::uuids::uuid& uuid, const Message& disco,
                                                   ConnectionHandle connection)
{
    PendingConnection pending(uuid, CopyDisco(disco), connection);
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending[connection] = std::move(pending);
}

void GuiAppProducerConsumer::ConnectionMadeHook(ConnectionHandle connection)
{
    // Only the connections this side started become loudspeakers.
    std::optional<PendingConnection> pending = TakePending(connection);
    if (!pending) {
        return;
    }
    NodeDiscoveredItem item;
    item.uuid = UuidOf(connection);
    if (item.uuid.is_nil()) {
        item.uuid = pending->GetUUID();
    }
    item.source = connection;
    item.disco = pending->GetDisco();
    m_sink.Queue(std::move(item));
}

void GuiAppProducerConsumer::ConnectionClosedHook(ConnectionHandle connection)
{
    m_sink.Queue(NodeDisconnectedItem{UuidOf(connection), connection});
    TakePending(connection);
}

void GuiAppProducerConsumer::SignalRaised(MessageSignalData& data)
{
    AppProducerConsumer::SignalRaised(data);
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (std::optional<MarshalItem> item = ItemOf(*message, data.Source(), data.IsReliableTransport())) {
        m_sink.Queue(std::move(*item));
    }
}

std::optional<MarshalItem> GuiAppProducerConsumer::ItemOf(const Message& message, ConnectionHandle source,
                                                          bool reliable)
{
    const auto& builders = Builders();
    const auto builder = builders.find(boost::algorithm::to_lower_copy(std::string(message.CommandWord())));
    if (builder == builders.end()) {
        return std::nullopt;
    }
    return builder->second(message, source, reliable);
}

Disco GuiAppProducerConsumer::CopyDisco(const Message& disco)
{
    Disco copy;
    disco.VisitParameters([&copy](const char* name, const char* value) { copy.SetParameter(name, value); });
    copy.SetIsReply(disco.GetIsReply());
    return copy;
}

std::optional<GuiAppProducerConsumer::PendingConnection>
GuiAppProducerConsumer::TakePending(ConnectionHandle connection)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    const auto found = m_pending.find(connection);
    if (found == m_pending.end()) {
        return std::nullopt;
    }
    PendingConnection pending = std::move(found->second);
    m_pending.erase(found);
    return pending;
}

boost::uuids::uuid GuiAppProducerConsumer::UuidOf(ConnectionHandle connection) const
{
    IGUIDConnection* driver = GetGUIDConnection();
    return driver ? driver->GetConnectionByHandle(connection).uuid : boost::uuids::uuid{};
}

} // namespace Ostrel3
