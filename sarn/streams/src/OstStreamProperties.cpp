#include "sarn/streams/OstStreamProperties.h"

#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

OstStreamProperties::OstStreamProperties(const std::map<unsigned, unsigned>& properties)
    : m_properties(properties)
{}

OstStreamProperties::~OstStreamProperties() = default;

void OstStreamProperties::serialize(OstStream& stream)
{
    m_properties[VERSION] = CURRENT_VERSION;
    stream.writeOstULong(1);
    stream.writeOstULong(static_cast<unsigned>(m_properties.size()));
    for (const auto& [key, value] : m_properties) {
        stream.writeOstULong(key);
        stream.writeOstULong(value);
    }
}

void OstStreamProperties::deserialize(OstStream& stream)
{
    std::map<unsigned, unsigned> properties = m_properties;
    if (stream.readOstULong() != 0) {
        properties.clear();
        const unsigned count = stream.readOstULong();
        stream.checkAvailable(count, 8);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned key = stream.readOstULong();
            properties[key] = stream.readOstULong();
        }
    }
    const auto version = properties.find(VERSION);
    if (version == properties.end() || version->second >= CURRENT_VERSION + 1) {
        throw OstStreamVersionException();
    }
    m_properties.swap(properties);
}

unsigned OstStreamProperties::getProperty(unsigned key) const
{
    const auto it = m_properties.find(key);
    return it == m_properties.end() ? NOT_SET : it->second;
}

unsigned OstStreamProperties::resolve(unsigned key) const
{
    const unsigned value = getProperty(key);
    return value == NOT_SET ? defaultValue(key) : value;
}

unsigned OstStreamProperties::defaultValue(unsigned key)
{
    switch (key) {
    case VERSION:
        return CURRENT_VERSION;
    case STRING_ENCODING:
        return 0;
    default:
        return NOT_SET;
    }
}

} // namespace Sarn
