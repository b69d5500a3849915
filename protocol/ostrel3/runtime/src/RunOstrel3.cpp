#include "ostrel3/runtime/RunOstrel3.h"

#include "ostrel3/runtime/IProducerConsumer.h"
#include "ostrel3/runtime/OstrelCommandResponse.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RuntimeObservers.h"
#include "ostrel3/services/AppMessageSink.h"
#include "ostrel3/services/CommandInterfaceService.h"
#include "ostrel3/services/ConsoleModificationService.h"
#include "ostrel3/services/DeviceStateService.h"
#include "ostrel3/services/DiscoResponder.h"
#include "ostrel3/services/EventSubscriptionService.h"
#include "ostrel3/services/Folder.h"
#include "ostrel3/services/FolderNavigator.h"
#include "ostrel3/services/HostSubscriptionSignals.h"
#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/IModifyStorage.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/ListDiscovered.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/services/VersionedInterfaceKey.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/transport/Timer.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/Assert.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/UuidText.h"

#include <boost/uuid/nil_generator.hpp>

#include <algorithm>
#include <cstdio>
#include <locale>
#include <sstream>
#include <thread>

namespace Ostrel3 {

namespace {

// The storage of a host that gave none: requests for values stay unanswered.
class NoStorage : public IModifyStorage
{
public:
    void ProcessGetSetValue(MessageSignalData&) override {}
    void ProcessAddAttribute(MessageSignalData&) override {}
    void ProcessRemoveAttribute(MessageSignalData&) override {}
};

std::string pointerText(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

std::string flagTexts(const ConnectionContext& context)
{
    return std::string(context.connected ? "true/" : "false/") + (context.isClient ? "true\n" : "false\n");
}

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

} // namespace

RunOstrel3::RunOstrel3(AppMessageSink* sink, IOstrelLibrary* library, const DELEGATE_STRUCT* callbacks,
                       std::vector<ICommandInterface*> commandInterfaces, IModifyStorage* storage,
                       ISubscriptionServiceSignals* subscriptionSignals,
                       IGiveMessageMapToMessageReceiver* messageMapReceiver,
                       IInterfaceKeyProvider* keyProvider, IAppDiscoInfoProvider* discoProvider)
    : FolderLookup(library, this)
    , m_sink(sink)
    , m_library(library)
    , m_commandInterfaces(std::move(commandInterfaces))
    , m_storage(storage)
    , m_subscriptionSignals(subscriptionSignals)
    , m_messageMapReceiver(messageMapReceiver)
    , m_keyProvider(keyProvider)
    , m_discoProvider(discoProvider)
    , m_requests(*this, this)
{
    if (callbacks) {
        m_callbacks = *callbacks;
    }
    if (!m_storage) {
        m_ownStorage = std::make_unique<NoStorage>();
        m_storage = m_ownStorage.get();
    }
    if (!m_subscriptionSignals) {
        m_ownSubscriptionSignals = std::make_unique<HostSubscriptionSignals>();
        m_subscriptionSignals = m_ownSubscriptionSignals.get();
        if (!m_messageMapReceiver) {
            m_messageMapReceiver = m_ownSubscriptionSignals.get();
        }
    }
    if (!m_keyProvider) {
        m_ownKeyProvider = std::make_unique<VersionedInterfaceKey>();
        m_keyProvider = m_ownKeyProvider.get();
    }
    ServiceSet::Host host;
    host.library = library;
    host.contexts = this;
    host.messages = static_cast<ISignalObserver<MessageSignalData>*>(this);
    host.connections = static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this);
    host.keys = m_keyProvider;
    host.mapLocator = this;
    host.callbacks = m_callbacks;
    auto modification = std::make_unique<ConsoleModificationService>(library, this, nullptr, *m_storage);
    m_consoleModification = modification.get();
    m_services = std::make_unique<ServiceSet>(host, std::move(modification), m_commandInterfaces, nullptr);
    m_services->MakeFolderNavigator(library);
    m_lastKeepAliveCheck = std::chrono::steady_clock::now();
}

RunOstrel3::~RunOstrel3()
{
    StopOstrel3();
}

bool RunOstrel3::GetOstrelLibraryOwner()
{
    m_services->MakeLibraryOwner(this);
    return true;
}

ICombineMessageSignalMaps* RunOstrel3::GetMessageMap()
{
    return m_services->Owner();
}

bool RunOstrel3::AttachCallbacks(IProducerConsumer* producerConsumer)
{
    return m_services->Attach(*m_subscriptionSignals, *this, producerConsumer, true);
}

bool RunOstrel3::DetachCallbacks()
{
    return m_services->Detach();
}

bool RunOstrel3::StartOstrel3(const std::string& address, std::uint16_t port, IOstrelLibrary* library)
{
    if (!library || !m_services->Start(NetworkInfo(IPv4FromString(address), port), *library, m_discoProvider,
                                       m_messageMapReceiver)) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        m_stopRequested = false;
        m_timerStopped = false;
    }
    m_timer = std::make_unique<Timer>(library->GetIOService());
    m_timer->Subscribe(this);
    m_timer->Start(static_cast<int>(m_timings.tick.count()));
    return true;
}

