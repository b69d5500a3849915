#include "sarn/core/LocalObjectAddress.h"

#include "sarn/runtime/OstStream.h"

namespace Sarn {

void LocalObjectAddress::serialize(OstStream& stream) const
{
    stream.putOstUByte(vdId);
    stream.putOstULong(objectId);
}

void LocalObjectAddress::deserialize(OstStream& stream)
{
    const unsigned char vd = stream.getOstUByte();
    const unsigned int object = stream.getOstULong();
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
