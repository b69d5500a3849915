#include "ostrel3/services/ConsoleInfo.h"

namespace Ostrel3 {

ConsoleInfo::ConsoleInfo(Sarn::Console* console)
    : m_console(console)
{}

void ConsoleInfo::SetDisco(const Disco& disco, const boost::uuids::uuid& uuid, ConnectionHandle source)
{
    m_disco = disco;
    m_uuid = uuid;
    m_source = source;
}

} // namespace Ostrel3
