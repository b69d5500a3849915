#pragma once

#include "ostrel3/services/ConsoleInfo.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/wire/ConnectionHandle.h"
#include "sarn/console/ConsoleExtension.h"

#include <boost/uuid/uuid.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sarn {
class Console;
class Device;
} // namespace Sarn

namespace Ostrel3 {

// The registry of the consoles of the application's devices: its own, made by Init, and one
// per connected loudspeaker. As an extension of those consoles it records each console it is
// added to under the console's device id and forgets it when the console goes; a record
// completed with its connection (uuid, Disco, handle) is found by those keys too.
//
// Records are shared: a lookup hands out a holder, and a record (with the console and device it
// owns) stays usable for as long as somebody holds it, also after the registry forgot it. All
// three maps sit under one lock, held for the map work only.
class Ostrel3ConsoleExtension : public Sarn::ConsoleExtension
{
public:
    using Record = std::shared_ptr<ConsoleInfo>;
    using DiscoList = std::vector<std::pair<std::uint32_t, Disco>>;

    Ostrel3ConsoleExtension();
    // Ends the own console, then the own device, then lets go of every record left.
    ~Ostrel3ConsoleExtension() override;

    // Creates the application's own device (device id, node id as node address, 0, name) and a
    // console on it that lists that device only; the console is recorded under the device id.
    void Init(std::uint32_t deviceID, std::uint16_t nodeID, const std::string& name);
    Sarn::Device* GetOwnDevice() const { return m_ownDevice.get(); }
    Sarn::Console* GetOwnConsole() const { return m_ownConsole.get(); }

    // Records the console under its device id, replacing the record held for that id.
    void consoleCreated(Sarn::Console& console) override;
    // Forgets the console's record in all three maps. A record that a later console of the same
    // device id has replaced belongs to that console and stays.
    void consoleDestroyed(Sarn::Console& console) override;
    // The registry adds no commands: false, the reply untouched.
    bool handleLine(Sarn::Console& console, const Sarn::OstString& line, Sarn::OstString& reply) override;

    // A loudspeaker's device: builds a console on it and records both, owned by the record.
    Record AddDevice(std::unique_ptr<Sarn::Device> device);
    // Records a console of a device, replacing the record held for that device id.
    void AddConsole(std::uint32_t deviceID, Sarn::Console* console);
    // Completes the record of a device id with the peer's Disco, the connection's uuid and its
    // handle, and enters it under the uuid and the handle; nothing when the device id has no record.
    void ConsoleCreated(std::uint32_t deviceID, const boost::uuids::uuid& uuid, const Disco& disco,
                        ConnectionHandle source);
    // Forgets the record of a connection; its console and device end with the last holder.
    void Release(ConnectionHandle source);
    // Forgets the console of a device id.
    void RemoveConsole(std::uint32_t deviceID);

    Record GetConsoleByDeviceID(std::uint32_t deviceID) const;
    Record GetConsoleByUUID(const boost::uuids::uuid& uuid) const;
    Record GetConsoleBySource(ConnectionHandle source) const;
    // A copy of the Disco of a device id's record, or nothing.
    std::optional<Disco> GetDiscoByDeviceID(std::uint32_t deviceID) const;
    // One (device id, Disco copy) pair per record, in ascending device id, the own console's
    // empty Disco included.
    DiscoList GetConsoleDiscos() const;

    // Moves on at every change of the records: one entered, completed, replaced or forgotten.
    // While it stays where it was when a record was looked up, the same lookup would find the
    // same record, with the same console: a caller that looks up a record often may keep it.
    std::uint64_t GetGeneration() const { return m_generation.load(std::memory_order_acquire); }

private:
    void Changed() { m_generation.fetch_add(1, std::memory_order_acq_rel); }

    // Takes the record out of the uuid and source maps. Lock held.
    void Unlist(const ConsoleInfo& record);

    mutable std::mutex m_mutex;
    std::map<std::uint32_t, Record> m_byDeviceID;
    std::map<std::string, Record> m_byUUID;
    std::map<ConnectionHandle, Record> m_bySource;
    std::atomic<std::uint64_t> m_generation{0};
    std::unique_ptr<Sarn::Device> m_ownDevice;
    std::unique_ptr<Sarn::Console> m_ownConsole;
};

} // namespace Ostrel3
