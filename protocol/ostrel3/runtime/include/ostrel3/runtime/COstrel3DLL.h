#pragma once

#include "ostrel3/runtime/DELEGATE_STRUCT.h"
#include "ostrel3/runtime/IGUIDConnection.h"
#include "ostrel3/services/AppMessageSink.h"
#include "ostrel3/transport/ProtocolTimings.h"
#include "ostrel3/wire/Log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ostrel3 {

class Attribute;
class DiscoveryBroadcaster;
class IAppDiscoInfoProvider;
class IAttributeChangeSink;
class ICommandInterface;
class IGiveMessageMapToMessageReceiver;
class IInterfaceKeyProvider;
class IModifyStorage;
class IOstrelLibrary;
class ISETGUIDConnection;
class IStorageElementFactory;
class ISubscriptionServiceSignals;
class RunFolderNavigator;
class RunOstrel3;

// The driver through which a host starts and stops the text protocol stack: it keeps the
// host's local endpoints, creates the transport, builds and starts the protocol runtime
// (runtime mode, the application's) or the folder-navigator runtime (navigator mode, for
// host programs), runs the discovery broadcast thread, and takes everything down in order
// when it is destroyed, saying "Goodbye" with reason "Shutdown" on every open connection.
// Construction, RunDriver and destruction run on the host's thread.
class COstrel3DLL : public AppMessageSink, public IGUIDConnection
{
public:
    struct Endpoint
    {
        std::uint32_t address;
        std::uint16_t port;
        std::uint32_t mask;
    };
    using LibraryFactory = std::function<IOstrelLibrary*()>;

    // A host program's driver (navigator mode), with its callbacks (may be null).
    explicit COstrel3DLL(const DELEGATE_STRUCT* callbacks);
    // The application's driver; the producer/consumer is given the driver's connection
    // operations at once. Any interface may be null.
    COstrel3DLL(IAttributeChangeSink* changeSink, std::vector<ICommandInterface*> commandInterfaces,
                IInterfaceKeyProvider* keyProvider, IStorageElementFactory* storageFactory,
                IAppDiscoInfoProvider* discoProvider, ISETGUIDConnection* producerConsumer);
    ~COstrel3DLL() override;

    COstrel3DLL(const COstrel3DLL&) = delete;
    COstrel3DLL& operator=(const COstrel3DLL&) = delete;

    // Host numbers; only the first endpoint is used.
    void AddEndpoint(std::uint32_t address, std::uint16_t port, std::uint32_t mask);
    // Builds and starts the stack on the first endpoint and the broadcast thread (only the
    // thread without endpoints). False on failure, after releasing what the run created.
    bool RunDriver(bool runtimeMode, IModifyStorage* storage,
                   ISubscriptionServiceSignals* subscriptionSignals,
                   IGiveMessageMapToMessageReceiver* messageMapReceiver);

    // The protocol runtime; null in navigator mode and outside a run.
    RunOstrel3* GetDriver() const { return m_runtime.get(); }
    // The folder-navigator runtime; null in runtime mode and outside a run.
    RunFolderNavigator* GetFolderNavigatorRuntime() const { return m_navigator.get(); }
    // The transport of the current run, null outside one.
    IOstrelLibrary* GetLibrary() const { return m_libraries.empty() ? nullptr : m_libraries.back(); }

    // Before RunDriver: the time base (tests shorten it), how transports are made (tests
    // choose their ports) and where the broadcast goes.
    void SetTimings(const ProtocolTimings& timings) { m_timings = timings; }
    void SetLibraryFactory(LibraryFactory factory) { m_libraryFactory = std::move(factory); }

    void SetIsUnicastAPModeSpeaker(bool unicast);
    void LogMessage(Log::Level level, const std::string& text);
    // "Goodbye" with reason "Shutdown" on the connection, through the runtime's producer.
    void SendGoodbye(ConnectionHandle connection);
    // The same for the driver being destroyed; nothing when none is.
    static void SendGoodbyeStatic(ConnectionHandle connection);

    // AppMessageSink: to the host's log callback, when there is one.
    void DisplayMessage(const std::string& text) override;

    // IGUIDConnection, forwarded to the runtime of the run.
    const ConnectionContext& GetConnectionByUuid(const boost::uuids::uuid& uuid) const override;
    const ConnectionContext& GetConnectionByHandle(ConnectionHandle connection) const override;
    ConnectionHandle MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply) override;
    boost::uuids::uuid GetLocalGUID() const override;
    void AddMeter(const boost::uuids::uuid& uuid, const char* path) override;
    void RemoveMeter(const boost::uuids::uuid& uuid, const char* path) override;
    void PauseBroadcasting(bool pause) override;

    // Navigator mode: the item at an address. Texts are new (free them with delete[]); null
    // without a folder-navigator runtime or when the address names nothing.
    char* GetPath(const SV_ADDR& address) const;
    char* GetName(const SV_ADDR& address) const;
    char* GetClassname(const SV_ADDR& address) const;
    char* GetValue(const SV_ADDR& address, const char* format) const;
    void SetValue(const SV_ADDR& address, const char* value, const char* format, bool notify);
    // Adds a folder (kind 3), a parameter, sensor or logic value (kind 2, named by the host
    // through its describe callback) or an attribute (kind 1) below the address's owner.
    void AddValue(const SV_ADDR& address, const char* text, const char* unused, bool flag);
    // The folders node/0/0 with attribute 0 the class name and attribute 1 the name.
    void AddNode(std::uint16_t node, const char* className, const char* name);
    void AddVDObject(std::uint16_t node, std::uint8_t virtualDevice, std::uint32_t object);

private:
    bool Run(bool runtimeMode, IModifyStorage* storage, ISubscriptionServiceSignals* subscriptionSignals,
             IGiveMessageMapToMessageReceiver* messageMapReceiver);
    // Takes the stack down: broadcast thread, timers, goodbyes, runtimes, transports.
    void Shutdown();
    bool StartRuntime(IOstrelLibrary* library, const std::string& address, std::uint16_t port,
                      IModifyStorage* storage, ISubscriptionServiceSignals* subscriptionSignals,
                      IGiveMessageMapToMessageReceiver* messageMapReceiver);
    bool StartNavigator(IOstrelLibrary* library, const std::string& address, std::uint16_t port);
    bool Fail(const char* text);
    // The element an address names in navigator mode, or null.
    Attribute* Resolve(const SV_ADDR& address) const;
    // The value of attribute number of the element an address names (kind 1, owner kind as given).
    char* AttributeValue(const SV_ADDR& address, std::uint16_t number) const;

    DELEGATE_STRUCT m_callbacks;
    IAttributeChangeSink* m_changeSink = nullptr;
    std::vector<ICommandInterface*> m_commandInterfaces;
    IInterfaceKeyProvider* m_keyProvider = nullptr;
    IStorageElementFactory* m_storageFactory = nullptr;
    IAppDiscoInfoProvider* m_discoProvider = nullptr;
    ISETGUIDConnection* m_producerConsumer = nullptr;

    std::vector<Endpoint> m_endpoints;
    std::vector<IOstrelLibrary*> m_libraries;
    std::unique_ptr<RunFolderNavigator> m_navigator;
    std::unique_ptr<RunOstrel3> m_runtime;
    std::unique_ptr<DiscoveryBroadcaster> m_broadcaster;
    bool m_runtimeMode = false;
    ProtocolTimings m_timings;
    LibraryFactory m_libraryFactory;
    // Broadcast settings made before the thread exists.
    bool m_broadcastPaused = false;
    bool m_unicast = false;
};

} // namespace Ostrel3
