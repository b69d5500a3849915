#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <map>
#include <string>

namespace Ostrel3 {

class ICommandInterface;

// The aliases of one connection, by lower-cased alias name.
class AliasContainer
{
public:
    struct Entry
    {
        // As the peer wrote it.
        std::string aliasName;
        std::string defaultArgs;
        ICommandInterface* commandInterface = nullptr;
    };

    explicit AliasContainer(ConnectionHandle connection = nullptr)
        : m_connection(connection)
    {}

    ConnectionHandle Connection() const { return m_connection; }
    std::map<std::string, Entry>& Aliases() { return m_aliases; }
    const std::map<std::string, Entry>& Aliases() const { return m_aliases; }

private:
    ConnectionHandle m_connection;
    std::map<std::string, Entry> m_aliases;
};

} // namespace Ostrel3
