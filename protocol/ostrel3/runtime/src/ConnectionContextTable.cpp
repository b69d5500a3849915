#include "ostrel3/runtime/ConnectionContextTable.h"

#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/Message.h"

#include <locale>
#include <sstream>

namespace Ostrel3 {

const ConnectionContext& ConnectionContextTable::Get(ConnectionHandle connection) const
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    return found == m_contexts.end() ? ConnectionContext::Empty : found->second;
}

std::vector<ConnectionContext> ConnectionContextTable::Copies() const
{
    Lock lock(m_mutex);
    std::vector<ConnectionContext> contexts;
    for (const auto& entry : m_contexts) {
        contexts.push_back(entry.second);
    }
    return contexts;
}

bool ConnectionContextTable::SetAckRequired(ConnectionHandle connection, bool required)
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    if (found == m_contexts.end()) {
        return false;
    }
    found->second.isAckRequired = required;
    return true;
}

bool ConnectionContextTable::GetAckRequired(ConnectionHandle connection) const
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    return found != m_contexts.end() && found->second.isAckRequired;
}

bool ConnectionContextTable::SetCurrentFolder(ConnectionHandle connection, Folder* folder)
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    if (found == m_contexts.end()) {
        return false;
    }
    found->second.currentFolder = folder;
    return true;
}

void ConnectionContextTable::HeardAll()
{
    Lock lock(m_mutex);
    for (auto& entry : m_contexts) {
        entry.second.Heard();
    }
}

bool ConnectionContextTable::Connected(const IOstrelSignals::ConnectionResult& result, Folder* currentFolder)
{
    const auto found = m_contexts.find(result.connection);
    if (found != m_contexts.end()) {
        found->second.localInfo = result.localInfo;
        found->second.connected = true;
        found->second.Heard();
        return false;
    }
    ConnectionContext context(result);
    context.isClient = false;
    context.lastMessageId = 0;
    context.isAckRequired = true;
    context.currentFolder = currentFolder;
    context.Heard();
    m_contexts[result.connection] = context;
    return true;
}

ConnectionHandle ConnectionContextTable::Open(IOstrelLibrary& library, const Message& disco,
                                              const boost::uuids::uuid& uuid, Folder* currentFolder)
{
    const char* ip = disco.GetParameter("IP");
    const char* portText = disco.GetParameter("Port");
    if (!ip || !portText) {
        return nullptr;
    }
    std::uint16_t port = ReadPort(portText);
    if (port == 0) {
        port = DefaultControlPort();
    }
    ConnectionHandle connection = nullptr;
    try {
        connection = library.Connect(ip, port);
    } catch (const std::exception& exception) {
        Log::Warning(std::string("connection to ") + ip + " not opened: " + exception.what());
        return nullptr;
    }
    ConnectionContext context;
    context.connection = connection;
    context.remoteInfo = RemoteInfoOf(disco);
    context.connected = false;
    context.isClient = true;
    context.lastMessageId = 0;
    context.isAckRequired = true;
    context.currentFolder = currentFolder;
    context.uuid = uuid;
    context.Heard();
    m_contexts[connection] = context;
    return connection;
}

NetworkInfo ConnectionContextTable::RemoteInfoOf(const Message& disco)
{
    const auto text = [&disco](const char* name) {
        const char* value = disco.GetParameter(name);
        return std::string(value ? value : "");
    };
    const char* dhcp = disco.GetParameter("Dhcp");
    return NetworkInfo(text("IP"), ReadPort(disco.GetParameter("Port")), text("SubnetMask"), text("Gateway"),
                       dhcp && AsciiText::EqualsIgnoreCase(dhcp, "Dhcp"), nullptr);
}

bool ConnectionContextTable::HasRemoteInfo(const Message& disco)
{
    for (const char* name : {"IP", "Port", "SubnetMask", "Gateway", "Dhcp"}) {
        if (!disco.GetParameter(name)) {
            return false;
        }
    }
    return true;
}

std::uint16_t ConnectionContextTable::ReadPort(const char* text)
{
    std::istringstream stream(text ? text : "");
    stream.imbue(std::locale::classic());
    long long port = 0;
    if (!(stream >> port) || port < 0 || port > 65535) {
        return 0;
    }
    return static_cast<std::uint16_t>(port);
}

} // namespace Ostrel3
