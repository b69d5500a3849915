#include "sarn/core/NetObjectAddress.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

NetObjectAddress::NetObjectAddress(unsigned short node, unsigned int packed)
    : NetObjectAddress(node, LocalObjectAddress(packed).vdId, LocalObjectAddress(packed).objectId)
{}

bool NetObjectAddress::equals(const GlobalAddress& other) const
{
    const auto* address = dynamic_cast<const NetObjectAddress*>(&other);
    return address != nullptr && other.getProtocol() == getProtocol() && *this == *address;
}

void NetObjectAddress::serialize(OstStream& stream) const
{
    GlobalAddress::serialize(stream);
    stream.writeOstUWord(nodeAddress);
    stream.writeOstUByte(vdId);
    stream.writeOstULong(objectId);
}

void NetObjectAddress::deserialize(OstStream& stream)
{
    NetObjectAddress read(*this);
    read.GlobalAddress::deserialize(stream);
    read.nodeAddress = stream.readOstUWord();
    read.vdId = stream.readOstUByte();
    read.objectId = stream.readOstULong();
    *this = read;
}

OstStream& operator<<(OstStream& stream, const NetObjectAddress& address)
{
    address.serialize(stream);
    return stream;
}

OstStream& operator>>(OstStream& stream, NetObjectAddress& address)
{
    address.deserialize(stream);
    return stream;
}

} // namespace Sarn
