#include "ostrel3/services/Ostrel3ConsoleExtension.h"

#include "sarn/console/Console.h"

namespace Ostrel3 {

Ostrel3ConsoleExtension::~Ostrel3ConsoleExtension()
{
    // Detach from the consoles first (the base would call consoleDestroyed on a registry whose
    // maps are already gone).
    for (Sarn::Console* console : std::list<Sarn::Console*>(getConsoles())) {
        console->removeExtension(this);
    }
}

void Ostrel3ConsoleExtension::consoleCreated(Sarn::Console& console)
{
    Sarn::ConsoleExtension::consoleCreated(console);
    AddConsole(console.getOwnDeviceId(), &console);
}

void Ostrel3ConsoleExtension::consoleDestroyed(Sarn::Console& console)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_byDeviceID.find(console.getOwnDeviceId());
        if (found != m_byDeviceID.end() && found->second->GetConsole() == &console) {
            m_byDeviceID.erase(found);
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

void Ostrel3ConsoleExtension::AddConsole(std::uint32_t deviceID, Sarn::Console* console)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_byDeviceID[deviceID] = std::make_unique<ConsoleInfo>(console);
}

void Ostrel3ConsoleExtension::ConsoleCreated(std::uint32_t deviceID, const boost::uuids::uuid& uuid,
                                             const Disco& disco, ConnectionHandle source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byDeviceID.find(deviceID);
    if (found != m_byDeviceID.end()) {
        found->second->SetDisco(disco, uuid, source);
    }
}

void Ostrel3ConsoleExtension::RemoveConsole(std::uint32_t deviceID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_byDeviceID.erase(deviceID);
}

ConsoleInfo* Ostrel3ConsoleExtension::GetConsoleByDeviceID(std::uint32_t deviceID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byDeviceID.find(deviceID);
    return found == m_byDeviceID.end() ? nullptr : found->second.get();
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
