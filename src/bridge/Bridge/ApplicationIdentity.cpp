#include "Bridge/ApplicationIdentity.h"

#include "Configuration.h"
#include "ostrel3/wire/NumberText.h"

#include <boost/uuid/random_generator.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

namespace Ostrel3 {

ApplicationIdentity::ApplicationIdentity(std::uint16_t nodeID)
    : m_instanceName(HostName())
    , m_node(NumberToString(nodeID))
    , m_guid(boost::uuids::random_generator()())
    , m_firmwareVersion(Nestra::Configuration::ApplicationVersion)
{
    // The generator draws version 4, variant 10 already; the bits are set here all the same,
    // since the identity promises them whatever generator is used.
    m_guid.data[6] = static_cast<std::uint8_t>((m_guid.data[6] & 0x0F) | 0x40);
    m_guid.data[8] = static_cast<std::uint8_t>((m_guid.data[8] & 0x3F) | 0x80);
}

std::string ApplicationIdentity::Key(const char* name, const char* version) const
{
    // printf's "%06.2f", in the C locale whatever the process's.
    std::ostringstream key;
    key.imbue(std::locale::classic());
    key << (name ? name : "") << '_' << std::fixed << std::setprecision(2) << std::setfill('0')
        << std::internal << std::setw(6) << StringToDouble(version);
    return key.str();
}

std::string ApplicationIdentity::HostName()
{
    char buffer[1024] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0) {
        throw std::system_error(errno, std::system_category(), "gethostname");
    }
    return buffer;
}

std::uint16_t ApplicationIdentity::DrawNodeID()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return static_cast<std::uint16_t>(60000 + std::rand() % 5534);
}

} // namespace Ostrel3
