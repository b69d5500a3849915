#include "sarn/streams/DAParameterIndex.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

OstStream& operator<<(OstStream& stream, const DAParameterIndex& index)
{
    stream.writeOstULong(index.x);
    stream.writeOstULong(index.y);
    return stream;
}

OstStream& operator>>(OstStream& stream, DAParameterIndex& index)
{
    const unsigned int x = stream.readOstULong();
    const unsigned int y = stream.readOstULong();
    index = DAParameterIndex(x, y);
    return stream;
}

} // namespace Sarn
