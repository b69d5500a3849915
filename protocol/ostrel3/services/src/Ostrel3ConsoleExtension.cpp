#include "ostrel3/services/Ostrel3ConsoleExtension.h"

#include "ostrel3/wire/UuidText.h"
#include "sarn/console/Console.h"
#include "sarn/runtime/Device.h"

#include <list>

namespace Ostrel3 {

Ostrel3ConsoleExtension::Ostrel3ConsoleExtension() = default;

Ostrel3ConsoleExtension::~Ostrel3ConsoleExtension()
{
    m_ownConsole.reset();
    m_ownDevice.reset();
    // Detach from the consoles first (the base would call consoleDestroyed on a registry whose
    // maps are already gone); the records then end with their last holder.
    for (Sarn::Console* console : std::list<Sarn::Console*>(getConsoles())) {
        console->removeExtension(this);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_byUUID.clear();
    m_bySource.clear();
    m_byDeviceID.clear();
}

void Ostrel3ConsoleExtension::Init(std::uint32_t deviceID, std::uint16_t nodeID, const std::string& name)
{
    m_ownDevice = std::make_unique<Sarn::Device>(deviceID, nodeID, 0, Sarn::OstString(name));
    m_ownConsole = std::make_unique<Sarn::Console>(&m_ownDevice->getOstInterface(), false);
    m_ownConsole->setMultiDevice(false);
    m_ownConsole->addExtension(this);
}

void Ostrel3ConsoleExtension::consoleCreated(Sarn::Console& console)
{
    Sarn::ConsoleExtension::consoleCreated(console);
    AddConsole(console.getOwnDeviceId(), &console);
}

void Ostrel3ConsoleExtension::consoleDestroyed(Sarn::Console& console)
{
    Record gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_byDeviceID.find(console.getOwnDeviceId());
        if (found != m_byDeviceID.end() && found->second->GetConsole() == &console) {
            gone = std::move(found->second);
            m_byDeviceID.erase(found);
            Unlist(*gone);
            Changed();
        }
    }
    // Also without a record (RemoveConsole ran first): the console must leave the list of
    // consoles this extension detaches itself from.
    Sarn::ConsoleExtension::consoleDestroyed(console);
}

bool Ostrel3ConsoleExtension::handleLine(Sarn::Console&, const Sarn::OstString&, Sarn::OstString&)
{
    return false;
}

Ostrel3ConsoleExtension::Record Ostrel3ConsoleExtension::AddDevice(std::unique_ptr<Sarn::Device> device)
{
    auto console = std::make_unique<Sarn::Console>(&device->getOstInterface(), false);
    console->addExtension(this);
    Record record = GetConsoleByDeviceID(console->getOwnDeviceId());
    if (record) {
        record->Adopt(std::move(console), std::move(device));
        Changed();
    }
    return record;
}

void Ostrel3ConsoleExtension::AddConsole(std::uint32_t deviceID, Sarn::Console* console)
{
    auto record = std::make_shared<ConsoleInfo>(console);
    Record replaced;
    std::lock_guard<std::mutex> lock(m_mutex);
    Record& slot = m_byDeviceID[deviceID];
    if (slot) {
        Unlist(*slot);
    }
    replaced = std::exchange(slot, std::move(record));
    Changed();
}

void Ostrel3ConsoleExtension::ConsoleCreated(std::uint32_t deviceID, const boost::uuids::uuid& uuid,
                                             const Disco& disco, ConnectionHandle source)
{
    const Record record = GetConsoleByDeviceID(deviceID);
    if (!record) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    Unlist(*record);
    record->SetDisco(disco, uuid, source);
    m_byUUID[UuidToText(uuid)] = record;
    m_bySource[source] = record;
    Changed();
}

void Ostrel3ConsoleExtension::Release(ConnectionHandle source)
{
    const Record record = GetConsoleBySource(source);
    if (record && record->GetConsole()) {
        // Detaching runs consoleDestroyed, which takes the record out of every map.
        record->GetConsole()->removeExtension(this);
    }
}

void Ostrel3ConsoleExtension::RemoveConsole(std::uint32_t deviceID)
{
    Record gone;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byDeviceID.find(deviceID);
    if (found != m_byDeviceID.end()) {
        gone = std::move(found->second);
        m_byDeviceID.erase(found);
        Unlist(*gone);
        Changed();
    }
}

void Ostrel3ConsoleExtension::Unlist(const ConsoleInfo& record)
{
    const auto byUUID = m_byUUID.find(UuidToText(record.GetUUID()));
    if (byUUID != m_byUUID.end() && byUUID->second.get() == &record) {
        m_byUUID.erase(byUUID);
    }
    const auto bySource = m_bySource.find(record.GetSource());
    if (bySource != m_bySource.end() && bySource->second.get() == &record) {
        m_bySource.erase(bySource);
    }
}

Ostrel3ConsoleExtension::Record Ostrel3ConsoleExtension::GetConsoleByDeviceID(std::uint32_t deviceID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byDeviceID.find(deviceID);
    return found == m_byDeviceID.end() ? nullptr : found->second;
}

Ostrel3ConsoleExtension::Record
Ostrel3ConsoleExtension::GetConsoleByUUID(const boost::uuids::uuid& uuid) const
{
    const std::string key = UuidToText(uuid);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byUUID.find(key);
    return found == m_byUUID.end() ? nullptr : found->second;
}

Ostrel3ConsoleExtension::Record Ostrel3ConsoleExtension::GetConsoleBySource(ConnectionHandle source) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_bySource.find(source);
    return found == m_bySource.end() ? nullptr : found->second;
}

std::optional<Disco> Ostrel3ConsoleExtension::GetDiscoByDeviceID(std::uint32_t deviceID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byDeviceID.find(deviceID);
    if (found == m_byDeviceID.end()) {
        return std::nullopt;
    }
    return found->second->GetDisco();
}

Ostrel3ConsoleExtension::DiscoList Ostrel3ConsoleExtension::GetConsoleDiscos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DiscoList discos;
    for (const auto& entry : m_byDeviceID) {
        discos.emplace_back(entry.first, entry.second->GetDisco());
    }
    return discos;
}

} // namespace Ostrel3
