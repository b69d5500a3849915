#include "sarn/core/SVUser.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

void SVUser::serialize(OstStream& stream) const
{
    stream.writeOstUWord(svId);
    stream.writeOstUWord(userId);
}

void SVUser::deserialize(OstStream& stream)
{
    const unsigned short sv = stream.readOstUWord();
    userId = stream.readOstUWord();
    svId = sv;
}

} // namespace Sarn
