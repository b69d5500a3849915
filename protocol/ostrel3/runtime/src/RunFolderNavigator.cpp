#include "ostrel3/runtime/RunFolderNavigator.h"

#include "ostrel3/runtime/OstrelCommandResponse.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RuntimeObservers.h"
#include "ostrel3/services/AppMessageSink.h"
#include "ostrel3/services/CommandInterfaceService.h"
#include "ostrel3/services/DeviceStateService.h"
#include "ostrel3/services/DiscoResponder.h"
#include "ostrel3/services/EventSubscriptionService.h"
#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/FolderModificationService.h"
#include "ostrel3/services/FolderNavigator.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/ListDiscovered.h"
#include "ostrel3/services/Ostrel3StorageElement.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/services/Parameter.h"
#include "ostrel3/services/SubscriptionService.h"
#include "ostrel3/services/VersionedInterfaceKey.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/TextBlock.h"
#include "ostrel3/wire/UuidText.h"

#include <boost/asio/post.hpp>
#include <boost/uuid/random_generator.hpp>

#include <cstdio>
#include <cstring>

namespace Ostrel3 {

namespace {

const std::string className = "RunFolderNavigatorClassName";
const std::string instanceName = "RunFolderNavigatorInstanceName";
const std::string nodeAddress = "RunFolderNavigatorNodeAddress";
const std::string deviceState = "RunFolderNavigatorBusy,RunFolderNavigatorReconfiguring";
const std::string firmwareVersion = "1.0";

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

} // namespace

RunFolderNavigator::ProxyStorageElement::ProxyStorageElement(Attribute&, const SV_ADDR& address,
                                                             const DELEGATE_STRUCT& callbacks)
    : m_address(address)
    , m_callbacks(callbacks)
{}

void RunFolderNavigator::ProxyStorageElement::SetValue(const char* value, const char* format)
{
    if (m_callbacks.writeValue) {
        m_callbacks.writeValue(&m_address, value, format);
    }
}

std::string RunFolderNavigator::ProxyStorageElement::GetValue(const char* format) const
{
    if (!m_callbacks.readValue) {
        return std::string();
    }
    const char* text = m_callbacks.readValue(&m_address, format);
    const std::string value = text ? text : "";
    if (m_callbacks.release) {
        m_callbacks.release(const_cast<char*>(text));
    }
    return value;
}

std::string RunFolderNavigator::ProxyStorageElement::ConvertValue(const char* value, const char* format)
{
    SetValue(value, format);
    return GetValue(format);
}

std::string RunFolderNavigator::ProxyStorageElement::NormalizeValue(const char* value, const char* format)
{
    return ConvertValue(value, format);
}

RunFolderNavigator::RunFolderNavigator(AppMessageSink* sink, IOstrelLibrary* library,
                                       const DELEGATE_STRUCT* callbacks,
                                       std::vector<ICommandInterface*> commandInterfaces,
                                       IAttributeChangeSink* changeSink, IInterfaceKeyProvider* keyProvider,
                                       IStorageElementFactory* storageFactory,
                                       IAppDiscoInfoProvider* discoProvider)
    : m_sink(sink)
    , m_library(library)
    , m_commandInterfaces(std::move(commandInterfaces))
    , m_changeSink(changeSink)
    , m_keyProvider(keyProvider ? keyProvider : this)
    , m_storageFactory(storageFactory ? storageFactory : this)
    , m_discoProvider(discoProvider)
    , m_mute(sink)
    , m_flatten(sink)
    , m_localGuid(boost::uuids::random_generator()())
{
    if (callbacks) {
        m_callbacks = *callbacks;
    }
    if (m_discoProvider) {
        m_model =
            std::make_unique<FolderModel>(m_discoProvider->DiscoInfoClassName(),
                                          m_discoProvider->DiscoInfoInstanceName().c_str(), m_storageFactory);
    } else {
        m_model = std::make_unique<FolderModel>("Root", "RunFolderNavigator", m_storageFactory);
    }
    auto* messages = static_cast<ISignalObserver<MessageSignalData>*>(this);
    m_subscriptions = std::make_unique<SubscriptionService>(m_model.get(), library, this, messages,
                                                            m_changeSink ? m_changeSink : this);
    auto modification = std::make_unique<FolderModificationService>(m_model.get(), library, this, messages);
    m_model->SetSink(m_subscriptions.get());
    m_subscriptions->SetParameterSyncHandler(modification.get());
    ServiceSet::Host host;
    host.library = library;
    host.model = m_model.get();
    host.contexts = this;
    host.messages = messages;
    host.connections = static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this);
    host.keys = m_keyProvider;
    host.mapLocator = this;
    host.callbacks = m_callbacks;
    std::vector<ICommandInterface*> interfaces = m_commandInterfaces;
    if (interfaces.empty()) {
        interfaces = {static_cast<ICommandInterface*>(this), &m_mute, &m_flatten};
    }
    m_services =
        std::make_unique<ServiceSet>(host, std::move(modification), interfaces, m_subscriptions.get());
}

