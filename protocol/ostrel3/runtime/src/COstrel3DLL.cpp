#include "ostrel3/runtime/COstrel3DLL.h"

#include "ostrel3/runtime/ISETGUIDConnection.h"
#include "ostrel3/runtime/OstrelCommandResponse.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RunFolderNavigator.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/services/DiscoveryBroadcaster.h"
#include "ostrel3/services/Folder.h"
#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/Logic.h"
#include "ostrel3/services/Parameter.h"
#include "ostrel3/services/Sensor.h"
#include "ostrel3/services/SubscriptionService.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"

#include <boost/uuid/nil_generator.hpp>

#include <atomic>
#include <cstring>

namespace Ostrel3 {

namespace {

// A new text for the exported interface, freed with delete[].
char* NewText(const std::string& text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The driver being destroyed, while it says goodbye to its connections.
std::atomic<COstrel3DLL*> shuttingDown{nullptr};

} // namespace

COstrel3DLL::COstrel3DLL(const DELEGATE_STRUCT* callbacks)
    : m_libraryFactory(&GetOstrelLibrary)
{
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
    if (m_producerConsumer) {
        m_producerConsumer->SetGUIDConnection(this);
    }
}

COstrel3DLL::~COstrel3DLL()
{
    Shutdown();
    if (m_producerConsumer) {
        m_producerConsumer->SetGUIDConnection(nullptr);
        m_producerConsumer = nullptr;
    }
    LogMessage(Log::Level::Information, "Ostrel version 3 stopped.");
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
    try {
        started = Run(runtimeMode, storage, subscriptionSignals, messageMapReceiver);
    } catch (const std::exception& exception) {
        LogMessage(Log::Level::Warning, std::string("COstrel3DLL::RunDriver() failed: ") + exception.what());
    }
    if (!started) {
        // A failed start leaves nothing running: no port stays bound, no thread runs.
        Shutdown();
    }
    return started;
}

bool COstrel3DLL::Fail(const char* text)
{
    LogMessage(Log::Level::Warning, text);
    return false;
}

bool COstrel3DLL::Run(bool runtimeMode, IModifyStorage* storage,
                      ISubscriptionServiceSignals* subscriptionSignals,
                      IGiveMessageMapToMessageReceiver* messageMapReceiver)
{
    m_runtimeMode = runtimeMode;
    if (!m_endpoints.empty()) {
        IOstrelLibrary* library = m_libraryFactory ? m_libraryFactory() : nullptr;
        if (!library) {
            return Fail("COstrel3DLL::GetOstrelLibrary() failed.");
        }
        m_libraries.push_back(library);
        const Endpoint& endpoint = m_endpoints.front();
        const std::string address = IPv4ToString(endpoint.address);
        const bool started = runtimeMode ? StartRuntime(library, address, endpoint.port, storage,
                                                        subscriptionSignals, messageMapReceiver)
                                         : StartNavigator(library, address, endpoint.port);
        if (!started) {
            return false;
        }
        const NetworkInfo info(address, endpoint.port, IPv4ToString(endpoint.mask), std::string(), false,
                               nullptr);
        if (!library->Start(info, TRANSPORT_ALL)) {
            return Fail("OstrelLibrary::Start() failed.");
        }
    }
    m_broadcaster = std::make_unique<DiscoveryBroadcaster>(
        [this](const ByteVector& bytes, std::uint32_t destination) {
            for (IOstrelLibrary* library : m_libraries) {
                library->SendFrame(bytes, destination);
            }
        },
        DiscoveryTargets::FromNetworkTargets(), m_timings.second);
    if (m_unicast) {
        m_broadcaster->SetUnicastAccessPoint(true);
    }
    m_broadcaster->Pause(m_broadcastPaused);
    m_broadcaster->Start();
    LogMessage(Log::Level::Information, "Ostrel version 3 started.");
    return true;
}

bool COstrel3DLL::StartRuntime(IOstrelLibrary* library, const std::string& address, std::uint16_t port,
                               IModifyStorage* storage, ISubscriptionServiceSignals* subscriptionSignals,
                               IGiveMessageMapToMessageReceiver* messageMapReceiver)
{
    m_runtime =
        std::make_unique<RunOstrel3>(this, library, &m_callbacks, m_commandInterfaces, storage,
                                     subscriptionSignals, messageMapReceiver, m_keyProvider, m_discoProvider);
    m_runtime->SetTimings(m_timings);
    if (!m_runtime->GetOstrelLibraryOwner()) {
        return Fail("RunOstrel3::GetOstrelLibraryOwner() failed.");
    }
    if (!m_runtime->AttachCallbacks(m_producerConsumer)) {
        return Fail("RunOstrel3::AttachCallbacks() failed.");
    }
    if (!m_runtime->StartOstrel3(address, port, library)) {
        return Fail("RunOstrel3::StartFolderNavigator() failed.");
    }
    return true;
}

bool COstrel3DLL::StartNavigator(IOstrelLibrary* library, const std::string& address, std::uint16_t port)
{
    m_navigator =
        std::make_unique<RunFolderNavigator>(this, library, &m_callbacks, m_commandInterfaces, m_changeSink,
                                             m_keyProvider, m_storageFactory, m_discoProvider);
    if (!m_navigator->GetFolderNavigator(library)) {
        return Fail("RunFolderNavigator::GetFolderNavigator() failed.");
    }
    if (!m_navigator->GetOstrelLibraryOwner()) {
        return Fail("RunFolderNavigator::GetOstrelLibraryOwner() failed.");
    }
    if (!m_navigator->AttachCallbacks()) {
        return Fail("RunFolderNavigator::AttachCallbacks() failed.");
    }
    if (m_producerConsumer) {
        m_producerConsumer->SetConsumer(m_navigator->GetConsumer());
        m_producerConsumer->SetProducer(m_navigator->GetProducer());
        m_producerConsumer->AttachSignals();
    }
    if (!m_navigator->StartFolderNavigator(address, port, library)) {
        return Fail("RunFolderNavigator::StartFolderNavigator() failed.");
    }
    return true;
}

void COstrel3DLL::Shutdown()
{
    m_broadcaster.reset();
    if (m_runtime) {
        m_runtime->StopTimers();
    }
    // Each connection hears the goodbye through this driver's own runtime, even when another
    // driver shuts down at the same moment; the class-wide pointer serves host programs.
    shuttingDown = this;
    for (IOstrelLibrary* library : m_libraries) {
        library->Stop([this](ConnectionHandle connection) { SendGoodbye(connection); });
    }
    COstrel3DLL* self = this;
    shuttingDown.compare_exchange_strong(self, nullptr);
    if (m_producerConsumer) {
        m_producerConsumer->DetachSignals();
    }
    if (m_navigator) {
        m_navigator->StopFolderNavigator();
        m_navigator.reset();
    }
    if (m_runtime) {
        m_runtime->StopOstrel3();
        m_runtime.reset();
    }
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
    if (m_callbacks.log) {
        m_callbacks.log(text.c_str());
    }
}

void COstrel3DLL::LogMessage(Log::Level level, const std::string& text)
{
    // The driver's own lines (start, stop and what failed) reach the library's log when the
    // host takes none.
    if (m_callbacks.log) {
        m_callbacks.log(text.c_str());
    } else {
        Log::Write(level, text);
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
    if (COstrel3DLL* driver = shuttingDown.load()) {
        driver->SendGoodbye(connection);
    }
}

const ConnectionContext& COstrel3DLL::GetConnectionByUuid(const boost::uuids::uuid& uuid) const
{
    if (m_runtime) {
        return m_runtime->GetConnectionByUuid(uuid);
    }
    return m_navigator ? m_navigator->GetConnectionByUuid(uuid) : ConnectionContext::Empty;
}

const ConnectionContext& COstrel3DLL::GetConnectionByHandle(ConnectionHandle connection) const
{
    if (m_runtime) {
        return m_runtime->GetConnectionContext(connection);
    }
    return m_navigator ? m_navigator->GetConnectionContext(connection) : ConnectionContext::Empty;
}

ConnectionHandle COstrel3DLL::MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply)
{
    if (m_runtime) {
        return m_runtime->MakeConnection(uuid, discoReply);
    }
    return m_navigator ? m_navigator->MakeConnection(uuid, discoReply) : nullptr;
}

boost::uuids::uuid COstrel3DLL::GetLocalGUID() const
{
    if (m_runtime) {
        return m_runtime->GetLocalGUID();
    }
    return m_navigator ? m_navigator->GetLocalGUID() : boost::uuids::nil_uuid();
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

Attribute* COstrel3DLL::Resolve(const SV_ADDR& address) const
{
    Attribute* attribute = nullptr;
    if (m_navigator && m_navigator->GetAttributeFromAddress(attribute, address)) {
        return attribute;
    }
    return nullptr;
}

char* COstrel3DLL::AttributeValue(const SV_ADDR& address, std::uint16_t number) const
{
    SV_ADDR attributeAddress = address;
    attributeAddress.ownerKind = address.kind;
    attributeAddress.kind = SV_ADDR::AttributeKind;
    attributeAddress.attribute = number;
    const Attribute* attribute = Resolve(attributeAddress);
    return attribute ? NewText(attribute->GetValue(nullptr)) : nullptr;
}

char* COstrel3DLL::GetPath(const SV_ADDR& address) const
{
    const Attribute* attribute = Resolve(address);
    return attribute ? NewText(attribute->GetPath()) : nullptr;
}

char* COstrel3DLL::GetValue(const SV_ADDR& address, const char* format) const
{
    const Attribute* attribute = Resolve(address);
    return attribute ? NewText(attribute->GetValue(format)) : nullptr;
}

void COstrel3DLL::SetValue(const SV_ADDR& address, const char* value, const char* format, bool notify)
{
    if (Attribute* attribute = Resolve(address)) {
        attribute->SetValue(value, format, notify);
    }
}

char* COstrel3DLL::GetClassname(const SV_ADDR& address) const
{
    if (address.kind != SV_ADDR::ObjectKind || !Resolve(address)) {
        return nullptr;
    }
    return AttributeValue(address, 0);
}

char* COstrel3DLL::GetName(const SV_ADDR& address) const
{
    if (!Resolve(address)) {
        return nullptr;
    }
    if (address.kind != SV_ADDR::AttributeKind) {
        return AttributeValue(address, 1);
    }
    if (address.attribute == 1) {
        return NewText("Name");
    }
    if (address.attribute == 0) {
        return NewText(address.ownerKind == SV_ADDR::ParameterKind ? "DataType" : "ClassName");
    }
    return NewText(std::to_string(address.attribute));
}

void COstrel3DLL::AddValue(const SV_ADDR& address, const char* text, const char*, bool flag)
{
    if (!m_navigator) {
        return;
    }
    SV_ADDR ownerAddress = address;
    if (address.ownerKind == SV_ADDR::ObjectKind) {
        ownerAddress.kind = SV_ADDR::ObjectKind;
        ownerAddress.stateVariable = 0;
        ownerAddress.attribute = 0;
    } else if (address.ownerKind == SV_ADDR::ParameterKind) {
        ownerAddress.kind = SV_ADDR::ParameterKind;
        ownerAddress.attribute = 0;
    } else {
        return;
    }
    auto* owner = dynamic_cast<AttributeContainer*>(Resolve(ownerAddress));
    if (!owner) {
        return;
    }
    const auto* tag = reinterpret_cast<const std::uint8_t*>(&address);
    auto* folder = dynamic_cast<Folder*>(owner);
    switch (address.kind) {
    case SV_ADDR::ObjectKind:
        if (folder) {
            Folder child(nullptr, std::to_string(address.object), text, nullptr, true);
            child.InitStorage(tag, sizeof address);
            folder->SetFolder(child);
        }
        break;
    case SV_ADDR::ParameterKind: {
        char name[256] = {};
        if (!folder || !m_callbacks.describe) {
            break;
        }
        m_callbacks.describe(address.node, address.virtualDevice, address.object, address.stateVariable, name,
                             sizeof name);
        name[sizeof name - 1] = '\0';
        if (!*name) {
            break;
        }
        IAttributeChangeSink* sink = m_navigator->GetSubscriptionService();
        std::unique_ptr<Parameter> parameter;
        if (address.logic) {
            parameter = std::make_unique<Logic>(folder, sink, name, text, nullptr, flag);
        } else if (address.sensor) {
            parameter = std::make_unique<Sensor>(folder, sink, name, text, nullptr, flag);
        } else {
            parameter = std::make_unique<Parameter>(folder, sink, name, text, nullptr, flag);
        }
        parameter->InitStorage(tag, sizeof address);
        folder->SetParameter(*parameter);
        break;
    }
    case SV_ADDR::AttributeKind: {
        Attribute attribute(nullptr, m_navigator->GetSubscriptionService(), std::to_string(address.attribute),
                            text, nullptr, flag);
        attribute.InitStorage(tag, sizeof address);
        owner->SetAttribute(attribute, nullptr);
        break;
    }
    default:
        break;
    }
}

void COstrel3DLL::AddNode(std::uint16_t node, const char* className, const char* name)
{
    if (!m_navigator || !className || !name) {
        return;
    }
    FolderModel& model = *m_navigator->GetFolderModel();
    const std::string nodeName = std::to_string(node);
    model.AddFolder(nodeName, nullptr);
    Folder* nodeFolder = model.GetFolder(nodeName);
    model.AddFolder("0", nullptr, nodeFolder);
    Folder* device = model.GetFolder("0", nodeFolder);
    model.AddFolder("0", nullptr, device);
    Folder* object = model.GetFolder("0", device);
    if (!object) {
        return;
    }
    object->SetAttribute(Attribute(nullptr, nullptr, "0", className, nullptr, true), nullptr);
    object->SetAttribute(Attribute(nullptr, nullptr, "1", name, nullptr, true), nullptr);
}

void COstrel3DLL::AddVDObject(std::uint16_t node, std::uint8_t virtualDevice, std::uint32_t object)
{
    if (!m_navigator) {
        return;
    }
    FolderModel& model = *m_navigator->GetFolderModel();
    Folder* nodeFolder = model.GetFolder(std::to_string(node));
    if (!nodeFolder) {
        return;
    }
    const std::string deviceName = std::to_string(virtualDevice);
    model.AddFolder(deviceName, nullptr, nodeFolder);
    model.AddFolder(std::to_string(object), nullptr, model.GetFolder(deviceName, nodeFolder));
}

} // namespace Ostrel3
