#include "ostrel3/services/CommandInterfaceModel.h"

#include "ostrel3/services/ICommandInterface.h"
#include "ostrel3/services/IInterfaceKeyProvider.h"
#include "ostrel3/services/MyException.h"
#include "ostrel3/wire/AsciiText.h"

namespace Ostrel3 {

bool IsAliasFirst(const BatchListAliasItem& first, const BatchListAliasItem& second)
{
    return AsciiText::ToLower(first.aliasName) < AsciiText::ToLower(second.aliasName);
}

CommandInterfaceModel::CommandInterfaceModel(IInterfaceKeyProvider* keyProvider)
    : m_keyProvider(keyProvider)
{
    if (!keyProvider) {
        throw MyException("CommandInterfaceModel: No key provider.");
    }
}

std::string CommandInterfaceModel::Key(const std::string& name, const std::string& version) const
{
    return m_keyProvider->Key(name.c_str(), version.c_str());
}

bool CommandInterfaceModel::IsInterfaceFirst(const ICommandInterface* first,
                                             const ICommandInterface* second) const
{
    return AsciiText::ToLower(Key(first->Name(), first->Version())) <
           AsciiText::ToLower(Key(second->Name(), second->Version()));
}

void CommandInterfaceModel::AddInterface(ICommandInterface* commandInterface)
{
    if (!commandInterface) {
        return;
    }
    RemoveInterface(commandInterface);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interfaces[Key(commandInterface->Name(), commandInterface->Version())] = commandInterface;
}

void CommandInterfaceModel::RemoveInterface(ICommandInterface* commandInterface)
{
    if (!commandInterface) {
        return;
    }
    ICommandInterface* stored = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_interfaces.find(Key(commandInterface->Name(), commandInterface->Version()));
        if (found == m_interfaces.end() ||
            !AsciiText::EqualsIgnoreCase(found->second->Name(), commandInterface->Name())) {
            return;
        }
        stored = found->second;
        m_interfaces.erase(found);
    }
    // The aliases of the registration that goes, which may be another object under the same
    // key: none may keep pointing at an interface the host no longer offers.
    RemoveAliasesForInterface(commandInterface);
    if (stored != commandInterface) {
        RemoveAliasesForInterface(stored);
    }
}

void CommandInterfaceModel::RemoveAliasesForInterface(ICommandInterface* commandInterface)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto entry = m_aliases.begin(); entry != m_aliases.end();) {
        RemoveAliasesForInterfaceContainer(commandInterface, entry->second);
        entry = entry->second.Aliases().empty() ? m_aliases.erase(entry) : std::next(entry);
    }
}

void CommandInterfaceModel::RemoveAliasesForInterfaceContainer(ICommandInterface* commandInterface,
                                                               AliasContainer& container)
{
    auto& aliases = container.Aliases();
    for (auto alias = aliases.begin(); alias != aliases.end();) {
        alias = alias->second.commandInterface == commandInterface ? aliases.erase(alias) : std::next(alias);
    }
}

bool CommandInterfaceModel::IsAliasInUse(const std::string& aliasName) const
{
    const std::string key = AsciiText::ToLower(aliasName);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& container : m_aliases) {
        if (container.second.Aliases().count(key) != 0) {
            return true;
        }
    }
    return false;
}

ICommandInterface* CommandInterfaceModel::LookupInterface(const char* name, const char* version) const
{
    if (!name || !version) {
        return nullptr;
    }
    const std::string key = Key(name, version);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_interfaces.find(key);
    if (found == m_interfaces.end()) {
        return nullptr;
    }
    return Key(found->second->Name(), found->second->Version()) == key ? found->second : nullptr;
}

bool CommandInterfaceModel::AddAlias(ConnectionHandle connection, const char* aliasName,
                                     const char* defaultArgs, const char* interfaceName,
                                     const char* interfaceVersion)
{
    if (!aliasName || !interfaceName) {
        return false;
    }
    ICommandInterface* commandInterface = LookupInterface(interfaceName, interfaceVersion);
    if (!commandInterface) {
        return false;
    }
    ICommandInterface* replaced = nullptr;
    RemoveAlias(connection, aliasName, replaced);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto container = m_aliases.find(connection);
    if (container == m_aliases.end()) {
        container = m_aliases.emplace(connection, AliasContainer(connection)).first;
    }
    container->second.Aliases()[AsciiText::ToLower(aliasName)] = {aliasName, defaultArgs ? defaultArgs : "",
                                                                  commandInterface};
    return true;
}

void CommandInterfaceModel::RemoveAlias(ConnectionHandle connection, const char* aliasName,
                                        ICommandInterface*& commandInterface)
{
    commandInterface = nullptr;
    if (!aliasName) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto container = m_aliases.find(connection);
    if (container == m_aliases.end()) {
        return;
    }
    auto& aliases = container->second.Aliases();
    const auto alias = aliases.find(AsciiText::ToLower(aliasName));
    if (alias == aliases.end() || !AsciiText::EqualsIgnoreCase(alias->second.aliasName, aliasName)) {
        return;
    }
    commandInterface = alias->second.commandInterface;
    aliases.erase(alias);
    if (aliases.empty()) {
        m_aliases.erase(container);
    }
}

AliasContainer::Entry CommandInterfaceModel::LookupInterface(ConnectionHandle connection,
                                                             const std::string& aliasName) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto container = m_aliases.find(connection);
    if (container != m_aliases.end()) {
        const auto alias = container->second.Aliases().find(AsciiText::ToLower(aliasName));
        if (alias != container->second.Aliases().end() &&
            AsciiText::EqualsIgnoreCase(alias->second.aliasName, aliasName)) {
            return alias->second;
        }
    }
    return AliasContainer::Entry();
}

void CommandInterfaceModel::RemoveAlias(ConnectionHandle connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aliases.erase(connection);
}

std::vector<ICommandInterface*> CommandInterfaceModel::GetInterfaceList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return GetInterfaceListInner();
}

std::vector<ICommandInterface*> CommandInterfaceModel::GetInterfaceListInner() const
{
    std::vector<ICommandInterface*> interfaces;
    for (const auto& entry : m_interfaces) {
        interfaces.push_back(entry.second);
    }
    return interfaces;
}

void CommandInterfaceModel::GetAliasesForConnection(ConnectionHandle connection,
                                                    std::vector<BatchListAliasItem>& aliases) const
{
    aliases.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto container = m_aliases.find(connection);
    if (container == m_aliases.end()) {
        return;
    }
    for (const auto& alias : container->second.Aliases()) {
        ICommandInterface* commandInterface = alias.second.commandInterface;
        aliases.push_back({alias.second.aliasName, alias.second.defaultArgs,
                           commandInterface ? commandInterface->Name() : std::string(),
                           commandInterface ? commandInterface->Version() : std::string()});
    }
}

} // namespace Ostrel3