void RunOstrel3::StopTimers()
{
    if (!m_timer) {
        return;
    }
    // It waits for the tick, which runs on the I/O thread.
    OSTREL3_ASSERT(!m_library->GetIOService().get_executor().running_in_this_thread());
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        m_stopRequested = true;
    }
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(m_timings.tick);
        std::lock_guard<std::mutex> lock(m_meterMutex);
        if (m_timerStopped) {
            break;
        }
    }
    // The timer's destruction waits for a tick in progress.
    m_timer.reset();
}

void RunOstrel3::StopOstrel3()
{
    if (m_services->Stopped()) {
        return;
    }
    StopTimers();
    m_services->Stop();
    m_consoleModification = nullptr;
}

boost::uuids::uuid RunOstrel3::GetLocalGUID() const
{
    return m_discoProvider ? m_discoProvider->DiscoInfoGUID() : boost::uuids::nil_uuid();
}

void RunOstrel3::PauseMetersAndKeepalives(bool pause)
{
    bool resumed;
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        resumed = m_paused && !pause;
        m_paused = pause;
    }
    if (resumed) {
        m_table.HeardAll();
    }
}

bool RunOstrel3::OnTimeout(Timer& timer)
{
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        if (m_paused) {
            return true;
        }
        if (m_stopRequested) {
            timer.Stop();
            m_timerStopped = true;
            return false;
        }
    }
    CheckKeepAlives();
    PollMeters();
    return true;
}

void RunOstrel3::CheckKeepAlives()
{
    const int checkSetting = CommandQueue::_discoUpdateIntervalSec.load();
    const int timeoutSetting = CommandQueue::_keepAliveTimeoutSec.load();
    const auto second = m_timings.keepAliveSecond.count() > 0 ? m_timings.keepAliveSecond : m_timings.second;
    const auto checkInterval = second * (checkSetting > 0 ? checkSetting : DefaultKeepAliveCheckSeconds);
    const auto timeout = second * (timeoutSetting > 0 ? timeoutSetting : DefaultKeepAliveTimeoutSeconds);
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastKeepAliveCheck < checkInterval) {
        return;
    }
    std::vector<ConnectionHandle> silent;
    std::vector<ConnectionHandle> gone;
    {
        ContextLock lock(m_table.Mutex());
        for (const auto& entry : m_table.Contexts()) {
            const ConnectionContext& context = entry.second;
            if (!context.connected || !context.isClient) {
                continue;
            }
            const auto silence = now - context.heardAt;
            if (silence < checkInterval) {
                continue;
            }
            (silence > timeout ? gone : silent).push_back(entry.first);
        }
    }
    for (ConnectionHandle connection : gone) {
        m_library->Disconnect(connection);
    }
    for (ConnectionHandle connection : silent) {
        m_services->Owner()->SendDisco(
            connection, {IOstrelLibraryOwnerService::Classname, IOstrelLibraryOwnerService::IP});
    }
    m_lastKeepAliveCheck = now;
}

