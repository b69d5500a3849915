#include "sarn/core/LocalObjectAddress.h"

#include "sarn/runtime/OstStream.h"

namespace Sarn {

void LocalObjectAddress::serialize(OstStream& stream) const
{
    stream.writeOstUByte(vdId);
    stream.writeOstULong(objectId);
}

void LocalObjectAddress::deserialize(OstStream& stream)
{
    const unsigned char vd = stream.readOstUByte();
    const unsigned int object = stream.readOstULong();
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
