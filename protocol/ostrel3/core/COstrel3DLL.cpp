/*
 * Starts and stops the protocol stack and forwards connection and meter calls to the running
 * RunOstrel3 object. RunDriver builds the parts in order: library, runtime, network start, then
 * the discovery broadcaster, which sends its frames through the libraries. Shutdown takes them
 * down in an order that lets each connection still get a goodbye through the runtime, and it
 * serves both a failed start and the destructor. AddEndpoint has to come before RunDriver, since
 * Run reads the endpoint list once. Without a runtime the forwarding calls give an empty result or
 * do nothing.
 */
#include "ostrel3/core/COstrel3DLL.h"

#include "ostrel3/core/DiscoveryBroadcaster.h"
#include "ostrel3/core/IOstrelLibrary.h"
#include "ostrel3/core/IPv4Address.h"
#include "ostrel3/core/ISETGUIDConnection.h"
#include "ostrel3/core/Log.h"
#include "ostrel3/core/OstrelCommandResponse.h"
#include "ostrel3/core/RunOstrel3.h"

#include <boost/uuid/nil_generator.hpp>

#include <atomic>

namespace Ostrel3 {

namespace {

// The driver being destroyed, while it says goodbye to its connections.
std::atomic<COstrel3DLL*> shuttingDown{nullptr};

} // namespace

COstrel3DLL::COstrel3DLL(const DELEGATE_STRUCT* callbacks)
    : m_libraryFactory(&GetOstrelLibrary)
{
    // The struct is copied, so the caller need not keep it; with null, m_callbacks keeps its
    // initial state.
    if (callbacks) {
        m_callbacks = *callbacks;
    }
}

COstrel3DLL::COstrel3DLL(IAttributeChangeSink* changeSink, std::vector<ICommandInterface*> commandInterfaces,
                         IInterfaceKeyProvider* keyProvider, IStorageElementFactory* storageFactory,
                         IAppDiscoInfoProvider* discoProvider, ISETGUIDConnection* producerConsumer)
    : m_changeSink(changeSink)
    , m_commandInterfaces(std::move(commandInterfaces))
    , m_keyProvider(keyProvider)
    , m_storageFactory(storageFactory)
    , m_discoProvider(discoProvider)
    , m_producerConsumer(producerConsumer)
    , m_libraryFactory(&GetOstrelLibrary)
{
    // The producer gets a raw pointer to this driver, which the destructor takes back by passing
    // null, so the producer must outlive the driver.
    if (m_producerConsumer) {
        m_producerConsumer->SetGUIDConnection(this);
    }
}

COstrel3DLL::~COstrel3DLL()
{
    // Shutdown comes first because it still calls DetachSignals on the producer, which is released
    // only afterwards.
    Shutdown();
    if (m_producerConsumer) {
        m_producerConsumer->SetGUIDConnection(nullptr);
        m_producerConsumer = nullptr;
    }
    LogMessage("Ostrel version 3 stopped.");
}

void COstrel3DLL::AddEndpoint(std::uint32_t address, std::uint16_t port, std::uint32_t mask)
{
    m_endpoints.push_back({address, port, mask});
}

bool COstrel3DLL::RunDriver(bool runtimeMode, IModifyStorage* storage,
                            ISubscriptionServiceSignals* subscriptionSignals,
                            IGiveMessageMapToMessageReceiver* messageMapReceiver)
{
    bool started = false;
    // An exception derived from std::exception counts as a failed start: it is logged, started
    // stays false, and the cleanup below runs.
    try {
        started = Run(runtimeMode, storage, subscriptionSignals, messageMapReceiver);
    } catch (const std::exception& exception) {
        LogMessage(std::string("COstrel3DLL::RunDriver() failed: ") + exception.what());
    }
    if (!started) {
        // A failed start leaves nothing running: no port stays bound, no thread runs.
        Shutdown();
    }
    return started;
}

bool COstrel3DLL::Fail(const char* text)
{
    // Returns false so that a failing step in Run can log and leave in one statement; the cleanup
    // is left to RunDriver.
    LogMessage(text);
    return false;
}

bool COstrel3DLL::Run(bool runtimeMode, IModifyStorage* storage,
                      ISubscriptionServiceSignals* subscriptionSignals,
                      IGiveMessageMapToMessageReceiver* messageMapReceiver)
{
    m_runtimeMode = runtimeMode;
    // With no endpoint added, no library or runtime is created, yet the broadcaster still starts
    // and the result is true.
    if (!m_endpoints.empty()) {
        IOstrelLibrary* library = m_libraryFactory ? m_libraryFactory() : nullptr;
        if (!library) {
            return Fail("COstrel3DLL::GetOstrelLibrary() failed.");
        }
        // Recorded before the next steps, which may fail, so that Shutdown finds the library and
        // stops and destroys it.
        m_libraries.push_back(library);
        if (!runtimeMode) {
            return Fail("RunFolderNavigator::GetFolderNavigator() failed.");
        }
        m_runtime = std::make_unique<RunOstrel3>(this, library, &m_callbacks, m_commandInterfaces, storage,
                                                 subscriptionSignals, messageMapReceiver, m_keyProvider,
                                                 m_discoProvider);
        m_runtime->SetTimings(m_timings);
        if (!m_runtime->GetOstrelLibraryOwner()) {
            return Fail("RunOstrel3::GetOstrelLibraryOwner() failed.");
        }
        if (!m_runtime->AttachCallbacks(m_producerConsumer)) {
            return Fail("RunOstrel3::AttachCallbacks() failed.");
        }
        // The first endpoint added supplies the address, port and mask for both the runtime and
        // the library.
        const Endpoint& endpoint = m_endpoints.front();
        const std::string address = IPv4ToString(endpoint.address);
        if (!m_runtime->StartOstrel3(address, endpoint.port, library)) {
            return Fail("RunOstrel3::StartFolderNavigator() failed.");
        }
        const NetworkInfo info(address, endpoint.port, IPv4ToString(endpoint.mask), std::string(), false,
                               nullptr);
        // The network opens last, once the callbacks are attached and the runtime is started.
        if (!library->Start(info, TRANSPORT_ALL)) {
            return Fail("OstrelLibrary::Start() failed.");
        }
    }
    m_broadcaster = std::make_unique<DiscoveryBroadcaster>(
        [this](const ByteVector& bytes, std::uint32_t destination) {
            // The list is read at each send through the captured driver, so the broadcaster has to
            // be gone before m_libraries is cleared or the driver ends.
            for (IOstrelLibrary* library : m_libraries) {
                library->SendFrame(bytes, destination);
            }
        },
        DiscoveryTargets::FromNetworkTargets(), m_timings.second);
    // Unicast mode and pause may have been set before the broadcaster existed; the stored values
    // are applied before it starts.
    if (m_unicast) {
        m_broadcaster->SetUnicastAccessPoint(true);
    }
    m_broadcaster->Pause(m_broadcastPaused);
    m_broadcaster->Start();
    LogMessage("Ostrel version 3 started.");
    return true;
}

void COstrel3DLL::Shutdown()
{
    // The broadcaster goes first, as it sends through the libraries stopped below. A second call
    // finds no broadcaster, no runtime and an empty library list, so those steps do nothing.
    m_broadcaster.reset();
    if (m_runtime) {
        m_runtime->StopTimers();
    }
    // The callback given to Stop is a static function that receives only a connection, so this
    // global tells it which driver to use. The runtime must still exist here, because its producer
    // sends the goodbye.
    shuttingDown = this;
    for (IOstrelLibrary* library : m_libraries) {
        library->Stop(&COstrel3DLL::SendGoodbyeStatic);
    }
    shuttingDown = nullptr;
    if (m_producerConsumer) {
        m_producerConsumer->DetachSignals();
    }
    if (m_runtime) {
        m_runtime->StopOstrel3();
        m_runtime.reset();
    }
    // Libraries are destroyed only after the runtime, which was built with a pointer to one of
    // them.
    for (IOstrelLibrary* library : m_libraries) {
        library->Destroy();
    }
    m_libraries.clear();
}

void COstrel3DLL::SetIsUnicastAPModeSpeaker(bool unicast)
{
    m_unicast = unicast;
    m_broadcastPaused = false;
    if (m_broadcaster) {
        m_broadcaster->SetUnicastAccessPoint(unicast);
    }
}

void COstrel3DLL::PauseBroadcasting(bool pause)
{
    m_broadcastPaused = pause;
    if (m_broadcaster) {
        m_broadcaster->Pause(pause);
    }
}

void COstrel3DLL::DisplayMessage(const std::string& text)
{
    // Without a log callback the text is dropped, whereas LogMessage falls back to the library's
    // log.
    if (m_callbacks.log) {
        m_callbacks.log(text.c_str());
    }
}

void COstrel3DLL::LogMessage(const std::string& text)
{
    // The driver's own lines (start, stop and what failed) reach the library's log when the
    // host takes none.
    if (m_callbacks.log) {
        m_callbacks.log(text.c_str());
    } else {
        Log::Warning(text);
    }
}

void COstrel3DLL::SendGoodbye(ConnectionHandle connection)
{
    if (m_runtime && m_runtime->GetProducer()) {
        m_runtime->GetProducer()->SendGoodbye(connection, IOstrelLibraryOwnerService::Shutdown);
    }
}

void COstrel3DLL::SendGoodbyeStatic(ConnectionHandle connection)
{
    // Outside the Stop loop of Shutdown the pointer is null and the call does nothing.
    if (COstrel3DLL* driver = shuttingDown.load()) {
        driver->SendGoodbye(connection);
    }
}

const ConnectionContext& COstrel3DLL::GetConnectionByUuid(const boost::uuids::uuid& uuid) const
{
    // Both branches give an existing object, so the returned reference never binds to a temporary;
    // callers recognise a missing runtime by the Empty context, not by null.
    return m_runtime ? m_runtime->GetConnectionByUuid(uuid) : ConnectionContext::Empty;
}

const ConnectionContext& COstrel3DLL::GetConnectionByHandle(ConnectionHandle connection) const
{
    return m_runtime ? m_runtime->GetConnectionContext(connection) : ConnectionContext::Empty;
}

ConnectionHandle COstrel3DLL::MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply)
{
    return m_runtime ? m_runtime->MakeConnection(uuid, discoReply) : nullptr;
}

boost::uuids::uuid COstrel3DLL::GetLocalGUID() const
{
    return m_runtime ? m_runtime->GetLocalGUID() : boost::uuids::nil_uuid();
}

void COstrel3DLL::AddMeter(const boost::uuids::uuid& uuid, const char* path)
{
    if (m_runtime) {
        m_runtime->AddMeter(uuid, path);
    }
}

void COstrel3DLL::RemoveMeter(const boost::uuids::uuid& uuid, const char* path)
{
    if (m_runtime) {
        m_runtime->RemoveMeter(uuid, path);
    }
}

} // namespace Ostrel3