void RunOstrel3::PollMeters()
{
    std::map<std::string, std::vector<std::string>> table;
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        if (m_slowMeters) {
            return;
        }
        ++m_ticks;
        if (m_ticks % MeterPollTicks(CommandQueue::_meterUpdateIntervalMS.load(), m_timings.tick) != 0) {
            return;
        }
        table = m_meters;
    }
    for (const auto& entry : table) {
        boost::uuids::uuid uuid{};
        if (!UuidFromText(entry.first.c_str(), uuid)) {
            continue;
        }
        const ConnectionHandle connection = GetConnectionByUuid(uuid).connection;
        if (!connection) {
            continue;
        }
        for (const std::string& path : entry.second) {
            if (path.empty()) {
                SendGetMeters(connection);
            } else {
                m_consoleModification->SendGetValue(connection, path.c_str(), nullptr);
            }
        }
    }
}

unsigned long long RunOstrel3::MeterPollTicks(int intervalMS, std::chrono::milliseconds tick)
{
    const long long interval = intervalMS > 0 ? intervalMS : DefaultMeterIntervalMS;
    const long long length = std::max<long long>(1, tick.count());
    // Rounded up, so that an interval that is no multiple of the tick is not stretched to
    // the next common multiple (120 ms stays 150 ms, never 600 ms).
    return static_cast<unsigned long long>(std::max(1LL, (interval + length - 1) / length));
}

const ConnectionContext& RunOstrel3::GetConnectionContext(ConnectionHandle connection) const
{
    return m_table.Get(connection);
}

std::vector<ConnectionContext> RunOstrel3::GetOstrelRemoteInfo() const
{
    return m_table.Copies();
}

bool RunOstrel3::SetIsAckRequired(ConnectionHandle connection, bool required)
{
    return m_table.SetAckRequired(connection, required);
}

bool RunOstrel3::GetIsAckRequired(ConnectionHandle connection) const
{
    return m_table.GetAckRequired(connection);
}

const ConnectionContext& RunOstrel3::GetConnectionByUuid(const boost::uuids::uuid& uuid) const
{
    ContextLock lock(m_table.Mutex());
    const auto user = m_userContexts.find(UuidToText(uuid));
    if (user != m_userContexts.end()) {
        for (ConnectionContext* context : user->second.GetConnectionContext()) {
            if (context->isClient) {
                return *context;
            }
        }
    }
    return ConnectionContext::Empty;
}

void RunOstrel3::LeaveUser(ConnectionHandle connection)
{
    const auto handle = m_handles.find(connection);
    if (handle == m_handles.end()) {
        return;
    }
    UserContext* user = handle->second;
    m_handles.erase(handle);
    user->RemoveConnectionContext(connection);
    if (user->IsEmpty()) {
        m_userContexts.erase(UuidToText(user->GetUUID()));
    }
}

void RunOstrel3::RegisterUser(ConnectionContext& context)
{
    LeaveUser(context.connection);
    const std::string key = UuidToText(context.uuid);
    auto user = m_userContexts.find(key);
    if (user == m_userContexts.end()) {
        user = m_userContexts.emplace(key, UserContext(context.uuid)).first;
    }
    user->second.AddConnectionContext(context);
    m_handles[context.connection] = &user->second;
}

ConnectionHandle RunOstrel3::MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply)
{
    ContextLock lock(m_table.Mutex());
    const ConnectionHandle connection = m_table.Open(*m_library, discoReply, uuid, nullptr);
    if (connection) {
        RegisterUser(m_table.Contexts()[connection]);
    }
    return connection;
}

