#pragma once

#include "ostrel3/services/Disco.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <boost/uuid/uuid.hpp>

namespace Sarn {
class Console;
}

namespace Ostrel3 {

// What the console registry knows of one console: the console, and once the connection of
// its device is known, the peer's Disco reply, the connection's uuid and its handle.
class ConsoleInfo
{
public:
    // An empty Disco, a nil uuid and no source. The console is not owned.
    explicit ConsoleInfo(Sarn::Console* console);

    Sarn::Console* GetConsole() const { return m_console; }
    const Disco& GetDisco() const { return m_disco; }
    ConnectionHandle GetSource() const { return m_source; }
    const boost::uuids::uuid& GetUUID() const { return m_uuid; }

    void SetDisco(const Disco& disco, const boost::uuids::uuid& uuid, ConnectionHandle source);

private:
    Sarn::Console* m_console;
    Disco m_disco;
    boost::uuids::uuid m_uuid{};
    ConnectionHandle m_source = nullptr;
};

} // namespace Ostrel3