RunFolderNavigator::~RunFolderNavigator()
{
    StopFolderNavigator();
}

bool RunFolderNavigator::GetFolderNavigator(IOstrelLibrary* library)
{
    m_services->MakeFolderNavigator(library);
    return true;
}

bool RunFolderNavigator::GetOstrelLibraryOwner()
{
    m_services->MakeLibraryOwner(nullptr);
    return true;
}

ICombineMessageSignalMaps* RunFolderNavigator::GetMessageMap()
{
    return m_services->Owner();
}

bool RunFolderNavigator::AttachCallbacks()
{
    if (!m_subscriptions) {
        return false;
    }
    return m_services->Attach(*m_subscriptions, *m_subscriptions, nullptr, false);
}

bool RunFolderNavigator::DetachCallbacks()
{
    return m_services->Detach();
}

bool RunFolderNavigator::StartFolderNavigator(const std::string& address, std::uint16_t port,
                                              IOstrelLibrary* library)
{
    if (!library) {
        return false;
    }
    return m_services->Start(NetworkInfo(IPv4FromString(address), port), *library,
                             m_discoProvider ? m_discoProvider : this, m_subscriptions.get());
}

void RunFolderNavigator::StopFolderNavigator()
{
    // The tree's elements tell the subscription service: it stops listening first, and the
    // services, the subscriptions and the tree go once the transport has stopped.
    if (m_model) {
        m_model->SetSink(nullptr);
    }
    m_services->Stop();
    m_subscriptions.reset();
    m_model.reset();
}

void RunFolderNavigator::Show(const std::string& text) const
{
    if (m_sink) {
        m_sink->DisplayMessage(text);
    }
}

void RunFolderNavigator::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    std::string text = result.connected ? "Remote connected.\n" : "Remote disconnected.\n";
    text += "Remote " + result.remoteInfo.ToString();
    if (result.error.IsError()) {
        text += result.error.ToString();
    }
    Show(text);
    const ConnectionHandle connection = result.connection;
    bool requestNetInfo = false;
    {
        Lock lock(m_table.Mutex());
        const auto found = m_table.Contexts().find(connection);
        if (!result.connected) {
            if (found != m_table.Contexts().end()) {
                if (!found->second.uuid.is_nil()) {
                    const auto user = m_uuids.find(found->second.uuid);
                    if (user != m_uuids.end() && user->second == connection) {
                        m_uuids.erase(user);
                    }
                }
                m_table.Contexts().erase(found);
            }
        } else {
            requestNetInfo = m_table.Connected(result, m_model ? &m_model->GetRootFolder() : nullptr);
        }
    }
    if (requestNetInfo) {
        RequestRemoteNetInfo(connection);
    }
}