void RunOstrel3::ProcessDisco(ConnectionContext& context, const Message& message)
{
    if (const char* guid = message.GetParameter("Guid")) {
        boost::uuids::uuid uuid{};
        if (!UuidFromText(guid, uuid)) {
            return;
        }
        context.uuid = uuid;
        ContextLock lock(m_table.Mutex());
        const auto member = m_handles.find(context.connection);
        if (member == m_handles.end() || member->second->GetUUID() != uuid) {
            // A peer that names another identity leaves the user of the one it named before.
            LeaveUser(context.connection);
            if (m_userContexts.count(UuidToText(uuid)) == 0) {
                RegisterUser(context);
            }
        }
    }
    if (ConnectionContextTable::HasRemoteInfo(message)) {
        context.remoteInfo = ConnectionContextTable::RemoteInfoOf(message);
    }
}

void RunOstrel3::RequestRemoteNetInfo(ConnectionHandle connection)
{
    using Item = IOstrelLibraryOwnerService;
    if (OstrelLibraryOwner* owner = m_services->Owner()) {
        owner->SendDisco(connection, {Item::IP, Item::Port, Item::SubnetMask, Item::Gateway, Item::Dhcp,
                                      Item::Guid, Item::Classname, Item::Node});
    }
}

void RunOstrel3::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (m_sink) {
        std::string text = result.connected ? "Remote connected.\n" : "Remote disconnected.\n";
        text += "Remote " + result.remoteInfo.ToString() + "Local " + result.localInfo.ToString();
        if (result.error.IsError()) {
            text += result.error.ToString();
        }
        m_sink->DisplayMessage(text);
    }
    const ConnectionHandle connection = result.connection;
    bool requestNetInfo = false;
    std::string closedUser;
    {
        ContextLock lock(m_table.Mutex());
        const auto found = m_table.Contexts().find(connection);
        if (result.connected) {
            requestNetInfo = m_table.Connected(result, nullptr);
        } else {
            if (found != m_table.Contexts().end()) {
                boost::uuids::uuid uuid = found->second.uuid;
                const auto handle = m_handles.find(connection);
                if (handle != m_handles.end() && uuid.is_nil()) {
                    uuid = handle->second->GetUUID();
                }
                if (!uuid.is_nil()) {
                    closedUser = UuidToText(uuid);
                }
                // The user the connection belongs to loses it, whatever identity it named last.
                LeaveUser(connection);
                m_table.Contexts().erase(found);
            }
        }
    }
    if (result.connected) {
        if (requestNetInfo) {
            RequestRemoteNetInfo(connection);
        }
        return;
    }
    if (!closedUser.empty()) {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        m_meters.erase(closedUser);
    }
    if (m_consoleModification) {
        m_consoleModification->ConnectionClosed(connection);
    }
}

void RunOstrel3::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    const ConnectionHandle connection = data.Source();
    bool replyArrived = false;
    std::string prompt;
    {
        ContextLock lock(m_table.Mutex());
        const auto found = m_table.Contexts().find(connection);
        if (found == m_table.Contexts().end()) {
            return;
        }
        ConnectionContext& context = found->second;
        const std::uint64_t id = MessageSignalData::GetMessageID();
        replyArrived = data.IsReliableTransport() && message->GetIsReply() && id > context.lastMessageId;
        context.lastMessageId = id;
        if (context.connected) {
            context.Heard();
            if (message->GetIsReply() && is(*message, "Disco")) {
                ProcessDisco(context, *message);
            }
            if (!is(*message, "Goodbye") && context.currentFolder &&
                m_library->GetLocalNetInfo().PortNo() == DefaultConsolePort()) {
                prompt = context.currentFolder->GetPath() + "> ";
            }
        }
    }
    if (replyArrived && m_consoleModification) {
        m_consoleModification->ReplyArrived(connection);
    }
    if (!prompt.empty()) {
        m_library->SendData(connection, ToBytes(prompt));
    }
}

void RunOstrel3::AddMeter(const boost::uuids::uuid& uuid, const char* path)
{
    const std::string text = path ? path : "";
    std::lock_guard<std::mutex> lock(m_meterMutex);
    std::vector<std::string>& paths = m_meters[UuidToText(uuid)];
    if (text.empty()) {
        paths.clear();
    } else {
        paths.erase(std::remove(paths.begin(), paths.end(), text), paths.end());
    }
    paths.push_back(text);
}

