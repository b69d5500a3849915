#pragma once

#include "ostrel3/runtime/ConnectionContextTable.h"
#include "ostrel3/runtime/DELEGATE_STRUCT.h"
#include "ostrel3/runtime/ServiceSet.h"
#include "ostrel3/services/ConnectionContext.h"
#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/IMessageMapLocator.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/services/ISubscriptionService.h"
#include "ostrel3/services/SubscriptionRequests.h"
#include "ostrel3/services/UserContext.h"
#include "ostrel3/transport/ProtocolTimings.h"
#include "ostrel3/transport/TimerEventSink.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class AppMessageSink;
class ConsoleModificationService;
class HostSubscriptionSignals;
class IAppDiscoInfoProvider;
class ICommandInterface;
class IGiveMessageMapToMessageReceiver;
class IInterfaceKeyProvider;
class IModifyStorage;
class IProducerConsumer;
class ISubscriptionServiceSignals;
class OstrelCommandResponse;
class OstrelMessageSignals;
class Timer;

// The protocol runtime of a node that controls other nodes. It builds the library's
// services and the two facades, keeps a context per connection (and which connections
// belong to which node, by the node's UUID), opens connections to discovered nodes, and on
// a periodic tick queries silent nodes it connected to (and drops those silent too long)
// and polls the meter paths registered per node.
//
// Observers, the tick and the connection results run on the transport's I/O thread; the
// lookups, MakeConnection, AddMeter, RemoveMeter, the setters and pausing are also called
// from the host's threads. The runtime never holds its context lock and its meter lock at once.
class RunOstrel3 : public ISignalObserver<IOstrelSignals::ConnectionResult>,
                   public ISignalObserver<MessageSignalData>,
                   public IConnectionContextProvider,
                   public ISubscriptionService,
                   public IMessageMapLocator,
                   public IReportInterface,
                   public TimerEventSink,
                   public FolderLookup
{
public:
    // The defaults of the four timing settings (0 selects them).
    static constexpr int DefaultMeterIntervalMS = 150;
    static constexpr int DefaultKeepAliveCheckSeconds = 10;
    static constexpr int DefaultKeepAliveTimeoutSeconds = 25;

    // The interfaces are not owned. Without a storage, requests for values are dropped;
    // without subscription signals (and message-map receiver), the runtime uses its own;
    // without a key provider, command interfaces are keyed by VersionedInterfaceKey.
    RunOstrel3(AppMessageSink* sink, IOstrelLibrary* library, const DELEGATE_STRUCT* callbacks,
               std::vector<ICommandInterface*> commandInterfaces, IModifyStorage* storage,
               ISubscriptionServiceSignals* subscriptionSignals,
               IGiveMessageMapToMessageReceiver* messageMapReceiver, IInterfaceKeyProvider* keyProvider,
               IAppDiscoInfoProvider* discoProvider);
    ~RunOstrel3() override;

    // The tick and the length of the keep-alive settings' second; before StartOstrel3.
    void SetTimings(const ProtocolTimings& timings) { m_timings = timings; }

    bool GetOstrelLibraryOwner();
    bool AttachCallbacks(IProducerConsumer* producerConsumer);
    bool DetachCallbacks();
    OstrelMessageSignals* GetConsumer() const { return m_services->Consumer(); }
    OstrelCommandResponse* GetProducer() const { return m_services->Producer(); }

    // Starts the library owner on the address (with the Disco responder) and the tick.
    // False when the owner does not start; what was made for the start is released again.
    bool StartOstrel3(const std::string& address, std::uint16_t port, IOstrelLibrary* library);
    void StopOstrel3();
    // Not on the I/O thread: waits (5 ticks at most) for the tick to acknowledge.
    void StopTimers();
    void PauseMetersAndKeepalives(bool pause);
    boost::uuids::uuid GetLocalGUID() const;

    bool OnTimeout(Timer& timer) override;

    // IMessageMapLocator: the library owner, null before GetOstrelLibraryOwner.
    ICombineMessageSignalMaps* GetMessageMap() override;
    void* Implements(const char*) const override { return nullptr; }

    // IConnectionContextProvider
    const ConnectionContext& GetConnectionContext(ConnectionHandle connection) const override;
    std::vector<ConnectionContext> GetOstrelRemoteInfo() const override;
    bool SetCurrentFolder(ConnectionHandle, Folder*) override { return false; }
    bool SetIsAckRequired(ConnectionHandle connection, bool required) override;
    bool GetIsAckRequired(ConnectionHandle connection) const override;

    // The registry.
    const ConnectionContext& GetConnectionByUuid(const boost::uuids::uuid& uuid) const;
    ConnectionHandle MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply);
    void AddMeter(const boost::uuids::uuid& uuid, const char* path);
    void RemoveMeter(const boost::uuids::uuid& uuid, const char* path);
    // The meter table: node UUID text to its paths.
    std::map<std::string, std::vector<std::string>> MeterTable() const;
    std::string SpillContextInfo() const;

    void SignalRaised(MessageSignalData& data) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;

    // ISubscriptionService
    void SendSubscribe(ConnectionHandle connection, const char* path, const char* format) override;
    void SendUnsubscribe(ConnectionHandle connection, const char* path) override;
    void SendListPublishers(ConnectionHandle connection) override;
    void SendGetMeters(ConnectionHandle connection) override;
    void SetIsSlowMeters(bool slowMeters) override;
    void SetFaderUpdateInterval(int milliseconds) override;
    void SetMeterUpdateInterval(int milliseconds) override;
    void SetDiscoUpdateInterval(int seconds) override;
    void SetKeepAliveTimeout(int seconds) override;
    void SendJSONSync(ConnectionHandle connection, const char* json) override;
    void SendFirmwareUpdateMode(ConnectionHandle connection) override;

    // Every how many ticks the meters are polled for a meter-interval setting (0 or less:
    // the default): ceil(interval / tick), at least 1.
    static unsigned long long MeterPollTicks(int intervalMS, std::chrono::milliseconds tick);

