#include "sarn/core/Session.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

void Session::serialize(OstStream& stream) const
{
    stream.writeOstUWord(m_userId);
}

void Session::deserialize(OstStream& stream)
{
    m_userId = stream.readOstUWord();
}

} // namespace Sarn