void RunOstrel3::RemoveMeter(const boost::uuids::uuid& uuid, const char* path)
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    const auto found = m_meters.find(UuidToText(uuid));
    if (found == m_meters.end()) {
        return;
    }
    if (!path) {
        m_meters.erase(found);
        return;
    }
    auto& paths = found->second;
    paths.erase(std::remove(paths.begin(), paths.end(), std::string(path)), paths.end());
}

std::map<std::string, std::vector<std::string>> RunOstrel3::MeterTable() const
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    return m_meters;
}

std::string RunOstrel3::SpillContextInfo() const
{
    static const std::string separator = "\n---------------------------------------------------\n";
    ContextLock lock(m_table.Mutex());
    std::string text = separator;
    for (const auto& entry : m_table.Contexts()) {
        const ConnectionContext& context = entry.second;
        text += "User: " + pointerText(entry.first) + " UUID: " + UuidToText(context.uuid) +
                " IPAddr: " + IPv4ToString(context.remoteInfo.IPAddress()) +
                " IsConnected/IsClient: " + flagTexts(context);
    }
    text += separator;
    for (const auto& entry : m_userContexts) {
        const std::vector<ConnectionContext*> contexts = entry.second.GetConnectionContext();
        text += " UUID: " + entry.first + " ConnectionContexts: " + std::to_string(contexts.size());
        for (const ConnectionContext* context : contexts) {
            text += " IPAddress: " + IPv4ToString(context->remoteInfo.IPAddress()) +
                    " IsConnected/IsClient: " + flagTexts(*context);
        }
    }
    text += separator;
    for (const auto& entry : m_handles) {
        const ConnectionContext* context = entry.second->GetConnectionContext(entry.first);
        if (!context) {
            continue;
        }
        text += " User: " + pointerText(entry.first) + " UUID: " + UuidToText(context->uuid) +
                " IPAddress: " + IPv4ToString(context->remoteInfo.IPAddress()) +
                " IsConnected/IsClient: " + flagTexts(*context);
    }
    text += separator;
    return text;
}

void RunOstrel3::SendSubscribe(ConnectionHandle connection, const char* path, const char* format)
{
    m_requests.SendSubscribe(connection, path, format);
}

void RunOstrel3::SendUnsubscribe(ConnectionHandle connection, const char* path)
{
    m_requests.SendUnsubscribe(connection, path);
}

void RunOstrel3::SendListPublishers(ConnectionHandle connection)
{
    m_requests.SendListPublishers(connection);
}

void RunOstrel3::SendGetMeters(ConnectionHandle connection)
{
    m_requests.SendGetMeters(connection);
}

void RunOstrel3::SendJSONSync(ConnectionHandle connection, const char* json)
{
    m_requests.SendJSONSync(connection, json);
}

void RunOstrel3::SendFirmwareUpdateMode(ConnectionHandle connection)
{
    m_requests.SendFirmwareUpdateMode(connection);
}

void RunOstrel3::SetIsSlowMeters(bool slowMeters)
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    m_slowMeters = slowMeters;
}

void RunOstrel3::SetFaderUpdateInterval(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(m_meterMutex);
        CommandQueue::_faderUpdateIntervalMS = milliseconds;
    }
    if (milliseconds > 0) {
        StartFaderTimer();
    } else {
        StopFaderTimer();
    }
}

void RunOstrel3::SetMeterUpdateInterval(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    CommandQueue::_meterUpdateIntervalMS = milliseconds;
}

void RunOstrel3::SetDiscoUpdateInterval(int seconds)
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    CommandQueue::_discoUpdateIntervalSec = seconds;
}

void RunOstrel3::SetKeepAliveTimeout(int seconds)
{
    std::lock_guard<std::mutex> lock(m_meterMutex);
    CommandQueue::_keepAliveTimeoutSec = seconds;
}

} // namespace Ostrel3