private:
    using ContextLock = std::lock_guard<std::recursive_mutex>;

    void ProcessDisco(ConnectionContext& context, const Message& message);
    void RequestRemoteNetInfo(ConnectionHandle connection);
    // A connection belongs to one user context at most: registering moves it, and
    // LeaveUser takes it out (a user context without connections goes). Context lock held.
    void RegisterUser(ConnectionContext& context);
    void LeaveUser(ConnectionHandle connection);
    void CheckKeepAlives();
    void PollMeters();

    AppMessageSink* m_sink;
    IOstrelLibrary* m_library;
    DELEGATE_STRUCT m_callbacks;
    std::vector<ICommandInterface*> m_commandInterfaces;
    IModifyStorage* m_storage;
    ISubscriptionServiceSignals* m_subscriptionSignals;
    IGiveMessageMapToMessageReceiver* m_messageMapReceiver;
    IInterfaceKeyProvider* m_keyProvider;
    IAppDiscoInfoProvider* m_discoProvider;
    ProtocolTimings m_timings;
    SubscriptionRequests m_requests;

    std::unique_ptr<IModifyStorage> m_ownStorage;
    std::unique_ptr<IInterfaceKeyProvider> m_ownKeyProvider;
    std::unique_ptr<HostSubscriptionSignals> m_ownSubscriptionSignals;
    // The console modification service is owned by the service set (null once stopped).
    ConsoleModificationService* m_consoleModification = nullptr;
    std::unique_ptr<ServiceSet> m_services;

    ConnectionContextTable m_table;
    std::map<std::string, UserContext> m_userContexts;
    std::map<ConnectionHandle, UserContext*> m_handles;

    mutable std::mutex m_meterMutex;
    std::map<std::string, std::vector<std::string>> m_meters;
    std::unique_ptr<Timer> m_timer;
    unsigned long long m_ticks = 0;
    std::chrono::steady_clock::time_point m_lastKeepAliveCheck;
    bool m_stopRequested = false;
    bool m_timerStopped = false;
    bool m_paused = false;
    bool m_slowMeters = false;
};

} // namespace Ostrel3
