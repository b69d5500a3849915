#include "sarn/streams/OstMemoryPropertyStream.h"

namespace Sarn {

OstMemoryPropertyStream::OstMemoryPropertyStream(const std::map<unsigned, unsigned>& properties,
                                                 unsigned capacity)
    : OstMemoryStream(capacity)
    , m_properties(properties)
{
    m_properties.serialize(*this);
}

OstMemoryPropertyStream::OstMemoryPropertyStream(const unsigned char* data, unsigned size)
    : OstMemoryStream(size)
{
    write(data, size);
    m_properties.deserialize(*this);
}

unsigned OstMemoryPropertyStream::getProperty(unsigned key) const
{
    return m_properties.resolve(key);
}

} // namespace Sarn
