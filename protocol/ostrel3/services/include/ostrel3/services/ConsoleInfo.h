#pragma once

#include "ostrel3/services/Disco.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <boost/uuid/uuid.hpp>

#include <memory>

namespace Sarn {
class Console;
class Device;
} // namespace Sarn

namespace Ostrel3 {

// What the console registry knows of one console: the console, and once the connection of
// its device is known, the peer's Disco reply, the connection's uuid and its handle. The
// record of a loudspeaker owns its console and framework device, so that whoever still holds
// the record after the loudspeaker went away can use both; they go with the last holder.
class ConsoleInfo
{
public:
    // An empty Disco, a nil uuid and no source. The console is not owned.
    explicit ConsoleInfo(Sarn::Console* console);
    // Ends the owned console before the owned device it was built on.
    ~ConsoleInfo();

    ConsoleInfo(const ConsoleInfo&) = delete;
    ConsoleInfo& operator=(const ConsoleInfo&) = delete;

    Sarn::Console* GetConsole() const { return m_console; }
    // The owned framework device, or null for a record that owns none.
    Sarn::Device* GetDevice() const { return m_device.get(); }
    const Disco& GetDisco() const { return m_disco; }
    ConnectionHandle GetSource() const { return m_source; }
    const boost::uuids::uuid& GetUUID() const { return m_uuid; }

    void SetDisco(const Disco& disco, const boost::uuids::uuid& uuid, ConnectionHandle source);
    // The record takes the console it describes and the device the console was built on.
    void Adopt(std::unique_ptr<Sarn::Console> console, std::unique_ptr<Sarn::Device> device);

private:
    Sarn::Console* m_console;
    Disco m_disco;
    boost::uuids::uuid m_uuid{};
    ConnectionHandle m_source = nullptr;
    std::unique_ptr<Sarn::Device> m_device;
    std::unique_ptr<Sarn::Console> m_ownedConsole;
};

} // namespace Ostrel3
