#pragma once

#include "ostrel3/services/ConsoleInfo.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/wire/ConnectionHandle.h"
#include "sarn/console/ConsoleExtension.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Ostrel3 {

// The registry of the consoles of the application's devices (its own and one per connected
// loudspeaker), keyed by framework device id. As an extension of those consoles it records each
// console that it is added to under the console's device id, and forgets it when the console
// goes; the record is completed with its peer's Disco once the connection is known. Every
// operation is thread-safe; lookups of a Disco copy it under the registry's lock.
class Ostrel3ConsoleExtension : public Sarn::ConsoleExtension
{
public:
    using DiscoList = std::vector<std::pair<std::uint32_t, Disco>>;

    Ostrel3ConsoleExtension() = default;
    ~Ostrel3ConsoleExtension() override;

    // Records the console under its device id, replacing the record held for that id.
    void consoleCreated(Sarn::Console& console) override;
    // Forgets the console's record. A record that a later console of the same device id has
    // replaced belongs to that console and stays.
    void consoleDestroyed(Sarn::Console& console) override;
    // The registry adds no commands: false, the reply untouched.
    bool handleLine(Sarn::Console& console, const Sarn::OstString& line, Sarn::OstString& reply) override;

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