void RunFolderNavigator::RequestRemoteNetInfo(ConnectionHandle connection)
{
    using Item = IOstrelLibraryOwnerService;
    if (OstrelLibraryOwner* owner = m_services->Owner()) {
        owner->SendDisco(connection,
                         {Item::IP, Item::Port, Item::SubnetMask, Item::Gateway, Item::Dhcp, Item::Guid});
    }
}

bool RunFolderNavigator::IsConsoleConnection(const ConnectionContext& context) const
{
    // The stack started on the console port, or the peer came in through the console server.
    const std::uint16_t consolePort = m_library->GetListeningPort(TRANSPORT_TELNET);
    return m_library->GetLocalNetInfo().PortNo() == DefaultConsolePort() ||
           (consolePort != 0 && context.localInfo.PortNo() == consolePort);
}

void RunFolderNavigator::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message || !m_model) {
        return;
    }
    const ConnectionHandle connection = data.Source();
    std::string listing;
    std::string prompt;
    {
        Lock lock(m_table.Mutex());
        const auto found = m_table.Contexts().find(connection);
        if (found == m_table.Contexts().end()) {
            return;
        }
        ConnectionContext& context = found->second;
        Folder* folder = context.currentFolder;
        if (const char* path = message->GetParameter("Path")) {
            const std::string fullPath = FolderLookup::CalculateFullPath(path, context);
            Folder* resolved = nullptr;
            Parameter* parameter = nullptr;
            Attribute* attribute = nullptr;
            m_model->GetRootFolder().FindPublisher(fullPath, resolved, parameter, attribute);
            folder = resolved;
        }
        if (message->GetIsReply() && is(*message, "Disco")) {
            ProcessDisco(context, *message);
        } else if (is(*message, "cd")) {
            if (folder) {
                context.currentFolder = folder;
            }
        } else if (is(*message, "ls") || is(*message, "rls")) {
            if (folder) {
                listing = folder->ToString(1, is(*message, "rls"));
            }
        }
        if (!is(*message, "Goodbye") && context.currentFolder && IsConsoleConnection(context)) {
            prompt = context.currentFolder->GetPath() + "> ";
        }
    }
    if (!listing.empty()) {
        SendFolderText(connection, listing);
    }
    if (!prompt.empty()) {
        // After the line's handling, so that the prompt follows the answers to the line.
        IOstrelLibrary* library = m_library;
        boost::asio::post(library->GetIOService(),
                          [library, connection, prompt] { library->SendData(connection, ToBytes(prompt)); });
    }
}

void RunFolderNavigator::SendFolderText(ConnectionHandle connection, const std::string& text)
{
    // One write: the framing and the text travel together.
    TextBlock marker;
    marker.SetParameter("Marker", "Begin");
    marker.SetParameter("Size", std::to_string(text.size()).c_str());
    std::string bytes = BuildLine(marker, true, MachineParser()) + "\n" + text;
    marker.SetParameter("Marker", "End");
    bytes += BuildLine(marker, true, MachineParser()) + "\n";
    m_library->SendData(connection, ToBytes(bytes));
}

void RunFolderNavigator::ProcessDisco(ConnectionContext& context, const Message& message)
{
    if (const char* guid = message.GetParameter("Guid")) {
        boost::uuids::uuid uuid{};
        if (!UuidFromText(guid, uuid)) {
            return;
        }
        context.uuid = uuid;
        m_uuids[uuid] = context.connection;
    }
    if (ConnectionContextTable::HasRemoteInfo(message)) {
        context.remoteInfo = ConnectionContextTable::RemoteInfoOf(message);
    }
}

ConnectionHandle RunFolderNavigator::MakeConnection(const boost::uuids::uuid& uuid, const Message& disco)
{
    Lock lock(m_table.Mutex());
    const ConnectionHandle connection =
        m_table.Open(*m_library, disco, uuid, m_model ? &m_model->GetRootFolder() : nullptr);
    if (connection) {
        m_uuids[uuid] = connection;
    }
    return connection;
}

