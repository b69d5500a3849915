#include "sarn/core/LocalObjectAddress.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

void LocalObjectAddress::serialize(OstStream& stream) const
{
    stream.putOstFields(vdId, objectId);
}

void LocalObjectAddress::deserialize(OstStream& stream)
{
    unsigned char vd = 0;
    unsigned int object = 0;
    stream.getOstFields(vd, object);
    *this = LocalObjectAddress(vd, object);
}

OstStream& operator<<(OstStream& stream, const LocalObjectAddress& address)
{
    address.serialize(stream);
    return stream;
}

OstStream& operator>>(OstStream& stream, LocalObjectAddress& address)
{
    address.deserialize(stream);
    return stream;
}

} // namespace Sarn
