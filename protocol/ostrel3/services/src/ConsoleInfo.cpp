#include "ostrel3/services/ConsoleInfo.h"

#include "sarn/console/Console.h"
#include "sarn/runtime/Device.h"

namespace Ostrel3 {

ConsoleInfo::ConsoleInfo(Sarn::Console* console)
    : m_console(console)
{}

ConsoleInfo::~ConsoleInfo()
{
    m_ownedConsole.reset();
    m_device.reset();
}

void ConsoleInfo::SetDisco(const Disco& disco, const boost::uuids::uuid& uuid, ConnectionHandle source)
{
    m_disco = disco;
    m_uuid = uuid;
    m_source = source;
}

void ConsoleInfo::Adopt(std::unique_ptr<Sarn::Console> console, std::unique_ptr<Sarn::Device> device)
{
    m_ownedConsole = std::move(console);
    m_device = std::move(device);
}

} // namespace Ostrel3