const ConnectionContext& RunFolderNavigator::GetConnectionByUuid(const boost::uuids::uuid& uuid) const
{
    Lock lock(m_table.Mutex());
    const auto user = m_uuids.find(uuid);
    if (user == m_uuids.end()) {
        return ConnectionContext::Empty;
    }
    return m_table.Get(user->second);
}

const ConnectionContext& RunFolderNavigator::GetConnectionContext(ConnectionHandle connection) const
{
    return m_table.Get(connection);
}

std::vector<ConnectionContext> RunFolderNavigator::GetOstrelRemoteInfo() const
{
    return m_table.Copies();
}

bool RunFolderNavigator::SetCurrentFolder(ConnectionHandle connection, Folder* folder)
{
    return m_table.SetCurrentFolder(connection, folder);
}

bool RunFolderNavigator::SetIsAckRequired(ConnectionHandle connection, bool required)
{
    return m_table.SetAckRequired(connection, required);
}

bool RunFolderNavigator::GetIsAckRequired(ConnectionHandle connection) const
{
    return m_table.GetAckRequired(connection);
}

void RunFolderNavigator::Execute(const std::vector<MessageParameter>& parameters)
{
    Show("Call: RunFolderNavigator\n" + ShowingCommandInterface::CalcParams(parameters));
}

std::string RunFolderNavigator::Key(const char* name, const char* version) const
{
    return VersionedInterfaceKey().Key(name, version);
}

IStorageElement* RunFolderNavigator::MakeStorageElement(Attribute& attribute)
{
    SV_ADDR address;
    if (AddressOf(attribute, address)) {
        return new ProxyStorageElement(attribute, address, m_callbacks);
    }
    return new Ostrel3StorageElement(&attribute);
}

const std::string& RunFolderNavigator::DiscoInfoClassName() const
{
    return className;
}

const std::string& RunFolderNavigator::DiscoInfoInstanceName() const
{
    return instanceName;
}

const std::string& RunFolderNavigator::DiscoInfoNode() const
{
    return nodeAddress;
}

const std::string& RunFolderNavigator::DiscoInfoDeviceState() const
{
    return deviceState;
}

const std::string& RunFolderNavigator::DiscoInfoFirmwareVersion() const
{
    return firmwareVersion;
}

bool RunFolderNavigator::AddressOf(const Attribute& attribute, SV_ADDR& address)
{
    std::size_t length = 0;
    const std::uint8_t* tag = attribute.GetTag(length);
    if (!tag || length != sizeof(SV_ADDR)) {
        return false;
    }
    std::memcpy(&address, tag, sizeof(SV_ADDR));
    return true;
}

bool RunFolderNavigator::GetAddressFromAttribute(SV_ADDR& address, const Attribute& attribute)
{
    return AddressOf(attribute, address);
}

bool RunFolderNavigator::ValueChanging(Attribute& attribute, const std::string& name,
                                       const std::string& newValue)
{
    SV_ADDR address;
    if (!m_callbacks.valueChanging || !AddressOf(attribute, address)) {
        return false;
    }
    return m_callbacks.valueChanging(&address, name.c_str(), newValue.c_str());
}

void RunFolderNavigator::ValueChanged(Attribute& attribute, const std::string& oldValue,
                                      const std::string& newValue, bool flag)
{
    SV_ADDR address;
    if (m_callbacks.valueChanged && AddressOf(attribute, address)) {
        m_callbacks.valueChanged(&address, oldValue.c_str(), newValue.c_str(), flag);
    }
}

void RunFolderNavigator::AttributeAdded(Attribute& attribute)
{
    SV_ADDR address;
    if (m_callbacks.attributeAdded && AddressOf(attribute, address)) {
        m_callbacks.attributeAdded(&address);
    }
}

void RunFolderNavigator::DeletingAttribute(Attribute& attribute)
{
    SV_ADDR address;
    if (m_callbacks.deletingAttribute && AddressOf(attribute, address)) {
        m_callbacks.deletingAttribute(&address);
    }
}

