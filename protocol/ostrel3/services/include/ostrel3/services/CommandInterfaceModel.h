#pragma once

#include "ostrel3/services/AliasContainer.h"
#include "ostrel3/services/BatchListAliasItem.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class ICommandInterface;
class IInterfaceKeyProvider;

// The command interfaces a node offers (by key) and the aliases each connection bound to
// them. Every operation takes the model's mutex for its own duration; the composite ones
// (AddInterface, AddAlias) release it between their steps.
class CommandInterfaceModel
{
public:
    // Throws MyException "CommandInterfaceModel: No key provider." for a null provider. The
    // provider is shared by every model of the process (the last one given).
    explicit CommandInterfaceModel(IInterfaceKeyProvider* keyProvider);

    // Replaces what is stored under the interface's key; its aliases are dropped first.
    void AddInterface(ICommandInterface* commandInterface);
    void RemoveInterface(ICommandInterface* commandInterface);
    void RemoveAliasesForInterface(ICommandInterface* commandInterface);
    ICommandInterface* LookupInterface(const char* name, const char* version) const;

    // False without alias or interface name, or when no interface has that name and version.
    bool AddAlias(ConnectionHandle connection, const char* aliasName, const char* defaultArgs,
                  const char* interfaceName, const char* interfaceVersion);
    // Sets commandInterface to the removed alias's interface (null when none was removed).
    void RemoveAlias(ConnectionHandle connection, const char* aliasName,
                     ICommandInterface*& commandInterface);
    // The connection's alias of that name (case ignored), or an empty entry.
    AliasContainer::Entry LookupInterface(ConnectionHandle connection, const std::string& aliasName) const;
    // Drops every alias of the connection.
    void RemoveAlias(ConnectionHandle connection);
    // True when some connection holds an alias of that name (case ignored).
    bool IsAliasInUse(const std::string& aliasName) const;

    std::vector<ICommandInterface*> GetInterfaceList() const;
    void GetAliasesForConnection(ConnectionHandle connection, std::vector<BatchListAliasItem>& aliases) const;

    std::string Key(const std::string& name, const std::string& version) const;
    // True when the first interface's key sorts before the second's, case ignored.
    bool IsInterfaceFirst(const ICommandInterface* first, const ICommandInterface* second) const;

private:
    static void RemoveAliasesForInterfaceContainer(ICommandInterface* commandInterface,
                                                   AliasContainer& container);
    std::vector<ICommandInterface*> GetInterfaceListInner() const;

    // Not owned; each model keys with its own runtime's provider.
    IInterfaceKeyProvider* m_keyProvider;

    mutable std::mutex m_mutex;
    std::map<std::string, ICommandInterface*> m_interfaces;
    std::map<ConnectionHandle, AliasContainer> m_aliases;
};

} // namespace Ostrel3
