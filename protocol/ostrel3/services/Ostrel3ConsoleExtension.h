#pragma once

#include "ostrel3/core/ConnectionHandle.h"
#include "ostrel3/services/ConsoleInfo.h"
#include "ostrel3/services/Disco.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Sarn {
class Console;
}

namespace Ostrel3 {

// The registry of the consoles of the application's devices (its own and one per connected
// loudspeaker), keyed by framework device id. A console is recorded when it is created and
// completed with its peer's Disco once the connection is known. Every operation is
// thread-safe; lookups of a Disco copy it under the registry's lock.
class Ostrel3ConsoleExtension
{
public:
    using DiscoList = std::vector<std::pair<std::uint32_t, Disco>>;

    Ostrel3ConsoleExtension() = default;
    Ostrel3ConsoleExtension(const Ostrel3ConsoleExtension&) = delete;
    Ostrel3ConsoleExtension& operator=(const Ostrel3ConsoleExtension&) = delete;

    // Records a new console of a device, replacing the record held for that device id.
    void AddConsole(std::uint32_t deviceID, Sarn::Console* console);
    // Completes the record of a device id with the peer's Disco, the connection's uuid and
    // its handle; nothing when the device id has no record.
    void ConsoleCreated(std::uint32_t deviceID, const boost::uuids::uuid& uuid, const Disco& disco,
                        ConnectionHandle source);
    // Forgets the console of a device id.
    void RemoveConsole(std::uint32_t deviceID);

    // The record of a device id, or null. Valid only while its console exists.
    ConsoleInfo* GetConsoleByDeviceID(std::uint32_t deviceID) const;
    // A copy of the Disco of a device id's record, or nothing.
    std::optional<Disco> GetDiscoByDeviceID(std::uint32_t deviceID) const;
    // One (device id, Disco copy) pair per record, in ascending device id.
    DiscoList GetConsoleDiscos() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::uint32_t, std::unique_ptr<ConsoleInfo>> m_byDeviceID;
};

} // namespace Ostrel3