void RunFolderNavigator::Removed(Attribute& attribute)
{
    if (CommandInterfaceService* commandInterfaces = m_services->CommandInterfaces()) {
        commandInterfaces->Removed(attribute);
    }
    SV_ADDR address;
    if (m_callbacks.attributeRemoved && AddressOf(attribute, address)) {
        m_callbacks.attributeRemoved(&address);
    }
}

bool RunFolderNavigator::CalculatePathFromOstrel2Address(const SV_ADDR& a, const char* name, char* buffer,
                                                         std::size_t size)
{
    if (!buffer || size == 0) {
        return false;
    }
    buffer[0] = '\0';
    const unsigned node = a.node;
    const unsigned device = a.virtualDevice;
    const unsigned long object = a.object;
    const bool named = name && *name;
    switch (a.kind) {
    case SV_ADDR::ObjectKind:
        std::snprintf(buffer, size, "/%u/%u/%lu/", node, device, object);
        return true;
    case SV_ADDR::ParameterKind:
        if (named) {
            std::snprintf(buffer, size, "/%u/%u/%lu/%s/", node, device, object, name);
        } else {
            std::snprintf(buffer, size, "/%u/%u/%lu/%u/", node, device, object, unsigned(a.stateVariable));
        }
        return true;
    case SV_ADDR::AttributeKind:
        if (a.ownerKind != SV_ADDR::ParameterKind) {
            std::snprintf(buffer, size, "/%u/%u/%lu/%u/", node, device, object, unsigned(a.attribute));
        } else if (named) {
            std::snprintf(buffer, size, "/%u/%u/%lu/%s/%u/", node, device, object, name,
                          unsigned(a.attribute));
        } else {
            std::snprintf(buffer, size, "/%u/%u/%lu/%u/%u/", node, device, object, unsigned(a.stateVariable),
                          unsigned(a.attribute));
        }
        return true;
    default:
        return false;
    }
}

bool RunFolderNavigator::GetAttributeFromAddress(Attribute*& attribute, const SV_ADDR& address) const
{
    attribute = nullptr;
    if (!m_callbacks.describe || !m_model) {
        return false;
    }
    char name[256] = {};
    m_callbacks.describe(address.node, address.virtualDevice, address.object, address.stateVariable, name,
                         sizeof name);
    name[sizeof name - 1] = '\0';
    char path[1024];
    if (!CalculatePathFromOstrel2Address(address, name, path, sizeof path)) {
        return false;
    }
    Folder* folder = nullptr;
    Parameter* parameter = nullptr;
    Attribute* found = nullptr;
    const auto status = m_model->GetRootFolder().FindPublisher(path, folder, parameter, found);
    if (address.kind == SV_ADDR::ObjectKind && status == ILookupObjects::FoundFolder) {
        attribute = folder;
    } else if (address.kind == SV_ADDR::ParameterKind && status == ILookupObjects::FoundParameter) {
        attribute = parameter;
    } else if (address.kind == SV_ADDR::AttributeKind && status == ILookupObjects::FoundAttribute) {
        attribute = found;
    }
    return attribute != nullptr;
}

void RunFolderNavigator::ChangeFoldersValues(Attribute& attribute)
{
    for (Attribute* child : attribute.GetChildren()) {
        if (child->IsSensor()) {
            child->SetValue(m_ping ? "100" : "80", nullptr, true);
        }
        ChangeFoldersValues(*child);
    }
}

void RunFolderNavigator::PrintRawBinary(const ByteVector* bytes)
{
    if (!bytes) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "Binary length: %d", static_cast<int>(bytes->size()));
    Show(text);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        if (i % 16 == 0) {
            Show("\n");
        }
        std::snprintf(text, sizeof text, "%02X ", unsigned((*bytes)[i]));
        Show(text);
    }
    Show("\n");
}

} // namespace Ostrel3
