#include "sarn/core/GlobalAddress.h"

#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

namespace Sarn {

namespace {

// The first stream version that carries the caller's session.
constexpr unsigned SESSION_VERSION = 8;

} // namespace

void GlobalAddress::serialize(OstStream& stream) const
{
    m_session.serialize(stream);
}

void GlobalAddress::deserialize(OstStream& stream)
{
    if (stream.getProperty(OstStreamProperties::VERSION) >= SESSION_VERSION) {
        m_session.deserialize(stream);
    }
}

} // namespace Sarn
